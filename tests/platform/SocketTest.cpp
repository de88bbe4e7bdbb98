/*
 * Tests TcpClientSocket against real loopback connections, with both ends handled by one thread.
 * The client makes progress and raises its events only inside poll(), so the tests call it in
 * loops the way a frame loop would and then compare the recorded order of events. Listener
 * supplies the other end, connectPeer() joins the two, and the tests then use the raw peer
 * descriptor to send, read or close. Because one thread serves both ends, a call on the peer that
 * could wait for the client has to be non-blocking or sure to be satisfied already.
 */
#include "platform/net/TcpClientSocket.h"

#include <arpa/inet.h>
#include <chrono>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using platform::TcpClientSocket;
using namespace std::chrono_literals;

namespace {

// A socket that records its events as letters: C connect, D data, X close, E error.
class RecordingSocket : public TcpClientSocket {
public:
    using TcpClientSocket::TcpClientSocket;

    // One letter per event, in order of delivery, so "CD" states both what happened and what did
    // not.
    std::string events;
    std::string lastError;
    std::vector<std::uint8_t> received;
    // Byte count at the moment of the close event, which tells data delivered before the close
    // from data delivered after it.
    std::size_t receivedAtClose = 0;
    // Makes the handler call close() from inside onData(), in the middle of the socket's own poll.
    bool closeOnData = false;

protected:
    void onConnect() override { events += 'C'; }
    // Takes out all waiting bytes each time, so `received` holds the whole stream in order,
    // however it was cut into events.
    void onData() override {
        events += 'D';
        auto bytes = readAll();
        received.insert(received.end(), bytes.begin(), bytes.end());
        if (closeOnData) {
            close();
        }
    }
    void onClose() override {
        events += 'X';
        receivedAtClose = received.size();
    }
    void onError(const std::string& message) override {
        events += 'E';
        lastError = message;
    }
};

// A listening socket on 127.0.0.1 in the test's own process.
class Listener {
public:
    // The port is left at 0, so the system picks a free one and getsockname() reads it back;
    // parallel runs do not collide. EXPECT is used because a fatal gtest assertion cannot return
    // from a constructor.
    explicit Listener(int backlog = 16) {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(m_fd, backlog), 0);
        socklen_t length = sizeof address;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~Listener() { ::close(m_fd); }

    std::uint16_t port() const { return m_port; }
    /// The next connection, or -1 after a second.
    int accept() {
        // Waiting with a limit turns a connection that never comes into a failed test instead of a
        // hang.
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, 1000) != 1) {
            return -1;
        }
        return ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
    }

private:
    int m_fd = -1;
    std::uint16_t m_port = 0;
};

// Polls (as frames would) until `done` holds or two seconds have passed.
template <typename Done> bool pollUntil(TcpClientSocket& socket, Done done) {
    // The condition is checked before the first poll, so one that already holds costs no poll. A
    // steady clock keeps changes of the system time from stretching or cutting the limit.
    const auto until = std::chrono::steady_clock::now() + 2s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        socket.poll();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Connects `socket` to `listener` and accepts the peer's end; -1 when either side failed.
int connectPeer(Listener& listener, TcpClientSocket& socket) {
    // The handshake is finished by the system while the connection sits in the listener's queue,
    // so the client can be connected before accept() is called. The caller owns the returned
    // descriptor and closes it.
    socket.connect("127.0.0.1", listener.port());
    if (!pollUntil(socket, [&] { return socket.isConnected(); })) {
        return -1;
    }
    return listener.accept();
}

// The i / 251 term keeps the bytes from repeating every 256: byte 0 is 0, while byte 256 is (1792
// + 1) & 0xFF = 1. A lost or doubled block therefore shows up in a comparison.
std::vector<std::uint8_t> pattern(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>((i * 7 + i / 251) & 0xFF);
    }
    return bytes;
}

TEST(SocketTest, ConnectsAndExchangesBytesOnlyFromPoll) {
    Listener listener;
    RecordingSocket socket;
    socket.connect("127.0.0.1", listener.port());
    EXPECT_EQ(socket.events, "") << "nothing is delivered inside connect";
    EXPECT_TRUE(socket.isConnecting());
    ASSERT_TRUE(pollUntil(socket, [&] { return socket.isConnected(); }));
    EXPECT_EQ(socket.events, "C");
    const int peer = listener.accept();
    ASSERT_GE(peer, 0);

    const std::vector<std::uint8_t> hello{'h', 'i'};
    EXPECT_TRUE(socket.write(hello));
    char got[2] = {};
    ASSERT_EQ(::recv(peer, got, 2, MSG_WAITALL), 2);
    EXPECT_EQ(std::string(got, 2), "hi");

    ASSERT_EQ(::send(peer, "ok", 2, 0), 2);
    // Leaves time for the bytes to arrive, so the missing event proves that poll() is needed and
    // not that the data was late.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(socket.events, "C") << "data waits for the next poll";
    ASSERT_TRUE(pollUntil(socket, [&] { return socket.received.size() == 2; }));
    EXPECT_EQ(socket.events, "CD");

    socket.close();
    EXPECT_FALSE(socket.isConnected());
    // After a local close, write() refuses the bytes and says so through its result.
    EXPECT_FALSE(socket.write(hello));
    socket.poll();
    EXPECT_EQ(socket.events, "CD") << "a local close raises no event";
    ::close(peer);
}

