#include "gameplay/FieldBackdrop.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Consts.h"
#include "gameplay/GameCamera.h"

#include <algorithm>
#include <memory>

FieldBackdrop::FieldBackdrop() {
    const auto width = static_cast<float>(Scaffold_Mobile::GetStageWidth());
    const auto stageHeight = static_cast<float>(Scaffold_Mobile::GetStageHeight());
    // The layers stand at the vertical offset: the stage's top edge is at -offset in them.
    const auto top = static_cast<float>(-Scaffold_Mobile::GetYOffset());
    const float bottom = top + stageHeight;

    m_sky = std::make_shared<platform::Quad>(width, stageHeight, SKY_COLOR);
    m_sky->setY(top);
    // Below the ground's top face the field goes on to the stage's bottom on tall screens.
    const float groundHeight =
        std::max(static_cast<float>(Consts::STAGE_HEIGHT), bottom) - GROUND_TOP;
    m_soil = std::make_shared<platform::Quad>(width, groundHeight, SOIL_COLOR);
    m_soil->setY(GROUND_TOP);
    m_grass = std::make_shared<platform::Quad>(width, GRASS_DEPTH, GRASS_COLOR);
    m_grass->setY(GROUND_TOP);

    if (const auto& back = GameCamera::Sprite1()) {
        back->addChild(m_sky);
    }
    if (const auto& ground = GameCamera::Sprite2()) {
        ground->addChild(m_soil);
        ground->addChild(m_grass);
    }
}

FieldBackdrop::~FieldBackdrop() {
    m_sky->removeFromParent(true);
    m_soil->removeFromParent(true);
    m_grass->removeFromParent(true);
}
