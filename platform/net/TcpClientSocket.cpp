/*
 * Runs a TCP client connection as a state machine stepped by poll(). connect() resolves the host
 * and starts the first address; later polls finish the attempt or move on to the next address,
 * then receive and send. These steps only collect events in a local list, and deliver() calls the
 * handlers once the state is settled. Errors met in connect() or write() wait in m_pendingError
 * for the next poll, and m_session tells deliver() when a handler has ended the connection.
 */
#include "platform/net/TcpClientSocket.h"

#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

std::string errorText(int code) {
    return std::strerror(code);
}

} // namespace

TcpClientSocket::TcpClientSocket(Clock clock) : m_clock(std::move(clock)) {}

TcpClientSocket::~TcpClientSocket() {
    closeDescriptor();
}

// Resetting m_fd to -1 makes repeated calls harmless, so every path that ends a connection can
// call this.
void TcpClientSocket::closeDescriptor() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

void TcpClientSocket::connect(const std::string& host, std::uint16_t port,
                              std::chrono::milliseconds timeout) {
    closeDescriptor();
    ++m_session;
    m_state = State::Connecting;
    m_target = host + ":" + std::to_string(port);
    m_addresses.clear();
    m_families.clear();
    m_nextAddress = 0;
    m_pendingError.clear();
    m_out.clear();
    m_outHead = 0;
    // Unlike close(), a new attempt also discards received bytes, so the old stream cannot run
    // into the new one.
    m_in.clear();
    // Set once, before the name is resolved, so the lookup and all addresses share a single time
    // budget.
    m_deadline = m_clock() + timeout;

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int status = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    if (status != 0 || found == nullptr) {
        // The state stays Connecting, so the next poll finds this text and turns it into an error
        // event.
        m_pendingError = "cannot resolve " + m_target + ": " + ::gai_strerror(status);
        return;
    }
    // The addresses are copied because the list is freed below, while later ones may be tried from
    // later polls.
    for (const addrinfo* a = found; a != nullptr; a = a->ai_next) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(a->ai_addr);
        m_addresses.emplace_back(bytes, bytes + a->ai_addrlen);
        m_families.push_back(a->ai_family);
    }
    ::freeaddrinfo(found);

    std::string error;
    if (!startNextAddress(error)) {
        m_pendingError = error;
    }
}

bool TcpClientSocket::startNextAddress(std::string& error) {
    // This text survives only if no address is left; otherwise each failure replaces it and the
    // last one is reported.
    error = "no address for " + m_target;
    while (m_nextAddress < m_addresses.size()) {
        const auto& address = m_addresses[m_nextAddress];
        const int family = m_families[m_nextAddress];
        ++m_nextAddress;
        m_fd = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (m_fd < 0) {
            error = "cannot make a socket: " + errorText(errno);
            continue;
        }
        // Turns off Nagle's algorithm, so small writes are not held back to be merged.
        const int on = 1;
        ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        const auto* sa = reinterpret_cast<const sockaddr*>(address.data());
        // Even an immediate success leaves the state at Connecting; pollConnecting() confirms it
        // and raises the event.
        if (::connect(m_fd, sa, static_cast<socklen_t>(address.size())) == 0 ||
            errno == EINPROGRESS) {
            return true;
        }
        // The message is built before the descriptor is closed, since closing may change errno.
        error = "cannot connect to " + m_target + ": " + errorText(errno);
        closeDescriptor();
    }
    return false;
}

void TcpClientSocket::close() {
    closeDescriptor();
    ++m_session;
    m_state = State::Closed;
    m_pendingError.clear();
    m_out.clear();
    m_outHead = 0;
}

bool TcpClientSocket::write(std::span<const std::uint8_t> bytes) {
    if (m_state == State::Closed) {
        return false;
    }
    // While still connecting the bytes only queue up; the first pollConnected() sends them.
    m_out.insert(m_out.end(), bytes.begin(), bytes.end());
    if (m_state == State::Connected && m_pendingError.empty()) {
        // A failure here is stored, not reported, because handlers run only from poll(); the call
        // still returns true.
        std::string error;
        if (!sendPending(error)) {
            m_pendingError = error;
        }
    }
    return true;
}

std::vector<std::uint8_t> TcpClientSocket::readAll() {
    std::vector<std::uint8_t> bytes;
    // The swap hands over the storage without copying and leaves m_in empty.
    bytes.swap(m_in);
    return bytes;
}

void TcpClientSocket::poll() {
    std::vector<Event> events;
    if (m_state == State::Connecting) {
        pollConnecting(events);
    }
    // Tested separately, not as an else, so a connection completed just above is read and flushed
    // in the same poll.
    if (m_state == State::Connected) {
        pollConnected(events);
    }
    deliver(events);
}