TEST(SocketTest, BigWriteToASlowReaderKeepsItsTailAndArrivesWhole) {
    Listener listener;
    RecordingSocket socket;
    const int peer = connectPeer(listener, socket);
    ASSERT_GE(peer, 0);

    // Far more than the socket buffers hold, so part of it has to wait inside the client.
    const auto sent = pattern(48 * 1024 * 1024);
    // True means the bytes were taken over, not that they were sent; unsentBytes() tells how many
    // still wait.
    ASSERT_TRUE(socket.write(sent));
    const std::size_t unsentAfterWrite = socket.unsentBytes();
    EXPECT_GT(unsentAfterWrite, 0u) << "the system cannot take 48 MiB at once";

    // The peer reads a little between frames; each poll sends more of the tail.
    std::vector<std::uint8_t> arrived;
    std::vector<std::uint8_t> chunk(1024 * 1024);
    const auto until = std::chrono::steady_clock::now() + 20s;
    while (arrived.size() < sent.size() && std::chrono::steady_clock::now() < until) {
        // A blocking read could wait forever here, since the tail only moves when this same thread
        // reaches poll() below.
        const ssize_t n = ::recv(peer, chunk.data(), chunk.size(), MSG_DONTWAIT);
        if (n > 0) {
            arrived.insert(arrived.end(), chunk.begin(), chunk.begin() + n);
        }
        socket.poll();
    }
    EXPECT_EQ(socket.unsentBytes(), 0u);
    // Compared inside EXPECT_TRUE so that a mismatch prints two sizes and not millions of bytes.
    EXPECT_TRUE(arrived == sent) << "arrived " << arrived.size() << " of " << sent.size();
    EXPECT_EQ(socket.events, "C");
    ::close(peer);
}

TEST(SocketTest, PeerClosingRightAfterSendingLosesNothing) {
    Listener listener;
    RecordingSocket socket;
    const int peer = connectPeer(listener, socket);
    ASSERT_GE(peer, 0);
    // The odd 17 bytes make the last read a partial one.
    const auto sent = pattern(3 * 1024 * 1024 + 17);
    std::size_t done = 0;
    while (done < sent.size()) {
        // With the buffers full this returns -1 instead of blocking, and the poll below makes room
        // by reading.
        const ssize_t n = ::send(peer, sent.data() + done, sent.size() - done, MSG_DONTWAIT);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        }
        socket.poll(); // the client reads while the peer sends, as frames go by
    }
    ::close(peer);

    ASSERT_TRUE(pollUntil(socket, [&] { return !socket.isConnected(); }));
    EXPECT_EQ(socket.events.back(), 'X');
    EXPECT_EQ(std::count(socket.events.begin(), socket.events.end(), 'X'), 1);
    // The peer's close may be noticed while bytes are still unread; they have to be delivered
    // before the close event.
    EXPECT_EQ(socket.receivedAtClose, sent.size()) << "every byte is read before the close";
    EXPECT_TRUE(socket.received == sent);
    EXPECT_EQ(socket.lastError, "");
}

TEST(SocketTest, BytesBeforeACloseStayReadableAfterIt) {
    Listener listener;
    // This socket leaves the data where it is until after the close.
    struct Lazy : TcpClientSocket {
        std::string events;
        void onData() override { events += 'D'; }
        void onClose() override { events += 'X'; }
    } socket;
    const int peer = connectPeer(listener, socket);
    ASSERT_GE(peer, 0);
    ASSERT_EQ(::send(peer, "last words", 10, 0), 10);
    ::close(peer);
    ASSERT_TRUE(pollUntil(socket, [&] { return !socket.isConnected(); }));
    // The data event comes first even though nobody reads, and the close leaves the buffer alone
    // for the readAll() below.
    EXPECT_EQ(socket.events, "DX");
    const auto bytes = socket.readAll();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "last words");
}

