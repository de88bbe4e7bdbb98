#include "gui/SettingsGUI.h"

#include "Scaffold_Mobile.h"
#include "TextLocalized/TextManager.h"
#include "gameplay/Game.h"
#include "gui/IngameGUI.h"
#include "gui/ScoresGUI.h"
#include "gui/ScreenParts.h"
#include "sounds/SoundManager.h"

#include <algorithm>

namespace {

constexpr const char* SOUND_ON = "b_settingsMenu_sound_on0000";
constexpr const char* SOUND_OFF = "b_settingsMenu_sound_off0000";
constexpr const char* REMINDERS_ON = "b_settingsNotifications_on0000";
constexpr const char* REMINDERS_OFF = "b_settingsNotifications_off0000";
constexpr const char* SIGN_IN = "b_login0000";
constexpr const char* SIGN_OUT = "b_logout0000";
// The sign-out pill's red, darkened.
constexpr std::uint32_t SIGN_OUT_WORD_SHADOW = 0x7A1E22;

// Wires a tile's button: the press sound when a touch begins, `action` when it ends.
void WireTile(const SettingsGUIButtonPtr& tile, std::function<void()> action) {
    ScreenParts::Wire(tile->GetButton(), std::move(action));
}

} // namespace

SettingsGUI::SettingsGUI() {
    m_sound =
        std::make_shared<SettingsGUIButton>("mute", SOUND_ON, "b_settingsMenu_sound_down0000");
    m_reminders = std::make_shared<SettingsGUIButton>("reminders", REMINDERS_ON,
                                                      "b_settingsNotifications_down0000");
    m_language = std::make_shared<SettingsGUIButton>("language", "b_settingsMenu_world0000",
                                                     "b_settingsMenu_world_down0000");
    m_credits = std::make_shared<SettingsGUIButton>("credits", "b_settingsMenu_credits0000",
                                                    "b_settingsMenu_credits0000");
    m_signInB = ScreenParts::MakeButton(SIGN_IN, SIGN_IN, 1);
    PlaceTiles();
    WireTile(m_sound, [this] { OnSound(); });
    WireTile(m_reminders, [this] { OnReminders(); });
    WireTile(m_language, [this] { OnLanguage(); });
    WireTile(m_credits, [this] { OnCredits(); });
    NameButton("settings.sound", m_sound->GetButton());
    NameButton("settings.reminders", m_reminders->GetButton());
    NameButton("settings.language", m_language->GetButton());
    NameButton("settings.credits", m_credits->GetButton());

    AddBackButton("settings.back");
    ScreenParts::Wire(m_signInB, [this] { OnSignIn(); });
    GetContainer().addChild(m_signInB);
    NameButton("settings.signIn", m_signInB);

    ShowSoundState();
    ShowRemindersState();
    // The tiles' live texts take their texts now; the captions show them at the first update.
    TextManager::UpdateLanguage();
    ShowSignInState();
}

void SettingsGUI::PlaceTiles() {
    const auto width = static_cast<float>(Scaffold_Mobile::GetStageWidth());
    const auto height = static_cast<float>(Scaffold_Mobile::GetStageHeight());
    const float tileW = SettingsGUIButton::CAPTION_WIDTH;
    // The sound tile stands in the middle with its top at a quarter of the stage; language
    // to its left, credits to its right, reminders under it. On a stage too short for that
    // (wider than 16:9) both rows rise just enough to stay clear of the sign-in button.
    const float x = (width - tileW) / 2;
    const float rows = 2 * m_sound->height() + GAP;
    const float lowest = height - GAP - m_signInB->height() - CLEARANCE - rows;
    const float y = std::max(0.0f, std::min(height / 4, lowest));
    m_sound->setPosition(x, y);
    m_language->setPosition(x - GAP - tileW, y);
    m_credits->setPosition(x + tileW + GAP, y);
    m_reminders->setPosition(x, y + m_sound->height() + GAP);
    for (const auto& tile : {m_sound, m_reminders, m_language, m_credits}) {
        GetContainer().addChild(tile);
    }
}

