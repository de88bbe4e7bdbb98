/*
 * Checks how the game's texts follow the chosen language: the choice at start, the stored setting,
 * lookups and the refresh of live texts. A test may first write settings to its own storage; Start
 * then builds the manager on a small table, and the rest goes through the manager's static
 * functions. Those statics speak for one running manager, so the fixture frees it after each test.
 * Results are read from the texts, from the settings held in memory, and from a second storage on
 * the same folder, which shows what reached the disk.
 */
#include "TextLocalized/TextManager.h"
#include "TextLocalized/LocalizedText.h"
#include "platform/display/TextField.h"
#include "platform/storage/Storage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

// A table of three keys in the spreadsheet's shape.
std::unique_ptr<DataBase> SmallTable() {
    std::string xml = "<Workbook><a/><b/><c/><Worksheet><Table>";
    // One column for each cell of a full row: the id, the source text and eight languages.
    for (int i = 0; i < 10; ++i) {
        xml += "<Column/>";
    }
    // The order of the cells carries the language ids: id n stands in cell n + 1, counted from 0.
    // EN is 1 in cell 2, RU is 3 in cell 4, and UA, the last, is 8 in cell 9. The "short" row ends
    // after EN on purpose.
    const std::vector<std::vector<std::string>> rows = {
        {"Text id", "src", "EN", "ES", "RU", "AR", "PT", "FR", "DE", "UA"},
        {"yes", "ДА", "YES", "SÍ", "ДА", "نعم", "SIM", "OUI", "JA", "ТАК"},
        {"no", "НЕТ", "NO", "NO", "НЕТ", "لا", "NÃO", "NON", "NEIN", "НІ"},
        {"short", "s", "SHORT"},
    };
    for (const auto& row : rows) {
        xml += "<Row>";
        for (const auto& cell : row) {
            // Cells go into the XML unescaped, so a new row must not contain < or &.
            xml += "<Cell><Data>" + cell + "</Data></Cell>";
        }
        xml += "</Row>";
    }
    xml += "</Table></Worksheet></Workbook>";
    std::string error;
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed parse is reported
    // and null goes on to the caller.
    auto table = DataBase::FromXml(xml, error);
    EXPECT_TRUE(table) << error;
    return table;
}

// Each test gets its own empty user data folder.
class TextManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Random numbers in the folder's name keep test processes that run at the same time apart.
        std::random_device seed;
        m_dir = std::filesystem::temp_directory_path() /
                ("fletchwyn_text_" + std::to_string(seed()) + "_" + std::to_string(seed()));
        std::filesystem::create_directories(m_dir);
        m_storage = std::make_unique<platform::Storage>(m_dir);
    }
    void TearDown() override {
        // The manager works on the storage and the storage on the folder, so they go in that
        // order. Removing the folder first would let a late write bring files back.
        m_manager.reset();
        m_storage.reset();
        std::filesystem::remove_all(m_dir);
    }

    // Not part of SetUp, so that a test can store settings first or look at the state before any
    // manager exists.
    void Start() { m_manager = std::make_unique<TextManager>(SmallTable(), *m_storage); }

    // The settings as a later run would read them from disk.
    std::optional<std::int32_t> StoredInt(const char* key) const {
        // A new storage knows nothing of what the running one holds in memory, so a value found
        // here was written to disk.
        platform::Storage later(m_dir);
        return later.open(std::string(TextManager::SETTINGS_NAME))->getInt(key);
    }

    // The settings object as the running storage holds it.
    std::shared_ptr<platform::KeyValueObject> Settings() {
        return m_storage->open(std::string(TextManager::SETTINGS_NAME));
    }

    void StoreBeforeStart(const platform::StorageValues& values) {
        auto settings = Settings();
        for (const auto& entry : values) {
            const std::string& key = entry.first;
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    // Each branch compiles only for its own type, hence if constexpr. Values of
                    // other types are passed over without a word.
                    if constexpr (std::is_same_v<T, std::int32_t>) {
                        settings->setInt(key, v);
                    } else if constexpr (std::is_same_v<T, std::string>) {
                        settings->setString(key, v);
                    }
                },
                entry.second);
        }
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(settings->flush());
    }

    std::filesystem::path m_dir;
    std::unique_ptr<platform::Storage> m_storage;
    std::unique_ptr<TextManager> m_manager;
};

