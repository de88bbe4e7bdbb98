/*
 * Asks whether the player wants present reminders and acts on the answer. The constructor hides
 * the scores screen and lays out the panel, with the countdown and question above two labelled
 * buttons; Destroy shows the scores screen again whichever button was pressed. Texts made by
 * AddLiveText are each paired with a LocalizedText kept in m_texts, which has to be released
 * before the base class closes the screen.
 */
#include "gui/PresentNotificationGUI.h"

#include "Scaffold_Mobile.h"
#include "TextLocalized/TextManager.h"
#include "gameplay/Game.h"
#include "gui/Events/PresentEvent.h"
#include "gui/PresentGUI.h"
#include "gui/ScoresGUI.h"

#include <tuple>

namespace {

constexpr float BUTTON_GAP = 40;
/// The panel's tint, as the sign-in prompts have it, so that white texts read on it.
constexpr std::uint32_t PANEL_TINT = 0x333399;
/// Heights in the panel, from its top: the countdown, the question, the buttons.
constexpr float COUNTDOWN_TOP = 15;
constexpr float COUNTDOWN_HEIGHT = 40;
constexpr float QUESTION_TOP = 60;
constexpr float QUESTION_HEIGHT = 90;
constexpr float BUTTONS_TOP = 160;
constexpr float ANSWER_HEIGHT = 36;

ScoresGUI* OpenScores() {
    Game* game = Game::Self();
    return game != nullptr ? game->GetScoresGUI() : nullptr;
}

} // namespace

PresentNotificationGUI::PresentNotificationGUI() {
    if (Game* game = Game::Self()) {
        // Recorded on opening, not on an answer, so the question counts as shown whichever button
        // is pressed.
        game->PresentNotificationShown();
    }
    if (ScoresGUI* scores = OpenScores()) {
        scores->Hide();
    }
    platform::Container& screen = GetContainer();
    screen.setY(-static_cast<float>(Scaffold_Mobile::GetYOffset()));
    const auto stageWidth = static_cast<float>(Scaffold_Mobile::GetStageWidth());
    const auto stageHeight = static_cast<float>(Scaffold_Mobile::GetStageHeight());
    AddVeil(stageWidth, stageHeight);

    m_bg = MakePicture("loginBg0000");
    m_bg->setAlpha(BG_ALPHA);
    m_bg->setColor(PANEL_TINT);
    m_bg->setTouchable(false);
    const float left = stageWidth / 2 - m_bg->width() / 2;
    const float top = stageHeight / 2 - m_bg->height() / 2;
    m_bg->setPosition(left, top);
    screen.addChild(m_bg);

    m_countdown = MakeText("present_in", 30, m_bg->width() - 40, COUNTDOWN_HEIGHT, true);
    m_countdown->setHAlign(platform::HAlign::Center);
    m_countdown->setVAlign(platform::VAlign::Center);
    // Replaces the text that MakeText looked up by key. It is written once, and this class does
    // not refresh it while the question is open.
    m_countdown->setText(PresentEvent::GetPresentInString());
    m_countdown->setPosition(left + 20, top + COUNTDOWN_TOP);
    screen.addChild(m_countdown);
    m_question = AddLiveText("present_notification", 40, m_bg->width() - 40, QUESTION_HEIGHT);
    m_question->setMultiline(true);
    m_question->setWordWrap(true);
    m_question->setPosition(left + 20, top + QUESTION_TOP);

    m_remindB = MakeButton("reminder.yes", "b_remind0000", true, [this] { OnRemind(); });
    m_doNotRemindB = MakeButton("reminder.no", "b_do_not_remind0000", false, [this] { Die(); });
    m_remindB->setScaleWhenDown(0.9f);
    const float buttonsTop = top + BUTTONS_TOP;
    for (const auto& [button, key, right] :
         {std::tuple{m_remindB, "yes", false}, std::tuple{m_doNotRemindB, "no", true}}) {
        // Scaled before the position is worked out, because width() and height() below must be the
        // sizes on screen.
        button->setScale(0.5f);
        // The buttons stand 20 either side of the stage's middle. On a stage 960 wide, buttons 100
        // wide start at 360 and 500.
        const float x = right ? stageWidth / 2 + BUTTON_GAP / 2
                              : stageWidth / 2 - BUTTON_GAP / 2 - button->width();
        button->setPosition(x, buttonsTop);
        screen.addChild(button);
        const platform::TextFieldPtr answer =
            AddLiveText(key, 30, button->width() + BUTTON_GAP, ANSWER_HEIGHT);
        // The answer is 40 wider than its button and starts 20 to its left, so it is centred below
        // it. The two answers meet at the stage's middle without overlapping.
        answer->setPosition(x - BUTTON_GAP / 2, buttonsTop + button->height());
    }
    TextManager::UpdateLanguage();
}

// The field goes to the display tree and to the caller, while m_texts owns the LocalizedText bound
// to it. The caller still has to set the position.
platform::TextFieldPtr PresentNotificationGUI::AddLiveText(const char* key, int size, float width,
                                                           float height) {
    platform::TextFieldPtr text = MakeText(key, size, width, height, false);
    text->setHAlign(platform::HAlign::Center);
    text->setVAlign(platform::VAlign::Center);
    auto live = std::make_unique<LocalizedText>(key);
    live->AttachField(text);
    m_texts.push_back(std::move(live));
    GetContainer().addChild(text);
    return text;
}

void PresentNotificationGUI::OnRemind() {
    PresentGUI::addPresentNotification();
    if (Game* game = Game::Self()) {
        // Set before the save, so that the save includes it. From then on PresentGUI::OnPlay
        // schedules a reminder after each opened present without asking again.
        game->SetShowAllPresentNotifications(true);
        game->SaveGame(false);
    }
    Die();
}

void PresentNotificationGUI::Destroy() {
    // Releases the language bindings first, while the fields they are attached to still exist.
    m_texts.clear();
    if (ScoresGUI* scores = OpenScores()) {
        scores->Show();
    }
    PromptGUI::Destroy();
}
