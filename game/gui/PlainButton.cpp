/*
 * A touch button made of a coloured face and a label, with one action for the press and another
 * for the release.
 */
#include "gui/PlainButton.h"

#include "gameplay/Consts.h"
#include "sounds/SoundManager.h"

PlainButton::PlainButton(float width, float height, const std::string& label, std::uint32_t rgb)
    : m_face(std::make_shared<platform::Quad>(width, height, rgb)),
      m_label(std::make_shared<platform::TextField>(width, height, label, Consts::FONT_NAME, 28,
                                                    0xFFFFFF, true)) {
    m_label->setAutoScale(true);
    m_label->setTouchable(false);
    addChild(m_face);
    addChild(m_label);
    addTouchListener([this](platform::TouchEvent& event) { OnTouch(event); });
}

void PlainButton::OnTouch(platform::TouchEvent& event) {
    if (event.phase == platform::TouchPhase::Began) {
        SoundManager::PlayButtonDown();
        if (m_onBegan) {
            m_onBegan();
        }
        return;
    }
    if (event.phase != platform::TouchPhase::Ended) {
        return;
    }
    // The point is taken in the face's own coordinates, so the test holds wherever the button
    // stands; a finger that slid off before lifting triggers nothing.
    const platform::Point at = event.location(*m_face);
    if (!m_face->localBounds().contains(at)) {
        return;
    }
    if (m_releaseSound) {
        SoundManager::PlayButtonUp();
    }
    // The action may close the screen holding this button, which disposes it: copy it first.
    const Action action = m_onTriggered;
    // Calling an empty std::function throws, so a button without an action stops here.
    if (action) {
        action();
    }
}
