#pragma once

// The whole application on fakes, run to its first local round past the tutorial, with
// helpers to open the selection screen, drag and tap on the stage frame by frame, and end
// rounds onto the scores screen. A run starts without a free try; each test's try ends with it.

#include "PlayerTestField.h"

#include "gameplay/Game.h"
#include "gui/Events/FreeTry.h"
#include "gui/MultiplayerGUI.h"
#include "gui/ScoresGUI.h"
#include "gui/SelectCharacterGUI.h"

#include "platform/display/TouchEvent.h"

class SelectionTestField : public PlayerTestField {
protected:
    void SetUp() override {
        PlayerTestField::SetUp();
        ASSERT_NE(Game::Self(), nullptr);
        Game::Self()->SetTutorialShown();
        MultiplayerGUI::ExitOnlineGame();
    }
    void TearDown() override {
        FreeTry::ResetVars();
        MultiplayerGUI::ExitOnlineGame();
        PlayerTestField::TearDown();
    }

    /// A finger put down at `x`, moved by `moves` one frame each, and, with `release`, lifted.
    void Drag(float x, std::initializer_list<float> moves, bool release = true) {
        Touch(platform::TouchPhase::Began, x, DRAG_Y);
        for (const float move : moves) {
            x += move;
            Touch(platform::TouchPhase::Moved, x, DRAG_Y);
        }
        if (release) {
            Touch(platform::TouchPhase::Ended, x, DRAG_Y);
        }
    }

    /// Opens the selection screen on `page` and runs its first frame.
    SelectCharacterGUI& Open(int page = SelectCharacterGUI::PLAYER) {
        TheGame().CreateMenu(Game::MENU_SKINS, page);
        m_host->Frame();
        SelectCharacterGUI* screen = TheGame().GetSelectCharacterGUI();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    /// Runs frames until the open selection screen's glide has settled.
    void Settle(const SelectCharacterGUI& screen) {
        for (int i = 0; i < 600 && std::abs(screen.GetScrollDelta()) > 0.01f; ++i) {
            m_host->Frame();
        }
        Frames(120);
    }

    /// Ends the running local round and runs the scores screen's first update.
    ScoresGUI& EndRound() {
        TheGame().End();
        m_host->Frame();
        ScoresGUI* scores = TheGame().GetScoresGUI();
        EXPECT_NE(scores, nullptr);
        return *scores;
    }

    /// Where drags run: over the carousel, clear of every button.
    static constexpr float DRAG_Y = 250;
};
