#include "platform/app/Runtime.h"
#include "platform/assets/TextureStore.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/util/Random.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace platform;

namespace {

// The process id in the name keeps test programs that run at the same time out of each other's
// files. Calling this again is harmless, because create_directories accepts a folder that already
// exists.
std::filesystem::path scratchDir() {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("fletchwyn-runtime-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

std::string writeFile(const std::string& name, const std::string& text) {
    const auto path = scratchDir() / name;
    // The unnamed stream is closed at the end of this statement, so the text is written out before
    // the path goes to a Runtime. An existing file of that name is emptied first, which lets a
    // loop reuse it.
    std::ofstream(path) << text;
    return path.string();
}

// Removes the scratch folder when the suite ends.
class ScratchCleanup : public ::testing::Environment {
public:
    void TearDown() override {
        std::error_code ec;
        // With an error code passed in, a failed removal does not throw, so a leftover folder
        // cannot fail the run.
        std::filesystem::remove_all(scratchDir(), ec);
    }
};
// GoogleTest owns the environment and deletes it, so nothing here may. The variable exists to make
// the registration happen during static initialisation, before the tests run.
const auto* const cleanup = ::testing::AddGlobalTestEnvironment(new ScratchCleanup);

RuntimeOptions headlessOptions(int width, int height, std::uint64_t frames) {
    RuntimeOptions options;
    options.headless = true;
    options.fixedDt = true;
    options.width = width;
    options.height = height;
    options.frames = frames;
    return options;
}

} // namespace

TEST(RuntimeHeadless, ScriptedEventsArriveBeforeTheirFrame) {
    // The expected log is the same for both sizes: the stage stays 960x540 and script positions
    // count in stage units, so 100,100 is not halved at 1920x1080.
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{960, 540}, {1920, 1080}}) {
        SCOPED_TRACE(width);
        RuntimeOptions options = headlessOptions(width, height, 10);
        options.seed = 5;
        options.inputFile = writeFile("events.txt", "1 key g\n"
                                                    "2 down 100 100\n"
                                                    "3 move 110 105\n"
                                                    "4 up 120 110\n"
                                                    "5 deactivate\n"
                                                    "6 activate\n"
                                                    "7 context-lost\n");
        Runtime runtime(options);
        std::string error;
        ASSERT_EQ(runtime.start(error), 0) << error;
        EXPECT_EQ(Random::shared().seed(), 5u);
        EXPECT_EQ(runtime.stage().width(), 960.0f);
        EXPECT_EQ(runtime.stage().height(), 540.0f);

        std::vector<std::string> log;
        auto frameLog = [&](const std::string& what) {
            log.push_back(std::to_string(runtime.frameIndex()) + " " + what);
        };
        auto pad = std::make_shared<Quad>(200.0f, 200.0f, 0x336699);
        pad->addTouchListener([&](TouchEvent& event) {
            const char* phase = event.phase == TouchPhase::Began   ? "began"
                                : event.phase == TouchPhase::Moved ? "moved"
                                                                   : "ended";
            frameLog(std::string(phase) + " " + std::to_string(std::lround(event.stageX)) + "," +
                     std::to_string(std::lround(event.stageY)));
        });
        runtime.stage().root().addChild(pad);

        std::vector<double> clock;
        runtime.addFrameHandler([&] {
            clock.push_back(runtime.milliseconds());
            // Touches reach the pad's listener during this step; without it the log would hold no
            // began, moved or ended.
            runtime.stage().step(1.0f / 60.0f);
            runtime.render();
        });
        runtime.addKeyDownHandler([&](const KeyDown& key) {
            frameLog("key " + std::to_string(key.code) + std::string(1, key.letter));
        });
        runtime.addDeactivateHandler([&] { frameLog("deactivate"); });
        runtime.addActivateHandler([&] { frameLog("activate"); });
        runtime.addContextLostHandler([&] { frameLog("context-lost"); });

        EXPECT_EQ(runtime.run(), 0);
        EXPECT_EQ(runtime.frameIndex(), 10u);
        // The number in front is frameIndex() at the time of the event and matches the number in
        // the script line. The script's lower-case g arrives as code 71 with the letter G.
        const std::vector<std::string> expected = {
            "1 key 71G",    "2 began 100,100", "3 moved 110,105", "4 ended 120,110",
            "5 deactivate", "6 activate",      "7 context-lost",
        };
        EXPECT_EQ(log, expected);
        ASSERT_EQ(clock.size(), 10u);
        for (std::size_t i = 0; i < clock.size(); ++i) {
            // The clock has already moved on when a frame's handler runs: the first frame reads
            // 1000/60 ms, not 0, and the tenth reads 10 * 1000/60.
            EXPECT_DOUBLE_EQ(clock[i], static_cast<double>(i + 1) * 1000.0 / 60.0);
        }
    }
}

