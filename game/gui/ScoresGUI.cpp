#include "gui/ScoresGUI.h"

#include "Scaffold_Mobile.h"
#include "TextLocalized/TextManager.h"
#include "gameplay/BaseSeat.h"
#include "gameplay/City.h"
#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gameplay/SeatGrid.h"
#include "gameplay/Visitors/VisitorProfit.h"
#include "gameplay/Wallet.h"
#include "gui/Events/FreeTry.h"
#include "gui/Events/StripKinds.h"
#include "gui/IngameGUI.h"
#include "gui/MultiplayerGUI.h"
#include "gui/ScreenParts.h"
#include "gui/SharePicture.h"
#include "sounds/SoundManager.h"

#include <algorithm>
#include <memory>
#include <string>

using ScreenParts::MakeButton;
using ScreenParts::MakeImage;
using ScreenParts::MakeText;
using ScreenParts::Wire;

// Not owned. While it is null, Kinds falls back to the game's own set of strip kinds.
StripKinds* ScoresGUI::s_kinds = nullptr;

namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr float BUTTON_GAP = 20;
/// Seat kinds are numbered 1 to 5.
constexpr int SEAT_KINDS = 5;

} // namespace

ScoresGUI::ScoresGUI(int roundCoins) : m_sessionCoinsValue(roundCoins) {}

StripKinds& ScoresGUI::Kinds() {
    return s_kinds != nullptr ? *s_kinds : StripKinds::Game();
}

void ScoresGUI::Update(double dt) {
    if (m_dead) {
        return;
    }
    if (!m_shown) {
        m_showDelay -= dt;
        if (m_showDelay < 0) {
            m_shown = true;
            ShowNow();
        }
    } else {
        // By index, holding each strip: another screen may add or remove strips meanwhile.
        for (std::size_t i = 0; i < m_events.size(); ++i) {
            const BaseEventPtr strip = m_events[i];
            strip->Update(dt);
            for (BaseEvent::NamedButton& named : strip->TakeNamedButtons()) {
                NameButton(std::move(named.name), named.button);
            }
        }
        KeepStripsInTheirRoom();
        m_coinIcon->setX(m_sessionCoins->boxWidth() / 2 - m_sessionCoins->textWidth() / 2 - 40);
        UpdateButtonsRow(dt);
    }
    if (m_buildingAllert) {
        UpdateAllert(dt);
    }
}

void ScoresGUI::ShowNow() {
    platform::Container& screen = GetContainer();
    screen.setY(-static_cast<float>(Scaffold_Mobile::GetYOffset()));
    m_buttonsSprite = std::make_shared<platform::Container>();
    m_buttonsSprite->setY(BUTTONS_START_Y);
    screen.addChild(m_buttonsSprite);
    m_stats = std::make_shared<platform::Container>();
    m_stats->setVisible(false);
    m_statsBg = MakeImage("loginBg0000");
    m_statsBg->setPosition(10, 10);
    m_statsBg->setColor(0x000000);
    m_stats->addChild(m_statsBg);

    BuildTopScore();
    BuildStats();
    BuildButtons();
    for (int type = 1; type < Wallet::T_MAX_ID; ++type) {
        const int i = type - 1;
        const Game* game = Game::Self();
        auto profit = std::make_shared<VisitorProfit>(
            type, game != nullptr ? game->GetVisitorProfit(type) : 0);
        profit->setPosition(static_cast<float>(210 + 200 * (i / 3)),
                            static_cast<float>(110 + 60 * (i % 3)));
        m_stats->addChild(profit);
        m_profits.push_back(profit);
    }
    screen.addChild(m_stats);
    BuildAllert();

    m_eventsSprite = std::make_shared<platform::Container>();
    m_eventsSprite->setY(STRIPS_TOP + static_cast<float>(Scaffold_Mobile::GetYOffset()));
    screen.addChild(m_eventsSprite);

    Game* game = Game::Self();
    if (game != nullptr && !game->GetInTutorial()) {
        ChooseOffers();
    } else {
        m_playB->setX(static_cast<float>(Scaffold_Mobile::GetStageWidth()) / 2 -
                      m_playB->width() / 2);
        for (const platform::DisplayObjectPtr& hidden :
             {platform::DisplayObjectPtr(m_buildingB), platform::DisplayObjectPtr(m_share),
              platform::DisplayObjectPtr(m_settings),
              platform::DisplayObjectPtr(m_buildingAllert)}) {
            hidden->setVisible(false);
        }
    }
    if (game != nullptr) {
        game->UpdateTopScore();
        if (IngameGUI* hud = game->GetIngameGUI()) {
            hud->ShowScoreText();
        }
    }
}

