#pragma once

#include "gameplay/BaseSeat.h"

/// A seat of kind 1: 1 × 1 cells, a plain chair; no decorations.
class Seat1 : public BaseSeat {
public:
    static constexpr int KIND = 1;
    Seat1() : BaseSeat(KIND, 1, 1) {}
};
