#pragma once

#include "gameplay/BaseSeat.h"

/// A seat of kind 5: 3 × 4 cells.
class Seat5 : public BaseSeat {
public:
    static constexpr int KIND = 5;
    Seat5() : BaseSeat(KIND, 3, 4) {}
};
