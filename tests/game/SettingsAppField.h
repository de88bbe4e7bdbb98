#pragma once

// The whole application on fakes, driven to the screens of the settings chain: a round ended
// past the tutorial, the scores screen's settings button, and taps on what the screens show.

#include "ScaffoldTestSupport.h"

#include "gameplay/Game.h"
#include "gui/ScoresGUI.h"
#include "gui/SettingsGUI.h"

#include "platform/display/TouchEvent.h"

class SettingsAppField : public ScaffoldTest {
protected:
    /// Starts the application (or uses the running one) and ends a round past the tutorial,
    /// so that the scores screen shows its whole button row.
    Game& EndRound() {
        if (!m_app) {
            Start();
            RunToField();
        }
        Game& game = *Game::Self();
        game.SetTutorialShown();
        game.End();
        EXPECT_TRUE(RunUntil([&game] {
            const ScoresGUI* scores = game.GetScoresGUI();
            return scores != nullptr && scores->IsShown();
        }));
        // The button row rises into its place.
        m_host->Frames(120);
        return game;
    }
    /// Opens the settings screen through the scores screen's settings button.
    SettingsGUI& OpenSettings() {
        Game& game = EndRound();
        TapOn(*game.GetScoresGUI()->GetSettingsB());
        SettingsGUI* settings = game.GetSettingsGUI();
        EXPECT_NE(settings, nullptr);
        return *settings;
    }
    /// A new process on the same data folder: fresh storage objects.
    void Restart() {
        m_app.reset();
        m_storage = std::make_unique<platform::Storage>(m_folder / "data");
        Start();
        RunToField();
    }

    /// A touch down and up at the middle of the object, one frame each.
    void TapOn(const platform::DisplayObject& object) {
        const platform::Rect box = object.bounds(nullptr);
        Tap(box.x + box.w / 2, box.y + box.h / 2);
    }
    void Tap(float x, float y) {
        m_host->stage().queueStageTouch(platform::TouchPhase::Began, x, y, 0);
        m_host->Frame();
        m_host->stage().queueStageTouch(platform::TouchPhase::Ended, x, y, 0);
        m_host->Frame();
    }

    /// How often the sound has been started since the last `clear`.
    int Played(const std::string& name) const {
        int count = 0;
        for (const std::string& played : m_sounds.playedNames()) {
            count += played == name ? 1 : 0;
        }
        return count;
    }
};
