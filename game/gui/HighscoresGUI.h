#pragma once

#include "gui/PlaceholderGUI.h"

namespace platform {
class Container;
class TouchEvent;
} // namespace platform

/// The highscore tables, opened from the online menu. Until the tables exist the screen
/// takes the vertical drags the hub hands it, and its Back button closes it, which shows the
/// online menu's mode choice again.
class HighscoresGUI : public PlaceholderGUI {
public:
    /// The weight of the last move in a fling.
    static constexpr float FLING_FACTOR = 10;

    HighscoresGUI();
    void Destroy() override;

    /// One touch report on the stage, handed on by the hub: vertical drag scrolling.
    void ReportTouch(const platform::TouchEvent& event, const platform::Container& root);
    /// A completed games-service sign-in: the screen asked for none, so nothing follows.
    void OnLogin() {}
    /// The scroll applied so far, in pixels.
    float GetScroll() const { return m_scroll; }

protected:
    /// Back: closes the screen.
    void OnButton() override { Die(); }

private:
    float m_scroll = 0;
    float m_lastMove = 0;
};
