/*
 * Stacks two clips on one centre and shows one of them at a time, switched by the button's own
 * touch listener through ChangeState. The animator is borrowed: the constructor registers both
 * clips with it and Destroy takes them off, so it has to outlive that call.
 */
#include "gui/Events/EventButton.h"

#include "platform/display/TouchEvent.h"

EventButton::EventButton(platform::MovieClipPtr outClip, platform::MovieClipPtr overClip,
                         platform::Animator* animator)
    : outState(std::move(outClip)), overState(std::move(overClip)), m_animator(animator) {
    addChild(outState);
    addChild(overState);
    // Taken while both clips are unmoved and unscaled; the centring below puts their middles at
    // half of this size.
    m_sizeX = static_cast<int>(width());
    m_sizeY = static_cast<int>(height());
    for (const auto& clip : {outState, overState}) {
        const platform::Rect box = clip->localBounds();
        clip->setPivot(box.x + box.w / 2, box.y + box.h / 2);
        clip->setPosition(static_cast<float>(m_sizeX) / 2, static_cast<float>(m_sizeY) / 2);
        clip->play();
        if (m_animator != nullptr) {
            m_animator->add(clip);
        }
    }
    overState->setScale(0.9f);
    ChangeState(OUT);
    addTouchListener([this](platform::TouchEvent& event) {
        if (event.phase == platform::TouchPhase::Began) {
            ChangeState(OVER);
        } else if (event.phase == platform::TouchPhase::Ended) {
            ChangeState(OUT);
        }
    });
}

void EventButton::ChangeState(int state) {
    outState->setVisible(state == OUT);
    overState->setVisible(state == OVER);
    m_state = state;
}

void EventButton::Destroy() {
    for (const auto& clip : {outState, overState}) {
        if (m_animator != nullptr) {
            m_animator->remove(*clip);
        }
        if (clip->parent() == this) {
            clip->removeFromParent(true);
        }
    }
    // With the pointer dropped, a second call no longer reaches the animator.
    m_animator = nullptr;
}
