#pragma once

// The clients of the server load benchmark, all on one thread in one poll() loop: each runs
// sessions one after another, a session being connect, LOGIN, its reply, SAVE_GAME and
// GET_SCORES_TABLE, the table's reply, close. Latencies are from the connect.

#include "network/codec/ClientPackets.h"
#include "network/codec/FrameSplitter.h"
#include "network/codec/PacketTypes.h"

#include "platform/services/Md5.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

class LoadClients {
public:
    using Clock = std::chrono::steady_clock;

    LoadClients(std::uint16_t port, std::size_t clients) : m_port(port), m_clients(clients) {
        for (std::size_t i = 0; i < clients; ++i) {
            m_clients[i].id = platform::md5Hex("load client " + std::to_string(i));
        }
    }
    ~LoadClients() {
        for (Client& client : m_clients) {
            if (client.fd >= 0) {
                ::close(client.fd);
            }
        }
    }

    /// Runs `sessions` sessions on every client at once; false when one was refused (its
    /// connection failed or closed before its replies).
    bool Run(std::size_t sessions) {
        for (Client& client : m_clients) {
            client.left = sessions;
            Start(client);
        }
        std::vector<pollfd> fds;
        while (true) {
            fds.clear();
            for (const Client& client : m_clients) {
                if (client.fd >= 0) {
                    fds.push_back({client.fd, POLLIN, 0});
                }
            }
            if (fds.empty()) {
                return m_refused == 0;
            }
            ::poll(fds.data(), fds.size(), 1000);
            for (Client& client : m_clients) {
                if (client.fd >= 0) {
                    Read(client);
                }
            }
        }
    }

    std::size_t Refused() const { return m_refused; }
    /// The given quantile (0-1) of the LOGIN and the whole session latencies, in ms.
    double LoginMs(double q) { return Quantile(m_login, q); }
    double SessionMs(double q) { return Quantile(m_session, q); }
    std::size_t Sessions() const { return m_session.size(); }

private:
    struct Client {
        std::string id;
        int fd = -1;
        std::size_t left = 0;
        std::uint32_t saveVersion = 1;
        bool loggedIn = false;
        Clock::time_point start;
        FrameSplitter in;
    };

    void Start(Client& client) {
        if (client.left == 0) {
            return;
        }
        --client.left;
        client.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(m_port);
        client.start = Clock::now();
        client.loggedIn = false;
        client.in.clear();
        if (::connect(client.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            Refuse(client);
            return;
        }
        const int yes = 1;
        ::setsockopt(client.fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        Write(client, LoginRequest{1, 3, 4, client.id, "Load client"}.encode().bytes());
    }
    void Write(Client& client, const std::vector<std::uint8_t>& bytes) {
        if (::send(client.fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) !=
            static_cast<ssize_t>(bytes.size())) {
            Refuse(client);
        }
    }
    void Refuse(Client& client) {
        ++m_refused;
        ::close(client.fd);
        client.fd = -1;
        client.left = 0;
    }
    void Read(Client& client) {
        std::uint8_t buffer[65536];
        const ssize_t n = ::recv(client.fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n <= 0) {
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                Refuse(client);
            }
            return;
        }
        client.in.append({buffer, static_cast<std::size_t>(n)});
        Frame frame;
        while (client.fd >= 0 && client.in.next(frame) == FrameSplitter::Status::Frame) {
            const double ms =
                std::chrono::duration<double, std::milli>(Clock::now() - client.start).count();
            if (frame.type == PacketTypes::LOGIN && !client.loggedIn) {
                client.loggedIn = true;
                m_login.push_back(ms);
                std::vector<std::uint8_t> bytes =
                    SaveGameRequest{++client.saveVersion, ",1,4", ",2", 500, 10, 30}
                        .encode()
                        .bytes();
                const std::vector<std::uint8_t> ask = ScoresTableRequest{3, 0}.encode().bytes();
                bytes.insert(bytes.end(), ask.begin(), ask.end());
                Write(client, bytes);
            } else if (frame.type == PacketTypes::GET_SCORES_TABLE) {
                m_session.push_back(ms);
                ::close(client.fd);
                client.fd = -1;
                Start(client);
            }
        }
    }
    static double Quantile(std::vector<double>& values, double q) {
        if (values.empty()) {
            return 0;
        }
        const auto at = values.begin() + static_cast<std::ptrdiff_t>(q * (values.size() - 1));
        std::nth_element(values.begin(), at, values.end());
        return *at;
    }

    std::uint16_t m_port;
    std::vector<Client> m_clients;
    std::size_t m_refused = 0;
    std::vector<double> m_login;
    std::vector<double> m_session;
};
