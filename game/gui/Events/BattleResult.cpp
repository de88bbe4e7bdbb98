#include "gui/Events/BattleResult.h"

#include "TextLocalized/TextManager.h"
#include "gameplay/Game.h"
#include "gui/Events/StripParts.h"
#include "gui/MultiplayerGUI.h"
#include "gui/ScreenParts.h"
#include "sounds/SoundManager.h"

#include <algorithm>

int BattleResult::m_mode = 0;

namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr float INFO_X = 80;
constexpr float INFO_Y = 5;
constexpr float INFO_WIDTH = 270;
constexpr float INFO_HEIGHT = 60;
constexpr int INFO_SIZE = 50;
constexpr float RANK_GAP = 40;
constexpr float RANK_WIDTH = 160;
constexpr float VALUE_HEIGHT = 45;
constexpr int VALUE_SIZE = 40;
constexpr float VALUE_Y = (BaseEvent::BAND_HEIGHT - VALUE_HEIGHT) / 2;
constexpr float RANK_ICON_DY = 8;
constexpr float COINS_X = 617;
constexpr float BONUS_WIDTH = 100;
constexpr float BONUS_GAP = 40;
constexpr float ICON_SCALE = 0.4f;
// The rank picture is drawn for the banner, a quarter the size of the currency icons: at this
// scale it stands as tall as they do at theirs.
constexpr float RANK_ICON_SCALE = 1.5f;
constexpr float ICON_GAP = 5;
constexpr double COUNT_SHARE = 0.1;

} // namespace

BattleResult::BattleResult(int unused) {
    static_cast<void>(unused);
    m_bg->setColor(BAND_COLOR);
    const int change = MultiplayerGUI::GetPlayer1Stats().m_deltaRank;
    Game* game = Game::Self();
    if (change > 0) {
        m_mode = WIN;
        SoundManager::PlaySound("win1");
        if (game != nullptr) {
            game->OpenAchievement(Game::ACH_11, 10);
            game->OpenAchievement(Game::ACH_10, 9);
        }
    } else if (change < 0) {
        m_mode = LOOSE;
        SoundManager::PlaySound("lose");
        if (game != nullptr) {
            game->OpenAchievement(Game::ACH_10, 9);
        }
    } else {
        m_mode = FAIL;
    }
}

bool BattleResult::IsPossible() {
    return MultiplayerGUI::IsInOnlineGame();
}

const char* BattleResult::ModeName(int mode) {
    switch (mode) {
    case WIN:
        return "win";
    case LOOSE:
        return "loose";
    case FAIL:
        return "fail";
    default:
        return "";
    }
}

std::string BattleResult::RankHtml(int rank, int change) {
    const long long before = static_cast<long long>(rank) - change;
    const char* color = change > 0 ? PLUS_COLOR : change < 0 ? MINUS_COLOR : ZERO_COLOR;
    const std::string sign = change >= 0 ? "+" : "";
    return std::to_string(before) + " <font color='" + color + "'>" + sign +
           std::to_string(change) + "</font>";
}

std::string BattleResult::GetText() const {
    return m_infoText ? m_infoText->text() : std::string();
}

void BattleResult::Init() {
    if (m_inited) {
        return;
    }
    m_inited = true;
    const char* key = m_mode == WIN ? "you_win" : m_mode == LOOSE ? "you_loose" : "battle_fail";
    m_infoText =
        ScreenParts::MakeText(INFO_WIDTH, INFO_HEIGHT, INFO_SIZE, WHITE, platform::HAlign::Left);
    m_infoText->setAutoScale(true);
    m_infoText->setWordWrap(false);
    m_infoText->setText(TextManager::getText(key));
    m_infoText->setPosition(INFO_X, INFO_Y);
    m_sprite->addChild(m_infoText);
    m_texts.push_back(m_infoText);

    const BattleResultPlayerStats& mine = MultiplayerGUI::GetPlayer1Stats();
    if (Game* game = Game::Self()) {
        // A lost stake larger than what is held empties it, never more.
        game->IncTotalCoins(std::max(mine.m_coins, -game->GetTotalCoins()));
        game->IncCrystals(std::max(mine.m_crystals, -game->GetTotalCrystals()));
        // Kept at once: quitting before leaving the online menu keeps the reward.
        game->SaveGame(true);
    }
    AddRank(MultiplayerGUI::GetMyRank(), mine.m_deltaRank);
    AddBonus(mine.m_coins, mine.m_crystals);
}

