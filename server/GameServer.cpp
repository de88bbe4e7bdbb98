#include "GameServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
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
    const int fd = ::socket(found->ai_family, found->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                            found->ai_protocol);
    const int yes = 1;
    if (fd >= 0) {
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    }
    if (fd < 0 || ::bind(fd, found->ai_addr, found->ai_addrlen) != 0 ||
        ::listen(fd, static_cast<int>(std::min<std::size_t>(m_maxConnections, 65535))) != 0) {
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

bool GameServer::Readable(const Connection& connection) {
    return !connection.peerClosed && !connection.closing &&
           m_core.Output(connection.id).size() <= ConnectionHandler::MAX_UNSENT_BYTES &&
           !m_core.Pending(connection.id);
}

void GameServer::Step(int timeoutMs) {
    m_core.Tick();
    for (ConnectionHandler::ConnectionId id : m_core.TakeEvicted()) {
        const auto it = std::find_if(m_connections.begin(), m_connections.end(),
                                     [id](const auto& entry) { return entry.second.id == id; });
        if (it != m_connections.end()) {
            Drop(it->first);
        }
    }
    std::vector<pollfd> fds;
    fds.push_back({m_listener, POLLIN, 0});
    bool busy = false;
    for (const auto& [fd, connection] : m_connections) {
        const bool pending = !m_core.Output(connection.id).empty();
        busy = busy || m_core.Pending(connection.id);
        const short events =
            static_cast<short>((Readable(connection) ? POLLIN : 0) | (pending ? POLLOUT : 0));
        fds.push_back({fd, events, 0});
    }
    if (::poll(fds.data(), fds.size(), busy ? 0 : timeoutMs) < 0) {
        return;
    }
    if ((fds[0].revents & POLLIN) != 0) {
        Accept();
    }
    for (std::size_t i = 1; i < fds.size(); ++i) {
        Connection& connection = m_connections.at(fds[i].fd);
        const bool wanted = (fds[i].events & POLLIN) != 0;
        if (wanted && (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            switch (Read(fds[i].fd, connection)) {
            case ReadResult::Open:
                break;
            case ReadResult::PeerClosed:
                connection.peerClosed = true;
                break;
            case ReadResult::Broken:
                connection.closing = true;
                break;
            }
        }
        if (!connection.closing &&
            m_core.Output(connection.id).size() <= ConnectionHandler::MAX_UNSENT_BYTES &&
            !m_core.Work(connection.id)) {
            connection.closing = true;
        }
    }
    // Every upload of the turn is in the store before any reply of it leaves.
    const bool committed = m_core.Commit();
    std::vector<int> closing;
    for (auto& [fd, connection] : m_connections) {
        bool keep = !committed || Write(fd, connection);
        const bool flushed = m_core.Output(connection.id).empty();
        if (connection.closing ||
            (flushed && connection.peerClosed && !m_core.Pending(connection.id)) ||
            (flushed && m_core.ClosesWhenFlushed(connection.id))) {
            keep = false;
        }
        if (!keep) {
            closing.push_back(fd);
        }
    }
    for (int fd : closing) {
        Drop(fd);
    }
}

void GameServer::Accept() {
    std::size_t refused = 0;
    while (true) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            break;
        }
        if (m_connections.size() >= m_maxConnections) {
            ::close(fd);
            ++refused;
            continue;
        }
        // A peer that vanished without a word is found by the system's probes.
        const int yes = 1;
        const int idleSeconds = 120;
        const int intervalSeconds = 30;
        const int probes = 4;
        ::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &yes, sizeof yes);
        ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idleSeconds, sizeof idleSeconds);
        ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &intervalSeconds, sizeof intervalSeconds);
        ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        m_connections[fd] = Connection{m_core.Open()};
    }
    if (refused > 0) {
        m_log(std::to_string(refused) +
              " new connections closed: " + std::to_string(m_maxConnections) + " are open");
    }
}

GameServer::ReadResult GameServer::Read(int fd, Connection& connection) {
    std::uint8_t buffer[READ_BYTES];
    while (true) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            return m_core.Receive(connection.id, std::span<const std::uint8_t>(
                                                     buffer, static_cast<std::size_t>(n)))
                       ? ReadResult::Open
                       : ReadResult::Broken;
        }
        if (n == 0) {
            return ReadResult::PeerClosed;
        }
        if (errno == EINTR) {
            continue;
        }
        return errno == EAGAIN || errno == EWOULDBLOCK ? ReadResult::Open : ReadResult::Broken;
    }
}

bool GameServer::Write(int fd, Connection& connection) {
    std::vector<std::uint8_t>& out = m_core.Output(connection.id);
    while (!out.empty()) {
        const std::size_t chunk = m_fragment == 0 ? out.size() : std::min(m_fragment, out.size());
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
