#pragma once

#include "gui/LotteryGUI.h"

/// The part of the scores screen's rewarded-video strip that the application object calls
/// when a video it showed has been watched to its end: the strip pays the reward and shows
/// that it did. Without such a strip on the open scores screen the application object pays
/// the same crystals into the balance itself.
class AdRewardStrip {
public:
    /// What a watched video pays: a fifth of a crystal draw at the gift machine.
    static constexpr int REWARD_CRYSTALS = static_cast<int>(LotteryGUI::CRYSTALS_PRICE * 0.2);

    virtual ~AdRewardStrip() = default;

    /// Pays `REWARD_CRYSTALS` into the balance (`IncCrystals` of `Game`) and shows it. Called
    /// once per watched video; the caller writes and uploads the save afterwards.
    virtual void GiveCrystals() = 0;
};
