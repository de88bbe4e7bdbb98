#pragma once

// The game hub of `GameTestField` with recorded sounds and the scores screen's strip kinds
// replaced by fakes: each fake kind's offer test answers from a set and records that it was
// asked; each strip made is a plain band with a little content, counting its calls.

#include "GameTestField.h"

#include "gui/Events/BaseEvent.h"
#include "gui/Events/FreeTry.h"
#include "gui/Events/StripKinds.h"
#include "gui/MultiplayerGUI.h"
#include "gui/ScoresGUI.h"
#include "sounds/SoundManager.h"

#include "platform/audio/FakeSoundEffects.h"
#include "platform/display/Quad.h"

#include <functional>
#include <memory>
#include <set>
#include <vector>

using Kind = BaseEvent::Kind;

class FakeStrip : public BaseEvent {
public:
    FakeStrip(Kind kind, bool showCrystalsShortfall)
        : m_kind(kind), m_shortfall(showCrystalsShortfall) {}
    Kind GetKind() const override { return m_kind; }
    void Init() override {
        if (m_inited) {
            return;
        }
        m_inited = true;
        ++m_inits;
        m_sprite->addChild(std::make_shared<platform::Quad>(100.0f, 50.0f, 0x2060C0));
    }
    void Update(double dt) override {
        ++m_updates;
        if (m_onUpdate) {
            m_onUpdate();
        }
        BaseEvent::Update(dt);
    }
    void Destroy() override {
        ++m_destroys;
        BaseEvent::Destroy();
    }

    Kind m_kind;
    bool m_shortfall;
    int m_inits = 0;
    int m_updates = 0;
    int m_destroys = 0;
    /// Runs at each update before the base's step (another screen acting meanwhile).
    std::function<void()> m_onUpdate;
};

class FakeStripKinds : public StripKinds {
public:
    bool IsPossible(Kind kind) override {
        m_asked.push_back(kind);
        return m_possible.count(kind) > 0;
    }
    BaseEventPtr Make(Kind kind, bool showCrystalsShortfall) override {
        auto strip = std::make_shared<FakeStrip>(kind, showCrystalsShortfall);
        m_made.push_back(strip);
        return strip;
    }

    std::set<Kind> m_possible;
    std::vector<Kind> m_asked;
    std::vector<std::shared_ptr<FakeStrip>> m_made;
};

class ScoresTestField : public GameTestField {
protected:
    void SetUp() override {
        GameTestField::SetUp();
        SoundManager::Init(m_sounds);
        ScoresGUI::SetStripKinds(&m_kinds);
        FreeTry::ResetVars();
        MultiplayerGUI::ExitOnlineGame();
    }
    void TearDown() override {
        FreeTry::ResetVars();
        MultiplayerGUI::ExitOnlineGame();
        ScoresGUI::SetStripKinds(nullptr);
        SoundManager::Shutdown();
        GameTestField::TearDown();
    }

    /// Ends a round of `hits` outside the tutorial and runs the scores screen's first update.
    ScoresGUI& EndRound(int hits = 0) {
        game().SetTutorialShown();
        for (int i = 0; i < hits; ++i) {
            game().IncScore();
        }
        game().End();
        Frame();
        ScoresGUI* scores = game().GetScoresGUI();
        EXPECT_NE(scores, nullptr);
        return *scores;
    }

    /// The kinds of the screen's strips, in order.
    static std::vector<Kind> Kinds(const ScoresGUI& scores) {
        std::vector<Kind> kinds;
        for (const auto& strip : scores.GetEvents()) {
            kinds.push_back(strip->GetKind());
        }
        return kinds;
    }

    platform::FakeSoundEffects m_sounds;
    FakeStripKinds m_kinds;
};
