// Runs the real program headless and checks what it drew, with tolerant pixel probes.

#include "platform/assets/TextureStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string program = std::string(FLETCHWYN_BIN_DIR) + "/game/fletchwyn";

// The process id in the name keeps test processes running side by side apart. The tests in one
// process share the folder, so files of an earlier test may still be there.
fs::path scratch() {
    const fs::path dir =
        fs::temp_directory_path() / ("fletchwyn-e2e-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

// A file that cannot be opened reads as empty text.
std::string readText(const fs::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Goes through the shell, so callers put paths in args in single quotes. Each run overwrites the
// two output files, which are therefore read back before returning.
RunResult runProgram(const std::string& args) {
    const fs::path out = scratch() / "stdout.txt";
    const fs::path err = scratch() / "stderr.txt";
    const std::string command =
        "'" + program + "' " + args + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    RunResult result;
    // std::system returns a wait status, not the exit code, so it has to be unpacked; -1 marks a
    // command that did not exit normally and matches no real code.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readText(out);
    result.err = readText(err);
    return result;
}

// A screenshot read back, probed in window pixels.
class Shot {
public:
    // Without a picture m_page stays null, and width(), height() and the probes dereference it
    // unchecked: call ok() first.
    explicit Shot(const fs::path& path) {
        auto loaded = platform::TextureStore::loadBitmap(path.string());
        m_error = loaded.error;
        if (loaded.picture) {
            m_page = loaded.picture->page;
        }
    }
    bool ok() const { return m_page != nullptr; }
    const std::string& error() const { return m_error; }
    int width() const { return m_page->width(); }
    int height() const { return m_page->height(); }

    // Four bytes a pixel, row after row; the fourth is dropped and the result is 0xRRGGBB. In a
    // 960-wide picture (5, 5) starts at byte (5 * 960 + 5) * 4 = 19220. Coordinates have to lie
    // inside the picture.
    std::uint32_t rgb(int x, int y) const {
        const auto& px = m_page->pixels();
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) +
                               static_cast<std::size_t>(x)) *
                              4;
        return (std::uint32_t{px[i]} << 16) | (std::uint32_t{px[i + 1]} << 8) | px[i + 2];
    }
    // True when the pixel is within `tolerance` of `expected` on every channel.
    bool near(int x, int y, std::uint32_t expected, int tolerance = 12) const {
        const std::uint32_t got = rgb(x, y);
        for (int shift : {16, 8, 0}) {
            const int a = static_cast<int>((got >> shift) & 0xFF);
            const int b = static_cast<int>((expected >> shift) & 0xFF);
            // An expected 0x95 with tolerance 12 passes from 0x89 to 0xA1.
            if (std::abs(a - b) > tolerance) {
                return false;
            }
        }
        return true;
    }
    // How many pixels of the box [x0, x1) x [y0, y1) are not near `background`.
    int countUnlike(int x0, int y0, int x1, int y1, std::uint32_t background) const {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                // The wide tolerance of 40 leaves out pixels only faintly tinted at smoothed
                // edges, so the count reflects what is clearly unlike the background.
                count += near(x, y, background, 40) ? 0 : 1;
            }
        }
        return count;
    }

private:
    std::shared_ptr<platform::TexturePage> m_page;
    std::string m_error;
};

// Leading zeros are lost: 0x00A000 prints as a000.
std::string hex(std::uint32_t rgb) {
    std::ostringstream text;
    text << std::hex << rgb;
    return text.str();
}

// Removes the scratch folder when the suite ends.
class ScratchCleanup : public ::testing::Environment {
public:
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(scratch(), ec);
    }
};
// Registered while globals are initialised, before the tests run. GoogleTest owns and deletes the
// object, so it must not be deleted here.
const auto* const cleanup = ::testing::AddGlobalTestEnvironment(new ScratchCleanup);

// The sky before and after one click on the button, in the 0xRRGGBB form that rgb() returns.
constexpr std::uint32_t skyBlue = 0x95DCFF;
constexpr std::uint32_t sunset = 0xFFB070;

} // namespace

