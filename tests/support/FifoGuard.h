#pragma once

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

/// Makes a FIFO at `path` (true on success).
inline bool makeFifo(const std::filesystem::path& path) {
    return ::mkfifo(path.c_str(), 0600) == 0;
}

/// Runs `call` and tells whether it came back by itself. A reader or writer stuck on the
/// FIFO at `fifo` is set free afterwards (the FIFO is opened at both ends a few times), so a
/// test of code that blocks fails instead of hanging the suite.
template <typename Call> bool returnsWithoutBlocking(const std::filesystem::path& fifo, Call call) {
    std::signal(SIGPIPE, SIG_IGN);
    auto done = std::async(std::launch::async, std::move(call));
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) {
        done.get();
        return true;
    }
    while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        const int fd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (fd >= 0) {
            ::close(fd);
        }
    }
    done.get();
    return false;
}
