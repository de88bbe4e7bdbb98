/*
 * Builds and animates what the strips have in common. The constructor leaves the strip flat with
 * its content off to the left, Update runs down the wait and then eases both toward rest, and
 * Destroy detaches both parts. The wait has to be set before the updates it should delay.
 */
#include "gui/Events/BaseEvent.h"

#include "Scaffold_Mobile.h"

BaseEvent::BaseEvent()
    : m_bg(std::make_shared<platform::Quad>(static_cast<float>(Scaffold_Mobile::GetStageWidth()),
                                            BAND_HEIGHT, 0xFFFFFF)),
      m_sprite(std::make_shared<platform::Container>()) {
    m_bg->setAlpha(0.9f);
    addChild(m_bg);
    m_sprite->setX(-static_cast<float>(Scaffold_Mobile::GetStageWidth()));
    addChild(m_sprite);
    // Measured before the scale drops to 0, while the height is still the band's: 70 / 2 = 35.
    setPivotY(height() / 2);
    setScaleY(0);
}

const char* BaseEvent::KindName(Kind kind) {
    switch (kind) {
    case Kind::FreeTry:
        return "freeTry";
    case Kind::Video:
        return "video";
    case Kind::Lottery:
        return "lottery";
    case Kind::Present:
        return "present";
    case Kind::Rating:
        return "rating";
    case Kind::BattleResult:
        return "battleResult";
    }
    return "";
}

void BaseEvent::Update(double dt) {
    if (!m_inited) {
        Init();
    }
    if (m_waitTime > 0) {
        m_waitTime -= dt;
        return;
    }
    // Fixed shares per update, not per second.
    float scale = scaleY() + (1 - scaleY()) * 0.3f;
    // Easing alone only approaches 1. From 0 the scale goes 0.3, 0.51, 0.657 and so on, and the
    // ninth update passes 0.95 and snaps.
    if (scale > 0.95f) {
        scale = 1;
    }
    setScaleY(scale);
    const float x = m_sprite->x();
    m_sprite->setX(x < -1 ? x - x * 0.2f : 0);
}

void BaseEvent::Destroy() {
    for (const platform::DisplayObjectPtr& part :
         {platform::DisplayObjectPtr(m_bg), platform::DisplayObjectPtr(m_sprite)}) {
        if (part->parent() == this) {
            part->removeFromParent(true);
        }
    }
}

void BaseEvent::SetWaitTimeFromEventsCount(int n) {
    m_waitTime = n * WAIT_TIME;
}
