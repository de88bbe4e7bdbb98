#pragma once

#include "gameplay/BaseSeat.h"
#include "gameplay/Visitors/BaseVisitor.h"

/// A seat of kind 5: 3 × 4 cells, a grand box with a back wall, a bench and a balustrade in
/// the visitor's type; gold-target and chest visitors stand without the bench.
class Seat5 : public BaseSeat {
public:
    static constexpr int KIND = 5;
    static constexpr int DEFAULT_TYPE = BaseVisitor::T_CRIT;
    Seat5() : BaseSeat(KIND, 3, 4) { Init(DEFAULT_TYPE); }

protected:
    void Init(int type = -1) override {
        const int t = DecorationType(type);
        PutUpLodge(t, {0, 5}, {38, 52}, {24, 142});
        if (t == BaseVisitor::T_GOLD_TARGET || t == BaseVisitor::T_FAIL) {
            Remove(m_img2);
        }
    }
};
