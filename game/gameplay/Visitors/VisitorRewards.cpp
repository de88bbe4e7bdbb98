/*
 * Looks rewards up in five-entry tables in which index i stands for level i + 1 and for
 * `kEvents[i]` events, so both lookups agree.
 */
#include "gameplay/Visitors/VisitorRewards.h"

#include <cstddef>

namespace VisitorRewards {
namespace {

constexpr Row kEvents = {1, 3, 5, 7, 10};

bool InLevels(int level) {
    return level >= 1 && level <= static_cast<int>(kEvents.size());
}

} // namespace

int EventsPerPayout(int level) {
    return InLevels(level) ? kEvents[static_cast<std::size_t>(level - 1)] : 1;
}

// With 5 events the match is at index 2, so `row[2]` returns, the same value ByLevel gives for
// level 3.
int ByEvents(int events, const Row& row) {
    for (std::size_t i = 0; i < kEvents.size(); ++i) {
        if (kEvents[i] == events) {
            return row[i];
        }
    }
    return 0;
}

int ByLevel(int level, const Row& row) {
    return InLevels(level) ? row[static_cast<std::size_t>(level - 1)] : 0;
}

double ShareByLevel(int level, const std::array<double, 5>& shares) {
    return InLevels(level) ? shares[static_cast<std::size_t>(level - 1)] : 0;
}

} // namespace VisitorRewards