void ScoresGUI::BuildTopScore() {
    const Game* game = Game::Self();
    const IngameGUI* hud = game != nullptr ? game->GetIngameGUI() : nullptr;
    m_topScoreText = MakeText(250, 40, 30, WHITE, platform::HAlign::Left);
    m_topScoreText->setText("TOP " + std::to_string(game != nullptr ? game->GetTopScore() : 0));
    m_topScoreText->setPosition(
        20, static_cast<float>(hud != nullptr ? hud->GetScoreTextOffset() : 0) + 5);
    // The band reaches in from beyond the left edge and ends just right of the number.
    m_highscoreBg = MakeImage("hiscores_bg0000", 0.5f);
    m_highscoreBg->setPivotY(m_highscoreBg->localBounds().h / 2);
    // Puts the band's right edge at the text width plus 38. The text starts at x = 20, so a number
    // ending at 120 has the band ending at 138, 18 further right.
    m_highscoreBg->setPosition(m_topScoreText->textWidth() + 38 - m_highscoreBg->width(),
                               m_topScoreText->y() + m_topScoreText->boxHeight() / 2);
    GetContainer().addChild(m_highscoreBg);
    GetContainer().addChild(m_topScoreText);
}

void ScoresGUI::BuildStats() {
    m_sessionCoins = MakeText(400, 60, 35, 0xFFCC00, platform::HAlign::Center);
    m_sessionCoins->setText(std::to_string(m_sessionCoinsValue));
    m_sessionCoins->setPosition(0, 320);
    m_stats->addChild(m_sessionCoins);
    m_coinIcon = MakeImage("coinIcon0000", 0.5f);
    m_coinIcon->setY(345);
    m_stats->addChild(m_coinIcon);

    m_showStats = MakeButton("b_showStats0000", "", 1);
    m_showStats->setPosition(470, -120);
    Wire(m_showStats, [this] {
        ShowStats();
        if (Game* game = Game::Self()) {
            game->SaveGame(true);
        }
        SoundManager::PlayButtonUp();
    });
    GetContainer().addChild(m_showStats);
    m_hideStats = MakeButton("b_hideStats0000", "", 1);
    m_hideStats->setPosition(360, 423);
    Wire(m_hideStats, [this] {
        HideStats();
        SoundManager::PlayButtonUp();
    });
    m_stats->addChild(m_hideStats);
}

void ScoresGUI::BuildButtons() {
    const float top = static_cast<float>(Scaffold_Mobile::GetStageHeight()) - YOffset;
    m_playB = MakeButton("b_play0000", "b_play_down0000", 0.5f, 0.9f);
    // The other three buttons are placed outwards from Play. Its left edge is 10 right of the
    // stage's middle, and the gap of 20 puts Share's right edge 10 left of it, so the row is split
    // at the middle.
    m_playB->setPosition(static_cast<float>(Scaffold_Mobile::GetStageWidth()) / 2 + 10, top);
    m_buildingB = MakeButton("b_building0000", "b_building_down0000", 0.5f, 0.9f);
    m_buildingB->setPosition(m_playB->x() + m_playB->width() + BUTTON_GAP, top);
    m_share = MakeButton("b_share0000", "b_share_down0000", 0.5f, 0.9f);
    m_share->setPosition(m_playB->x() - BUTTON_GAP - m_share->width(), top);
    m_settings = MakeButton("b_settings0000", "b_settings_down0000", 0.5f);
    m_settings->setPosition(m_share->x() - BUTTON_GAP - m_settings->width(), top);
    Wire(m_playB, [this] { OnPlay(); });
    Wire(m_buildingB, [this] { OnBuilding(); });
    Wire(m_share, [this] { OnShare(); });
    Wire(m_settings, [this] { OnSettings(); });
    NameButton("scores.play", m_playB);
    NameButton("scores.building", m_buildingB);
    NameButton("scores.share", m_share);
    NameButton("scores.settings", m_settings);
    for (const auto& button : {m_settings, m_share, m_playB, m_buildingB}) {
        m_buttonsSprite->addChild(button);
    }
}

