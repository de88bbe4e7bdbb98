#pragma once

// A game server played by the test itself: a loopback listener in the test's process that
// accepts one client at a time, decodes what the client sends with the shared codec, and
// writes whatever bytes the test gives it, whole or one at a time.

#include "../network/RecordingHandlers.h"

#include "network/codec/FrameSplitter.h"

#include <cstdint>
#include <string>
#include <vector>

class ScriptedPeer {
public:
    using Bytes = std::vector<std::uint8_t>;

    /// Listens on 127.0.0.1 on an ephemeral port.
    ScriptedPeer();
    ~ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    std::uint16_t Port() const { return m_port; }
    /// "127.0.0.1:PORT".
    std::string Address() const;

    /// Stops listening: attempts are refused until `Listen`.
    void StopListening();
    /// Listens again on the same port.
    void Listen();

    /// Accepts a waiting client (a new one replaces the old), then reads and decodes what
    /// arrived. Returns true when a client is connected.
    bool Service();
    bool HasClient() const { return m_client >= 0; }
    /// The client closed its end.
    bool ClientClosed() const { return m_clientClosed; }
    /// Connections accepted so far.
    int Accepted() const { return m_accepted; }

    /// Writes the bytes, all at once or one byte per write.
    void Write(const Bytes& bytes, bool oneAtATime = false);
    /// Writes what the system takes now, without waiting; the bytes written.
    std::size_t TryWrite(const std::uint8_t* bytes, std::size_t count);
    /// Closes the client's connection.
    void CloseClient();

    /// Every packet decoded so far, over all connections, in order.
    RecordingRequestHandler received;
    /// The type of each packet, per connection accepted.
    std::vector<std::vector<std::int16_t>> typesByConnection;

private:
    void OpenListener();

    int m_listener = -1;
    int m_client = -1;
    std::uint16_t m_port = 0;
    bool m_clientClosed = false;
    int m_accepted = 0;
    FrameSplitter m_in;
};
