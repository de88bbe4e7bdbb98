#pragma once

#include "gameplay/BaseSeat.h"

/// A seat of kind 2: 2 × 1 cells, a bench; no decorations.
class Seat2 : public BaseSeat {
public:
    static constexpr int KIND = 2;
    Seat2() : BaseSeat(KIND, 2, 1) {}
};
