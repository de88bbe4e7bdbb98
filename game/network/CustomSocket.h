#pragma once

#include "network/codec/FrameSplitter.h"

#include "platform/net/TcpClientSocket.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class NetSendBuffer;
class NetStats;
class ReplyHandler;

/// The game-server connection's socket: it writes the one outgoing buffer, cuts what arrives
/// into packets, hands each complete packet to `decodeBinaryData` and runs the close handling.
/// The platform's data event only raises a flag; all reading and dispatching happen in
/// `Update`, at a fixed point of the frame.
class CustomSocket : public platform::TcpClientSocket {
public:
    /// At most this many packets are handled in one frame; the rest wait for the next.
    static constexpr int MAX_PACKETS_PER_FRAME = 1000;
    /// More than this many received bytes waiting for their packets closes the connection.
    static constexpr std::size_t MAX_WAITING_BYTES = 1024 * 1024;
    /// A connection whose LOGIN reply has not come after this much frame time is lost.
    static constexpr double LOGIN_REPLY_TIMEOUT = 15.0;
    /// `decodeBinaryData`'s answer for a packet whose body has not fully arrived.
    static constexpr int ERROR_DECODE_DATA_NO_AVAILABLE_BYTES = -1;

    CustomSocket(NetSendBuffer& out, ReplyHandler& handler, NetStats& stats);

    /// Starts an attempt when the host is not empty and the port not 0; otherwise nothing.
    void Connect(const std::string& host, std::uint16_t port);
    bool getConnectionFailed() const { return m_connectionFailed; }
    /// The next close handling leaves automatic connecting off.
    void SetCloseFromLogout() { m_closeFromLogout = true; }
    /// True once this connection's LOGIN reply has arrived.
    bool HasLoginReply() const { return m_loginReplied; }

    std::vector<std::uint8_t> getMessage() const;
    std::size_t getMessageLen() const;
    /// Hands the whole outgoing buffer to the platform socket, which keeps what the system
    /// does not take at once; the bytes handed over.
    std::size_t WriteData();
    void ClearMessage();

    /// The frame's read step (when data arrived) and the LOGIN reply's time-out.
    void Update(double dt);
    /// The close handling: every complete packet already received is handled first, then the
    /// connection closes, the buffers empty (uploads are kept), and reconnecting starts
    /// unless the close was a logout.
    void close() override;

    /// Takes what arrived and handles complete packets, at most `MAX_PACKETS_PER_FRAME`.
    void ReadData();
    /// The read step's work on bytes that arrived: complete packets are handled, a negative
    /// length or more than `MAX_WAITING_BYTES` waiting closes the connection.
    void HandleArrived(std::span<const std::uint8_t> bytes);
    /// Handles the next complete packet: the bytes it took (header included), 0 to stop
    /// (a negative length: the stream is lost), or `ERROR_DECODE_DATA_NO_AVAILABLE_BYTES`.
    /// Only the first LOGIN reply of a connection is handled; later ones are dropped.
    int decodeBinaryData();

protected:
    void onConnect() override;
    void onData() override { m_dataArrived = true; }
    void onClose() override;
    void onError(const std::string& message) override;

private:
    /// Handles up to `limit` complete packets; false when the stream was found lost.
    bool HandlePackets(int limit, bool& more);

    NetSendBuffer& m_out;
    ReplyHandler& m_handler;
    NetStats& m_stats;
    FrameSplitter m_in;
    bool m_dataArrived = false;
    bool m_connectionFailed = true;
    bool m_closeFromLogout = false;
    bool m_loginReplied = false;
    /// Whether this connection has logged a LOGIN reply after its first.
    bool m_extraLoginLogged = false;
    bool m_inClose = false;
    double m_sinceConnect = 0;
};
