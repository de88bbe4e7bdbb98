#pragma once

#include "gameplay/BaseSeat.h"
#include "gameplay/Visitors/BaseVisitor.h"

#include <string>

/// A seat of kind 3: 2 × 2 cells, an armchair whose seat front (the colour element) shows the
/// visitor's type; a chest visitor hides the armchair and the element.
class Seat3 : public BaseSeat {
public:
    static constexpr int KIND = 3;
    static constexpr int DEFAULT_TYPE = BaseVisitor::T_COUNT;
    Seat3() : BaseSeat(KIND, 2, 2) { Init(DEFAULT_TYPE); }

protected:
    void Init(int type = -1) override {
        const int t = DecorationType(type);
        Remove(m_img2);
        m_img2 = Place("seat_3_color_element_" + std::to_string(t) + "0000", 18, 72, 0.5f);
        if (t == BaseVisitor::T_FAIL) {
            for (const platform::ImagePtr& image : {m_img, m_img2}) {
                if (image) {
                    image->setVisible(false);
                }
            }
        }
    }
};
