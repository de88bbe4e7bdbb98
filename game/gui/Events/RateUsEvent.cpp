#include "gui/Events/RateUsEvent.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Game.h"
#include "gameplay/utils/UniformDraws.h"
#include "gui/Events/BattleResult.h"
#include "gui/Events/StripParts.h"
#include "gui/MultiplayerGUI.h"
#include "gui/ScreenParts.h"

namespace {

constexpr int MIN_SCORE = 10;
constexpr double CHANCE = 0.15;
constexpr double NEAR_BEST = 0.75;

} // namespace

bool RateUsEvent::Decide(int score, int best, int old, bool online, bool won, double draw) {
    bool result = false;
    // With a best of 40 the score must pass 30: 31 points and a draw of 0.1 are enough, 30 points
    // are not.
    if (score > NEAR_BEST * best && draw < CHANCE && score >= MIN_SCORE) {
        result = true;
    }
    // Beating the old best needs no draw, only the minimum: 12 over 11 counts, 9 over 8 does not.
    if (score > old && score >= MIN_SCORE) {
        result = true;
    }
    // This overrides both clauses above, so even a new best gives no strip after an online battle
    // that was not won.
    if (online && !won) {
        return false;
    }
    if (online && score >= MIN_SCORE && draw < CHANCE) {
        result = true;
    }
    return result;
}

bool RateUsEvent::IsPossible() {
    const Game* game = Game::Self();
    if (game == nullptr) {
        return false;
    }
    const double draw = UniformDraws::Next();
    // The battle's strip is made before this test.
    const bool won = BattleResult::GetMode() == BattleResult::WIN;
    return Decide(game->GetCurrScore(), game->GetTopScore(), Game::GetOldTopScore(),
                  MultiplayerGUI::IsInOnlineGame(), won, draw);
}

std::string RateUsEvent::GetText() const {
    return m_infoText ? m_infoText->text() : std::string();
}

void RateUsEvent::Init() {
    if (m_inited) {
        return;
    }
    m_inited = true;
    m_bg->setColor(BAND_COLOR);
    m_infoText = StripParts::MakeInfoText(StripParts::TEXT_WIDTH, platform::HAlign::Right);
    m_infoText->setText("RATE US!");
    m_sprite->addChild(m_infoText);
    m_button = ScreenParts::MakeButton("b_eventLike0000", "", 1);
    m_button->setPosition(StripParts::BUTTON_X, StripParts::BUTTON_Y);
    NameButton("strip.rating", m_button);
    // Silent: the store's page takes over.
    m_button->setOnEnded([this](platform::TouchEvent&) { OpenRateAppWindow(); });
    m_sprite->addChild(m_button);
}

void RateUsEvent::OpenRateAppWindow() {
    if (m_button) {
        m_button->setVisible(false);
    }
    if (m_infoText) {
        m_infoText->setText("THANKS!");
    }
    // Nothing opens where start-up made no rating prompt.
    Scaffold_Mobile::OpenRatingPage();
}

void RateUsEvent::Destroy() {
    if (m_button) {
        // The handler captures this strip, so it is taken off before the strip goes.
        m_button->setOnEnded(nullptr);
    }
    BaseEvent::Destroy();
}
