#pragma once

#include "gameplay/BaseSeat.h"

/// A seat of kind 4: 2 × 3 cells.
class Seat4 : public BaseSeat {
public:
    static constexpr int KIND = 4;
    Seat4() : BaseSeat(KIND, 2, 3) {}
};
