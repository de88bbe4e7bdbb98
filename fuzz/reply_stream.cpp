// Bytes as the game server's stream into the connection's read step (`decodeBinaryData`),
// with a handler that records what it is given.

#include "../tests/network/RecordingHandlers.h"

#include "network/CustomSocket.h"
#include "network/NetSendBuffer.h"
#include "network/NetStats.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    NetSendBuffer out;
    NetStats stats;
    RecordingReplyHandler handler;
    CustomSocket socket(out, handler, stats);
    const std::span<const std::uint8_t> bytes(data, size);
    const std::size_t cut = size / 2;
    socket.HandleArrived(bytes.first(cut));
    socket.HandleArrived(bytes.subspan(cut));
    return 0;
}