void ScoresGUI::BuildAllert() {
    m_buildingAllert = MakeImage("buildingMenuAllert0000");
    // The horizontal pivot is the picture's middle, so the pulse in UpdateAllert grows evenly to
    // both sides of the button's corner.
    m_buildingAllert->setPivot(m_buildingAllert->localBounds().w / 2, 40);
    m_buildingAllert->setPosition(m_buildingB->x() + m_buildingB->width() - 5,
                                  m_buildingB->y() + 5);
    // Affordability is tested once, when the screen is built; coins gained later do not bring the
    // alert up.
    m_buildingAllert->setVisible(HaveMoneyForSeatOrCity());
    m_buttonsSprite->addChild(m_buildingAllert);
    if (MultiplayerGUI::IsInOnlineGame()) {
        m_buildingB->setVisible(false);
        m_buildingAllert->setVisible(false);
    }
}

// Picks strips by priority. A battle result may join whatever follows. A running free try counts
// this play and blocks the other offers, and a possible new free try stands in their place.
// Otherwise the four ordinary kinds are tried in list order, which is also their order on screen.
void ScoresGUI::ChooseOffers() {
    StripKinds& kinds = Kinds();
    using Kind = BaseEvent::Kind;
    if (kinds.IsPossible(Kind::BattleResult)) {
        AddEvent(kinds.Make(Kind::BattleResult, false));
    }
    if (FreeTry::IsInFreeTry()) {
        FreeTry::IncFreeTryPlays();
        return;
    }
    if (kinds.IsPossible(Kind::FreeTry)) {
        AddEvent(kinds.Make(Kind::FreeTry, false));
        return;
    }
    // Every test runs, with its draws, also when three strips are already there.
    for (const Kind kind : {Kind::Video, Kind::Lottery, Kind::Present, Kind::Rating}) {
        if (kinds.IsPossible(kind)) {
            AddEvent(kinds.Make(kind, false));
        }
    }
}

// Takes the strip over. Null is ignored, and a strip that comes before the screen is built or
// beyond MAX_EVENTS is destroyed at once, so callers need not check for room.
void ScoresGUI::AddEvent(BaseEventPtr strip) {
    if (!strip) {
        return;
    }
    if (!m_eventsSprite || static_cast<int>(m_events.size()) >= MAX_EVENTS) {
        strip->Destroy();
        return;
    }
    const int n = static_cast<int>(m_events.size());
    // The count before insertion is the strip's index: the third strip gets n = 2 and lies two
    // offsets down.
    strip->SetWaitTimeFromEventsCount(n);
    strip->setY(EVENT_Y_OFFSET * static_cast<float>(n));
    m_eventsSprite->addChild(strip);
    m_events.push_back(std::move(strip));
    // Each accepted strip holds the button row back by one more wait.
    m_buttonsSpriteWaitTime += BaseEvent::WAIT_TIME;
}

// Removes the first strip of that kind, if there is one, and closes the gap it leaves.
void ScoresGUI::DestroyEvent(BaseEvent::Kind kind) {
    for (auto it = m_events.begin(); it != m_events.end(); ++it) {
        if ((*it)->GetKind() == kind) {
            // This copy keeps the strip alive after the erase. Erasing first means that m_events
            // does not hold a strip that is being destroyed.
            const BaseEventPtr strip = *it;
            m_events.erase(it);
            strip->Destroy();
            strip->removeFromParent(true);
            // The erase invalidated the iterator, so the loop must stop here.
            break;
        }
    }
    PlaceEvents();
}

void ScoresGUI::PlaceEvents() {
    for (std::size_t i = 0; i < m_events.size(); ++i) {
        m_events[i]->setY(EVENT_Y_OFFSET * static_cast<float>(i));
    }
}

