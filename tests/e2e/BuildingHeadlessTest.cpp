// The building screen in the real program: opened from the HUD, the first seat dragged to a
// free place and the screen left; the save holds the move and the stadium and save packets
// are queued in that order with both versions raised by one. Screenshots of a seat held over
// another seat and over a free place.

#include "e2e/ProgramRun.h"
#include "e2e/Screenshot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

/// A player past the tutorial with an uploaded save (version 3, stadium version 2), one
/// kind-1 seat at (400, 350) and a second at (450, 300).
fs::path writeSave(const fs::path& dir) {
    const fs::path data = dir / "data";
    fs::create_directories(data);
    std::ofstream(data / "Fletchwyn_1.02.json")
        << R"({"format":1,"values":{"visits":{"type":"int","value":1},)"
        << R"("m_tutorialShown":{"type":"bool","value":true},)"
        << R"("m_tutorialExited":{"type":"bool","value":true},)"
        << R"("m_inTutorial":{"type":"bool","value":false},)"
        << R"("m_saveVersion":{"type":"uint","value":3},)"
        << R"("m_citySaveVersion":{"type":"uint","value":2},)"
        << R"("seatsVec":{"type":"real_list","value":[1,400,350,1,450,300]}}})";
    return data;
}

TEST(BuildingHeadless, DragThenExitSavesTheSeatAndQueuesStadiumThenSave) {
    const fs::path dir = e2e::scratchFolder("building");
    const fs::path data = writeSave(dir);
    const fs::path script = dir / "drag.txt";
    // The HUD's building button; the first seat over the second, then over a free place, let
    // go there; the exit button.
    std::ofstream(script) << "300 down 895 475\n301 up 895 475\n"
                             "320 down 425 375\n325 move 475 325\n"
                             "335 move 525 325\n340 up 525 325\n"
                             "350 down 55 50\n351 up 55 50\n";
    const fs::path over = dir / "over.json";
    const fs::path free = dir / "free.json";
    const fs::path after = dir / "after.json";
    const e2e::RunResult run =
        e2e::runProgram("--headless --fixed-dt --seed 1 --frames 360 --data-dir '" + data.string() +
                            "' --input '" + script.string() + "' --dump 330:'" + over.string() +
                            "' --dump 338:'" + free.string() + "' --dump 352:'" + after.string() +
                            "' --screenshot 330:'" + (dir / "over.png").string() +
                            "' --screenshot 338:'" + (dir / "free.png").string() + "'",
                        "/dev/null", dir / "stderr.txt");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const nlohmann::json atOver = e2e::readJson(over);
    const nlohmann::json& held = atOver["building"];
    ASSERT_TRUE(held.is_object()) << atOver.dump();
    EXPECT_EQ(held["mode"], 2);
    EXPECT_EQ(held["seat"]["x"], 450);
    EXPECT_EQ(held["seat"]["y"], 300);
    EXPECT_EQ(held["mark"], "noFit");
    EXPECT_EQ(held["sellShown"], true);
    EXPECT_EQ(held["cells"], 10);
    EXPECT_EQ(held["buttons"]["exit"][0], 20);
    EXPECT_EQ(held["buttons"]["exit"][1], 20);

    const nlohmann::json atFree = e2e::readJson(free);
    EXPECT_EQ(atFree["building"]["mark"], "fit");
    EXPECT_EQ(atFree["building"]["seat"]["x"], 500);

    // The pictures: the mark's frame round the held seat's cell (red over the other seat,
    // green on the free place), the held seat tinted by the mark lying over it, the arrows
    // above, and the cell it left plain again.
    constexpr std::uint32_t red = 0xFC3D31;
    constexpr std::uint32_t green = 0x50D665;
    constexpr std::uint32_t tintedRed = 0xDA7B0D;
    constexpr std::uint32_t tintedGreen = 0xA8A71C;
    constexpr std::uint32_t arrow = 0xFFFFFF;
    constexpr std::uint32_t wood = 0xB28A62;
    struct Probe {
        const char* shot;
        int x;
        int y;
        std::uint32_t colour;
    };
    for (const Probe& p :
         {Probe{"over.png", 451, 310, red}, Probe{"over.png", 505, 303, wood},
          Probe{"over.png", 475, 330, tintedRed}, Probe{"over.png", 475, 275, arrow},
          Probe{"free.png", 501, 310, green}, Probe{"free.png", 455, 303, wood},
          Probe{"free.png", 525, 330, tintedGreen}, Probe{"free.png", 525, 275, arrow}}) {
        const e2e::Screenshot shot(dir / p.shot);
        ASSERT_TRUE(shot.ok()) << shot.error();
        EXPECT_TRUE(e2e::colourNear(shot.rgb(p.x, p.y), p.colour, 24))
            << p.shot << " at " << p.x << ", " << p.y << ": " << std::hex << shot.rgb(p.x, p.y);
    }

    const nlohmann::json atEnd = e2e::readJson(after);
    EXPECT_TRUE(atEnd["building"].is_null());
    EXPECT_EQ(atEnd["stadium"]["seats"], nlohmann::json::array({1, 500, 300, 1, 450, 300}));
    const nlohmann::json& packets = atEnd["queuedPackets"];
    ASSERT_GE(packets.size(), 2u) << atEnd.dump();
    EXPECT_EQ(packets[0]["type"], 23);
    EXPECT_EQ(packets[0]["body"], std::string("00000003"
                                              "01"
                                              "0006"
                                              "0101f4012c"
                                              "0101c2012c"));
    EXPECT_EQ(packets[1]["type"], 11);
    const std::string body = packets[1]["body"];
    EXPECT_EQ(body.substr(0, 8), "00000004") << "save version 4";

    std::ifstream saved(data / "Fletchwyn_1.02.json");
    const nlohmann::json save = nlohmann::json::parse(saved);
    EXPECT_EQ(save["values"]["seatsVec"]["value"],
              nlohmann::json::array({1, 500, 300, 1, 450, 300}));
    EXPECT_EQ(save["values"]["m_citySaveVersion"]["value"], 3);
    EXPECT_EQ(save["values"]["m_saveVersion"]["value"], 4);
}

} // namespace
