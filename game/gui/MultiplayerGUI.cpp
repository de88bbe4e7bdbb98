#include "gui/MultiplayerGUI.h"

#include "Scaffold_Mobile.h"
#include "TextLocalized/TextManager.h"
#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gameplay/Pets/BasePet.h"
#include "gameplay/Players/BasePlayer.h"
#include "gameplay/Root.h"
#include "gameplay/SkinChoice.h"
#include "gameplay/utils/DestroyOwned.h"
#include "gui/Events/FreeTry.h"
#include "gui/Events/StripParts.h"
#include "gui/IngameGUI.h"
#include "gui/ScreenParts.h"
#include "gui/SelectCharacterGUI.h"
#include "network/Net.h"
#include "sounds/SoundManager.h"

#include "platform/display/TouchEvent.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr float EDGE = 12;
/// The round buttons' shown size, and the gap between neighbours in the bottom row.
constexpr float ROUND = 90;
constexpr float ROW_STEP = 95;
constexpr float CAPTION_WIDTH = 280;
constexpr float CAPTION_HEIGHT = 36;
constexpr float ONLINE_WIDTH = 320;
constexpr float ONLINE_HEIGHT = 28;
constexpr float SEARCH_WIDTH = 300;
constexpr float SEARCH_HEIGHT = 75;
/// The banner preview's half width, its height from the hanging point to the pole's foot, and
/// the gap between it and the previews standing either side.
constexpr float BANER_HALF_WIDTH = 75;
constexpr float BANER_HEIGHT = 265;
constexpr float PREVIEW_GAP = 90;
/// The previews stand this far above the bottom edge, on the dais's rim.
constexpr float FLOOR_ABOVE_BOTTOM = 110;
/// The banner's rank plate stays below the players-online label: on a short stage the banner
/// hangs lower and its pole's foot goes behind the dais.
constexpr float MIN_BANER_TOP = 130;

float StageWidth() {
    return static_cast<float>(Scaffold_Mobile::GetStageWidth());
}

float StageHeight() {
    return static_cast<float>(Scaffold_Mobile::GetStageHeight());
}

IngameGUI* Hud() {
    Game* game = Game::Self();
    return game != nullptr ? game->GetIngameGUI() : nullptr;
}

platform::MovieClipPtr MakeClip(std::string_view prefix, float fps) {
    platform::TextureStore* store = Root::assets();
    std::vector<platform::PicturePtr> frames;
    if (store != nullptr) {
        frames = store->getPictures(prefix);
    }
    if (frames.empty()) {
        Scaffold_Mobile::LogS("online menu: no pictures " + std::string(prefix));
        frames.push_back(nullptr);
    }
    auto clip = std::make_shared<platform::MovieClip>(std::move(frames), fps, true);
    clip->setScale(MultiplayerGUI::PICTURE_SCALE);
    clip->setTouchable(false);
    return clip;
}

platform::ButtonPtr RoundButton(std::string_view up, std::string_view down, float downScale) {
    return ScreenParts::MakeButton(up, down, MultiplayerGUI::PICTURE_SCALE, downScale);
}

} // namespace

int MultiplayerGUI::m_mode = Consts::BATTLE_TYPE_RANKED;
bool MultiplayerGUI::m_inFindingGame = false;
bool MultiplayerGUI::m_inOnlinegGame = false;
BattleResultPlayerStats MultiplayerGUI::m_player1Stats;
BattleResultPlayerStats MultiplayerGUI::m_player2Stats;
int MultiplayerGUI::m_myRank = 0;
int MultiplayerGUI::m_banerBgDecoFrame = 1;
int MultiplayerGUI::m_banerIconFrame = 0;
int MultiplayerGUI::m_banerOuterFrame = 3;
// Both ids start at the no-battle value, so CheckBattleIDs refuses every result, even one carrying
// -1 and -1, until SetBattleIDs stores a room.
int MultiplayerGUI::m_battleId_1 = MultiplayerGUI::NO_BATTLE_ID;
int MultiplayerGUI::m_battleId_2 = MultiplayerGUI::NO_BATTLE_ID;

