// Bytes from two clients into the game server on an in-memory store, so that what one sends
// reaches the other through the battle code: split into packets, held before LOGIN, decoded
// and acted on, with the replies written. The input is a list of records:
//   0x00-0x7F  bytes for a connection: bit 0 picks it, the next byte n counts the n bytes
//   0xC0-0xFF  the clocks move by (low 6 bits) x 500 ms and the server's time-outs run
//   0x80-0xBF  the connection of bit 0 closes and a new one takes its place

#include "PlayerStore.h"
#include "ServerCore.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace {

PlayerStore& store() {
    static PlayerStore instance;
    static const bool opened = [] {
        std::string error;
        return instance.Open(":memory:", error);
    }();
    static_cast<void>(opened);
    return instance;
}

void work(ServerCore& core, ServerCore::ConnectionId id) {
    bool open = core.Work(id);
    while (open && core.Pending(id)) {
        open = core.Work(id);
    }
    core.Output(id).clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int64_t now = 0;
    // A lone searcher meets the practice bot after 5 s, so its code is reached too.
    ServerCore core(
        store(), [&now] { return 1'700'000'000'000 + now; }, [&now] { return now; },
        [](const std::string&) {}, BattleSettings{1, 5'000, "hm"});
    std::array<ServerCore::ConnectionId, 2> connections = {core.Open(), core.Open()};
    const std::span<const std::uint8_t> bytes(data, size);
    std::size_t at = 0;
    while (at < size) {
        const std::uint8_t record = bytes[at++];
        const std::size_t which = record & 1u;
        if (record >= 0xC0) {
            now += static_cast<std::int64_t>(record & 0x3Fu) * 500;
            core.Tick();
        } else if (record >= 0x80) {
            core.Close(connections[which]);
            connections[which] = core.Open();
        } else {
            const std::size_t declared = at < size ? bytes[at++] : 0;
            const std::size_t count = std::min(declared, size - at);
            if (!core.Receive(connections[which], bytes.subspan(at, count))) {
                core.Close(connections[which]);
                connections[which] = core.Open();
            }
            at += count;
        }
        for (ServerCore::ConnectionId& id : connections) {
            work(core, id);
        }
        for (ServerCore::ConnectionId gone : core.TakeEvicted()) {
            for (ServerCore::ConnectionId& id : connections) {
                if (id == gone) {
                    core.Close(id);
                    id = core.Open();
                }
            }
        }
        core.Commit();
    }
    return 0;
}
