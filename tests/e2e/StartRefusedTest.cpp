// The program refuses to start, with exit code 1 and a message naming the folder, when its
// data folder is taken by another copy or its application folder lacks the fonts; odd files
// where it expects its own never hang it.

#include "e2e/ProgramRun.h"

#include "platform/storage/FolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

using e2e::RunResult;

fs::path scratch() {
    return e2e::scratchFolder("start-refused");
}

RunResult runWithData(const fs::path& data, const std::string& args) {
    return e2e::runProgram("--headless --fixed-dt --data-dir '" + data.string() + "' " + args,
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
        const RunResult second = runWithData(data, "--frames 3");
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
    const RunResult later = runWithData(data, "--frames 3");
    EXPECT_EQ(later.exitCode, 0) << later.err;
    fs::remove_all(data);
}

TEST(StartRefused, ALockThatIsAFolderOrASymlinkExitsWithOneNamingIt) {
    for (const bool symlink : {false, true}) {
        SCOPED_TRACE(symlink ? "symlink" : "folder");
        const fs::path data = scratch() / (symlink ? "lock-symlink-data" : "lock-folder-data");
        fs::remove_all(data);
        fs::create_directories(data);
        const fs::path lock = data / platform::FolderLock::kFileName;
        if (symlink) {
            fs::create_symlink(scratch() / "no-such-lock", lock);
        } else {
            fs::create_directory(lock);
        }
        // Every copy is refused, so a second one can never join the first.
        for (int copy = 0; copy < 2; ++copy) {
            const RunResult run = runWithData(data, "--frames 3");
            EXPECT_EQ(run.exitCode, 1) << run.err;
            EXPECT_NE(run.err.find(lock.string()), std::string::npos) << run.err;
            EXPECT_EQ(run.err.find("running without the lock"), std::string::npos) << run.err;
        }
        EXPECT_FALSE(fs::exists(data / "Fletchwyn_1.02.json")) << "nothing was saved";
        fs::remove_all(data);
    }
}

TEST(StartRefused, AMissingFontsFolderExitsWithOneNamingIt) {
    const fs::path app = scratch() / "app-without-fonts";
    e2e::copyAppFolder(app);
    fs::remove_all(app / "fonts");
    const RunResult run =
        runWithData(scratch() / "data", "--frames 3 --app-dir '" + app.string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find((app / "fonts").string()), std::string::npos) << run.err;
    fs::remove_all(app);
}

TEST(StartRefused, FifosWhereTheProgramExpectsItsFilesNeverHangIt) {
    const fs::path data = scratch() / "fifo-data";
    fs::remove_all(data);
    fs::create_directories(data / "services");
    const fs::path fifos[] = {
        data / "Fletchwyn_1.02.json",          data / "Fletchwyn_services.json",
        data / "Fletchwyn_games_records.json", data / "Brindlecrest_localization_settings_1.0.json",
        data / "services" / "analytics.jsonl",
    };
    for (const fs::path& fifo : fifos) {
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << fifo;
    }
    // 300 frames: past the preloader, when the save and the texts' settings are opened.
    const RunResult run = runWithData(data, "--frames 300 --log");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("the save could not be read"), std::string::npos) << run.err;
    for (const fs::path& fifo : fifos) {
        EXPECT_TRUE(fs::is_fifo(fifo)) << fifo << " is left as it was";
    }

    // The text table is the application's own: without it the program cannot run.
    const fs::path app = scratch() / "app-with-fifo-texts";
    e2e::copyAppFolder(app);
    const fs::path table = app / "texts" / "localization.xml";
    fs::remove(table);
    ASSERT_EQ(::mkfifo(table.c_str(), 0600), 0);
    const RunResult noTexts = runWithData(data, "--frames 300 --app-dir '" + app.string() + "'");
    EXPECT_EQ(noTexts.exitCode, 1);
    EXPECT_NE(noTexts.err.find(table.string() + " is a FIFO"), std::string::npos) << noTexts.err;
    fs::remove_all(app);
    fs::remove_all(data);
}

} // namespace
