#include "platform/storage/FolderLock.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>

using platform::FolderLock;
namespace fs = std::filesystem;

TEST(FolderLock, OneHolderAtATimeAndTheSecondIsToldWhoHasIt) {
    // The data folder does not exist at this point, so acquire has to create it before it can
    // lock.
    const auto folder = std::filesystem::path(::testing::TempDir()) /
                        ("folder-lock-" + std::to_string(::getpid())) / "data";
    std::filesystem::remove_all(folder.parent_path());
    std::string message;
    {
        FolderLock first;
        ASSERT_EQ(first.acquire(folder, message), FolderLock::Outcome::Locked) << message;
        EXPECT_TRUE(std::filesystem::exists(folder / FolderLock::kFileName));

        FolderLock second;
        EXPECT_EQ(second.acquire(folder, message), FolderLock::Outcome::InUse);
        EXPECT_NE(message.find(folder.string() + " is in use"), std::string::npos) << message;
        EXPECT_NE(message.find("process " + std::to_string(::getpid())), std::string::npos)
            << message;
    }
    FolderLock afterwards;
    EXPECT_EQ(afterwards.acquire(folder, message), FolderLock::Outcome::Locked) << message;
    std::filesystem::remove_all(folder.parent_path());
}

TEST(FolderLock, AWritableFolderWhoseLockIsNotAPlainFileIsRefused) {
    const auto root =
        fs::path(::testing::TempDir()) / ("folder-lock-odd-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "elsewhere");
    std::ofstream(root / "elsewhere" / "file") << "x";
    // What stands in the lock's place: a folder (no target), or a symlink to the target.
    const fs::path targets[] = {fs::path(), root / "elsewhere" / "file", root / "nowhere"};
    const char* kinds[] = {"a folder", "a symlink to a file", "a dangling symlink"};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        SCOPED_TRACE(kinds[i]);
        const auto folder = root / kinds[i];
        fs::create_directories(folder);
        const auto lock = folder / FolderLock::kFileName;
        if (targets[i].empty()) {
            fs::create_directory(lock);
        } else {
            fs::create_symlink(targets[i], lock);
        }
        std::string message;
        FolderLock first;
        EXPECT_EQ(first.acquire(folder, message), FolderLock::Outcome::Refused);
        EXPECT_NE(message.find(lock.string()), std::string::npos) << message;
        FolderLock second;
        EXPECT_EQ(second.acquire(folder, message), FolderLock::Outcome::Refused)
            << "no two copies run unlocked on one folder";
    }
    EXPECT_EQ(fs::file_size(root / "elsewhere" / "file"), 1u);
    fs::remove_all(root);
}
