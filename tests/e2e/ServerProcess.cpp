/*
 * Starts the server program as a child with its output on a pipe, and takes its address from the
 * first line it prints. Address() is empty after any failed start, so callers check it before they
 * connect.
 */
#include "e2e/ServerProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace e2e {

ServerProcess::ServerProcess(const std::vector<std::string>& args) {
    int out[2];
    if (::pipe(out) != 0) {
        return;
    }
    const std::string program = std::string(FLETCHWYN_BIN_DIR) + "/server/fletchwyn-server";
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    m_pid = ::fork();
    // If execv fails, the child's exit closes the pipe's last write end; the read below then
    // returns 0 and the address stays empty.
    if (m_pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    // The first line, within 10 s.
    std::string line;
    char c = 0;
    pollfd p{out[0], POLLIN, 0};
    while (line.size() < 200 && ::poll(&p, 1, 10000) > 0 && ::read(out[0], &c, 1) == 1 &&
           c != '\n') {
        line += c;
    }
    ::close(out[0]);
    const std::string prefix = "listening on ";
    if (line.rfind(prefix, 0) == 0) {
        m_address = line.substr(prefix.size());
    }
}

ServerProcess::~ServerProcess() {
    Stop();
}

int ServerProcess::Stop() {
    if (m_pid <= 0) {
        return -1;
    }
    ::kill(m_pid, SIGTERM);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    // Makes a second Stop(), such as the destructor's after an explicit one, return early instead
    // of signalling a process already waited for.
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace e2e