void ScoresGUI::KeepStripsInTheirRoom() {
    if (!m_eventsSprite || !m_playB || !m_buttonsSprite) {
        return;
    }
    platform::Container& screen = GetContainer();
    const float restY = STRIPS_TOP + static_cast<float>(Scaffold_Mobile::GetYOffset());
    m_eventsSprite->setScale(1);
    m_eventsSprite->setPosition(0, restY);
    const platform::Rect content = m_eventsSprite->bounds(&screen);
    if (content.h <= 0) {
        return;
    }
    // The room: under the HUD's counters, above the button row (and its alert) at rest.
    float top = content.y;
    const Game* game = Game::Self();
    if (const IngameGUI* hud = game != nullptr ? game->GetIngameGUI() : nullptr) {
        platform::TextField& digits = *hud->GetCrystalsText();
        const float counterBottom =
            std::max(hud->GetCrystalBg()->bounds(nullptr).bottom(),
                     digits.transformTo(nullptr).applyToRect(digits.textBounds()).bottom());
        top = screen.globalToLocal({0, counterBottom}).y + STRIP_GAP;
    }
    float bottom = m_playB->bounds(m_buttonsSprite.get()).y;
    if (m_buildingAllert && m_buildingAllert->visible()) {
        bottom = std::min(bottom, m_buildingAllert->bounds(m_buttonsSprite.get()).y);
    }
    bottom -= STRIP_GAP;
    if (content.h <= bottom - top) {
        // Where the strips stand on a 16:9 stage, moved only as far as the room asks.
        if (content.y < top) {
            m_eventsSprite->setY(restY + top - content.y);
        } else if (content.bottom() > bottom) {
            m_eventsSprite->setY(restY + bottom - content.bottom());
        }
        return;
    }
    // Too little room on a wide stage: the strips drawn smaller, about the stage's middle.
    const float scale = std::max(0.0f, bottom - top) / content.h;
    const auto width = static_cast<float>(Scaffold_Mobile::GetStageWidth());
    m_eventsSprite->setScale(scale);
    m_eventsSprite->setPosition(width * (1 - scale) / 2, top - (content.y - restY) * scale);
}

// Removing the old strip first avoids a duplicate and moves the lottery to the end of the list.
// Unlike ChooseOffers, this does not ask IsPossible.
void ScoresGUI::TryAddLoterryEvent() {
    DestroyEvent(BaseEvent::Kind::Lottery);
    AddEvent(Kinds().Make(BaseEvent::Kind::Lottery, true));
}

// The pointer is borrowed: it is good only while the strip stays in m_events.
BaseEvent* ScoresGUI::GetVideoAdEvent() const {
    for (const auto& strip : m_events) {
        if (strip->GetKind() == BaseEvent::Kind::Video) {
            return strip.get();
        }
    }
    return nullptr;
}

void ScoresGUI::UpdateButtonsRow(double dt) {
    m_buttonsSpriteWaitTime -= dt;
    if (m_buttonsSpriteWaitTime >= 0) {
        return;
    }
    // Covers a fifth of the remaining way per update, whatever dt is: 100 becomes 80, then 64.
    // Such steps would never quite reach 0, so anything under 2 snaps there.
    const float y = m_buttonsSprite->y() - m_buttonsSprite->y() * 0.2f;
    m_buttonsSprite->setY(y < 2 ? 0 : y);
}

void ScoresGUI::UpdateAllert(double dt) {
    // Only a positive wait runs on time. At zero or below, the same field counts finished pulses
    // instead, so dt must not touch it.
    if (m_allertWaitTime > 0) {
        m_allertWaitTime -= dt;
    }
    if (m_allertWaitTime > 0) {
        return;
    }
    // Per update: two pulses between 0.5 and 0.75, then a rest in seconds.
    const float target = m_allertRotarionDir > 0 ? 0.75f : 0.5f;
    // Moves 15 % of the way to the target per update: from 0.5 towards 0.75 the first step gives
    // 0.5375. The target itself is never reached, so the turning points below lie just short of
    // it, at 0.73 and 0.52.
    const float scale = m_buildingAllert->scaleX() + (target - m_buildingAllert->scaleX()) * 0.15f;
    m_buildingAllert->setScale(scale);
    if (scale > 0.73f) {
        m_allertRotarionDir = -m_allertRotarionDir;
    } else if (scale <= 0.52f) {
        m_allertRotarionDir = -m_allertRotarionDir;
        // One pulse ends at its small turn. Starting from a wait of about 0, two pulses bring it
        // to -2, which starts the next rest.
        m_allertWaitTime -= 1;
    }
    if (m_allertWaitTime <= -2) {
        m_allertWaitTime = m_maxWaitTime;
    }
}

