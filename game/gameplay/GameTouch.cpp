#include "gameplay/Game.h"

#include "gui/HighscoresGUI.h"
#include "gui/IngameGUI.h"
#include "gui/SelectCharacterGUI.h"

#include "platform/display/TouchEvent.h"

void Game::reportTouch(platform::TouchEvent& event) {
    if (m_ignoreTap) {
        return;
    }
    const bool began = event.phase == platform::TouchPhase::Began;
    const bool ended = event.phase == platform::TouchPhase::Ended;
    if (m_mode == GAME_MODE) {
        if (m_canShoot) {
            if (began) {
                TouchBegan();
            } else if (ended) {
                // A character that is aiming shoots.
                SetPlayerInAim(false, true);
            }
        }
        // A touch that could not aim waits for shooting to be allowed again.
        if (began && m_tutorialShown) {
            m_needTouchBegan = true;
        } else if (ended) {
            m_needTouchBegan = false;
        }
    }
    // The selection and highscore screens scroll by dragging, so they see every phase.
    if (m_rootSprite != nullptr) {
        if (SelectCharacterGUI* select = GetSelectCharacterGUI()) {
            select->ReportTouch(event, *m_rootSprite);
        }
        if (HighscoresGUI* highscores = GetHighscoresGUI()) {
            highscores->ReportTouch(event, *m_rootSprite);
        }
    }
}

void Game::TouchBegan() {
    if (!m_tutorialShown) {
        // The very first touch ever opens the how-to-play screen instead of aiming.
        m_tutorialShown = true;
        CreateMenu(MENU_TUTORIAL);
        return;
    }
    if (!m_tutorialExited) {
        return;
    }
    m_needTouchBegan = false;
    if (!m_gameStarted) {
        m_gameStarted = true;
        if (IngameGUI* hud = GetIngameGUI()) {
            hud->HideHand();
        }
    }
    if (!m_inEndGame) {
        SetPlayerInAim(true, false);
    }
}
