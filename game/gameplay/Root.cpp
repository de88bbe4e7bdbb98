/*
 * Owns the game and publishes the texture store through a static pointer for as long as the game
 * runs.
 */
#include "gameplay/Root.h"

#include "gameplay/Game.h"

platform::TextureStore* Root::sAssets = nullptr;

Root::Root() = default;

Root::~Root() {
    Shutdown();
}

void Root::start(platform::TextureStore* store) {
    // Set before the game is made, so its setup can already look pictures up.
    sAssets = store;
    m_Game = std::make_unique<Game>();
    m_Game->init(*this);
}

void Root::Update(double dt) {
    if (m_Game) {
        m_Game->Update(dt);
    }
}

void Root::Shutdown() {
    m_Game.reset();
    sAssets = nullptr;
}
