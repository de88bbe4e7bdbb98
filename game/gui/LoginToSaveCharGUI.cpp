/*
 * Builds a veiled card with a message and two captioned buttons, then hands over to a round
 * whichever button is pressed. The constructor places the buttons first, because the message box
 * is sized from the room left above them. Both handlers close the prompt before StartRound, which
 * is static and so needs nothing from the closed screen.
 */
#include "gui/LoginToSaveCharGUI.h"

#include "Scaffold_Mobile.h"
#include "TextLocalized/TextManager.h"
#include "gameplay/Game.h"
#include "gui/LotteryGUI.h"

#include <algorithm>
#include <utility>

LoginToSaveCharGUI::LoginToSaveCharGUI() {
    constexpr std::uint32_t TINT = 0x93C6FF;
    const auto width = static_cast<float>(Scaffold_Mobile::GetStageWidth());
    const auto height = static_cast<float>(Scaffold_Mobile::GetStageHeight());
    platform::Container& screen = GetContainer();
    screen.setY(-static_cast<float>(Scaffold_Mobile::GetYOffset()));
    AddVeil(width, height);

    const platform::ImagePtr bg = MakePicture("loginBg0000");
    bg->setAlpha(BG_ALPHA);
    bg->setColor(TINT);
    bg->setPosition((width - bg->width()) / 2, (height - bg->height()) / 2);
    screen.addChild(bg);
    // Neither answer plays the release sound; both close the prompt and play a round.
    platform::ButtonPtr notNow =
        MakeButton("loginToSave.notNow", "b_do_not_remind0000", false, [this] {
            Die();
            StartRound();
        });
    platform::ButtonPtr signIn = MakeButton("loginToSave.signIn", "b_remind0000", false, [this] {
        Scaffold_Mobile::SignIn();
        Die();
        StartRound();
    });
    // Scaled before being placed, since the positions below are worked out from the buttons'
    // widths and heights.
    notNow->setScale(0.5f);
    signIn->setScale(0.5f);
    signIn->setScaleWhenDown(0.9f);
    const float buttonBottom = bg->y() + bg->height() - 50;
    notNow->setPosition(width / 2 + 30, buttonBottom - notNow->height());
    signIn->setPosition(width / 2 - 30 - signIn->width(), buttonBottom - signIn->height());

    // The message box is 170 high, but never reaches down into the buttons on a card too short
    // for both: the text scales down to fit the room above them.
    constexpr float MESSAGE_TOP = 20;
    constexpr float MESSAGE_HEIGHT = 170;
    constexpr float MESSAGE_GAP = 10;
    // With the card at y 100 and the sign-in button at y 230, the room is 230 - 10 - 120 = 100, so
    // the box is 100 high instead of 170.
    const float room = signIn->y() - MESSAGE_GAP - (bg->y() + MESSAGE_TOP);
    m_message = MakeText("save_char_msg", 28, bg->width(), std::min(MESSAGE_HEIGHT, room), true);
    m_message->setPosition(bg->x(), bg->y() + MESSAGE_TOP);
    screen.addChild(m_message);

    for (const auto& [key, button] : {std::pair{"sign_in", signIn}, std::pair{"not_now", notNow}}) {
        const platform::TextFieldPtr label = MakeText(key, 25, 150, 35, false);
        // Half of the 150-wide box is taken off the button's middle, which centres the caption
        // under it.
        label->setPosition(button->x() + button->width() / 2 - 75, buttonBottom);
        screen.addChild(label);
    }
    screen.addChild(notNow);
    screen.addChild(signIn);
    m_signInB = signIn;
    TextManager::UpdateLanguage();
}

void LoginToSaveCharGUI::Update(double dt) {
    static_cast<void>(dt);
}

void LoginToSaveCharGUI::StartRound() {
    Game* game = Game::Self();
    if (game == nullptr) {
        return;
    }
    // An open lottery screen starts the round itself, because it alone knows which character was
    // drawn.
    if (LotteryGUI* lottery = game->GetLoteryGUI()) {
        lottery->StartGameWithNewSkin();
    } else {
        game->GameMode_(Game::LOCAL_PLAY);
    }
}