MultiplayerGUI::MultiplayerGUI() {
    // A free try ends here: its three rounds count as played and the earlier choice returns,
    // so the previews and the search show the player's own character and pet.
    if (FreeTry::IsInFreeTry()) {
        for (int i = 0; i < 3; ++i) {
            FreeTry::IncFreeTryPlays();
        }
        FreeTry::ResetVars();
    }
    CheckModeAvaible();

    platform::Container& screen = GetContainer();
    // Laid out from the top edge of the screen, not the play field's.
    screen.setY(-static_cast<float>(Scaffold_Mobile::GetYOffset()));
    // Modal: no touch on the menu reaches the field below.
    screen.addTouchListener([](platform::TouchEvent& event) { event.stopPropagation(); });
    BuildBackground();
    BuildBanerGroup();
    m_backB = RoundButton("b_back0000", "", 1);
    m_backB->setPosition(0, 0);
    ScreenParts::Wire(m_backB, [this] { Back(); });
    screen.addChild(m_backB);
    BuildCaption();
    BuildModeGroup();
    BuildSearchPanel();
    m_crystalsHolder = std::make_shared<platform::Container>();
    m_crystalsHolder->setY(-CRYSTALS_RAISE);
    screen.addChild(m_crystalsHolder);
    NameButtons();
    CreatePlayer();
    CreatePet();
    // Building the previews is no change of choice.
    m_needNewGameOnExit = false;

    UpdateMode(m_mode);
    UpdateBanerImage();
    UpdateGUIMode(SElECT_MODE);

    if (Game* game = Game::Self()) {
        if (IngameGUI* hud = game->GetIngameGUI()) {
            hud->SetVisible(false);
            hud->CrystalsCountOnTop(*m_crystalsHolder);
            m_crystalsLent = true;
        }
        game->SetCanShoot(false);
    }
    Net::sendGetOnline();
}

MultiplayerGUI::~MultiplayerGUI() {
    DestroyPreviews();
}

void MultiplayerGUI::BuildBackground() {
    m_bg = ScreenParts::MakeImage("multiplayer_bg0000", PICTURE_SCALE);
    // Stretched along the whole bottom edge, whatever the stage's width.
    if (m_bg->width() > 0) {
        m_bg->setScaleX(PICTURE_SCALE * StageWidth() / m_bg->width());
    }
    m_bg->setPosition(0, StageHeight() - m_bg->height());
    GetContainer().addChild(m_bg);
}

void MultiplayerGUI::BuildBanerGroup() {
    m_banerGroup = std::make_shared<platform::Container>();
    m_banerGroup->setTouchable(false);
    // Between the mode column and the highscores button, above the bottom row.
    const float columnRight = EDGE + 230;
    const float highscoresLeft = StageWidth() - EDGE - ROUND;
    // The group's origin is the middle of the floor the previews and the banner's pole stand on.
    m_banerGroup->setPosition((columnRight + highscoresLeft) / 2,
                              StageHeight() - FLOOR_ABOVE_BOTTOM);
    GetContainer().addChild(m_banerGroup);
    m_baner = std::make_unique<PlayerBaner>(m_banerBgDecoFrame, m_banerIconFrame, m_banerOuterFrame,
                                            m_myRank);
    m_baner->HidePlayerName();
    m_baner->SetPosition(-BANER_HALF_WIDTH,
                         std::max(-BANER_HEIGHT, MIN_BANER_TOP - m_banerGroup->y()));
    m_banerGroup->addChild(m_baner->GetSprite());
}

void MultiplayerGUI::BuildCaption() {
    platform::Container& screen = GetContainer();
    m_captionBg = ScreenParts::MakeImage("multiplayer_mode_bg0000", PICTURE_SCALE);
    m_captionBg->setPosition(StageWidth() / 2 - m_captionBg->width() / 2, 6);
    screen.addChild(m_captionBg);
    m_caption =
        ScreenParts::MakeText(CAPTION_WIDTH, CAPTION_HEIGHT, 30, WHITE, platform::HAlign::Center);
    m_caption->setAutoScale(true);
    m_caption->setWordWrap(false);
    m_caption->setShadow(true, 0x6B1A14, 2, 2);
    m_caption->setPosition(StageWidth() / 2 - CAPTION_WIDTH / 2,
                           m_captionBg->y() + m_captionBg->height() * 0.42f - CAPTION_HEIGHT / 2);
    screen.addChild(m_caption);
    m_onlineText =
        ScreenParts::MakeText(ONLINE_WIDTH, ONLINE_HEIGHT, 24, WHITE, platform::HAlign::Center);
    m_onlineText->setAutoScale(true);
    m_onlineText->setWordWrap(false);
    m_onlineText->setShadow(true, 0x15254A, 2, 2);
    m_onlineText->setPosition(StageWidth() / 2 - ONLINE_WIDTH / 2,
                              m_captionBg->y() + m_captionBg->height() + 2);
    screen.addChild(m_onlineText);
}

