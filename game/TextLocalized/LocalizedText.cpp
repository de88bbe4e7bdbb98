/*
 * Keeps one text in step with the current language: the constructor enters the holder in
 * TextManager's registry, and each refresh there calls setText.
 */
#include "TextLocalized/LocalizedText.h"

#include "TextLocalized/TextManager.h"
#include "platform/display/TextField.h"

LocalizedText::LocalizedText(std::string key) : m_id(std::move(key)) {
    TextManager::add(this);
}

LocalizedText::~LocalizedText() {
    TextManager::removeAll(this);
}

void LocalizedText::setText(std::string text) {
    m_Text = std::move(text);
    if (auto field = m_field.lock()) {
        field->setText(m_Text);
    }
}

void LocalizedText::Destroy() {
    TextManager::remove(this);
}

void LocalizedText::AttachField(const std::shared_ptr<platform::TextField>& field) {
    m_field = field;
    // Before the first refresh the text is empty, and the field keeps what it shows.
    if (field && !m_Text.empty()) {
        field->setText(m_Text);
    }
}
