#pragma once

#include "TextLocalized/LocalizedText.h"
#include "gui/PromptGUI.h"

#include <memory>
#include <vector>

/// The question whether to remind the player of presents: the countdown to the next one, the
/// question and two buttons. Remind schedules the reminder, turns the reminder setting on and
/// saves; do not remind just closes. The scores screen stays hidden while it is open.
class PresentNotificationGUI : public PromptGUI {
public:
    /// Marks the question as shown, hides the scores screen and builds the question.
    PresentNotificationGUI();
    /// Shows the scores screen again.
    void Destroy() override;

    const platform::ButtonPtr& GetRemindB() const { return m_remindB; }
    const platform::ButtonPtr& GetDoNotRemindB() const { return m_doNotRemindB; }
    const platform::TextFieldPtr& GetCountdown() const { return m_countdown; }
    const platform::TextFieldPtr& GetQuestion() const { return m_question; }

private:
    /// A text of `key` that follows the language.
    platform::TextFieldPtr AddLiveText(const char* key, int size, float width, float height);
    void OnRemind();

    platform::ImagePtr m_bg;
    platform::TextFieldPtr m_countdown;
    platform::TextFieldPtr m_question;
    platform::ButtonPtr m_remindB;
    platform::ButtonPtr m_doNotRemindB;
    std::vector<std::unique_ptr<LocalizedText>> m_texts;
};