void MultiplayerGUI::BuildModeGroup() {
    m_modeGroup = std::make_shared<platform::Container>();
    GetContainer().addChild(m_modeGroup);
    BuildModeButtons();
    m_marker = MakeClip("curr_multiplayer_mode", DOTS_FPS);
    m_marker->play();
    m_modeGroup->addChild(m_marker);
    m_markerLocked = ScreenParts::MakeImage("curr_multiplayer_m_disabled0000", PICTURE_SCALE);
    m_markerLocked->setVisible(false);
    m_modeGroup->addChild(m_markerLocked);
    if (platform::Animator* animator = StripParts::SharedAnimator()) {
        animator->add(m_marker);
    }
    BuildBottomButtons();
}

void MultiplayerGUI::BuildModeButtons() {
    static constexpr std::array<const char*, MODE_COUNT> KEYS{"mm_rank", "mm_bet", "mm_bet",
                                                              "mm_bet"};
    const float lowestTop = StageHeight() - LOWEST_MODE_TOP;
    for (int i = 0; i < MODE_COUNT; ++i) {
        const std::string base = "b_multiplayerMode" + std::to_string(i + 1);
        const float y = lowestTop - static_cast<float>(MODE_COUNT - 1 - i) * MODE_SPACING;
        auto button = std::make_unique<MultiplayerModeButton>(
            EDGE, y, KEYS[static_cast<std::size_t>(i)], base + "0000", base + "_down0000",
            base + "_selected0000", base + "_disabled0000");
        const int mode = Consts::BATTLE_TYPE_RANKED + i;
        // A disabled button takes no touch, so it gives no sound either.
        button->GetButton()->setOnBegan(
            [](platform::TouchEvent&) { SoundManager::PlayButtonDown(); });
        button->GetButton()->setOnEnded([this, mode](platform::TouchEvent&) {
            SoundManager::PlayButtonUp();
            UpdateMode(mode);
        });
        m_modeGroup->addChild(button->GetContainer());
        m_modeButtons[static_cast<std::size_t>(i)] = std::move(button);
    }
}