void TcpClientSocket::pollConnecting(std::vector<Event>& events) {
    // Repeats to probe the next address at once; a pending error ends the loop and is reported
    // below it.
    while (m_pendingError.empty()) {
        pollfd p{m_fd, POLLOUT, 0};
        const int ready = ::poll(&p, 1, 0);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        // The deadline counts only while nothing is ready, so an attempt that has completed is
        // still accepted.
        if (ready == 0) {
            if (m_clock() >= m_deadline) {
                fail(events, "connecting to " + m_target + " timed out");
            }
            return;
        }
        int code = 0;
        socklen_t length = sizeof code;
        // The socket becomes ready on failure as well as success; SO_ERROR tells them apart, with
        // 0 for connected and otherwise an errno value such as ECONNREFUSED.
        if (ready < 0 || ::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &code, &length) != 0) {
            code = errno;
        }
        if (code == 0) {
            m_state = State::Connected;
            events.push_back({EventKind::Connect, {}});
            return;
        }
        // This address refused or is unreachable: the next one gets its turn.
        closeDescriptor();
        std::string error;
        if (!startNextAddress(error)) {
            m_pendingError = "cannot connect to " + m_target + ": " + errorText(code);
        }
    }
    // The message is passed by value, so fail() can clear m_pendingError without losing it.
    fail(events, m_pendingError);
}

void TcpClientSocket::pollConnected(std::vector<Event>& events) {
    if (!m_pendingError.empty()) {
        fail(events, m_pendingError);
        return;
    }
    // Everything that has arrived is read before a close or an error is reported.
    std::size_t received = 0;
    bool peerClosed = false;
    std::string readError;
    std::uint8_t buffer[65536];
    while (received < kMaxReadPerPoll) {
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            m_in.insert(m_in.end(), buffer, buffer + n);
            received += static_cast<std::size_t>(n);
        } else if (n == 0) {
            peerClosed = true;
            break;
        } else if (errno == EINTR) {
            continue;
        } else {
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                readError = "connection to " + m_target + " broke: " + errorText(errno);
            }
            break;
        }
    }
    // One event covers all the chunks of this poll, and it is queued ahead of any close or error.
    if (received > 0) {
        events.push_back({EventKind::Data, {}});
    }
    if (peerClosed) {
        // Unsent bytes are dropped, but m_in is kept so that onClose can still call readAll().
        closeDescriptor();
        m_state = State::Closed;
        m_out.clear();
        m_outHead = 0;
        events.push_back({EventKind::Close, {}});
        return;
    }
    std::string sendError;
    if (!readError.empty()) {
        fail(events, readError);
    } else if (!sendPending(sendError)) {
        fail(events, sendError);
    }
}

// Sends from m_outHead onwards until the queue is empty or the system takes no more; a full system
// buffer counts as success and the rest waits.
bool TcpClientSocket::sendPending(std::string& error) {
    while (m_outHead < m_out.size()) {
        const ssize_t n =
            ::send(m_fd, m_out.data() + m_outHead, m_out.size() - m_outHead, MSG_NOSIGNAL);
        if (n > 0) {
            m_outHead += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        } else {
            error = "cannot send to " + m_target + ": " + errorText(errno);
            return false;
        }
    }
    // The sent front is cut off only once it exceeds half the queue: with 60 of 100 bytes sent, 40
    // are moved, while with 40 sent nothing is. This keeps the copying below the number of bytes
    // sent.
    if (m_outHead == m_out.size()) {
        m_out.clear();
        m_outHead = 0;
    } else if (m_outHead > m_out.size() / 2) {
        m_out.erase(m_out.begin(), m_out.begin() + static_cast<std::ptrdiff_t>(m_outHead));
        m_outHead = 0;
    }
    return true;
}

// The state is already Closed when onError runs, so that handler can call connect() again.
void TcpClientSocket::fail(std::vector<Event>& events, std::string message) {
    closeDescriptor();
    m_state = State::Closed;
    m_pendingError.clear();
    m_out.clear();
    m_outHead = 0;
    events.push_back({EventKind::Error, std::move(message)});
}

void TcpClientSocket::deliver(const std::vector<Event>& events) {
    // If onConnect closes the socket, the session number changes and a Data event queued behind it
    // is dropped.
    const std::uint64_t session = m_session;
    for (const auto& event : events) {
        if (m_session != session) {
            return; // a handler closed or replaced this connection
        }
        switch (event.kind) {
        case EventKind::Connect:
            onConnect();
            break;
        case EventKind::Data:
            onData();
            break;
        case EventKind::Close:
            onClose();
            break;
        case EventKind::Error:
            onError(event.message);
            break;
        }
    }
}

} // namespace platform
