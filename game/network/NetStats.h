#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

/// What the connection has done, for diagnostics and tests: packets by type each way, packets
/// dropped, LOGIN replies, and the traffic of the last whole second of frame time.
class NetStats {
public:
    /// Packets and bytes each way within one second.
    struct Rate {
        std::size_t packetsOut = 0;
        std::size_t bytesOut = 0;
        std::size_t packetsIn = 0;
        std::size_t bytesIn = 0;
    };

    void CountSent(std::int16_t type, std::size_t bytes);
    void CountReceived(std::int16_t type, std::size_t bytes);
    void CountDropped() { ++m_dropped; }
    void CountLoginReply() { ++m_loginReplies; }
    /// Moves the second on by `dt` seconds of frame time.
    void Advance(double dt);
    void Reset() { *this = NetStats(); }

    const std::map<std::int16_t, std::size_t>& Sent() const { return m_sent; }
    const std::map<std::int16_t, std::size_t>& Received() const { return m_received; }
    std::size_t Dropped() const { return m_dropped; }
    std::size_t LoginReplies() const { return m_loginReplies; }
    /// The traffic of the last whole second.
    const Rate& LastSecond() const { return m_lastSecond; }

private:
    std::map<std::int16_t, std::size_t> m_sent;
    std::map<std::int16_t, std::size_t> m_received;
    std::size_t m_dropped = 0;
    std::size_t m_loginReplies = 0;
    Rate m_current;
    Rate m_lastSecond;
    double m_secondTime = 0;
};