void MultiplayerGUI::BuildBottomButtons() {
    const float w = StageWidth();
    const float rowY = StageHeight() - EDGE - ROUND;
    m_playB = RoundButton("b_play0000", "b_play_down0000", 0.9f);
    m_playB->setPosition(w - EDGE - ROUND, rowY);
    m_playB->setOnBegan([](platform::TouchEvent&) { SoundManager::PlayButtonDown(); });
    m_playB->setOnEnded([this](platform::TouchEvent&) { Play(); });
    m_stopB = RoundButton("b_cancel_mm_search0000", "b_cancel_mm_search_down0000", 0.9f);
    m_stopB->setPosition(m_playB->x(), rowY);
    m_stopB->setVisible(false);
    m_stopB->setOnBegan([](platform::TouchEvent&) { SoundManager::PlayButtonDown(); });
    m_stopB->setOnEnded([this](platform::TouchEvent&) { Stop(); });
    m_highscoresB = RoundButton("b_highscores_online0000", "b_highscores_online0000", 0.9f);
    m_highscoresB->setPosition(w - EDGE - ROUND, StageHeight() / 2 - ROUND / 2);
    ScreenParts::Wire(m_highscoresB, [this] { OpenHighscores(); });

    m_skinB = RoundButton("b_ChangeSkin0000", "b_ChangeSkin_over0000", 0.95f);
    m_petB = RoundButton("b_ChangePet0000", "b_ChangePet_over0000", 0.95f);
    m_flagB = RoundButton("b_flag0000", "b_flag_down0000", 0.95f);
    m_flagColorB = RoundButton("b_flag_color0000", "b_flag_color_down0000", 0.95f);
    float x = m_playB->x();
    for (const platform::ButtonPtr& button : {m_skinB, m_petB, m_flagB, m_flagColorB}) {
        x -= ROW_STEP;
        button->setPosition(x, rowY);
    }
    for (const platform::ButtonPtr& button : {m_skinB, m_petB}) {
        // The selection screen opens over this one: the touch must not start an aim.
        button->setOnBegan([](platform::TouchEvent&) {
            SoundManager::PlayButtonDown();
            if (Game* game = Game::Self()) {
                game->SetCanShoot(false);
            }
        });
    }
    m_skinB->setOnEnded([this](platform::TouchEvent&) { OpenSkins(0); });
    m_petB->setOnEnded([this](platform::TouchEvent&) { OpenSkins(SelectCharacterGUI::PET); });
    ScreenParts::Wire(m_flagB, [this] {
        SoundManager::PlayButtonUp();
        UpdateGUIMode(CHANGE_BANER);
    });
    ScreenParts::Wire(m_flagColorB, [this] {
        SoundManager::PlayButtonUp();
        UpdateGUIMode(CHANGE_BANER_COLOR);
    });
    for (const platform::ButtonPtr& button :
         {m_playB, m_stopB, m_highscoresB, m_skinB, m_petB, m_flagB, m_flagColorB}) {
        m_modeGroup->addChild(button);
    }
}

void MultiplayerGUI::BuildSearchPanel() {
    m_searchPanel = std::make_shared<platform::Container>();
    m_searchPanel->setTouchable(false);
    m_searchPanel->setPosition(m_playB->x() - EDGE - SEARCH_WIDTH,
                               StageHeight() - EDGE - SEARCH_HEIGHT);
    auto bg = ScreenParts::MakeImage("searching_bg0000", PICTURE_SCALE);
    m_searchPanel->addChild(bg);
    auto second = ScreenParts::MakeImage("multiplayer_oponent_20000", PICTURE_SCALE);
    second->setPosition(SEARCH_WIDTH - 10 - second->width(), SEARCH_HEIGHT - second->height() - 5);
    m_searchPanel->addChild(second);
    auto first = ScreenParts::MakeImage("multiplayer_oponent_10000", PICTURE_SCALE);
    first->setPosition(10, SEARCH_HEIGHT - first->height() - 5);
    m_searchPanel->addChild(first);
    platform::Animator* animator = StripParts::SharedAnimator();
    for (std::size_t i = 0; i < m_dots.size(); ++i) {
        platform::MovieClipPtr dot = MakeClip("multiplayer_search_anim", DOTS_FPS);
        // Started a third of the clip apart (left at two thirds, right at the first frame),
        // so the dots light up in turn.
        const int frames = dot->numFrames();
        dot->gotoFrame(static_cast<int>((frames * static_cast<int>(2 - i)) / 3));
        dot->setPosition(SEARCH_WIDTH / 2 + (static_cast<float>(i) - 1) * DOT_SPACING -
                             dot->width() / 2,
                         SEARCH_HEIGHT * 0.68f - dot->height() / 2);
        dot->play();
        if (animator != nullptr) {
            animator->add(dot);
        }
        m_searchPanel->addChild(dot);
        m_dots[i] = dot;
    }
    constexpr float TEXT_WIDTH = SEARCH_WIDTH - 150;
    auto text = ScreenParts::MakeText(TEXT_WIDTH, 30, 26, WHITE, platform::HAlign::Center);
    text->setAutoScale(true);
    text->setWordWrap(false);
    text->setText(TextManager::getText("searching"));
    text->setPosition(SEARCH_WIDTH / 2 - TEXT_WIDTH / 2, 8);
    m_searchPanel->addChild(text);
    m_searchPanel->setVisible(false);
    GetContainer().addChild(m_searchPanel);
}