TEST_F(TextManagerTest, AFirstRunIsInEnglishAndWritesTheSettings) {
    // Without a manager the language is NONE, which also shows that no earlier test left one
    // behind.
    EXPECT_EQ(TextManager::getCurrLanguage(), TextManager::NONE);
    Start();
    EXPECT_EQ(TextManager::getCurrLanguage(), TextManager::EN);
    EXPECT_EQ(TextManager::getText("yes"), "YES");
    EXPECT_EQ(StoredInt("visits"), 1);
    EXPECT_EQ(StoredInt("langSelected"), 1);
}

TEST_F(TextManagerTest, ALaterRunTakesTheStoredLanguage) {
    StoreBeforeStart({{"visits", std::int32_t{1}}, {"langSelected", std::int32_t{3}}});
    Start();
    EXPECT_EQ(TextManager::getCurrLanguage(), TextManager::RU);
    EXPECT_EQ(TextManager::getText("yes"), "ДА");
}

TEST_F(TextManagerTest, ABadStoredLanguageFallsBackToEnglishAndIsWrittenBack) {
    // In order: below the first id, past the last id of 8, negative, the right digit stored as a
    // string, and no language at all.
    const std::vector<platform::StorageValues> bad = {
        {{"visits", std::int32_t{1}}, {"langSelected", std::int32_t{0}}},
        {{"visits", std::int32_t{1}}, {"langSelected", std::int32_t{9}}},
        {{"visits", std::int32_t{1}}, {"langSelected", std::int32_t{-1}}},
        {{"visits", std::int32_t{1}}, {"langSelected", std::string("3")}},
        {{"visits", std::int32_t{1}}},
    };
    for (const auto& values : bad) {
        // The framework runs SetUp once per test, so the fixture is renewed by hand to give each
        // case an empty folder. The last one is removed by the usual TearDown.
        TearDown();
        SetUp();
        StoreBeforeStart(values);
        Start();
        EXPECT_EQ(TextManager::getCurrLanguage(), TextManager::EN);
        EXPECT_EQ(StoredInt("langSelected"), 1);
        // A later run does not count the visits up.
        EXPECT_EQ(StoredInt("visits"), 1);
    }
}

TEST_F(TextManagerTest, LookupsOfNoLanguageMissingKeysAndShortRows) {
    Start();
    EXPECT_EQ(TextManager::getText("missing"), "<no text>");
    // The row has an EN cell but none for RU, and a cell that is absent answers like a missing
    // key.
    EXPECT_EQ(TextManager::getText("short"), "SHORT");
    TextManager::_setLanguage(TextManager::RU);
    EXPECT_EQ(TextManager::getText("short"), "<no text>");
    TextManager::_setLanguage(TextManager::NONE);
    // Without a language the key itself is the answer, but only when the table knows it.
    EXPECT_EQ(TextManager::getText("yes"), "yes");
    EXPECT_EQ(TextManager::getText("missing"), "<no text>");
    // The push requests look texts up in a given language, whatever the current one.
    EXPECT_EQ(DataBase::getLocalizedText("yes", TextManager::UA), "ТАК");
}

TEST_F(TextManagerTest, ALanguageChangeRefreshesEveryLiveTextOnce) {
    Start();
    LocalizedText yes("yes");
    LocalizedText no("no");
    auto field = std::make_shared<platform::TextField>(200.0f, 40.0f);
    // Only this text gets a field, so the refresh is checked both with and without one.
    no.AttachField(field);
    EXPECT_EQ(yes.getText(), ""); // no text until a refresh

    TextManager::_setLanguage(TextManager::RU);
    EXPECT_EQ(yes.getText(), "ДА");
    EXPECT_EQ(no.getText(), "НЕТ");
    EXPECT_EQ(field->text(), "НЕТ");
    EXPECT_EQ(StoredInt("langSelected"), 3);

    // Nothing is pending afterwards: the frame's update and the same choice again refresh
    // nothing.
    yes.setText("marker");
    // The text set by hand is the probe: a refresh would replace it with the RU word.
    TextManager::update();
    TextManager::_setLanguage(TextManager::RU);
    EXPECT_EQ(yes.getText(), "marker");

    TextManager::_setLanguage(TextManager::UA);
    EXPECT_EQ(yes.getText(), "ТАК");
    EXPECT_EQ(field->text(), "НІ");
}

