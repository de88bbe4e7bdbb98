// The language and credits screens inside the whole application: the languages offered and
// their places, what a choice stores and refreshes, the round it starts, the live texts the
// screens leave behind, and the credits text.

#include "SettingsAppField.h"

#include "TextLocalized/LocalizedText.h"
#include "TextLocalized/TextManager.h"
#include "gui/CreditsGUI.h"
#include "gui/IngameGUI.h"
#include "gui/LanguageGUI.h"
#include "gui/SelectCharacterGUI.h"

#include "platform/storage/KeyValueObject.h"

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reaches the language screen as a player does, through its tile on the settings screen, and reads
// the chosen language from storage itself, so a choice that changed only the running program would
// be noticed.
class LanguageGUITest : public SettingsAppField {
protected:
    LanguageGUI& OpenLanguages(SettingsGUI& settings) {
        TapOn(*settings.GetLanguageTile()->GetButton());
        // Looked up by its menu id after the tap; the cast gives null when no screen is open under
        // that id or it is of another class.
        auto* screen = dynamic_cast<LanguageGUI*>(Game::Self()->GetMenu(Game::MENU_LANGUAGES));
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // An empty optional never equals a language id, so a choice that was not stored fails the
    // comparison instead of passing as some default.
    std::optional<std::int32_t> StoredLanguage() {
        return m_storage->open(std::string(TextManager::SETTINGS_NAME))
            ->getInt(std::string(TextManager::LANGUAGE_KEY));
    }
};

TEST_F(LanguageGUITest, OnlyEnglishRussianAndUkrainianAppearInTheirPlaces) {
    SettingsGUI& settings = OpenSettings();
    LanguageGUI& screen = OpenLanguages(settings);
    EXPECT_FALSE(settings.GetContainer().visible()) << "the settings screen hides";
    // Ids start at 1 and include NUM_LANGUAGES. Each has a button, also those not offered, which
    // are merely hidden.
    for (int id = 1; id <= TextManager::NUM_LANGUAGES; ++id) {
        EXPECT_EQ(screen.GetLanguageB(id)->visible(), LanguageGUI::IsOffered(id)) << id;
    }
    const platform::Rect en = screen.GetLanguageB(TextManager::EN)->bounds(nullptr);
    const platform::Rect ru = screen.GetLanguageB(TextManager::RU)->bounds(nullptr);
    const platform::Rect ua = screen.GetLanguageB(TextManager::UA)->bounds(nullptr);
    // Two columns of four places, 20 apart, centred on the stage; Russian in the second place
    // of the left column, Ukrainian in the first of the right.
    EXPECT_FLOAT_EQ(en.x + (2 * en.w + 20) / 2, 480);
    // Four places and the three gaps between them make 4h + 60, and the block is centred by that
    // full height, whether or not every place is filled. With h = 60 it is 300 tall and English
    // starts at y = 120.
    EXPECT_FLOAT_EQ(en.y + (4 * en.h + 60) / 2, 270);
    EXPECT_FLOAT_EQ(ru.x, en.x);
    EXPECT_FLOAT_EQ(ru.y, en.bottom() + 20);
    EXPECT_FLOAT_EQ(ua.x, en.right() + 20);
    EXPECT_FLOAT_EQ(ua.y, en.y);
    EXPECT_EQ(screen.GetLanguageB(TextManager::EN)->label().text(), "ENGLISH");
    EXPECT_EQ(screen.GetLanguageB(TextManager::RU)->label().text(), "РУССКИЙ");
    EXPECT_EQ(screen.GetLanguageB(TextManager::UA)->label().text(), "УКРАЇНСЬКА");

    TapOn(*screen.GetBackB());
    EXPECT_EQ(Game::Self()->GetMenu(Game::MENU_LANGUAGES), nullptr);
    EXPECT_TRUE(settings.GetContainer().visible()) << "back returns to the settings screen";
}

TEST_F(LanguageGUITest, RussianIsStoredRefreshesTextsAndNamesClosesEveryScreenAndStartsARound) {
    SettingsGUI& settings = OpenSettings();
    Game& game = *Game::Self();
    // Kept for the comparison after the choice and never followed: the HUD it points to is
    // replaced when the new round starts.
    const IngameGUI* oldHud = game.GetIngameGUI();
    {
        // Stands for any text on a screen that stays alive during the choice. The block ends its
        // life before the restart further down.
        const LocalizedText sound("mute");
        TextManager::UpdateLanguage();
        // The English texts are asserted first, so the Russian ones after the tap are known to
        // come from the choice.
        ASSERT_EQ(sound.getText(), "SOUND");
        ASSERT_EQ(SelectCharacterGUI::GetCharName(1), "DUDE");
        LanguageGUI& screen = OpenLanguages(settings);

        // One tap does it all: it sets and stores the language, refreshes the live texts and
        // names, closes the settings and language screens and starts a local round.
        TapOn(*screen.GetLanguageB(TextManager::RU));
        EXPECT_EQ(TextManager::getCurrLanguage(), TextManager::RU);
        EXPECT_EQ(StoredLanguage(), TextManager::RU);
        EXPECT_EQ(sound.getText(), "ЗВУК") << "every live text follows at once";
        EXPECT_EQ(SelectCharacterGUI::GetCharName(1), "ЧУВАК");
    }
    EXPECT_EQ(game.GetMenuIds(), (std::vector<int>{Game::MENU_INGAME}));
    EXPECT_NE(game.GetIngameGUI(), oldHud) << "a new round's HUD";
    EXPECT_FALSE(game.GetInEndGame());
    EXPECT_EQ(game.GetPlayMode(), Game::LOCAL_PLAY);
    EXPECT_TRUE(game.GetIngameGUI()->IsVisible());

    // The choice survives a restart.
    Restart();
    // Only static calls follow the restart; `game` and `settings` were taken before it and are not
    // used again.
    EXPECT_EQ(TextManager::getCurrLanguage(), TextManager::RU);
    EXPECT_EQ(SelectCharacterGUI::GetCharName(1), "ЧУВАК");
}

TEST_F(LanguageGUITest, TheCurrentLanguageStoresNothingYetTheRoundStarts) {
    SettingsGUI& settings = OpenSettings();
    Game& game = *Game::Self();
    LanguageGUI& screen = OpenLanguages(settings);
    // Nothing may write the settings object: its file, once gone, stays gone.
    const auto file = m_folder / "data" / (std::string(TextManager::SETTINGS_NAME) + ".json");
    // Asserted before the removal: with a wrong path, the check that the file stays away would
    // pass without testing anything.
    ASSERT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);

