#pragma once

#include "gui/Events/BaseEvent.h"

/// The present offer strip of the scores screen. For now it holds the process-wide present
/// timer that the save keeps: when the last present was opened and the delay step; the offer
/// itself is not built yet, so it is never made.
class PresentEvent : public BaseEvent {
public:
    /// Whether the scores screen offers a present: not until the offer is built.
    static bool IsPossible() { return false; }
    Kind GetKind() const override { return Kind::Present; }
    void Init() override { m_inited = true; }

    /// Wall-clock time of the last opened present, in milliseconds since 1970; 0 = never.
    static double GetShownLastTime();
    static void SetShownLastTime(double milliseconds);
    /// The delay step, 0 to 3.
    static int GetDelayLvl();
    static void SetDelayLvl(int step);

private:
    static double s_shownLastTime;
    static int s_delayLvl;
};
