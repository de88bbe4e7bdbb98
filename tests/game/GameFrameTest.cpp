// The hub's frame: its fixed order, and how field objects and screens that die or appear
// during the passes leave and join them.

#include "GameTestField.h"

#include "gameplay/BaseGameObject.h"
#include "gameplay/PhysObject.h"
#include "gameplay/Players/BasePlayer.h"
#include "gui/BaseGUI.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A field object that reports its updates and runs a hook in them.
class ProbeObject : public BaseGameObject {
public:
    ProbeObject(Log& log, std::string name, std::function<void()> hook = {})
        : m_log(log), m_name(std::move(name)), m_hook(std::move(hook)) {}
    void Update(double) override {
        m_log.push_back(m_name);
        if (m_hook) {
            m_hook();
        }
    }
    void Destroy() override { m_log.push_back(m_name + " destroyed"); }

private:
    Log& m_log;
    std::string m_name;
    std::function<void()> m_hook;
};

// A screen that reports its updates and its Destroy and runs hooks in them.
class ProbeScreen : public BaseGUI {
public:
    ProbeScreen(Log& log, std::string name, std::function<void()> onUpdate = {},
                std::function<void()> onDestroy = {})
        : m_log(log), m_name(std::move(name)), m_onUpdate(std::move(onUpdate)),
          m_onDestroy(std::move(onDestroy)) {}
    void Update(double) override {
        m_log.push_back(m_name);
        if (m_onUpdate) {
            m_onUpdate();
        }
    }
    void Destroy() override {
        m_log.push_back(m_name + " destroyed");
        if (m_onDestroy) {
            m_onDestroy();
        }
        BaseGUI::Destroy();
    }

private:
    Log& m_log;
    std::string m_name;
    std::function<void()> m_onUpdate;
    std::function<void()> m_onDestroy;
};

constexpr int kProbeId = 50;

using GameFrame = GameTestField;

TEST_F(GameFrame, RunsItsStepsInTheFixedOrder) {
    Log log;
    game().SetTutorialShown();
    // A falling body shows where the world's step lies between the other steps.
    auto* ball =
        new PhysObject(Game::m_world.get(), PhysObject::CIRCLE, b2_dynamicBody, 5, 5, 100, 100);
    auto ballY = [ball] { return ball->GetBody()->GetPosition().y; };
    float yBeforeStep = 0;
    // The character's swing shows where its update lies.
    BasePlayer& player = *game().GetPlayer();
    player.SetInAim(true);
    double angleBeforeActors = 0;
    game().SetFrameServices({
        [&](double) { log.push_back("sound"); },
        [&](double) {
            log.push_back("network");
            yBeforeStep = ballY();
            angleBeforeActors = player.GetAngle();
        },
        [&] {
            log.push_back("texts");
            // Steps 9 to 11 ran between the screens and the texts.
            EXPECT_DOUBLE_EQ(game().GetDifficultySize(), 1 - 2 * Game::DIFFICULTY_STEP);
            EXPECT_EQ(game().GetVisibleCoins(), 100);
            EXPECT_FALSE(game().GetNeedTouchBegan());
            EXPECT_NEAR(game().GetTimerEventTimeLeft(), 5 - DT, 1e-9);
            EXPECT_DOUBLE_EQ(player.GetAngle(), 0) << "the pending touch aimed afresh";
        },
    });
    new ProbeObject(log, "objects", [&] {
        EXPECT_GT(ballY(), yBeforeStep) << "the world steps before the objects";
        EXPECT_LT(player.GetAngle(), angleBeforeActors) << "the character swings before them";
        game().NeedNewTarget();
        game().IncCoins(100, 0);
        game().SetCanShoot(true);
    });
    game().AddMenu(std::make_unique<ProbeScreen>(
                       log, "screens",
                       [&] {
                           // Nothing of steps 9 to 11 yet.
                           EXPECT_DOUBLE_EQ(game().GetDifficultySize(), 1 - Game::DIFFICULTY_STEP);
                           EXPECT_EQ(game().GetVisibleCoins(), 0);
                           EXPECT_TRUE(game().GetNeedTouchBegan());
                           EXPECT_DOUBLE_EQ(game().GetTimerEventTimeLeft(), 5);
                       }),
                   kProbeId);
    // A touch that began while shooting was blocked waits for the frame's pending-touch step.
    game().SetCanShoot(false);
    Touch(platform::TouchPhase::Began);
    game().ArrowHit();

    game().Update(DT);

    EXPECT_EQ(log, (Log{"sound", "network", "objects", "screens", "texts"}));
}

