/*
 * Takes the lock on one folder through two objects in the same process and checks that the second
 * attempt is refused with a message naming the folder and the holding process, and that the lock
 * is free again once its holder is destroyed.
 */
#include "platform/storage/FolderLock.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

using platform::FolderLock;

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
