#include "gui/LanguageGUI.h"

#include "Scaffold_Mobile.h"
#include "TextLocalized/TextManager.h"
#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gui/ScoresGUI.h"
#include "gui/ScreenParts.h"
#include "gui/SelectCharacterGUI.h"
#include "gui/SettingsGUI.h"
#include "sounds/SoundManager.h"

#include <string>

namespace {

// The text keys of the languages' names, by id 1 to 8.
constexpr std::array<const char*, 8> kLanguageKeys = {"en", "es", "ru", "ar",
                                                      "pt", "fr", "de", "ua"};

} // namespace

LanguageGUI::LanguageGUI() {
    AddBackButton("language.back");
    for (std::size_t i = 0; i < m_texts.size(); ++i) {
        m_texts[i] = std::make_unique<LocalizedText>(kLanguageKeys[i]);
    }
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        platform::ButtonPtr button = ScreenParts::MakeButton("b_language0000", "", 0.5f);
        platform::TextField& label = button->label();
        label.setFormat(Consts::FONT_NAME, LABEL_SIZE, 0xFFFFFF, true);
        label.setHAlign(platform::HAlign::Center);
        label.setVAlign(platform::VAlign::Center);
        label.setMultiline(false);
        label.setAutoScale(true);
        button->setVisible(false);
        ScreenParts::Wire(button, [this, id] { OnLanguage(id); });
        GetContainer().addChild(button);
        NameButton(std::string("language.") + kLanguageKeys[i], button);
        m_buttons[i] = std::move(button);
    }
    PlaceButtons();
    // The labels are read once, in the language current now.
    TextManager::UpdateLanguage();
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->label().setText(m_texts[i]->getText());
    }
}

bool LanguageGUI::IsOffered(int id) {
    return id == TextManager::EN || id == TextManager::RU || id == TextManager::UA;
}

platform::ButtonPtr LanguageGUI::GetLanguageB(int id) const {
    if (id < 1 || id > static_cast<int>(m_buttons.size())) {
        return nullptr;
    }
    return m_buttons[static_cast<std::size_t>(id - 1)];
}

void LanguageGUI::PlaceButtons() {
    const float w = m_buttons[0]->width();
    const float h = m_buttons[0]->height();
    // Eight places in two columns of four, the grid centred on the stage.
    const float left = (static_cast<float>(Scaffold_Mobile::GetStageWidth()) - (2 * w + GAP)) / 2;
    const float top =
        (static_cast<float>(Scaffold_Mobile::GetStageHeight()) - (4 * h + 3 * GAP)) / 2;
    const auto place = [&](int id, int column, int row) {
        const platform::ButtonPtr& button = m_buttons[static_cast<std::size_t>(id - 1)];
        button->setPosition(left + static_cast<float>(column) * (w + GAP),
                            top + static_cast<float>(row) * (h + GAP));
    };
    for (int id = 1; id <= static_cast<int>(m_buttons.size()); ++id) {
        place(id, (id - 1) / 4, (id - 1) % 4);
    }
    // The offered ones close up: English first, Russian under it, Ukrainian at the top of
    // the right column.
    place(TextManager::RU, 0, 1);
    place(TextManager::UA, 1, 0);
    for (int id = 1; id <= static_cast<int>(m_buttons.size()); ++id) {
        m_buttons[static_cast<std::size_t>(id - 1)]->setVisible(IsOffered(id));
    }
}

void LanguageGUI::OnLanguage(int id) {
    SoundManager::PlayButtonUp();
    // Nothing changes, and nothing is stored, when the language is already the current one.
    TextManager::_setLanguage(id);
    Die();
    SelectCharacterGUI::UpdateNames();
    Game* game = Game::Self();
    if (game == nullptr) {
        return;
    }
    // The round starts as the scores screen's play would, but with the online state left as
    // it is; the new round closes every screen, this one included.
    if (ScoresGUI* scores = game->GetScoresGUI()) {
        scores->StartPlay();
    } else {
        game->GameMode_(Game::LOCAL_PLAY);
    }
}

void LanguageGUI::Destroy() {
    if (Game* game = Game::Self()) {
        if (SettingsGUI* settings = game->GetSettingsGUI()) {
            settings->Show();
        }
    }
    for (const platform::ButtonPtr& button : m_buttons) {
        button->setOnBegan({});
        button->setOnEnded({});
        button->removeFromParent(true);
    }
    for (auto& text : m_texts) {
        text.reset();
    }
    VeiledMenuGUI::Destroy();
}