void MultiplayerGUI::NameButtons() {
    NameButton("online.play", m_playB);
    NameButton("online.stop", m_stopB);
    NameButton("online.back", m_backB);
    NameButton("online.highscores", m_highscoresB);
    NameButton("online.skins", m_skinB);
    NameButton("online.pets", m_petB);
    NameButton("online.partsEditor", m_flagB);
    NameButton("online.painter", m_flagColorB);
    for (int i = 0; i < MODE_COUNT; ++i) {
        NameButton("online.mode" + std::to_string(i + 1),
                   m_modeButtons[static_cast<std::size_t>(i)]->GetButton());
    }
}

void MultiplayerGUI::UpdateGUIMode(int mode) {
    m_guiMode = mode;
    m_modeGroup->setVisible(false);
    m_onlineText->setVisible(false);
    m_captionBg->setVisible(true);
    m_caption->setVisible(true);
    switch (mode) {
    case SElECT_MODE:
        m_modeGroup->setVisible(true);
        m_onlineText->setVisible(true);
        m_caption->setText(TextManager::getText("multiplayer_menu"));
        break;
    case CHANGE_BANER:
        m_caption->setText(TextManager::getText("customize_banner"));
        break;
    case CHANGE_BANER_COLOR:
        m_caption->setText(TextManager::getText("paint_banner"));
        break;
    default:
        m_captionBg->setVisible(false);
        m_caption->setVisible(false);
        break;
    }
}

void MultiplayerGUI::UpdateOnline(int count) {
    m_onlineCount = count;
    m_onlineText->setText(TextManager::getText("players_online") + ": " + std::to_string(count));
}

void MultiplayerGUI::UpdateBanerImage() {
    if (m_baner) {
        m_baner->UpdateColors();
    }
}

void MultiplayerGUI::CreatePlayer() {
    Game* game = Game::Self();
    if (game == nullptr || m_destroyed) {
        return;
    }
    if (m_player) {
        m_needNewGameOnExit = true;
        m_player->Destroy();
        m_player.reset();
    }
    int id = game->GetPlayerSkinOrPrevRandomSkin();
    if (id == SkinChoice::RANDOM_SKIN) {
        game->NextRandomSkin();
        id = game->GetPlayerSkinOrPrevRandomSkin();
    }
    m_player = BasePlayer::CreatePlayer(id);
    m_player->CreateForGame();
    ShowPreview(m_player->GetArmature(), -BANER_HALF_WIDTH - PREVIEW_GAP,
                2 * static_cast<float>(Consts::NORMAL_CHAR_SCALE));
}

void MultiplayerGUI::ShowPreview(const platform::ArmaturePtr& arm, float x, float scale) {
    if (!arm) {
        return;
    }
    // Out of the round's layer and into the banner's group, standing on its floor.
    const platform::DisplayObjectPtr& display = arm->display();
    display->removeFromParent();
    display->setScale(scale);
    display->setPosition(x, 0);
    display->setAlpha(m_previewAlpha);
    m_banerGroup->addChild(display);
}

void MultiplayerGUI::CreatePet() {
    Game* game = Game::Self();
    if (game == nullptr || m_destroyed) {
        return;
    }
    if (m_pet) {
        m_needNewGameOnExit = true;
        m_pet->Destroy();
        m_pet.reset();
    }
    int id = game->GetPetSkinOrPrevRandomSkin();
    if (id == 0) {
        game->NextRandomPetSkin();
        id = game->GetPetSkinOrPrevRandomSkin();
    }
    // 0 is no pet, a negative pick a random choice with no pet opened.
    if (id < 2) {
        return;
    }
    m_pet = BasePet::CreatePet(id);
    m_pet->CreateForGame();
    m_pet->SetUpdateState(false);
    ShowPreview(m_pet->GetArmature(), BANER_HALF_WIDTH + PREVIEW_GAP, 2);
}

void MultiplayerGUI::FadePreviews(double dt) {
    const double step = FADE_SPEED * dt;
    const double target = m_guiMode == SElECT_MODE ? 1 : 0;
    const double alpha = target > m_previewAlpha ? std::min<double>(target, m_previewAlpha + step)
                                                 : std::max<double>(target, m_previewAlpha - step);
    m_previewAlpha = static_cast<float>(alpha);
    if (m_player && m_player->GetArmature()) {
        m_player->GetArmature()->display()->setAlpha(m_previewAlpha);
    }
    if (m_pet && m_pet->GetArmature()) {
        m_pet->GetArmature()->display()->setAlpha(m_previewAlpha);
    }
}

