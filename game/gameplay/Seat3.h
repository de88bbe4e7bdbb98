#pragma once

#include "gameplay/BaseSeat.h"

/// A seat of kind 3: 2 × 2 cells.
class Seat3 : public BaseSeat {
public:
    static constexpr int KIND = 3;
    Seat3() : BaseSeat(KIND, 2, 2) {}
};
