/*
 * Adds up vertical drag movement into a scroll value and gives it one extra push on release.
 */
#include "gui/HighscoresGUI.h"

#include "platform/display/TouchEvent.h"

HighscoresGUI::HighscoresGUI() : PlaceholderGUI("highscores", "Highscores") {}

void HighscoresGUI::ReportTouch(const platform::TouchEvent& event,
                                const platform::Container& root) {
    static_cast<void>(root);
    switch (event.phase) {
    case platform::TouchPhase::Began:
        m_lastMove = 0;
        break;
    case platform::TouchPhase::Moved:
        m_lastMove = event.stageY - event.previousY;
        m_scroll += m_lastMove;
        break;
    case platform::TouchPhase::Ended:
        // A last move of 6 pixels adds 60 at once; clearing it afterwards keeps the push from
        // being applied twice.
        m_scroll += m_lastMove * FLING_FACTOR;
        m_lastMove = 0;
        break;
    }
}