float MultiplayerGUI::GetPreviewAlpha() const {
    return m_previewAlpha;
}

void MultiplayerGUI::Update(double dt) {
    if (m_destroyed) {
        return;
    }
    UpdateFindGame(dt);
    if (m_destroyed) {
        return;
    }
    if (m_guiMode == SElECT_MODE) {
        for (const auto& button : m_modeButtons) {
            button->Update(dt);
        }
        UpdateEnoughCrystals();
    }
    FadePreviews(dt);
    if (m_player) {
        m_player->BaseUpdate(dt);
        m_player->Update(dt);
    }
    if (m_pet) {
        m_pet->BaseUpdate(dt);
        m_pet->Update(dt);
    }
}

void MultiplayerGUI::OpenSkins(int page) {
    SoundManager::PlayButtonUp();
    if (Game* game = Game::Self()) {
        game->CreateMenu(Game::MENU_SKINS, page);
    }
}

void MultiplayerGUI::OpenHighscores() {
    SoundManager::PlayButtonUp();
    UpdateGUIMode(NONE);
    if (Game* game = Game::Self()) {
        game->CreateMenu(Game::MENU_HIGHSCORES);
    }
}

void MultiplayerGUI::LeaveEditor() {
    UpdateGUIMode(SElECT_MODE);
    if (Game* game = Game::Self()) {
        game->SaveGame(true);
    }
    Net::sendChangeBaner();
}

void MultiplayerGUI::DestroyPreviews() {
    DestroyOwned(m_player);
    DestroyOwned(m_pet);
}

void MultiplayerGUI::Destroy() {
    if (m_destroyed) {
        return;
    }
    m_destroyed = true;
    Game* game = Game::Self();
    // A search left running would bring a room no one takes: the server is told it ended.
    if (_IsInFindingGame()) {
        StopFindingGame();
        Net::sendExitSearchBattle();
    }
    if (m_crystalsLent) {
        if (IngameGUI* hud = Hud()) {
            hud->CrystalsCountReadd();
        }
        m_crystalsLent = false;
    }
    if (game != nullptr) {
        if (IngameGUI* hud = game->GetIngameGUI()) {
            hud->SetVisible(true);
        }
        game->SetCanShoot(true);
        game->ResetTouchBegan();
        // A battle start closes the menu without saving; leaving it saves and uploads.
        if (!IsInOnlineGame()) {
            game->SaveGame(true);
        }
    }
    if (platform::Animator* animator = StripParts::SharedAnimator()) {
        if (m_marker) {
            animator->remove(*m_marker);
        }
        for (const platform::MovieClipPtr& dot : m_dots) {
            if (dot) {
                animator->remove(*dot);
            }
        }
    }
    for (auto& button : m_modeButtons) {
        if (button) {
            button->Destroy();
            button.reset();
        }
    }
    DestroyPreviews();
    DestroyOwned(m_baner);
    BaseGUI::Destroy();
}

void MultiplayerGUI::SetBattleIDs(int firstId, int secondId) {
    m_battleId_1 = firstId;
    m_battleId_2 = secondId;
}

bool MultiplayerGUI::CheckBattleIDs(int firstId, int secondId) {
    // A result must name this battle by both ids; with no room kept none is ours.
    return m_battleId_1 != NO_BATTLE_ID && m_battleId_2 != NO_BATTLE_ID &&
           firstId == m_battleId_1 && secondId == m_battleId_2;
}

void MultiplayerGUI::UpdateMyRank() {
    // The sum is made in 64 bits because a 32-bit one could overflow: 2147483647 + 10 becomes
    // 2147483657 and is clamped to 2147483647. The change is not cleared here, so a second call
    // for the same result adds it again.
    const std::int64_t rank = static_cast<std::int64_t>(m_myRank) + m_player1Stats.m_deltaRank;
    m_myRank = static_cast<int>(std::clamp<std::int64_t>(
        rank, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

int MultiplayerGUI::GetHolderId() {
    return PlayerBaner::GetBanerHolderId();
}

void MultiplayerGUI::SetHolderId(int id) {
    PlayerBaner::SetHolderId(id);
}
