#pragma once

#include "gameplay/BaseSeat.h"
#include "gameplay/Visitors/BaseVisitor.h"

#include "platform/util/Random.h"

/// A seat of kind 4: 2 × 3 cells, a lodge with a back wall, a bench and a decoration in the
/// visitor's type; the decoration stands right, left or in the middle by type, and a chest
/// visitor stands on the floor without the bench.
class Seat4 : public BaseSeat {
public:
    static constexpr int KIND = 4;
    static constexpr int DEFAULT_TYPE = BaseVisitor::T_GOLD_TARGET;
    Seat4() : BaseSeat(KIND, 2, 3) { Init(DEFAULT_TYPE); }

protected:
    void Init(int type = -1) override {
        const int t = DecorationType(type);
        PutUpLodge(t, {4, 4}, {20, 45}, {25, 103});
        switch (t) {
        case BaseVisitor::T_CRIT:
        case BaseVisitor::T_TIMER:
        case BaseVisitor::T_GOLD_TARGET: {
            // Drawn every time, also while the decoration is missing.
            const int x = 60 + static_cast<int>(platform::Random::shared().uniformReal() * 10);
            if (m_decorImg) {
                m_decorImg->setX(static_cast<float>(x));
            }
            break;
        }
        case BaseVisitor::T_CHANCE:
            if (m_decorImg) {
                m_decorImg->setX(23);
            }
            break;
        case BaseVisitor::T_FAIL:
            Remove(m_img2);
            break;
        default:
            break;
        }
    }
};
