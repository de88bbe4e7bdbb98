#pragma once

#include "gui/SettingsGUIButton.h"
#include "gui/VeiledMenuGUI.h"

#include "platform/display/Button.h"

#include <array>

/// The settings screen, opened from the scores screen, which it hides together with the
/// in-round HUD while it is open: tiles that switch sound and present reminders (each change
/// written to the local save at once, without an upload), tiles that open the language and
/// credits screens, the games-service sign-in or sign-out button, and back. It keeps no state
/// of its own: the switches and the sign-in are read from their owners whenever it is built.
class SettingsGUI : public VeiledMenuGUI {
public:
    /// The distance between tiles, and of the sign-in button from the stage's bottom.
    static constexpr float GAP = 20;
    /// The least room between the reminders tile and the sign-in button below it.
    static constexpr float CLEARANCE = 10;

    SettingsGUI();
    /// Each tile's caption takes its live text's current text.
    void Update(double dt) override;
    /// Shows the scores screen and the HUD again, then takes the tiles and buttons away.
    void Destroy() override;

    void Hide();
    void Show();

    const SettingsGUIButtonPtr& GetSoundTile() const { return m_sound; }
    const SettingsGUIButtonPtr& GetRemindersTile() const { return m_reminders; }
    const SettingsGUIButtonPtr& GetLanguageTile() const { return m_language; }
    const SettingsGUIButtonPtr& GetCreditsTile() const { return m_credits; }
    const platform::ButtonPtr& GetSignInB() const { return m_signInB; }

private:
    void PlaceTiles();
    void ShowSoundState();
    void ShowRemindersState();
    void ShowSignInState();
    void OnSound();
    void OnReminders();
    void OnSignIn();
    void OnLanguage();
    void OnCredits();

    SettingsGUIButtonPtr m_sound;
    SettingsGUIButtonPtr m_reminders;
    SettingsGUIButtonPtr m_language;
    SettingsGUIButtonPtr m_credits;
    platform::ButtonPtr m_signInB;
};
