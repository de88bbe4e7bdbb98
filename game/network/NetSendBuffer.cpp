/*
 * Holds outgoing packets in two lists: those waiting to be written, and copies of uploads written
 * before login was confirmed. Packets stay separate entries until they are taken, which lets
 * uploads be replaced, kept or requeued by type.
 */
#include "network/NetSendBuffer.h"

#include "network/codec/PacketTypes.h"
#include "network/codec/PacketWriter.h"

#include <algorithm>

bool NetSendBuffer::IsUpload(std::int16_t type) {
    return type == PacketTypes::SAVE_GAME || type == PacketTypes::SAVE_STADIUM ||
           type == PacketTypes::SAVE_BANNER_PARTS || type == PacketTypes::CHANGE_BANER;
}

bool NetSendBuffer::Append(const PacketWriter& packet, bool offline) {
    Entry entry{packet.type(), packet.bytes()};
    if (entry.bytes.empty()) {
        return false;
    }
    // Older copies go only after the empty test above, so a refused packet never costs the upload
    // it would have replaced.
    if (IsUpload(entry.type)) {
        DropUpload(m_queue, entry.type);
        DropUpload(m_kept, entry.type);
    } else if (offline && OtherBytes() + entry.bytes.size() > MAX_OFFLINE_BYTES) {
        // Waiting uploads do not count: with 65000 other bytes queued, a packet of 600 is refused
        // and one of 536 still fits.
        return false;
    }
    m_queue.push_back(std::move(entry));
    return true;
}

std::vector<std::uint8_t> NetSendBuffer::getMessage() const {
    std::vector<std::uint8_t> bytes;
    for (const Entry& entry : m_queue) {
        bytes.insert(bytes.end(), entry.bytes.begin(), entry.bytes.end());
    }
    return bytes;
}

std::size_t NetSendBuffer::getMessageLen() const {
    std::size_t length = 0;
    for (const Entry& entry : m_queue) {
        length += entry.bytes.size();
    }
    return length;
}

void NetSendBuffer::ClearMessage() {
    m_queue.clear();
    m_kept.clear();
}

std::vector<NetSendBuffer::Entry> NetSendBuffer::TakeForWrite(bool loggedIn) {
    std::vector<Entry> taken = std::move(m_queue);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    m_queue.clear();
    if (!loggedIn) {
        for (const Entry& entry : taken) {
            if (IsUpload(entry.type)) {
                // Copied, not moved, because the caller still needs the bytes to write.
                m_kept.push_back(entry);
            }
        }
    }
    return taken;
}

void NetSendBuffer::OnClose() {
    std::vector<Entry> requeued = std::move(m_kept);
    m_kept.clear();
    // No type can turn up twice here, since `Append` removes older copies from both lists.
    for (Entry& entry : m_queue) {
        if (IsUpload(entry.type)) {
            requeued.push_back(std::move(entry));
        }
    }
    m_queue = std::move(requeued);
}

void NetSendBuffer::DropUpload(std::vector<Entry>& entries, std::int16_t type) {
    std::erase_if(entries, [type](const Entry& entry) { return entry.type == type; });
}

std::size_t NetSendBuffer::OtherBytes() const {
    std::size_t length = 0;
    for (const Entry& entry : m_queue) {
        if (!IsUpload(entry.type)) {
            length += entry.bytes.size();
        }
    }
    return length;
}
