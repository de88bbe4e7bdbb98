#pragma once

// The baseline of the server load benchmark: a bare poll() loop on its own thread that
// answers LOGIN and GET_SCORES_TABLE with canned frames of the real replies' sizes and
// takes every other packet in silence. No store, no checks: what a server costs below the
// game's own work.

#include "network/codec/FrameSplitter.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <thread>
#include <vector>

class BarePollServer {
public:
    BarePollServer(std::vector<std::uint8_t> loginReply, std::vector<std::uint8_t> tableReply)
        : m_loginReply(std::move(loginReply)), m_tableReply(std::move(tableReply)) {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listener, 4096);
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Run(); });
    }
    ~BarePollServer() {
        m_stop = true;
        m_thread.join();
        for (const auto& [fd, peer] : m_peers) {
            ::close(fd);
        }
        ::close(m_listener);
    }
    BarePollServer(const BarePollServer&) = delete;
    BarePollServer& operator=(const BarePollServer&) = delete;

    std::uint16_t Port() const { return m_port; }

private:
    struct Peer {
        FrameSplitter in;
        std::vector<std::uint8_t> out;
    };

    void Run() {
        std::vector<pollfd> fds;
        std::uint8_t buffer[65536];
        while (!m_stop) {
            fds.assign(1, pollfd{m_listener, POLLIN, 0});
            for (const auto& [fd, peer] : m_peers) {
                fds.push_back(
                    {fd, static_cast<short>(POLLIN | (peer.out.empty() ? 0 : POLLOUT)), 0});
            }
            if (::poll(fds.data(), fds.size(), 5) <= 0) {
                continue;
            }
            if ((fds[0].revents & POLLIN) != 0) {
                for (int fd; (fd = ::accept4(m_listener, nullptr, nullptr,
                                             SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
                    const int yes = 1;
                    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
                    m_peers[fd];
                }
            }
            for (std::size_t i = 1; i < fds.size(); ++i) {
                Peer& peer = m_peers[fds[i].fd];
                bool open = true;
                if ((fds[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
                    const ssize_t n = ::recv(fds[i].fd, buffer, sizeof buffer, 0);
                    open = n > 0;
                    if (open) {
                        peer.in.append({buffer, static_cast<std::size_t>(n)});
                        Answer(peer);
                    }
                }
                if (open && !peer.out.empty()) {
                    const ssize_t n =
                        ::send(fds[i].fd, peer.out.data(), peer.out.size(), MSG_NOSIGNAL);
                    if (n > 0) {
                        peer.out.erase(peer.out.begin(), peer.out.begin() + n);
                    }
                }
                if (!open) {
                    ::close(fds[i].fd);
                    m_peers.erase(fds[i].fd);
                }
            }
        }
    }
    void Answer(Peer& peer) {
        Frame frame;
        while (peer.in.next(frame) == FrameSplitter::Status::Frame) {
            const std::vector<std::uint8_t>* reply = frame.type == 10   ? &m_loginReply
                                                     : frame.type == 20 ? &m_tableReply
                                                                        : nullptr;
            if (reply != nullptr) {
                peer.out.insert(peer.out.end(), reply->begin(), reply->end());
            }
        }
    }

    std::vector<std::uint8_t> m_loginReply;
    std::vector<std::uint8_t> m_tableReply;
    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::map<int, Peer> m_peers;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
