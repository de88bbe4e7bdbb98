/*
 * Keeps the field's drawing layers in one static set, so code with no camera at hand can still
 * reach a layer. The constructor fills the set, Init() hangs it under the camera, and the
 * destructor clears it. Before the first camera and after the owning one is gone, the getters
 * return null pointers.
 */
#include "gameplay/GameCamera.h"

#include "Scaffold_Mobile.h"

#include <memory>

GameCamera::Layers GameCamera::s_layers;

GameCamera::GameCamera() {
    s_layers.sprite1 = std::make_shared<platform::Container>();
    s_layers.sprite2 = std::make_shared<platform::Container>();
    s_layers.sprite3 = std::make_shared<platform::Container>();
    s_layers.sprite4 = std::make_shared<platform::Container>();
    s_layers.guiSprite = std::make_shared<platform::Container>();
    s_layers.lockQuad = std::make_shared<platform::Quad>(
        static_cast<float>(Scaffold_Mobile::GetStageWidth()),
        static_cast<float>(Scaffold_Mobile::GetStageHeight()), LOCK_COLOR);
    s_layers.lockQuad->setAlpha(LOCK_ALPHA);
    s_layers.lockQuad->setVisible(false);
    // If a second camera is made while the first still lives, the first finds another owner when
    // it dies and leaves the new layers alone.
    s_layers.owner = this;
    setY(static_cast<float>(Scaffold_Mobile::GetYOffset()));
}

GameCamera::~GameCamera() {
    // The layers go with the camera that made them; a newer set stays.
    if (s_layers.owner == this) {
        s_layers = Layers{};
    }
}

void GameCamera::Init() {
    addChild(s_layers.sprite1);
    addChild(s_layers.sprite2);
    addChild(s_layers.sprite3);
    addChild(s_layers.sprite4);
    addChild(s_layers.guiSprite);
    addChild(s_layers.lockQuad);
}

// The reference is to the static slot, so its content changes with the next camera; copy the
// pointer to hold on to one layer.
const platform::ContainerPtr& GameCamera::Sprite1() {
    return s_layers.sprite1;
}
const platform::ContainerPtr& GameCamera::Sprite2() {
    return s_layers.sprite2;
}
const platform::ContainerPtr& GameCamera::Sprite3() {
    return s_layers.sprite3;
}
const platform::ContainerPtr& GameCamera::Sprite4() {
    return s_layers.sprite4;
}
const platform::ContainerPtr& GameCamera::GUISprite() {
    return s_layers.guiSprite;
}

void GameCamera::ShowLockQuad() {
    if (s_layers.lockQuad) {
        s_layers.lockQuad->setVisible(true);
    }
}

void GameCamera::HideLockQuad() {
    if (s_layers.lockQuad) {
        s_layers.lockQuad->setVisible(false);
    }
}