TEST_F(TextManagerTest, UpdateLanguageRefreshesBeforeReturningAndWritesTheSetting) {
    Start();
    LocalizedText yes("yes");
    TextManager::UpdateLanguage();
    EXPECT_EQ(yes.getText(), "YES");
    EXPECT_EQ(TextManager::getCurrLanguage(), TextManager::EN);

    LocalizedText later("no");
    EXPECT_EQ(later.getText(), ""); // made after the refresh
    // 7 is a valid id, DE, but the first refresh of the run has already happened. The setting is
    // not read again; the current id, 1, is written over it.
    Settings()->setInt("langSelected", 7);
    TextManager::UpdateLanguage();
    EXPECT_EQ(later.getText(), "NO");
    EXPECT_EQ(StoredInt("langSelected"), 1);
}

TEST_F(TextManagerTest, TheFirstRefreshOfARunReadsTheStoredLanguageAgain) {
    Start();
    LocalizedText yes("yes");
    // The same change as above, but made before the first UpdateLanguage, so this time it is
    // taken.
    Settings()->setInt("langSelected", TextManager::DE);
    TextManager::UpdateLanguage();
    EXPECT_EQ(TextManager::getCurrLanguage(), TextManager::DE);
    EXPECT_EQ(yes.getText(), "JA");
}

TEST_F(TextManagerTest, ChoosingTheCurrentLanguageWritesNothing) {
    Start();
    LocalizedText yes("yes");
    // Changed behind the manager's back: a write would put the current id back.
    Settings()->setInt("langSelected", 5);
    TextManager::_setLanguage(TextManager::EN);
    // The 5 still standing shows that nothing was written, and the empty text below that nothing
    // was refreshed.
    EXPECT_EQ(Settings()->getInt("langSelected"), 5);
    EXPECT_EQ(yes.getText(), "");
}

TEST_F(TextManagerTest, ADestroyedTextLeavesTheRegistry) {
    Start();
    LocalizedText kept("yes");
    {
        // The constructor registers the text and the end of the scope takes it out, without a call
        // to Destroy.
        LocalizedText gone("no");
        EXPECT_EQ(TextManager::RegisteredCount(), 2u);
    }
    EXPECT_EQ(TextManager::RegisteredCount(), 1u);

    // Registered twice: each Destroy takes one entry, freeing the holder takes the rest.
    {
        auto twice = std::make_unique<LocalizedText>("no");
        TextManager::add(twice.get());
        EXPECT_EQ(TextManager::RegisteredCount(), 3u);
        twice->Destroy();
        EXPECT_EQ(TextManager::RegisteredCount(), 2u);
        TextManager::_setLanguage(TextManager::RU);
        EXPECT_EQ(twice->getText(), "НЕТ"); // still registered once
        twice.reset();
        EXPECT_EQ(TextManager::RegisteredCount(), 1u);
    }
    kept.Destroy();
    kept.Destroy(); // not registered: nothing happens
    EXPECT_EQ(TextManager::RegisteredCount(), 0u);
    TextManager::_setLanguage(TextManager::UA);
    // The word is left from the change to RU, when the text was still registered; a refresh would
    // have made it the UA one.
    EXPECT_EQ(kept.getText(), "ДА"); // no longer refreshed
}

TEST_F(TextManagerTest, AFreedFieldIsSkipped) {
    Start();
    LocalizedText yes("yes");
    auto field = std::make_shared<platform::TextField>(200.0f, 40.0f);
    yes.AttachField(field);
    // The test lets go of its field before the refresh. The text's own string has to change all
    // the same.
    field.reset();
    TextManager::_setLanguage(TextManager::RU);
    EXPECT_EQ(yes.getText(), "ДА");
}

} // namespace
