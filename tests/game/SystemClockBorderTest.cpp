// Real time reaches the game only as the host's wall clock, which runs and tests set: no file
// of the game reads the system clock or includes what would let it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(SystemClockBorder, NothingInTheGameReadsTheSystemClock) {
    const fs::path gameFolder = fs::path(FLETCHWYN_TEST_DATA) / ".." / ".." / "game";
    ASSERT_TRUE(fs::is_directory(gameFolder)) << gameFolder;
    const std::regex clockUse(
        R"(#\s*include\s*<(chrono|ctime|time\.h|sys/time\.h)>|system_clock|steady_clock|)"
        R"(high_resolution_clock|gettimeofday|clock_gettime|SDL_GetTicks|std::time\s*\()");
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(gameFolder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        ++files;
        std::ifstream file(entry.path());
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            EXPECT_FALSE(std::regex_search(line, clockUse))
                << entry.path().string() << ":" << number << ": " << line;
        }
    }
    EXPECT_GT(files, 100) << "the game's sources were not found";
}

} // namespace
