#pragma once

// A game hub on a stage of its own, as the display root starts it, with the generated
// texture folder but no application object around it: touches are queued on the stage and
// delivered before the hub's frame, as the frame driver does it, and every frame counts
// 1/60 s.

#include "gameplay/Game.h"
#include "gameplay/GameCamera.h"
#include "gameplay/Root.h"
#include "gui/BaseGUI.h"
#include "gui/IngameGUI.h"
#include "gui/PlaceholderGUI.h"
#include "gui/TutorialGUI.h"
#include "network/Net.h"

#include "platform/assets/TextureStore.h"
#include "platform/display/Stage.h"
#include "platform/util/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class GameTestField : public ::testing::Test {
protected:
    static constexpr double DT = 1.0 / 60.0;
    /// A point of the field that no screen's control covers.
    static constexpr float FIELD_X = 700;
    static constexpr float FIELD_Y = 200;

    static void SetUpTestSuite() {
        s_store = std::make_unique<platform::TextureStore>();
        s_store->enqueueFolder(std::string(FLETCHWYN_APP_DIR) + "/textures_pc/");
        while (s_store->loading()) {
            s_store->pump();
        }
    }
    static void TearDownTestSuite() { s_store.reset(); }

    void SetUp() override {
        Root::sAssets = s_store.get();
        platform::Random::shared().reseed(7);
        m_stage = std::make_unique<platform::Stage>(960.0f, 540.0f);
        m_game = std::make_unique<Game>();
        m_game->init(m_stage->root());
    }
    void TearDown() override {
        m_game.reset();
        // Screens queue requests even with no connection; the next test starts with none.
        Net::Shutdown();
        m_stage.reset();
        Root::sAssets = nullptr;
    }

    Game& game() { return *m_game; }

    /// One frame: the touches queued so far, then the hub's update.
    void Frame(double dt = DT) {
        m_stage->step(static_cast<float>(dt));
        m_game->Update(dt);
    }
    void Frames(int count, double dt = DT) {
        for (int i = 0; i < count; ++i) {
            Frame(dt);
        }
    }

    /// Delivers one phase of a touch at a stage point at once.
    void Touch(platform::TouchPhase phase, float x = FIELD_X, float y = FIELD_Y) {
        m_stage->queueStageTouch(phase, x, y, 0);
        m_stage->deliverTouches();
    }
    void Tap(float x = FIELD_X, float y = FIELD_Y) {
        Touch(platform::TouchPhase::Began, x, y);
        Touch(platform::TouchPhase::Ended, x, y);
    }
    /// Taps the middle of a display object.
    void TapOn(const platform::DisplayObject& object) {
        const platform::Rect box = object.bounds(nullptr);
        Tap(box.x + box.w / 2, box.y + box.h / 2);
    }
    /// Presses the main button of the open placeholder screen of that id.
    void PressScreenButton(int menuId) {
        auto* screen = dynamic_cast<PlaceholderGUI*>(game().GetMenu(menuId));
        ASSERT_NE(screen, nullptr) << "no open screen " << menuId;
        TapOn(screen->GetButton());
    }

    /// Waits for the open how-to-play screen's play button to come to rest, then taps it.
    void PressTutorialPlay() {
        auto* tutorial = dynamic_cast<TutorialGUI*>(game().GetMenu(Game::MENU_TUTORIAL));
        ASSERT_NE(tutorial, nullptr) << "no how-to-play screen";
        for (int i = 0; i < 600 && (!tutorial->IsPlaySlideStarted() || tutorial->IsPlaySliding());
             ++i) {
            Frame();
        }
        ASSERT_FALSE(tutorial->IsPlaySliding());
        TapOn(*tutorial->GetPlayB());
    }
    /// The first touch ever opens the how-to-play screen; its play button lets touches aim.
    void PassTutorial() {
        Tap();
        Frame();
        PressTutorialPlay();
        Frame();
    }

    IngameGUI& Hud() {
        IngameGUI* hud = game().GetIngameGUI();
        EXPECT_NE(hud, nullptr);
        return *hud;
    }
    /// Whether the HUD shows its character, pet, building and online buttons.
    bool HudButtonsShown() {
        IngameGUI& hud = Hud();
        return hud.GetChangeSkin()->visible() && hud.GetChangePetSkin()->visible() &&
               hud.GetBuildingB()->visible() && hud.GetMultiplayer()->visible();
    }

    static inline std::unique_ptr<platform::TextureStore> s_store;

    std::unique_ptr<platform::Stage> m_stage;
    std::unique_ptr<Game> m_game;
};