void SettingsGUI::Update(double dt) {
    for (const auto& tile : {m_sound, m_reminders, m_language, m_credits}) {
        tile->Update();
    }
    VeiledMenuGUI::Update(dt);
}

void SettingsGUI::ShowSoundState() {
    m_sound->GetButton()->setUpPicture(
        ScreenParts::Picture(SoundManager::GetMutedSFX() ? SOUND_OFF : SOUND_ON));
}

void SettingsGUI::ShowRemindersState() {
    const Game* game = Game::Self();
    const bool on = game == nullptr || game->GetShowAllPresentNotifications();
    m_reminders->GetButton()->setUpPicture(ScreenParts::Picture(on ? REMINDERS_ON : REMINDERS_OFF));
}

void SettingsGUI::ShowSignInState() {
    // With an unusable games service the button keeps its sign-in picture.
    const bool signOut = !Scaffold_Mobile::IGNORE_GOOGLE_PLAY_API && Scaffold_Mobile::Logined();
    if (!Scaffold_Mobile::IGNORE_GOOGLE_PLAY_API) {
        const platform::PicturePtr picture = ScreenParts::Picture(signOut ? SIGN_OUT : SIGN_IN);
        m_signInB->setUpPicture(picture);
        m_signInB->setDownPicture(picture);
    }
    ScreenParts::SetButtonWord(*m_signInB, TextManager::getText(signOut ? "sign_out" : "sign_in"),
                               ScreenParts::SIGN_IN_WORD_BOX, ScreenParts::SIGN_IN_WORD_SIZE,
                               signOut ? SIGN_OUT_WORD_SHADOW : ScreenParts::SIGN_IN_WORD_SHADOW);
    const auto width = static_cast<float>(Scaffold_Mobile::GetStageWidth());
    const auto height = static_cast<float>(Scaffold_Mobile::GetStageHeight());
    m_signInB->setPosition((width - m_signInB->width()) / 2, height - GAP - m_signInB->height());
}

void SettingsGUI::OnSound() {
    // The release sound comes first, so muting still sounds and unmuting is silent.
    SoundManager::PlayButtonUp();
    SoundManager::SetMutedSFX(!SoundManager::GetMutedSFX());
    ShowSoundState();
    if (Game* game = Game::Self()) {
        game->SaveGame(false);
    }
}

void SettingsGUI::OnReminders() {
    SoundManager::PlayButtonUp();
    if (Game* game = Game::Self()) {
        game->InverseShowAllPresentNotifications();
        ShowRemindersState();
        game->SaveGame(false);
    }
}

void SettingsGUI::OnSignIn() {
    SoundManager::PlayButtonUp();
    if (!Scaffold_Mobile::IGNORE_GOOGLE_PLAY_API) {
        if (Scaffold_Mobile::Logined()) {
            Scaffold_Mobile::SignOut();
        } else {
            Scaffold_Mobile::SignIn();
        }
    }
    // The service reports the outcome later; the picture shows the state at this moment.
    ShowSignInState();
}

void SettingsGUI::OnLanguage() {
    SoundManager::PlayButtonUp();
    Hide();
    if (Game* game = Game::Self()) {
        game->CreateMenu(Game::MENU_LANGUAGES);
    }
}

void SettingsGUI::OnCredits() {
    SoundManager::PlayButtonUp();
    Hide();
    if (Game* game = Game::Self()) {
        game->CreateMenu(Game::MENU_CREDITS);
    }
}

void SettingsGUI::Hide() {
    GetContainer().setVisible(false);
}

void SettingsGUI::Show() {
    GetContainer().setVisible(true);
}

void SettingsGUI::Destroy() {
    if (Game* game = Game::Self()) {
        // Either may already be gone when every screen closes at once.
        if (ScoresGUI* scores = game->GetScoresGUI()) {
            scores->Show();
        }
        if (IngameGUI* hud = game->GetIngameGUI()) {
            hud->SetVisible(true);
        }
    }
    for (const auto& tile : {m_sound, m_reminders, m_language, m_credits}) {
        tile->Destroy();
    }
    m_signInB->setOnBegan({});
    m_signInB->setOnEnded({});
    m_signInB->removeFromParent(true);
    VeiledMenuGUI::Destroy();
}