    // English is already the current language, so the tap changes nothing to store, yet it closes
    // the screens and starts the round just as a real change does.
    TapOn(*screen.GetLanguageB(TextManager::EN));
    EXPECT_EQ(TextManager::getCurrLanguage(), TextManager::EN);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(game.GetMenuIds(), (std::vector<int>{Game::MENU_INGAME}));
    EXPECT_FALSE(game.GetInEndGame());
}

TEST_F(LanguageGUITest, OpeningAndClosingTheScreensLeavesNoLiveTextBehind) {
    EndRound();
    // The baseline is taken once the round has ended, so texts already registered by then are
    // counted in it and only those of the screens opened below can raise the number.
    const std::size_t registered = TextManager::RegisteredCount();
    for (int i = 0; i < 5; ++i) {
        SettingsGUI& settings = OpenSettings();
        LanguageGUI& screen = OpenLanguages(settings);
        // Shows that the open screens do register texts; without it the equality at the end of the
        // pass could hold for screens that never registered one.
        EXPECT_GT(TextManager::RegisteredCount(), registered);
        // Back closes the language screen, so `screen` is not used after this. The settings screen
        // was only hidden, and its reference stays good until its own Back below.
        TapOn(*screen.GetBackB());
        TapOn(*settings.GetCreditsTile()->GetButton());
        auto* credits = dynamic_cast<CreditsGUI*>(Game::Self()->GetMenu(Game::MENU_CREDITS));
        ASSERT_NE(credits, nullptr);
        TapOn(*credits->GetBackB());
        TapOn(*settings.GetBackB());
        EXPECT_EQ(TextManager::RegisteredCount(), registered) << "round " << i;
    }
    // A choice that closes every screen at once leaves none either.
    SettingsGUI& settings = OpenSettings();
    TapOn(*OpenLanguages(settings).GetLanguageB(TextManager::UA));
    // One frame passes before the texts are counted, so that the closed screens are gone.
    m_host->Frame();
    EXPECT_EQ(TextManager::getCurrLanguage(), TextManager::UA);
    // At most, not equal: the baseline was taken after a round's end, while a new round is running
    // now, and that may hold fewer live texts.
    EXPECT_LE(TextManager::RegisteredCount(), registered);
}

TEST_F(LanguageGUITest, CreditsShowElevenFixedLinesThatFitTheirBox) {
    SettingsGUI& settings = OpenSettings();
    TapOn(*settings.GetCreditsTile()->GetButton());
    auto* credits = dynamic_cast<CreditsGUI*>(Game::Self()->GetMenu(Game::MENU_CREDITS));
    ASSERT_NE(credits, nullptr);
    EXPECT_FALSE(settings.GetContainer().visible());
    // A copy, not a reference: it is compared again after the language change, when a reference
    // would only compare the text with itself.
    const std::string shown = credits->GetText()->text();
    std::vector<std::string> lines;
    std::istringstream in(shown);
    // Splits at line breaks. getline adds no entry for a break at the very end, so the count is
    // that of the lines shown.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 11u) << shown;
    EXPECT_EQ(lines[0], "FLETCHWYN by BRINDLECREST");
    // The separating lines hold a single space and are not empty.
    EXPECT_EQ(lines[1], " ");
    EXPECT_EQ(lines[9], " ");
    EXPECT_NE(lines[10].find('@'), std::string::npos);
    EXPECT_LE(credits->GetText()->textHeight(), CreditsGUI::TEXT_HEIGHT) << "nothing cut off";
    const platform::Rect box = credits->GetText()->bounds(nullptr);
    EXPECT_FLOAT_EQ(box.x + box.w / 2, 480);

    // The same text in every language.
    TextManager::_setLanguage(TextManager::UA);
    EXPECT_EQ(credits->GetText()->text(), shown);
    TapOn(*credits->GetBackB());
    EXPECT_TRUE(settings.GetContainer().visible());
}

} // namespace
