#include "RawClient.h"

#include "network/codec/PacketDecoder.h"

#include <arpa/inet.h>
#include <cerrno>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

RawClient::RawClient(std::uint16_t port) {
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    // Each packet leaves at once, as a scripted client means it to, not held back for an
    // acknowledgement of the one before.
    const int noDelay = 1;
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    // Loopback connects complete in the kernel's backlog before the server accepts.
    EXPECT_EQ(::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
}

RawClient::~RawClient() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

std::size_t RawClient::SendBytes(const std::vector<std::uint8_t>& bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const ssize_t n =
            ::send(m_fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n <= 0) {
            return at; // the server is gone or not reading: what did not fit is dropped
        }
        at += static_cast<std::size_t>(n);
    }
    return at;
}

void RawClient::ShutdownWrite() {
    ::shutdown(m_fd, SHUT_WR);
}

// Drains the socket before decoding, so replies that arrived just ahead of a close are still
// delivered by the call that notices it.
void RawClient::Poll() {
    std::uint8_t buffer[65536];
    while (!m_closed) {
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) {
            m_in.append(std::span<const std::uint8_t>(buffer, static_cast<std::size_t>(n)));
        } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            m_closed = true;
        } else {
            // Nothing more to read for now, or a signal cut in: the connection still counts as
            // open.
            break;
        }
    }
    Frame frame;
    while (m_in.next(frame) == FrameSplitter::Status::Frame) {
        PacketDecoder::DecodeReply(frame, replies);
    }
}
