/*
 * Shows one of two strips, decided by the wallet at the first update: an invitation with a button,
 * or the amount still missing with a currency icon. The offer test looks at the wallet separately
 * and earlier, so Init checks it again. A finished touch on the button opens the lottery menu and
 * hides the scores screen.
 */
#include "gui/Events/LotteryEvent.h"

#include "Scaffold_Mobile.h"
#include "TextLocalized/TextManager.h"
#include "gameplay/Game.h"
#include "gameplay/utils/UniformDraws.h"
#include "gui/Events/StripParts.h"
#include "gui/LotteryGUI.h"
#include "gui/ScoresGUI.h"
#include "sounds/SoundManager.h"

#include "platform/display/TouchEvent.h"

#include <algorithm>

namespace {

constexpr float BUTTON_SCALE = 0.5f;
constexpr float ICON_GAP = 6;

} // namespace

// Either currency alone is enough, and a balance equal to the price counts. Without a game the
// answer is no.
bool LotteryEvent::EnoughMoney() {
    const Game* game = Game::Self();
    return game != nullptr && (game->GetTotalCoins() >= LotteryGUI::GetCoinsPrice() ||
                               game->GetTotalCrystals() >= LotteryGUI::CRYSTALS_PRICE);
}

// A failed first draw gets a second chance, so an affordable lottery is offered with 0.6 + 0.4 ×
// 0.2 = 0.68 in total, and an unaffordable one with 0.2.
bool LotteryEvent::IsPossible() {
    if (EnoughMoney() && UniformDraws::Next() < 0.6) {
        return true;
    }
    return UniformDraws::Next() < 0.2;
}

std::string LotteryEvent::GetText() const {
    return m_infoText ? m_infoText->text() : std::string();
}

void LotteryEvent::Init() {
    if (m_inited) {
        return;
    }
    m_inited = true;
    m_bg->setColor(BAND_COLOR);
    if (EnoughMoney()) {
        BuildInvitation();
    } else {
        BuildShortfall();
    }
}

void LotteryEvent::BuildInvitation() {
    m_infoText = StripParts::MakeInfoText(StripParts::TEXT_WIDTH, platform::HAlign::Right);
    m_infoText->setText(TextManager::getText("win_prize"));
    m_sprite->addChild(m_infoText);
    m_button = StripParts::MakeButton("b_eventLotery_out", "b_eventLotery_down");
    // Without a button the strip keeps its text and simply cannot be tapped.
    if (!m_button) {
        return;
    }
    m_button->setScale(BUTTON_SCALE);
    m_button->setPosition(StripParts::BUTTON_X, StripParts::BUTTON_Y);
    NameButton("strip.lottery", m_button);
    m_buttonListener =
        m_button->addTouchListener([this](platform::TouchEvent& event) { OnButtonTouch(event); });
    m_sprite->addChild(m_button);
}

void LotteryEvent::BuildShortfall() {
    m_bg->setColor(SHORT_BAND_COLOR);
    const Game* game = Game::Self();
    // The flag is tested first, so a strip told to show crystals takes no number from the shared
    // draws. Otherwise the currency is an even choice.
    const bool crystals = m_showCrystalCost || UniformDraws::Next() > 0.5;
    int missing = 0;
    if (game != nullptr) {
        // With a crystal price of 100 and 40 owned, the strip names 60. Without a game it names 0.
        missing = crystals ? LotteryGUI::CRYSTALS_PRICE - game->GetTotalCrystals()
                           : LotteryGUI::GetCoinsPrice() - game->GetTotalCoins();
    }
    m_infoText = StripParts::MakeInfoText(static_cast<float>(Scaffold_Mobile::GetStageWidth()),
                                          platform::HAlign::Center);
    m_infoText->setText(std::to_string(std::max(missing, 0)) + " " +
                        TextManager::getText("more_needed"));
    m_sprite->addChild(m_infoText);
    m_icon = StripParts::MakeIconLeftOf(crystals ? "crystalIcon0000" : "coinIcon0000", *m_infoText,
                                        ICON_GAP);
    m_sprite->addChild(m_icon);
}

void LotteryEvent::OnButtonTouch(platform::TouchEvent& event) {
    if (event.phase == platform::TouchPhase::Began) {
        SoundManager::PlayButtonDown();
        return;
    }
    if (event.phase != platform::TouchPhase::Ended) {
        return;
    }
    // The menu is created before the scores screen is hidden.
    if (Game* game = Game::Self()) {
        game->CreateMenu(Game::MENU_LOTTERY);
        if (ScoresGUI* scores = game->GetScoresGUI()) {
            scores->Hide();
        }
    }
    SoundManager::PlayButtonUp();
}

void LotteryEvent::Destroy() {
    // The listener holds a plain pointer to this strip, so it is released together with the
    // button.
    StripParts::ReleaseButton(m_button, m_buttonListener);
    if (m_icon) {
        m_icon->removeFromParent(true);
    }
    BaseEvent::Destroy();
}
