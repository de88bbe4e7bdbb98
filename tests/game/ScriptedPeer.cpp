/*
 * The peer runs on non-blocking sockets that the test drives by polling. Each `Service` call takes
 * at most one waiting connection, drains its bytes into the frame splitter and decodes the
 * complete frames into `received`, noting their types in the list of the current connection. The
 * listener and the client are separate descriptors, with -1 for none, so listening can stop while
 * a client stays connected. Writes go straight to the client socket and need an earlier `Service`
 * that accepted one.
 */
#include "ScriptedPeer.h"

#include "network/codec/PacketDecoder.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

ScriptedPeer::ScriptedPeer() {
    OpenListener();
}

ScriptedPeer::~ScriptedPeer() {
    CloseClient();
    StopListening();
}

std::string ScriptedPeer::Address() const {
    return "127.0.0.1:" + std::to_string(m_port);
}

void ScriptedPeer::OpenListener() {
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // Lets a later `Listen` bind the same port while old connections on it still linger in the
    // system.
    const int yes = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 on the first call makes the system choose a free one. The number read back below is
    // kept, so a reopened listener has the same `Address`.
    address.sin_port = htons(m_port);
    EXPECT_EQ(::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0)
        << "port " << m_port;
    EXPECT_EQ(::listen(m_listener, 8), 0);
    socklen_t length = sizeof address;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
}

void ScriptedPeer::StopListening() {
    if (m_listener >= 0) {
        ::close(m_listener);
        m_listener = -1;
    }
}

void ScriptedPeer::Listen() {
    if (m_listener < 0) {
        OpenListener();
    }
}

bool ScriptedPeer::Service() {
    if (m_listener >= 0) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0) {
            CloseClient();
            m_client = fd;
            m_clientClosed = false;
            // Drops a half-received frame of the old connection, which would otherwise be joined
            // to the first bytes of the new one.
            m_in.clear();
            ++m_accepted;
            typesByConnection.emplace_back();
        }
    }
    if (m_client < 0) {
        return false;
    }
    std::uint8_t buffer[65536];
    while (true) {
        const ssize_t n = ::recv(m_client, buffer, sizeof buffer, 0);
        if (n > 0) {
            m_in.append(std::span<const std::uint8_t>(buffer, static_cast<std::size_t>(n)));
            continue;
        }
        // Zero bytes means the client closed in order. An empty queue or an interrupted call only
        // ends this round, and the next `Service` reads on.
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            m_clientClosed = true;
        }
        break;
    }
    Frame frame;
    while (m_in.next(frame) == FrameSplitter::Status::Frame) {
        PacketDecoder::DecodeRequest(frame, received);
        typesByConnection.back().push_back(frame.type);
    }
    // Closing waits until the frames are decoded, so packets sent just before the client left are
    // still recorded.
    if (m_clientClosed) {
        CloseClient();
        return false;
    }
    return true;
}

void ScriptedPeer::Write(const Bytes& bytes, bool oneAtATime) {
    ASSERT_GE(m_client, 0) << "no client to write to";
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t chunk = oneAtATime ? 1 : bytes.size() - at;
        const ssize_t n = ::send(m_client, bytes.data() + at, chunk, MSG_NOSIGNAL);
        if (n > 0) {
            at += static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            // A full send buffer is waited on for up to 100 ms, then the same bytes are tried
            // again.
            pollfd p{m_client, POLLOUT, 0};
            ::poll(&p, 1, 100);
        } else {
            ADD_FAILURE() << "cannot write to the client";
            return;
        }
    }
}

std::size_t ScriptedPeer::TryWrite(const std::uint8_t* bytes, std::size_t count) {
    if (m_client < 0) {
        return 0;
    }
    // Without MSG_NOSIGNAL, writing to a closed connection would end the test process by SIGPIPE.
    // A full buffer and an error both come back as 0.
    const ssize_t n = ::send(m_client, bytes, count, MSG_NOSIGNAL | MSG_DONTWAIT);
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

void ScriptedPeer::CloseClient() {
    if (m_client >= 0) {
        ::close(m_client);
        m_client = -1;
    }
}
