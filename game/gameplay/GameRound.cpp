#include "gameplay/Game.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Consts.h"
#include "gameplay/RoundTargets.h"
#include "gameplay/SeatGrid.h"
#include "gameplay/Visitors/BaseVisitor.h"
#include "gui/Events/FreeTry.h"
#include "gui/IngameGUI.h"
#include "gui/MultiplayerGUI.h"

#include "gameplay/utils/Saturating.h"
#include "platform/services/Analytics.h"

#include <algorithm>

void Game::GameMode_(int playMode, int unused1, int unused2) {
    static_cast<void>(unused1);
    static_cast<void>(unused2);
    m_mode = GAME_MODE;
    DestroyActors();
    if (m_skins.TakeFreeTryReset()) {
        FreeTry::ResetVars();
    }
    MakeActors(playMode);
    DestroyAllGUIs();
    CreateMenu(MENU_INGAME);
    NewGame(playMode);
}

void Game::NewGame(int playMode) {
    DestroyAllArrows(true);
    if (m_seatGrid) {
        if (playMode == LOCAL_PLAY) {
            // The visitors of the round before leave.
            m_seatGrid->ShowSeats();
            m_seatGrid->EndGame();
        } else {
            m_seatGrid->HideSeats();
        }
    }

    // Round coins not moved to the wallet by a round end are dropped.
    m_wallet.NewRound();
    m_score = 0;
    m_canShoot = true;
    m_criticalHitCounter = 0;
    // Difficulty and chances back to their start; the round's targets are killed and
    // forgotten.
    m_targets->ResetForRound();
    m_timerHitCounter = 0;
    m_anyTimerEvents = false;
    m_gameStarted = false;
    m_needTouchBegan = false;
    m_inEndGame = false;
    m_playMode = playMode;

    if (IngameGUI* hud = GetIngameGUI()) {
        if (MultiplayerGUI::IsInOnlineGame()) {
            hud->HideHand();
        } else {
            hud->ShowHand();
        }
    }

    if (playMode == LOCAL_PLAY) {
        // The first target comes before the visitors, whose chances start at 0: the first
        // target of a round is never a gold or invisible one.
        NewTarget();
        if (m_seatGrid) {
            m_seatGrid->NewGame();
        }
    }
    m_wallet.ResetSessionVisitorsProfits();
}

void Game::End() {
    if (m_inEndGame) {
        return;
    }
    // A hit counted in this frame (a second arrow) pays now, while the round coins are still
    // open; then the chests pay their share. Walked by index: payouts add coin objects.
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        auto* visitor = dynamic_cast<BaseVisitor*>(m_objects[i].get());
        if (visitor != nullptr && !visitor->IsDead()) {
            visitor->CheckPayout();
        }
    }
    ActivateFailVisitors();
    IncLocalGames();
    // The coins join the wallet before the scores screen opens; none is shown a second time.
    // The screen's statistics show what the round earned.
    const int roundCoins = m_wallet.GetSessionCoins();
    m_wallet.EndLocalRound();
    CreateMenu(MENU_SCORES, roundCoins);
    m_canShoot = false;
    UpdateTopScore();
    SaveGame(true);
    m_inEndGame = true;
    SetPlayerInAim(false, false);
    // The best already counts this round.
    if (m_score > 0.9 * m_topScore && m_topScore >= 10) {
        CreateMenu(MENU_GREAT_SCORE);
    }
    m_oldTopScore = m_topScore;
    Scaffold_Mobile::submitScore(m_score);
}

void Game::BuildingMode() {
    if (m_seatGrid) {
        m_seatGrid->EndGame();
    }
    m_mode = BUILDING_MODE;
    m_targets->ForgetNormalAndGold();
    DestroyAllGUIs();
    CreateMenu(MENU_INGAME);
    CreateMenu(MENU_BUILDING);
    if (IngameGUI* hud = GetIngameGUI()) {
        hud->HideHand();
    }
    DestroyActors();
}

void Game::NewArrow() {
    if (IngameGUI* hud = GetIngameGUI()) {
        hud->ResetNewCoinsText();
    }
}

void Game::IncScore() {
    EndTutorial();
    SaturatedIncrement(m_score);
    // A flag once set stops the asking; until then every raise from 10 on tries again.
    if (m_score >= 10) {
        OpenAchievement(ACH_2, 1);
    }
    if (m_score >= 20) {
        OpenAchievement(ACH_3, 2);
    }
}

void Game::ArrowHit() {
    OpenAchievement(ACH_1, 0);
    // The window's time left is never negative, so every hit lengthens the chain; a timer
    // visitor counts only a follow-up hit, made while the window is still open.
    if (m_timerEventTimeLeft >= 0) {
        SaturatedIncrement(m_timerHitCounter);
    }
    const bool windowOpen = m_timerEventTimeLeft > 0;
    for (const auto& object : m_objects) {
        auto* visitor = dynamic_cast<BaseVisitor*>(object.get());
        if (visitor == nullptr || visitor->IsDead()) {
            continue;
        }
        switch (visitor->GetType()) {
        case BaseVisitor::T_COUNT:
        case BaseVisitor::T_RECORD:
        case BaseVisitor::T_CHANCE:
            visitor->IncCounter();
            break;
        case BaseVisitor::T_TIMER:
            if (windowOpen) {
                visitor->IncCounter();
            }
            break;
        default:
            break;
        }
    }
    m_timerEventTimeLeft = Consts::TIMER_EVENT_TIME;
    m_hitWindowClosed = false;
}

void Game::UpdateHitWindow(double dt) {
    // Once closed, the window stays at 0 with its counters reset until the next hit opens
    // it again: the scan below runs once per expiry, not every frame after.
    if (m_hitWindowClosed) {
        return;
    }
    m_timerEventTimeLeft -= dt;
    if (m_timerEventTimeLeft >= 0) {
        return;
    }
    m_hitWindowClosed = true;
    m_timerEventTimeLeft = 0;
    m_timerHitCounter = 0;
    for (const auto& object : m_objects) {
        auto* visitor = dynamic_cast<BaseVisitor*>(object.get());
        if (visitor != nullptr && !visitor->IsDead() &&
            visitor->GetType() == BaseVisitor::T_TIMER) {
            visitor->ResetCounter();
        }
    }
}

int Game::GetTopScore() const {
    return std::max(m_topScore, m_score);
}

void Game::UpdateTopScore() {
    if (m_score > m_topScore) {
        m_topScore = m_score;
    }
}

void Game::ExitFromTutorial() {
    m_tutorialExited = true;
    m_needTouchBegan = false;
    SaveGame(false);
}

void Game::EndTutorial() {
    if (m_inTutorial) {
        if (platform::Analytics* tracker = Scaffold_Mobile::Tracker()) {
            tracker->event("tutorial", "4 - target 1st hit");
        }
    }
    m_inTutorial = false;
}

void Game::SetTutorialShown() {
    m_tutorialShown = true;
    m_tutorialExited = true;
    m_inTutorial = false;
}
