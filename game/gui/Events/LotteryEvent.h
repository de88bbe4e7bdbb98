#pragma once

#include "gui/Events/BaseEvent.h"

/// The gift-machine lottery strip: a draw for coins or crystals. Its offer test and content
/// are not built yet: it is never offered and shows an empty band.
class LotteryEvent : public BaseEvent {
public:
    /// With `showCrystalsShortfall` the strip says how many crystals a draw still needs (the
    /// strip put back by the lottery and present screens).
    explicit LotteryEvent(bool showCrystalsShortfall = false)
        : m_showCrystalsShortfall(showCrystalsShortfall) {}

    /// Whether the scores screen makes this strip: not until the offer is built.
    static bool IsPossible() { return false; }
    Kind GetKind() const override { return Kind::Lottery; }
    void Init() override { m_inited = true; }
    bool GetShowCrystalsShortfall() const { return m_showCrystalsShortfall; }

private:
    bool m_showCrystalsShortfall;
};
