#pragma once

#include <string>
#include <vector>

namespace e2e {

/// The built game server, started as a child process with its own arguments; the port it
/// chose is read from its first line.
class ServerProcess {
public:
    /// Starts `fletchwyn-server` with `args` (each one argument) and waits for its first line.
    explicit ServerProcess(const std::vector<std::string>& args);
    /// Stops it (SIGTERM) if it still runs.
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// "HOST:PORT" from "listening on HOST:PORT"; empty when it did not start.
    const std::string& Address() const { return m_address; }
    /// Sends SIGTERM and waits: its exit code, or -1 when it did not end by itself.
    int Stop();

private:
    int m_pid = -1;
    std::string m_address;
};

} // namespace e2e
