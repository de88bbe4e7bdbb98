#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// An exclusive advisory lock on a lock file in a folder, held while the object lives, so
/// that two copies of a program never work on one data folder and lose each other's writes.
class FolderLock {
public:
    enum class Outcome {
        Locked,   ///< this object holds the folder
        InUse,    ///< another holder has it
        Refused,  ///< the folder is writable but cannot be locked (something other than a
                  ///< plain file in the lock's place, a file system without locks)
        Unlocked, ///< the lock file could not be made in a read-only folder: nothing is held
    };

    /// The lock file in the folder.
    static constexpr const char* kFileName = "in-use.lock";

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Creates `folder` when missing and tries to lock it without waiting. On `InUse`,
    /// `Refused` and `Unlocked`, `message` says why (naming the folder, and the holder's process id
    /// when it wrote one).
    Outcome acquire(const std::filesystem::path& folder, std::string& message);

private:
    int m_fd = -1;
};

} // namespace platform
