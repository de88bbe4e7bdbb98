// Bytes from a client into one connection of the game server on an in-memory store: split
// into packets, held before LOGIN, decoded and acted on, with the replies it writes.

#include "PlayerStore.h"
#include "ServerCore.h"

#include <algorithm>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ServerCore core(
        store(), [] { return std::int64_t{1}; }, [] { return std::int64_t{0}; },
        [](const std::string&) {});
    const ServerCore::ConnectionId id = core.Open();
    // Fed in pieces of up to 64 bytes, as a slow client would send them.
    const std::span<const std::uint8_t> bytes(data, size);
    for (std::size_t at = 0; at < size; at += 64) {
        if (!core.Receive(id, bytes.subspan(at, std::min<std::size_t>(64, size - at)))) {
            break;
        }
        bool open = core.Work(id);
        while (open && core.Pending(id)) {
            open = core.Work(id);
        }
        core.Commit();
        core.Output(id).clear();
        if (!open) {
            break;
        }
    }
    return 0;
}
