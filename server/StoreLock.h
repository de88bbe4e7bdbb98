#pragma once

#include <string>

/// An exclusive lock on the file beside a store (its path with ".lock"), held while this
/// object lives, so that two servers never write one store. The file keeps the holder's
/// process id for the message the second one prints.
class StoreLock {
public:
    StoreLock() = default;
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    /// False with `error` set when another process holds it or the file cannot be made.
    bool Acquire(const std::string& storePath, std::string& error);
    void Release();

private:
    int m_fd = -1;
};
