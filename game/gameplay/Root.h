#pragma once

#include "platform/assets/TextureStore.h"
#include "platform/display/Container.h"

#include <memory>

class Game;

/// The display root: the stage's root container, holder of the texture store every picture
/// of the game is looked up in, and maker of the single `Game`.
class Root : public platform::Container {
public:
    Root();
    ~Root() override;

    /// The texture store, or none before `start`.
    static platform::TextureStore* assets() { return sAssets; }
    static platform::TextureStore* sAssets;

    /// Keeps the store, makes the game and builds its field into this container.
    void start(platform::TextureStore* store);
    /// The frame, with the frame time in seconds: the game's frame.
    void Update(double dt);
    /// Ends the game (application shutdown); the store is forgotten.
    void Shutdown();

    Game* GetGame() const { return m_Game.get(); }

private:
    std::unique_ptr<Game> m_Game;
};
