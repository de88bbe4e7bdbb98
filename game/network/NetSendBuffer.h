#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class PacketWriter;

/// The one outgoing buffer of the game-server connection: every packet writer appends its
/// packet whole, in the order queued, and the connection takes the buffer whole to write it.
///
/// Uploads (SAVE_GAME, SAVE_STADIUM, SAVE_BANNER_PARTS, CHANGE_BANER) must reach the server
/// even when a connection drops before it has taken them: one written before the LOGIN reply
/// of its connection is kept aside until that reply, and a close puts it back at the front,
/// so it precedes the next LOGIN again. Only the newest upload of each kind is kept; a newer
/// one replaces an older one that waits or is kept. Every other packet that a close finds
/// unsent is dropped, and while no connection is open at most `MAX_OFFLINE_BYTES` of them
/// wait. Tests read the buffer to see what was queued.
class NetSendBuffer {
public:
    static constexpr std::size_t MAX_OFFLINE_BYTES = 64 * 1024;

    /// One queued packet.
    struct Entry {
        std::int16_t type = 0;
        std::vector<std::uint8_t> bytes;
    };

    /// Appends the packet. Nothing is appended for a packet the writer refused (an oversized
    /// body), nor for a packet other than an upload that would take the waiting bytes past
    /// `MAX_OFFLINE_BYTES` while `offline`; false then.
    bool Append(const PacketWriter& packet, bool offline);
    /// The queued bytes, oldest first.
    std::vector<std::uint8_t> getMessage() const;
    std::size_t getMessageLen() const;
    /// Drops everything queued and kept.
    void ClearMessage();

    /// Takes every queued packet out for writing. Uploads taken before `loggedIn` are kept
    /// aside until `OnLoginReply`.
    std::vector<Entry> TakeForWrite(bool loggedIn);
    /// The LOGIN reply arrived: the uploads written ahead of it have been stored.
    void OnLoginReply() { m_kept.clear(); }
    /// The connection closed: other packets are dropped; the kept uploads go back to the
    /// front, ahead of the uploads still queued.
    void OnClose();

    /// The packets waiting to be written, oldest first.
    const std::vector<Entry>& GetQueue() const { return m_queue; }

    /// Whether the type is one of the four uploads.
    static bool IsUpload(std::int16_t type);

private:
    void DropUpload(std::vector<Entry>& entries, std::int16_t type);
    std::size_t OtherBytes() const;

    std::vector<Entry> m_queue;
    std::vector<Entry> m_kept;
};
