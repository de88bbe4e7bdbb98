#include "gui/MultiplayerModeButton.h"

#include "TextLocalized/TextManager.h"
#include "gameplay/Consts.h"
#include "gui/ScreenParts.h"

#include <memory>

MultiplayerModeButton::MultiplayerModeButton(float x, float y, const std::string& textKey,
                                             const std::string& up, const std::string& down,
                                             const std::string& selected,
                                             const std::string& disabled)
    : m_upState(up), m_selectedState(selected) {
    m_container = std::make_shared<platform::Container>();
    m_container->setPosition(x, y);
    m_button = std::make_shared<platform::Button>(
        ScreenParts::Picture(up), ScreenParts::Picture(down), ScreenParts::Picture(disabled));
    m_button->setScale(SCALE);
    m_button->setScaleWhenDown(SCALE_WHEN_DOWN);
    m_container->addChild(m_button);

    const float width = m_button->width() - TEXT_MARGIN;
    m_text =
        ScreenParts::MakeText(width, TEXT_HEIGHT, TEXT_SIZE, 0xFFFFFF, platform::HAlign::Center);
    m_text->setAutoScale(true);
    m_text->setWordWrap(false);
    m_text->setText(TextManager::getText(textKey));
    m_text->setPivot(width / 2, TEXT_HEIGHT / 2);
    m_text->setPosition(x + m_button->width() / 2, y + TEXT_Y);
}

void MultiplayerModeButton::Select() {
    if (m_button) {
        m_button->setUpPicture(ScreenParts::Picture(m_selectedState));
    }
}

void MultiplayerModeButton::ResetUpState() {
    if (m_button) {
        m_button->setUpPicture(ScreenParts::Picture(m_upState));
    }
}

bool MultiplayerModeButton::IsSelected() const {
    return m_button && m_button->upPicture() == ScreenParts::Picture(m_selectedState);
}

void MultiplayerModeButton::Disable() {
    if (m_button) {
        m_button->setEnabled(false);
    }
}

void MultiplayerModeButton::Enable() {
    if (m_button) {
        m_button->setEnabled(true);
    }
}

void MultiplayerModeButton::Update(double /*dt*/) {
    if (!m_container || !m_text) {
        return;
    }
    if (!m_inited) {
        if (platform::Container* parent = m_container->parent()) {
            parent->addChild(m_text);
            m_inited = true;
        }
    }
    m_text->setScale(m_button->pressed() ? SCALE_WHEN_DOWN : 1.0f);
}

void MultiplayerModeButton::Destroy() {
    if (m_text) {
        m_text->removeFromParent(true);
        m_text.reset();
    }
    if (m_button) {
        m_button->removeFromParent(true);
        m_button.reset();
    }
    if (m_container) {
        m_container->removeFromParent(true);
        m_container.reset();
    }
}
