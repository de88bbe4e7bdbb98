/*
 * Holds the current language id and a registry of live texts, and gives those texts anew when the
 * language changes. The statics work on the instance made last, through s_self; without one,
 * getText hands back the key and the setters do nothing. _setLanguage goes straight to
 * ApplyLanguage, while UpdateLanguage marks a refresh as due and lets Update carry it out. The
 * registry holds bare pointers, so a holder must leave it before it dies.
 */
#include "TextLocalized/TextManager.h"

#include "TextLocalized/LocalizedText.h"
#include "platform/storage/Storage.h"

#include <algorithm>

TextManager* TextManager::s_self = nullptr;

TextManager::TextManager(std::unique_ptr<DataBase> table, platform::Storage& storage)
    : m_table(std::move(table)), m_storage(storage) {
    s_self = this;
    // Taken from m_table because the parameter is empty once it has been moved from.
    DataBase::Bind(m_table.get());
    LoadSettings();
}

TextManager::~TextManager() {
    // An older instance that dies after a newer one was made must not unbind the newer one's
    // table.
    if (s_self == this) {
        s_self = nullptr;
        DataBase::Bind(nullptr);
    }
}

std::string TextManager::getText(std::string_view key) {
    if (!s_self) {
        return std::string(key);
    }
    return s_self->Lookup(key, s_self->m_currTextId);
}

int TextManager::getCurrLanguage() {
    return s_self ? s_self->m_currTextId : NONE;
}

void TextManager::_setLanguage(int id, bool flag) {
    if (s_self) {
        s_self->ApplyLanguage(id, flag);
    }
}

void TextManager::UpdateLanguage() {
    if (s_self) {
        s_self->m_needUpdateLang = true;
        s_self->Update();
    }
}

void TextManager::update() {
    if (s_self) {
        s_self->Update();
    }
}

void TextManager::add(LocalizedText* holder) {
    if (s_self && holder) {
        s_self->m_multi_text_vector.push_back(holder);
    }
}

void TextManager::remove(LocalizedText* holder) {
    if (!s_self) {
        return;
    }
    auto& registry = s_self->m_multi_text_vector;
    const auto entry = std::find(registry.begin(), registry.end(), holder);
    if (entry != registry.end()) {
        registry.erase(entry);
    }
}

void TextManager::removeAll(LocalizedText* holder) {
    if (s_self) {
        // Takes out every entry, where remove takes only the first; a holder added twice would
        // otherwise leave a dangling pointer.
        std::erase(s_self->m_multi_text_vector, holder);
    }
}

std::size_t TextManager::RegisteredCount() {
    return s_self ? s_self->m_multi_text_vector.size() : 0;
}

std::string TextManager::Lookup(std::string_view key, int id) const {
    return m_table ? m_table->Lookup(key, id) : std::string(DataBase::NO_TEXT);
}

void TextManager::LoadSettings() {
    const auto settings = m_storage.open(m_settingsName);
    if (!settings) {
        m_currTextId = EN;
        return;
    }
    // The visits key marks storage that has been set up; without it a stored language is not even
    // read.
    if (!settings->has(std::string(VISITS_KEY))) {
        // A first run (or cleared storage): English, written at once.
        settings->setInt(std::string(VISITS_KEY), 1);
        m_currTextId = EN;
        settings->setInt(std::string(LANGUAGE_KEY), m_currTextId);
        settings->flush();
        return;
    }
    const auto stored = settings->getInt(std::string(LANGUAGE_KEY));
    if (stored && *stored >= EN && *stored <= UA) {
        m_currTextId = *stored;
        return;
    }
    // An edited or damaged setting: English, and the setting is repaired.
    m_currTextId = EN;
    settings->setInt(std::string(LANGUAGE_KEY), m_currTextId);
    settings->flush();
}

void TextManager::SaveSettings() {
    if (const auto settings = m_storage.open(m_settingsName)) {
        settings->setInt(std::string(LANGUAGE_KEY), m_currTextId);
        settings->flush();
    }
}

void TextManager::ApplyLanguage(int id, bool flag) {
    // A refresh that is due passes even with an unchanged id.
    if (id == m_currTextId && !m_needUpdateLang) {
        return;
    }
    // The flag counts only while a refresh is due. With language 1 current, a call with id 3 and
    // no flag refreshes in 1; with the flag it switches to 3.
    if (m_needUpdateLang && !flag) {
        id = m_currTextId;
    }
    m_needUpdateLang = false;
    m_currTextId = id;
    // By index: a holder's new text reaches only its own field, but the walk stays safe
    // should the registry change meanwhile.
    for (std::size_t i = 0; i < m_multi_text_vector.size(); ++i) {
        LocalizedText* holder = m_multi_text_vector[i];
        holder->setText(Lookup(holder->getId(), id));
    }
    SaveSettings();
}

void TextManager::Update() {
    if (!m_needUpdateLang) {
        return;
    }
    // The settings are read again at most once here, before the refresh, so that it uses the
    // stored id.
    if (!m_langLoaded) {
        m_langLoaded = true;
        LoadSettings();
    }
    ApplyLanguage(m_currTextId, false);
}
