/*
 * Runs TCP connections on one thread with poll(), moving bytes between the sockets and a
 * ConnectionHandler. After Listen succeeds, the caller repeats Step, which ticks the handler,
 * polls, accepts, then reads from and writes to each polled connection. m_connections maps each
 * socket to the handler's id for it; the handler lends its output buffer by reference, and Write
 * removes from it what was sent. Connections to close are collected during a turn and dropped at
 * its end.
 */
#include "GameServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

GameServer::GameServer(ConnectionHandler& handler, Log log)
    : m_core(handler), m_log(std::move(log)) {}

GameServer::~GameServer() {
    // Drop erases the entry it is given, so the loop takes the first one afresh each time; the
    // handler is told of every close.
    while (!m_connections.empty()) {
        Drop(m_connections.begin()->first);
    }
    if (m_listener >= 0) {
        ::close(m_listener);
    }
}

bool GameServer::Listen(const std::string& host, std::uint16_t port, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const int status = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    if (status != 0 || found == nullptr) {
        error = "cannot resolve " + host + ": " + ::gai_strerror(status);
        return false;
    }
    // Only the first address found is tried, even if the host resolves to several.
    const int fd = ::socket(found->ai_family, found->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                            found->ai_protocol);
    const int yes = 1;
    // SO_REUSEADDR lets a restarted server bind while old connections on the port are still in
    // TIME_WAIT.
    if (fd >= 0) {
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    }
    if (fd < 0 || ::bind(fd, found->ai_addr, found->ai_addrlen) != 0 || ::listen(fd, 64) != 0) {
        error =
            "cannot listen on " + host + ":" + std::to_string(port) + ": " + std::strerror(errno);
        if (fd >= 0) {
            ::close(fd);
        }
        ::freeaddrinfo(found);
        return false;
    }
    ::freeaddrinfo(found);
    sockaddr_storage bound{};
    // The bound address is read back because port 0 makes the system choose one; Address() and
    // Port() then report the real port.
    socklen_t length = sizeof bound;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length);
    char name[NI_MAXHOST] = {};
    char service[NI_MAXSERV] = {};
    ::getnameinfo(reinterpret_cast<sockaddr*>(&bound), length, name, sizeof name, service,
                  sizeof service, NI_NUMERICHOST | NI_NUMERICSERV);
    m_listener = fd;
    m_host = name;
    m_port = static_cast<std::uint16_t>(std::stoi(service));
    return true;
}

std::string GameServer::Address() const {
    return m_host + ":" + std::to_string(m_port);
}

void GameServer::Step(int timeoutMs) {
    // Ticking comes before the poll set is built, so output queued by the tick already asks for
    // POLLOUT.
    m_core.Tick();
    std::vector<pollfd> fds;
    fds.push_back({m_listener, POLLIN, 0});
    for (const auto& [fd, connection] : m_connections) {
        // POLLOUT is asked for only when there is something to send; an idle socket is nearly
        // always writable and would make poll() return at once.
        const bool pending = !m_core.Output(connection.id).empty();
        fds.push_back({fd, static_cast<short>(POLLIN | (pending ? POLLOUT : 0)), 0});
    }
    // An interrupted poll() ends the turn with nothing read or written; the next Step starts over.
    if (::poll(fds.data(), fds.size(), timeoutMs) < 0) {
        return;
    }
    if ((fds[0].revents & POLLIN) != 0) {
        Accept();
    }
    std::vector<int> closing;
    // Walks the polled sockets, so one accepted just above waits until the next turn. Entries stay
    // in the map until the end, which keeps at(fd) valid.
    for (std::size_t i = 1; i < fds.size(); ++i) {
        const int fd = fds[i].fd;
        Connection& connection = m_connections.at(fd);
        bool keep = true;
        // Hang-ups and errors also go to Read, where recv() returns any remaining data and then
        // the end or the error.
        if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            keep = Read(fd, connection);
        }
        // Write is tried without looking at POLLOUT, so a reply produced by Read leaves in the
        // same turn.
        keep = keep && Write(fd, connection);
        if (keep && m_core.Output(connection.id).empty() &&
            m_core.ClosesWhenFlushed(connection.id)) {
            keep = false;
        }
        if (!keep) {
            closing.push_back(fd);
        }
    }
    for (ConnectionHandler::ConnectionId id : m_core.TakeEvicted()) {
        for (const auto& [fd, connection] : m_connections) {
            if (connection.id == id) {
                m_log("connection " + std::to_string(id) + ": its id logged in again, closed");
                closing.push_back(fd);
            }
        }
    }
    // A socket may be listed twice, by a failed read and by an eviction; Drop ignores the second.
    // No accept happens in between, so the number cannot yet belong to a new connection.
    for (int fd : closing) {
        Drop(fd);
    }
}

void GameServer::Accept() {
    while (true) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            return;
        }
        // Excess connections are accepted and closed rather than left waiting, since a waiting one
        // would keep the listener readable and wake every poll().
        if (m_connections.size() >= MAX_CONNECTIONS) {
            m_log("more than 256 connections: a new one is closed");
            ::close(fd);
            continue;
        }
        m_connections[fd] = Connection{m_core.Open()};
    }
}

bool GameServer::Read(int fd, Connection& connection) {
    std::uint8_t buffer[65536];
    // A bounded read per turn, so one client cannot hold the loop.
    for (int turn = 0; turn < 16; ++turn) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            if (!m_core.Receive(connection.id, std::span<const std::uint8_t>(
                                                   buffer, static_cast<std::size_t>(n)))) {
                return false;
            }
            continue;
        }
        if (n == 0) {
            return false;
        }
        // EAGAIN means the socket is drained for now, so the connection stays; other errors close
        // it.
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    }
    return true;
}

bool GameServer::Write(int fd, Connection& connection) {
    std::vector<std::uint8_t>& out = m_core.Output(connection.id);
    while (!out.empty()) {
        // With a fragment of 3 and 10 bytes queued, four turns send 3, 3, 3 and 1.
        const std::size_t chunk = m_fragment == 0 ? out.size() : std::min(m_fragment, out.size());
        // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error instead of a SIGPIPE
        // that would end the process.
        const ssize_t n = ::send(fd, out.data(), chunk, MSG_NOSIGNAL);
        if (n > 0) {
            out.erase(out.begin(), out.begin() + n);
            if (m_fragment != 0) {
                break; // the rest goes in the next turns
            }
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        } else {
            return false;
        }
    }
    // Measured after sending, so only what the socket would not take counts; exactly 1 MiB is
    // still allowed.
    if (out.size() > MAX_UNSENT_BYTES) {
        m_log("connection " + std::to_string(connection.id) + ": more than 1 MiB unsent, closed");
        return false;
    }
    return true;
}

void GameServer::Drop(int fd) {
    const auto it = m_connections.find(fd);
    if (it == m_connections.end()) {
        return;
    }
    // The id is read from the entry, so the handler is told before the entry is erased.
    m_core.Close(it->second.id);
    ::close(fd);
    m_connections.erase(it);
}
