/*
 * Turns touches into the pressed look and the callbacks of a picture button. handleTouch() follows
 * one touch id from Began to Ended, and showState() derives picture, alpha and scale from the
 * current fields, so code that changes one of those fields must call it afterwards. Picture and
 * label sit in an inner container, which lets the press effect scale them without altering the
 * button's own transform.
 */
#include "platform/display/Button.h"

#include <cmath>

namespace platform {

namespace {
// How far (in the button's units) a held touch may wander off before the button pops up.
constexpr float kReleaseMargin = 50;
} // namespace

// The image is built from m_up, not from the parameter, which has already been moved from by then.
Button::Button(PicturePtr up, PicturePtr down, PicturePtr disabled)
    : m_up(std::move(up)), m_down(std::move(down)), m_disabled(std::move(disabled)),
      m_contents(std::make_shared<Container>()), m_image(std::make_shared<Image>(m_up)) {
    m_contents->addChild(m_image);
    addChild(m_contents);
}

void Button::setUpPicture(PicturePtr up) {
    m_up = std::move(up);
    showState();
}

void Button::setDownPicture(PicturePtr down) {
    m_down = std::move(down);
    showState();
}

void Button::setScaleWhenDown(float scale) {
    m_scaleWhenDown = std::isfinite(scale) && scale > 0 ? scale : 1.0f;
    showState();
}

void Button::setEnabled(bool enabled) {
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    if (!enabled) {
        m_pressed = false;
        // Forgetting the held touch means its later Moved and Ended events no longer match and
        // trigger nothing, even if the button is enabled again meanwhile.
        m_touchId = -1;
    }
    showState();
}

TextField& Button::label() {
    if (!m_label) {
        // The size is taken once, from the picture shown at the first call; later picture changes
        // do not resize the label.
        const Rect box = m_image->localBounds();
        m_label = std::make_shared<TextField>(box.w, box.h);
        m_label->setTouchable(false);
        m_contents->addChild(m_label);
    }
    return *m_label;
}

void Button::handleTouch(TouchEvent& event) {
    if (!m_enabled) {
        return;
    }
    switch (event.phase) {
    case TouchPhase::Began:
        if (m_touchId >= 0) {
            return; // one finger at a time
        }
        m_touchId = event.id;
        m_pressed = true;
        showState();
        if (m_onBegan) {
            // Keeps the button alive until the handler returns, even if the handler drops the last
            // outside reference.
            const auto self = weak_from_this().lock();
            const Handler began = m_onBegan; // the handler may dispose the button
            began(event);
        }
        break;
    case TouchPhase::Moved: {
        if (event.id != m_touchId) {
            return;
        }
        const Rect box = m_image->localBounds();
        const Point p = event.location(*m_image);
        // A 100 x 40 picture at the origin accepts x from -50 to 150 and y from -50 to 90.
        // Wandering back into this area presses the button again.
        const Rect near{box.x - kReleaseMargin, box.y - kReleaseMargin, box.w + 2 * kReleaseMargin,
                        box.h + 2 * kReleaseMargin};
        const bool inside = near.contains(p);
        if (inside != m_pressed) {
            m_pressed = inside;
            showState();
        }
        break;
    }
    case TouchPhase::Ended: {
        if (event.id != m_touchId) {
            return;
        }
        const bool triggered = m_pressed;
        // The state is reset before any handler runs, so handlers see a released button that is
        // ready for a new touch.
        m_touchId = -1;
        m_pressed = false;
        showState();
        // Copies: a handler may dispose the button, which clears its handlers.
        const auto self = weak_from_this().lock();
        const Handler ended = m_onEnded;
        const Handler triggeredHandler = m_onTriggered;
        if (ended) {
            ended(event);
        }
        // The copied handler survives a dispose() made by the ended handler, so the disposed state
        // has to be checked here.
        if (triggered && triggeredHandler && !disposed()) {
            triggeredHandler(event);
        }
        break;
    }
    }
}

void Button::showState() {
    PicturePtr picture = m_up;
    float alpha = 1;
    if (!m_enabled) {
        if (m_disabled) {
            picture = m_disabled;
        } else {
            alpha = 0.5f;
        }
    } else if (m_pressed && m_down) {
        picture = m_down;
    }
    m_image->setPicture(picture);
    m_contents->setAlpha(alpha);
    const float scale = m_enabled && m_pressed ? m_scaleWhenDown : 1.0f;
    const Rect box = m_image->localBounds();
    // Shrink about the centre of the up picture.
    m_contents->setScale(scale);
    // Scaling works from the top-left corner, so half the lost size is added as an offset: 100
    // wide at scale 0.9 moves by 5, leaving 5 free on each side.
    m_contents->setPosition(box.w * (1 - scale) / 2, box.h * (1 - scale) / 2);
}

void Button::dispose() {
    // Handlers may capture shared pointers, even one to this button; clearing them releases those
    // references.
    m_onBegan = nullptr;
    m_onEnded = nullptr;
    m_onTriggered = nullptr;
    Container::dispose();
}

} // namespace platform
