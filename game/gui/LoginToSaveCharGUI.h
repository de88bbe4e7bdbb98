#pragma once

#include "gui/PromptGUI.h"

/// The keep-your-characters prompt, opened once per install after a lottery character draw:
/// sign in so as not to lose the characters, or not now. Either answer closes it and plays a
/// round with the drawn character.
class LoginToSaveCharGUI : public PromptGUI {
public:
    LoginToSaveCharGUI();
    void Update(double dt) override;

    const platform::TextFieldPtr& GetMessage() const { return m_message; }
    const platform::ButtonPtr& GetSignInB() const { return m_signInB; }

private:
    /// The round after either answer: the lottery screen's, or a local round with the current
    /// choice when no lottery screen is open.
    static void StartRound();

    platform::TextFieldPtr m_message;
    platform::ButtonPtr m_signInB;
};