// Writing to a peer that has gone must not raise SIGPIPE (which would end the process): the
// failed send becomes one error event at the next poll.
TEST(SocketTest, WritingToAPeerThatHasGoneIsAnErrorNotASignal) {
    Listener listener;
    RecordingSocket socket;
    const int peer = connectPeer(listener, socket);
    ASSERT_GE(peer, 0);
    ::close(peer);
    // Lets the peer's close reach this side before the first write.
    std::this_thread::sleep_for(20ms);
    // The first byte reaches the closed peer, which answers with a reset; the next send
    // then fails at once.
    const std::vector<std::uint8_t> one{'x'};
    EXPECT_TRUE(socket.write(one));
    std::this_thread::sleep_for(20ms);
    // Still true although the send fails: the failure is kept and told by the next poll, so
    // callers get errors in one place.
    EXPECT_TRUE(socket.write(one));
    EXPECT_EQ(socket.events, "C") << "the failure waits for the next poll";
    socket.poll();
    EXPECT_EQ(socket.events, "CE");
    EXPECT_NE(socket.lastError.find("cannot send to 127.0.0.1"), std::string::npos)
        << socket.lastError;
    EXPECT_FALSE(socket.isConnected());
}

// The peer's data and close arrive together, and the handler closes on the data. The close event
// that would follow belongs to a connection the owner has given up, so no X may appear.
TEST(SocketTest, HandlerThatClosesGetsNoFurtherEventsOfThatConnection) {
    Listener listener;
    RecordingSocket socket;
    socket.closeOnData = true;
    const int peer = connectPeer(listener, socket);
    ASSERT_GE(peer, 0);
    ASSERT_EQ(::send(peer, "bye", 3, 0), 3);
    ::close(peer);
    std::this_thread::sleep_for(50ms); // data and close are both waiting for one poll
    ASSERT_TRUE(pollUntil(socket, [&] { return !socket.isConnected(); }));
    // Extra polls give a leftover event the chance to show itself.
    for (int i = 0; i < 5; ++i) {
        socket.poll();
    }
    EXPECT_EQ(socket.events, "CD");
}

TEST(SocketTest, RefusedConnectionIsAnErrorFromPoll) {
    std::uint16_t port = 0;
    {
        // Binding and then closing yields a port that nobody listens on, so connecting to it is
        // refused.
        Listener closedAgain;
        port = closedAgain.port();
    }
    RecordingSocket socket;
    socket.connect("127.0.0.1", port);
    EXPECT_EQ(socket.events, "");
    ASSERT_TRUE(pollUntil(socket, [&] { return !socket.events.empty(); }));
    EXPECT_EQ(socket.events, "E");
    EXPECT_FALSE(socket.isConnected());
    EXPECT_FALSE(socket.isConnecting());
    EXPECT_NE(socket.lastError.find("127.0.0.1"), std::string::npos) << socket.lastError;
}

TEST(SocketTest, HostNameTriesEachAddressInTurn) {
    // "localhost" may resolve to ::1 first; the listener is on 127.0.0.1 only.
    Listener listener;
    RecordingSocket socket;
    socket.connect("localhost", listener.port());
    // Waits for an event of either kind, so a failed connection ends the wait and its message is
    // printed. The lone "C" also shows that a refused earlier address raises no error of its own.
    ASSERT_TRUE(pollUntil(socket, [&] { return !socket.events.empty(); }));
    EXPECT_EQ(socket.events, "C") << socket.lastError;
}

TEST(SocketTest, AttemptThatGetsNoAnswerTimesOut) {
    // A listener whose accept queue is full drops further handshakes unanswered.
    Listener full(0);
    // These connections occupy the queue and must stay open until the end, or the tested handshake
    // could get through.
    std::vector<int> fillers;
    for (int i = 0; i < 2; ++i) {
        // Non-blocking, because a connect to the full queue would otherwise stall the test itself.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(full.port());
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        fillers.push_back(fd);
    }
    std::this_thread::sleep_for(50ms);

    auto now = std::chrono::steady_clock::now();
    // The clock is passed in and reads `now` by reference, so the test moves the socket's time
    // without waiting ten real seconds.
    RecordingSocket socket([&now] { return now; });
    socket.connect("127.0.0.1", full.port(), 10s);
    // Real time passes here while the socket's clock stands still, giving a handshake that could
    // succeed the chance to do so.
    for (int i = 0; i < 20; ++i) {
        socket.poll();
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_EQ(socket.events, "") << "the handshake should hang: " << socket.lastError;
    now += 9s;
    socket.poll();
    EXPECT_EQ(socket.events, "");
    // 9 s is still within the limit of 10 s; 9 + 1 reaches it exactly, which already counts as
    // timed out.
    now += 1s;
    socket.poll();
    EXPECT_EQ(socket.events, "E");
    EXPECT_NE(socket.lastError.find("timed out"), std::string::npos) << socket.lastError;
    EXPECT_FALSE(socket.isConnecting());
    for (const int fd : fillers) {
        ::close(fd);
    }
}

} // namespace
