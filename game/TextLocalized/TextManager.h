#pragma once

#include "TextLocalized/DataBase.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Storage;
}
class LocalizedText;

/// The current language and the texts of the game in it. A class-wide service: the game
/// makes one instance at start-up and reaches it through the static operations, which
/// do nothing (and answer with the key) while no instance exists.
///
/// The language is kept in the settings object "Brindlecrest_localization_settings_1.0"
/// (keys `visits` and `langSelected`). A first run is in English. Live texts
/// (`LocalizedText`) register here and are given their new text at every refresh.
class TextManager {
public:
    /// Language ids; the table column of id n is n + 1, so `NONE` reads the key itself.
    static constexpr int NONE = -1;
    static constexpr int EN = 1;
    static constexpr int ES = 2;
    static constexpr int RU = 3;
    static constexpr int AR = 4;
    static constexpr int PT = 5;
    static constexpr int FR = 6;
    static constexpr int DE = 7;
    static constexpr int UA = 8;
    static constexpr int NUM_LANGUAGES = 8;

    static constexpr std::string_view SETTINGS_NAME = "Brindlecrest_localization_settings_1.0";
    static constexpr std::string_view VISITS_KEY = "visits";
    static constexpr std::string_view LANGUAGE_KEY = "langSelected";

    /// Binds `table` for every lookup and loads the language from `storage`, which must
    /// outlive the manager. Becomes the single instance.
    TextManager(std::unique_ptr<DataBase> table, platform::Storage& storage);
    /// Unbinds the table; the statics fall back to answering with keys.
    ~TextManager();
    TextManager(const TextManager&) = delete;
    TextManager& operator=(const TextManager&) = delete;

    /// The key's text in the current language; "<no text>" for a key no row holds.
    static std::string getText(std::string_view key);
    /// The current language id (`NONE` while no instance exists).
    static int getCurrLanguage();
    /// Makes `id` the language: every live text gets its text in it, then the setting is
    /// written. Choosing the current language with no refresh pending does nothing. With
    /// a refresh pending and `flag` false, the current language is kept and refreshed.
    static void _setLanguage(int id, bool flag = true);
    /// Refreshes every live text in the current language before returning.
    static void UpdateLanguage();
    /// Applies a pending refresh; called once per frame.
    static void update();
    /// Appends a live text to the registry (twice when added twice).
    static void add(LocalizedText* holder);
    /// Takes the holder's first entry out of the registry; nothing when it has none.
    static void remove(LocalizedText* holder);
    /// Takes every entry of the holder out of the registry (a holder being freed).
    static void removeAll(LocalizedText* holder);
    /// The number of registry entries.
    static std::size_t RegisteredCount();

private:
    std::string Lookup(std::string_view key, int id) const;
    void LoadSettings();
    void SaveSettings();
    void ApplyLanguage(int id, bool flag);
    void Update();

    static TextManager* s_self;

    std::unique_ptr<DataBase> m_table;
    platform::Storage& m_storage;
    int m_currTextId = NONE;
    std::vector<LocalizedText*> m_multi_text_vector;
    bool m_needUpdateLang = false;
    bool m_langLoaded = false;
    std::string m_settingsName{SETTINGS_NAME};
};