TEST_F(GameFrame, StepsTheWorldOnceByAThirtiethWhateverTheFrameTime) {
    auto* ball =
        new PhysObject(Game::m_world.get(), PhysObject::CIRCLE, b2_dynamicBody, 5, 5, 100, 100);
    game().Update(0.5);
    // One step of 1/30 s from rest under 10 m/s² gives v = 1/3 m/s.
    EXPECT_NEAR(ball->GetBody()->GetLinearVelocity().y, 10.0f / 30.0f, 1e-4);
    game().Update(0.001);
    EXPECT_NEAR(ball->GetBody()->GetLinearVelocity().y, 20.0f / 30.0f, 1e-4);
}

TEST_F(GameFrame, ScreenKilledAheadInThePassGoesAtOnceAndOneBehindAtTheNextPass) {
    Log log;
    BaseGUI* a = nullptr;
    BaseGUI* b = nullptr;
    // Each hook kills its victim once; a screen dropped by the pass is freed.
    auto killOnce = [](BaseGUI*& victim) {
        if (victim != nullptr) {
            victim->Die();
            victim = nullptr;
        }
    };
    BaseGUI* victimOfA = nullptr;
    BaseGUI* victimOfC = nullptr;
    a = game().AddMenu(std::make_unique<ProbeScreen>(log, "a", [&] { killOnce(victimOfA); }),
                       kProbeId);
    b = game().AddMenu(std::make_unique<ProbeScreen>(log, "b"), kProbeId);
    game().AddMenu(std::make_unique<ProbeScreen>(log, "c", [&] { killOnce(victimOfC); }), kProbeId);
    victimOfA = b;
    victimOfC = a;

    game().Update(DT);
    EXPECT_EQ(log, (Log{"a", "b destroyed", "c"}));

    log.clear();
    game().Update(DT);
    EXPECT_EQ(log, (Log{"a destroyed", "c"}));
    EXPECT_EQ(game().GetMenuIds(), (std::vector<int>{Game::MENU_INGAME, kProbeId}));
}

TEST_F(GameFrame, ScreenOpenedDuringThePassIsUpdatedInIt) {
    Log log;
    bool opened = false;
    game().AddMenu(std::make_unique<ProbeScreen>(
                       log, "opener",
                       [&] {
                           if (!opened) {
                               opened = true;
                               game().AddMenu(std::make_unique<ProbeScreen>(log, "new"), kProbeId);
                           }
                       }),
                   kProbeId);
    game().Update(DT);
    EXPECT_EQ(log, (Log{"opener", "new"}));
}

TEST_F(GameFrame, ClosingEveryScreenTakesEachOffTheListBeforeItsDestroy) {
    Log log;
    std::vector<BaseGUI*> seenByFirst;
    std::vector<BaseGUI*> seenBySecond;
    game().AddMenu(
        std::make_unique<ProbeScreen>(log, "first", std::function<void()>{},
                                      [&] { seenByFirst.push_back(game().GetMenu(kProbeId)); }),
        kProbeId);
    BaseGUI* second = game().AddMenu(
        std::make_unique<ProbeScreen>(log, "second", std::function<void()>{},
                                      [&] { seenBySecond.push_back(game().GetMenu(kProbeId)); }),
        kProbeId);

    game().DestroyAllGUIs();

    // The first sees the second, still open; the second sees nobody, not itself.
    EXPECT_EQ(seenByFirst, (std::vector<BaseGUI*>{second}));
    EXPECT_EQ(seenBySecond, (std::vector<BaseGUI*>{nullptr}));
    EXPECT_TRUE(game().GetMenuIds().empty());
    EXPECT_EQ(GameCamera::GUISprite()->numChildren(), 0);
    // A closed screen gets no further update.
    log.clear();
    game().Update(DT);
    EXPECT_TRUE(log.empty());
}

} // namespace
