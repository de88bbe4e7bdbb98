#pragma once

#include "platform/display/Container.h"
#include "platform/display/Quad.h"

/// The five drawing layers of the field, back to front, and above them the input-lock quad
/// (half-transparent white, shown while lost textures are rebuilt). The set is class-wide:
/// every camera made replaces it, and the layers are reached through the static accessors.
/// The camera stands at the play field's vertical offset, so layer coordinates are
/// play-field coordinates.
class GameCamera : public platform::Container {
public:
    /// Makes a new set of empty layers and a hidden lock quad the size of the stage.
    GameCamera();
    ~GameCamera() override;

    /// Stacks the current set under this camera: the five layers, then the lock quad.
    void Init();

    /// Back: stadium scenery and banners.
    static const platform::ContainerPtr& Sprite1();
    /// Ground, and the arrows stuck in it.
    static const platform::ContainerPtr& Sprite2();
    /// Seats, visitors and combo texts.
    static const platform::ContainerPtr& Sprite3();
    /// Action: targets, arrows, characters, pets, coins, particles.
    static const platform::ContainerPtr& Sprite4();
    /// Screens.
    static const platform::ContainerPtr& GUISprite();

    static void ShowLockQuad();
    static void HideLockQuad();

    static constexpr std::uint32_t LOCK_COLOR = 0xFFFFFF;
    static constexpr float LOCK_ALPHA = 0.5f;

private:
    struct Layers {
        platform::ContainerPtr sprite1;
        platform::ContainerPtr sprite2;
        platform::ContainerPtr sprite3;
        platform::ContainerPtr sprite4;
        platform::ContainerPtr guiSprite;
        platform::QuadPtr lockQuad;
        const GameCamera* owner = nullptr;
    };
    static Layers s_layers;
};
