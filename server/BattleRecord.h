#pragma once

#include <cstdint>
#include <string>

/// One finished battle as the store keeps it: its mode, both ids, the winner's id (empty for
/// a draw or a cancelled room), the targets shown and the wall-clock times it started and
/// ended, in milliseconds since 1970.
struct BattleRecord {
    std::int32_t id = 0;
    int mode = 0;
    std::string first;
    std::string second;
    std::string winner;
    int targets = 0;
    std::int64_t startedAt = 0;
    std::int64_t endedAt = 0;

    bool operator==(const BattleRecord&) const = default;
};