TEST(RuntimeHeadless, ScreenshotIsTheFrameRenderedThen) {
    const std::string shot = (scratchDir() / "shot.png").string();
    // A picture left by an earlier run could otherwise pass for this one's.
    std::filesystem::remove(shot);
    RuntimeOptions options = headlessOptions(480, 270, 4);
    options.screenshots.push_back({2, shot});
    Runtime runtime(options);
    std::string error;
    ASSERT_EQ(runtime.start(error), 0) << error;
    auto quad = std::make_shared<Quad>(960.0f, 540.0f, 0x00FF00); // the whole stage
    runtime.stage().root().addChild(quad);
    runtime.addFrameHandler([&] {
        // Red until frame 2, blue after it: the picture must show frame 2's green.
        quad->setColor(runtime.frameIndex() < 2    ? 0xFF0000
                       : runtime.frameIndex() == 2 ? 0x00FF00
                                                   : 0x0000FF);
        runtime.render();
    });
    EXPECT_EQ(runtime.run(), 0);

    const auto picture = TextureStore::loadBitmap(shot);
    ASSERT_NE(picture.picture, nullptr) << picture.error;
    const auto& page = *picture.picture->page;
    ASSERT_EQ(page.width(), 480);
    ASSERT_EQ(page.height(), 270);
    // Four bytes per pixel, row after row: row 135, column 240 is the middle of the picture, at
    // byte (64800 + 240) * 4 = 260160. Red, green and blue follow in that order.
    const std::size_t i = (135u * 480u + 240u) * 4u;
    EXPECT_EQ(page.pixels()[i], 0);
    EXPECT_EQ(page.pixels()[i + 1], 255);
    EXPECT_EQ(page.pixels()[i + 2], 0);
}

TEST(RuntimeHeadless, AnUnchangedFrameIsKeptAndItsScreenshotIsTheLastDrawnPicture) {
    // Inactive from frame 4, the picture stands still until frame 10 changes it again.
    const std::string lastDrawn = (scratchDir() / "last-drawn.png").string();
    const std::string kept = (scratchDir() / "kept.png").string();
    const std::string changed = (scratchDir() / "changed.png").string();
    RuntimeOptions options = headlessOptions(480, 270, 12);
    options.inputFile = writeFile("inactive.txt", "4 deactivate\n");
    options.screenshots = {{3, lastDrawn}, {8, kept}, {11, changed}};
    Runtime runtime(options);
    std::string error;
    ASSERT_EQ(runtime.start(error), 0) << error;
    auto quad = std::make_shared<Quad>(480.0f, 270.0f, 0xFF0000);
    runtime.stage().root().addChild(quad);
    runtime.addFrameHandler([&] {
        const std::uint64_t frame = runtime.frameIndex();
        if (frame < 4) {
            quad->setColor(0x102030 * static_cast<std::uint32_t>(frame + 1));
        } else if (frame >= 10) {
            quad->setColor(0x00FF00);
        }
        quad->setVisible(true); // setting what is already so is no change
        runtime.render();
    });
    EXPECT_EQ(runtime.run(), 0);
    EXPECT_FALSE(runtime.active());
    EXPECT_EQ(runtime.framesDrawn(), 5u) << "frames 0-3 and 10";
    EXPECT_EQ(runtime.framesKept(), 7u);

    const auto before = TextureStore::loadBitmap(lastDrawn);
    const auto still = TextureStore::loadBitmap(kept);
    const auto after = TextureStore::loadBitmap(changed);
    ASSERT_TRUE(before.picture && still.picture && after.picture);
    EXPECT_EQ(still.picture->page->pixels(), before.picture->page->pixels());
    EXPECT_NE(after.picture->page->pixels(), before.picture->page->pixels());
}

TEST(RuntimeHeadless, BadInputScriptStopsStartWithExitCodeTwo) {
    RuntimeOptions options = headlessOptions(960, 540, 1);
    options.inputFile = writeFile("bad.txt", "1 down 1 2\n# fine\n3 shoot\n");
    Runtime runtime(options);
    std::string error;
    EXPECT_EQ(runtime.start(error), 2);
    EXPECT_NE(error.find("bad.txt:3:"), std::string::npos) << error;
}

TEST(RuntimeHeadless, QuitEndsTheRunAfterTheCurrentFrame) {
    Runtime runtime(headlessOptions(320, 180, 1000));
    std::string error;
    ASSERT_EQ(runtime.start(error), 0) << error;
    int frames = 0;
    runtime.addFrameHandler([&] {
        // The third frame asks to quit, far below the limit of 1000, so only quit() can explain a
        // count of 3. After that runFrame() refuses to start another frame.
        if (++frames == 3) {
            runtime.quit();
        }
    });
    EXPECT_EQ(runtime.run(), 0);
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(runtime.runFrame());
}
