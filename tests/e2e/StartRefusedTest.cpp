// The program refuses to start, with exit code 1 and a message naming the folder, when its
// data folder is taken by another copy or its application folder lacks the fonts.

#include "e2e/ProgramRun.h"

#include "platform/storage/FolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

using e2e::RunResult;

fs::path scratch() {
    return e2e::scratchFolder("start-refused");
}

RunResult runWithData(const fs::path& data, const std::string& args) {
    return e2e::runProgram("--headless --fixed-dt --frames 3 --data-dir '" + data.string() + "' " +
                               args,
                           "/dev/null", scratch() / "stderr.txt");
}

TEST(StartRefused, ASecondCopyOnOneDataFolderExitsWithOneSayingItIsInUse) {
    const fs::path data = scratch() / "shared-data";
    fs::remove_all(data);
    {
        platform::FolderLock firstCopy;
        std::string message;
        ASSERT_EQ(firstCopy.acquire(data, message), platform::FolderLock::Outcome::Locked)
            << message;
        const RunResult second = runWithData(data, "");
        EXPECT_EQ(second.exitCode, 1);
        EXPECT_NE(second.err.find("the data folder " + data.string() + " is in use"),
                  std::string::npos)
            << second.err;
        for (const auto& entry : fs::directory_iterator(data)) {
            EXPECT_EQ(entry.path().filename(), platform::FolderLock::kFileName)
                << "the second copy wrote nothing";
        }
    }
    // Once the first copy has gone, the folder is free again.
    const RunResult later = runWithData(data, "");
    EXPECT_EQ(later.exitCode, 0) << later.err;
    fs::remove_all(data);
}

TEST(StartRefused, AMissingFontsFolderExitsWithOneNamingIt) {
    const fs::path app = scratch() / "app-without-fonts";
    fs::remove_all(app);
    fs::copy(FLETCHWYN_APP_DIR, app, fs::copy_options::recursive);
    fs::remove_all(app / "fonts");
    const RunResult run = runWithData(scratch() / "data", "--app-dir '" + app.string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find((app / "fonts").string()), std::string::npos) << run.err;
    fs::remove_all(app);
}

} // namespace