void ScoresGUI::StartPlay() {
    if (Game* game = Game::Self()) {
        game->GameMode_(Game::LOCAL_PLAY);
    }
    Die();
}

void ScoresGUI::OnPlay() {
    SoundManager::PlayButtonUp();
    const bool online = MultiplayerGUI::IsInOnlineGame();
    StartPlay();
    if (online) {
        if (Game* game = Game::Self()) {
            // The battle is over: its opponent leaves the field.
            game->DestroyNetPlayers();
            game->CreateMenu(Game::MENU_MULTIPLAYER);
        }
    }
}

void ScoresGUI::OnBuilding() {
    if (Game* game = Game::Self()) {
        game->BuildingMode();
    }
    Die();
    SoundManager::PlayButtonUp();
}

void ScoresGUI::OnShare() {
    // The picture is taken without this screen.
    Hide();
    ShareScore();
    Show();
}

void ScoresGUI::OnSettings() {
    SoundManager::PlayButtonUp();
    Game* game = Game::Self();
    if (game == nullptr) {
        return;
    }
    game->CreateMenu(Game::MENU_SETTINGS);
    // Hidden, not closed: the strips and statistics stay as they are until Show is called.
    Hide();
    if (IngameGUI* hud = game->GetIngameGUI()) {
        hud->SetVisible(false);
    }
}

// Changes visibility only. Update does not look at it, so the show delay, the strips and the
// animations go on while the screen is hidden.
void ScoresGUI::Hide() {
    GetContainer().setVisible(false);
}

void ScoresGUI::Show() {
    GetContainer().setVisible(true);
}

bool ScoresGUI::IsVisible() const {
    return GetContainer().visible();
}

void ScoresGUI::ShowStats() {
    if (!m_stats) {
        return;
    }
    m_stats->setVisible(true);
    // The strips were added after the statistics and would cover them, so the panel moves to the
    // end of the child list, on top.
    GetContainer().setChildIndex(*m_stats, GetContainer().numChildren() - 1);
}

void ScoresGUI::HideStats() {
    if (m_stats) {
        m_stats->setVisible(false);
    }
}

// Tells whether the building menu has something the player can pay for now: a seat that also has
// room, or else the city upgrade. A price equal to the coins counts as affordable.
bool ScoresGUI::HaveMoneyForSeatOrCity() const {
    const Game* game = Game::Self();
    if (game == nullptr) {
        return false;
    }
    const int coins = game->GetTotalCoins();
    // The stadium's level is not asked: a seat kind above it counts too.
    if (SeatGrid* grid = game->GetSeatGrid()) {
        for (int kind = 1; kind <= SEAT_KINDS; ++kind) {
            if (grid->GetLvlXSeatCost(kind, false) > coins) {
                continue;
            }
            // A trial seat, made just to ask the grid for room. It is destroyed before the answer
            // is used, so no path leaves it behind.
            const std::unique_ptr<BaseSeat> probe = BaseSeat::CreateSeat(kind, 0, 0);
            const bool room = probe != nullptr && grid->CanCreateSeat(*probe);
            if (probe != nullptr) {
                probe->Destroy();
            }
            if (room) {
                return true;
            }
        }
    }
    const City* city = game->GetCity();
    return city != nullptr && city->UpgradePrice() <= coins;
}

std::string ScoresGUI::GetShareText(int score, int topScore) {
    return std::to_string(score) + " " + TextManager::getText("in") + " #Fletchwyn. " +
           TextManager::getText("my_top_is") + " " + std::to_string(topScore);
}

void ScoresGUI::ShareScore() {
    if (Game* game = Game::Self()) {
        // Runs while OnShare keeps this screen hidden, and before GetShareIcon is asked for the
        // picture.
        game->UpdateCharScreen();
        SharePicture::WriteAndShare(game->GetShareIcon(), Consts::SHARE_ICON_NAME,
                                    GetShareText(game->GetCurrScore(), game->GetTopScore()));
    }
    SoundManager::PlayButtonUp();
}

void ScoresGUI::Destroy() {
    for (const auto& strip : m_events) {
        // The strips are ended while their container still exists; the base class closes the rest.
        strip->Destroy();
    }
    m_events.clear();
    BaseGUI::Destroy();
}
