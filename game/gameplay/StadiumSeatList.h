#pragma once

#include <vector>

/// The stadium's seats as a flat list of whole numbers, three per seat in stadium order:
/// the seat kind 1 to 5, the left x and the top y in play-field pixels. The local save keeps
/// it, and the stadium packet and the login reply carry it.
using StadiumSeatList = std::vector<int>;