TEST(HeadlessRun, DrawsTheDemoScene) {
    const fs::path shot = scratch() / "scene.png";
    // Without this, an earlier picture could stand in for one the run failed to write.
    fs::remove(shot);
    const RunResult run =
        runProgram("--headless --fixed-dt --frames 60 --screenshot 59:'" + shot.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Shot picture(shot);
    ASSERT_TRUE(picture.ok()) << picture.error();
    ASSERT_EQ(picture.width(), 960);
    ASSERT_EQ(picture.height(), 540);

    EXPECT_TRUE(picture.near(5, 5, skyBlue)) << hex(picture.rgb(5, 5));
    EXPECT_TRUE(picture.near(955, 535, skyBlue)) << hex(picture.rgb(955, 535));
    // The target: red bull's-eye, gold outer ring.
    EXPECT_TRUE(picture.near(300, 270, 0xD02020)) << hex(picture.rgb(300, 270));
    EXPECT_TRUE(picture.near(385, 270, 0xF0C020)) << hex(picture.rgb(385, 270));
    // The Cyrillic title and the status line are drawn text, not empty boxes.
    EXPECT_GT(picture.countUnlike(250, 25, 710, 95, skyBlue), 2000);
    EXPECT_GT(picture.countUnlike(380, 395, 580, 425, skyBlue), 300);
    // The button's face, with its white label on it.
    EXPECT_TRUE(picture.near(410, 450, 0x3A9A40)) << hex(picture.rgb(410, 450));
    // Measured against the face colour rather than the sky, so the button itself does not count
    // towards the label.
    EXPECT_GT(picture.countUnlike(420, 448, 540, 480, 0x3A9A40), 150);
    // The clip shows one of its frames around its centre.
    EXPECT_GT(picture.countUnlike(610, 220, 710, 320, skyBlue), 50);
}

TEST(HeadlessRun, ScriptedPressesReachTheButton) {
    const fs::path script = scratch() / "press.txt";
    // Each event is a frame, an action and window coordinates. The press at 20 has no release, so
    // the button is still down in the picture of frame 29.
    std::ofstream(script) << "# a click on the button, then a press held to the end\n"
                             "5 down 480 464\n"
                             "6 up 480 464\n"
                             "20 down 480 464\n";
    const fs::path shot = scratch() / "pressed.png";
    fs::remove(shot);
    const RunResult run = runProgram("--headless --fixed-dt --frames 30 --input '" +
                                     script.string() + "' --screenshot 29:'" + shot.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Shot picture(shot);
    ASSERT_TRUE(picture.ok()) << picture.error();
    // One completed click turned the sky to sunset; the held press shows the down face.
    EXPECT_TRUE(picture.near(5, 5, sunset)) << hex(picture.rgb(5, 5));
    // The face when not pressed, 0x3A9A40, is 26, 48 and 26 away per channel, beyond the tolerance
    // of 12, so it would fail here.
    EXPECT_TRUE(picture.near(413, 476, 0x206A26)) << hex(picture.rgb(413, 476));
}

TEST(HeadlessRun, BadCommandLinesAndScriptsExitWithTwo) {
    const fs::path script = scratch() / "bad.txt";
    std::ofstream(script) << "1 down 10 10\n\n2 wave\n";
    struct Case {
        std::string args;
        std::string mentions;
    };
    const Case cases[] = {
        {"--headless --bogus", "unknown option '--bogus'"},
        {"--headless --size 12", "--size expects"},
        {"--headless --frames 3 --input '" + script.string() + "'", "bad.txt:3:"},
        {"--headless --frames 3 --input /nonexistent/input.txt", "/nonexistent/input.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const RunResult run = runProgram(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
    }
}

TEST(HeadlessRun, HelpListsTheFlags) {
    const RunResult run = runProgram("--help");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("--screenshot"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("--fixed-dt"), std::string::npos) << run.out;
}

TEST(HeadlessRun, UnwritableScreenshotFailsTheRun) {
    const RunResult run =
        runProgram("--headless --fixed-dt --frames 2 --screenshot 1:/nonexistent/folder/shot.png");
    // The command line is valid here and only the output fails, so the code is 1, not the 2
    // expected for bad options and scripts.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("/nonexistent/folder/shot.png"), std::string::npos) << run.err;
}
