#pragma once

// The whole application on fakes, run to its first local round, with helpers to place a
// character of the test's own and to find the arrows on the field.

#include "ScaffoldTestSupport.h"

#include "gameplay/Arrow.h"
#include "gameplay/Game.h"
#include "gameplay/GameCamera.h"
#include "gameplay/Players/BasePlayer.h"

#include "platform/util/Random.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <memory>
#include <numbers>

class PlayerTestField : public ScaffoldTest {
protected:
    void SetUp() override {
        ScaffoldTest::SetUp();
        platform::Random::shared().reseed(7);
        Start();
        RunToField();
        ASSERT_NE(Game::Self(), nullptr);
    }
    void TearDown() override {
        for (auto& player : m_players) {
            player->Destroy();
        }
        m_players.clear();
        ScaffoldTest::TearDown();
    }

    Game& TheGame() { return *Game::Self(); }
    b2World& World() { return *Game::m_world; }

    /// A character of skin `id` placed on the field; the local player's unless `local` is false.
    BasePlayer& Place(int id, bool local = true, double dx = 0, double dy = 0) {
        m_players.push_back(BasePlayer::CreatePlayer(id));
        BasePlayer& player = *m_players.back();
        if (local) {
            player.SetId(Scaffold_Mobile::GetPlayerId());
        }
        player.CreateForGame(dx, dy);
        return player;
    }

    /// Runs whole application frames of 1/60 s.
    void Frames(int count) { m_host->Frames(count); }

    /// The mass of an arrow body: a circle of 5 px (1/6 m) at density 1.
    static double ArrowMass() { return std::numbers::pi / 36.0; }
    /// The impulse that gave `arrow` its velocity, before any step.
    static b2Vec2 ImpulseOf(const Arrow& arrow) {
        b2Vec2 v = arrow.GetBody()->GetLinearVelocity();
        v *= static_cast<float>(ArrowMass());
        return v;
    }

    std::vector<std::unique_ptr<BasePlayer>> m_players;
};
