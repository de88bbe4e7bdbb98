#pragma once

#include <array>

/// The reward tables the counting visitor kinds share: events per payout by level, and a
/// value picked by events per payout or by level.
namespace VisitorRewards {

using Row = std::array<int, 5>;

/// 1, 3, 5, 7, 10 events per payout at levels 1 to 5; 1 outside them.
int EventsPerPayout(int level);
/// The value of `row` for 1, 3, 5, 7 or 10 events per payout; 0 for any other number.
int ByEvents(int events, const Row& row);
/// The value of `row` for level 1 to 5; 0 outside them.
int ByLevel(int level, const Row& row);
/// The share of `shares` for level 1 to 5; 0 outside them.
double ShareByLevel(int level, const std::array<double, 5>& shares);

} // namespace VisitorRewards