void BattleResult::AddRank(int rank, int change) {
    m_p1Rating = ScreenParts::MakeText(RANK_WIDTH, VALUE_HEIGHT, VALUE_SIZE, WHITE,
                                       platform::HAlign::Center);
    m_p1Rating->setHtml(true);
    m_p1Rating->setText(RankHtml(rank, change));
    m_p1Rating->setPosition(INFO_X + INFO_WIDTH + RANK_GAP, VALUE_Y);
    m_sprite->addChild(m_p1Rating);
    m_texts.push_back(m_p1Rating);
    platform::ImagePtr icon =
        StripParts::MakeIconLeftOf("rankIcon0000", *m_p1Rating, ICON_GAP, RANK_ICON_SCALE);
    icon->setY(icon->y() + RANK_ICON_DY);
    m_sprite->addChild(icon);
    m_icons.push_back(icon);
}

void BattleResult::AddBonus(int coins, int crystals) {
    m_totalGold = coins;
    m_totalCrystals = crystals;
    m_myGoldText =
        ScreenParts::MakeText(BONUS_WIDTH, VALUE_HEIGHT, VALUE_SIZE, WHITE, platform::HAlign::Left);
    m_myGoldText->setPosition(COINS_X, VALUE_Y);
    m_myCrystalsText =
        ScreenParts::MakeText(BONUS_WIDTH, VALUE_HEIGHT, VALUE_SIZE, WHITE, platform::HAlign::Left);
    m_myCrystalsText->setPosition(COINS_X + BONUS_WIDTH + BONUS_GAP, VALUE_Y);
    ShowCounts();
    for (const auto& [text, picture] : {std::pair{m_myGoldText, "coinIcon0000"},
                                        std::pair{m_myCrystalsText, "crystalIcon0000"}}) {
        m_sprite->addChild(text);
        m_texts.push_back(text);
        // Left-aligned: the icon stands left of the box, whatever the number's width.
        platform::ImagePtr icon = StripParts::MakeIconLeftOf(picture, *text, ICON_GAP, ICON_SCALE);
        m_sprite->addChild(icon);
        m_icons.push_back(icon);
    }
}

int BattleResult::CountOn(int shown, int total) {
    if (total < 0) {
        return total;
    }
    if (shown == total) {
        return shown;
    }
    const double step = std::max(1.0, (total - shown) * COUNT_SHARE);
    return std::min(total, static_cast<int>(shown + step));
}

void BattleResult::ShowCounts() {
    if (m_myGoldText) {
        m_myGoldText->setText((m_totalGold >= 0 ? "+" : "") + std::to_string(m_currGold));
    }
    if (m_myCrystalsText) {
        m_myCrystalsText->setText((m_totalCrystals >= 0 ? "+" : "") +
                                  std::to_string(m_currCrystals));
    }
}

void BattleResult::Update(double dt) {
    BaseEvent::Update(dt);
    m_currGold = CountOn(m_currGold, m_totalGold);
    m_currCrystals = CountOn(m_currCrystals, m_totalCrystals);
    ShowCounts();
}

void BattleResult::Destroy() {
    for (const platform::TextFieldPtr& text : m_texts) {
        text->removeFromParent(true);
    }
    for (const platform::ImagePtr& icon : m_icons) {
        icon->removeFromParent(true);
    }
    m_texts.clear();
    m_icons.clear();
    BaseEvent::Destroy();
    // A later strip made before a new result, or after a lost connection, shows a failed battle.
    MultiplayerGUI::GetPlayer1Stats().Reset();
    MultiplayerGUI::GetPlayer2Stats().Reset();
}
