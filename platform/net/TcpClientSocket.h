#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

struct addrinfo;

namespace platform {

/// A non-blocking TCP client socket driven by `poll()`, which the game calls once per
/// frame. All I/O happens inside `poll()`; its events (connect, data, close, error) are
/// delivered from there, never from `connect`, `write` or `close`.
///
/// Within one poll, everything that has arrived is read before a close or an error is
/// reported, so bytes sent by a peer just before it closes are never lost; they stay
/// readable after the close. Writes are buffered: what the system does not take at once
/// is kept and sent by the following polls. Writing to a peer that has gone raises no
/// SIGPIPE; it is reported as an error.
///
/// Subclasses override the `on...` handlers. A handler may call `close`, `connect` or
/// `write`; events of a connection closed or replaced by a handler are dropped. The
/// socket must not be destroyed inside its own handler.
class TcpClientSocket {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    /// `clock` measures the connect time-out; tests pass a clock they move by hand.
    explicit TcpClientSocket(Clock clock = std::chrono::steady_clock::now);
    virtual ~TcpClientSocket();

    TcpClientSocket(const TcpClientSocket&) = delete;
    TcpClientSocket& operator=(const TcpClientSocket&) = delete;

    /// Starts connecting to host:port; an open connection is dropped first, without a
    /// close event. The outcome arrives as `onConnect` or `onError` from a later poll,
    /// `onError` also when the attempt takes longer than `timeout`. Every address the
    /// host resolves to is tried in turn within the time-out. Resolving the host name
    /// may block briefly.
    void connect(const std::string& host, std::uint16_t port,
                 std::chrono::milliseconds timeout = std::chrono::seconds(10));

    /// Closes at once, without a close event. Unsent bytes are dropped; bytes received
    /// and not yet taken stay readable.
    virtual void close();

    /// Performs the pending I/O and delivers its events.
    void poll();

    bool isConnected() const { return m_state == State::Connected; }
    bool isConnecting() const { return m_state == State::Connecting; }

    /// Queues bytes for sending and sends what the system takes now. False (nothing
    /// queued) unless connected or connecting.
    bool write(std::span<const std::uint8_t> bytes);
    /// Bytes queued and not yet taken by the system.
    std::size_t unsentBytes() const { return m_out.size() - m_outHead; }

    /// Bytes received and not yet taken.
    std::size_t bytesAvailable() const { return m_in.size(); }
    /// Takes every byte received so far.
    std::vector<std::uint8_t> readAll();

    /// At most this much is read per poll, so a flood cannot stall a frame; the rest
    /// (and any close behind it) follows in the next polls.
    static constexpr std::size_t kMaxReadPerPoll = 4 * 1024 * 1024;

protected:
    /// The connection is open.
    virtual void onConnect() {}
    /// New bytes are available to `readAll`.
    virtual void onData() {}
    /// The peer closed the connection; the socket is now closed.
    virtual void onClose() {}
    /// The attempt failed or the connection broke; the socket is now closed.
    virtual void onError(const std::string& /*message*/) {}

private:
    enum class State { Closed, Connecting, Connected };
    enum class EventKind { Connect, Data, Close, Error };
    struct Event {
        EventKind kind;
        std::string message;
    };

    void closeDescriptor();
    bool startNextAddress(std::string& error);
    void pollConnecting(std::vector<Event>& events);
    void pollConnected(std::vector<Event>& events);
    bool sendPending(std::string& error);
    void fail(std::vector<Event>& events, std::string message);
    void deliver(const std::vector<Event>& events);

    Clock m_clock;
    State m_state = State::Closed;
    int m_fd = -1;
    // Raised by every connect and close, so events of an old connection are dropped.
    std::uint64_t m_session = 0;
    std::string m_target;
    std::vector<std::vector<std::uint8_t>> m_addresses; // sockaddr bytes to try, in order
    std::vector<int> m_families;
    std::size_t m_nextAddress = 0;
    std::chrono::steady_clock::time_point m_deadline;
    std::string m_pendingError; // an error found outside poll, reported by the next poll
    std::vector<std::uint8_t> m_out;
    std::size_t m_outHead = 0;
    std::vector<std::uint8_t> m_in;
};

} // namespace platform
