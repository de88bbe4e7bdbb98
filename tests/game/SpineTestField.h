#pragma once

// A game hub on its own: constructed and started on a plain root container, as the display
// root does it, with no application object around it.

#include "gameplay/Game.h"

#include "platform/display/Container.h"

#include <gtest/gtest.h>

#include <memory>

class SpineTestField : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = std::make_shared<platform::Container>();
        m_game = std::make_unique<Game>();
        m_game->init(*m_root);
    }
    void TearDown() override { m_game.reset(); }

    b2World& World() { return *Game::m_world; }
    /// Runs the hub's frame `count` times.
    void Frames(int count, double dt = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) {
            m_game->Update(dt);
        }
    }

    std::shared_ptr<platform::Container> m_root;
    std::unique_ptr<Game> m_game;
};
