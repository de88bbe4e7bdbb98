/*
 * Runs the screen on which a character or pet is picked, from building its items to handing the
 * choice to Game. One page exists at a time: CreateArmatures appends one entry per id to three
 * parallel lists, and DestroyAllArms must empty them before another page is built. The page mode
 * decides the id range, the random entry and the Game calls used. Opening the screen hides the HUD
 * and blocks shooting; Destroy shows the HUD again and frees shooting unless the online menu is
 * up.
 */
#include "gui/SelectCharacterGUI.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Game.h"
#include "gameplay/Pets/BasePet.h"
#include "gameplay/Players/BasePlayer.h"
#include "gui/Events/FreeTry.h"
#include "gui/IngameGUI.h"
#include "gui/MultiplayerGUI.h"
#include "gui/ScreenParts.h"
#include "sounds/SoundManager.h"

#include "platform/display/ColorMatrixFilter.h"
#include "platform/services/ServiceSet.h"
#include "platform/skeleton/SkeletonClock.h"

#include <initializer_list>

using ScreenParts::MakeButton;
using ScreenParts::Wire;

namespace {

constexpr float PET_SCALE = 1.5f;
constexpr std::uint32_t BACKGROUND = 0x1D3148;
constexpr float EDGE = 10;

// One grey filter, made on first use, is shared by every locked skeleton. Items therefore drop it
// with setFilter(nullptr) and must not alter or dispose it.
const platform::ColorMatrixFilterPtr& GreyLook() {
    static const platform::ColorMatrixFilterPtr grey = platform::ColorMatrixFilter::grey();
    return grey;
}

} // namespace

SelectCharacterGUI::SelectCharacterGUI(int mode) {
    platform::Container& screen = GetContainer();
    // The whole screen is shifted up by the stage offset, so the positions set below count from
    // that shifted origin.
    screen.setY(-static_cast<float>(Scaffold_Mobile::GetYOffset()));
    Game* game = Game::Self();
    if (game != nullptr) {
        if (IngameGUI* hud = game->GetIngameGUI()) {
            hud->SetVisible(false);
        }
    }
    // Added before the items and the controls, so it lies behind both.
    m_background = std::make_shared<platform::Quad>(
        static_cast<float>(Scaffold_Mobile::GetStageWidth()),
        static_cast<float>(Scaffold_Mobile::GetStageHeight()), BACKGROUND);
    m_background->setAlpha(0.9f);
    m_background->setTouchable(false);
    screen.addChild(m_background);
    m_items = std::make_shared<platform::Container>();
    m_items->setTouchable(false);
    screen.addChild(m_items);
    // The controls must exist before CreateArmatures runs, because that sets the visibility of the
    // two page buttons.
    BuildControls();
    CreateArmatures(mode == PET ? PET : PLAYER);
    if (game != nullptr) {
        game->SetCanShoot(false);
    }
    UpdateNames();
}

void SelectCharacterGUI::BuildControls() {
    platform::Container& screen = GetContainer();
    const auto width = static_cast<float>(Scaffold_Mobile::GetStageWidth());
    const auto height = static_cast<float>(Scaffold_Mobile::GetStageHeight());

    m_bSelectCurrCharacter = MakeButton("b_play0000", "b_play_down0000", 0.5f, 0.9f);
    m_bSelectCurrCharacter->setPosition(width / 2 - m_bSelectCurrCharacter->width() / 2,
                                        height - EDGE - m_bSelectCurrCharacter->height());
    m_back = MakeButton("b_back0000", "", 0.5f, 0.9f);
    m_back->setPosition(EDGE, EDGE);
    m_share = std::make_shared<platform::Button>(ScreenParts::Picture("b_share0000"),
                                                 ScreenParts::Picture("b_share_down0000"),
                                                 ScreenParts::Picture("b_share_disable0000"));
    m_share->setScale(0.5f);
    m_share->setScaleWhenDown(0.9f);
    m_share->setPosition(width - EDGE - m_share->width(), EDGE);
    m_selectPet = MakeButton("b_ChangePet0000", "b_ChangePet_over0000", 0.5f);
    m_selectChar = MakeButton("b_ChangeSkin0000", "b_ChangeSkin_over0000", 0.5f);
    // Both page buttons take the same corner. They do not collide, since CreateArmatures leaves
    // just one of them visible.
    for (const platform::ButtonPtr& page : {m_selectPet, m_selectChar}) {
        page->setPosition(width - EDGE - page->width(), height - EDGE - page->height());
    }

    m_charName = ScreenParts::MakeText(500, 105, 50, 0xFFFFFF, platform::HAlign::Center);
    m_charName->setAutoScale(true);
    m_charName->setText("<char name>");
    // 250 is half the text's width of 500, which centres it: on a stage 640 wide it runs from 70
    // to 570.
    m_charName->setPosition(width / 2 - 250, 0);

    // The handlers capture a bare this, so the buttons must not fire them once the screen is gone.
    Wire(m_bSelectCurrCharacter, [this] { OnSelect(); });
    Wire(m_back, [this] { OnBack(); });
    Wire(m_share, [this] { OnShare(); });
    Wire(m_selectPet, [this] { OnSwitchPage(PET); });
    Wire(m_selectChar, [this] { OnSwitchPage(PLAYER); });
    NameButton("select.select", m_bSelectCurrCharacter);
    NameButton("select.back", m_back);
    NameButton("select.share", m_share);
    NameButton("select.pets", m_selectPet);
    NameButton("select.characters", m_selectChar);
    for (const platform::DisplayObjectPtr& control :
         std::initializer_list<platform::DisplayObjectPtr>{
             m_charName, m_bSelectCurrCharacter, m_back, m_share, m_selectPet, m_selectChar}) {
        screen.addChild(control);
    }
}

// The answer depends on m_mode, so the mode must be set before any item of a new page is tested.
bool SelectCharacterGUI::IsRandomEntry(int id) const {
    return m_mode == PLAYER ? id == BasePlayer::RANDOM_SKIN : id == BasePet::RANDOM_PET_SKIN;
}

// Without a game everything counts as locked. The random entry needs at least two opened items to
// choose between: with one opened it stays grey, with two it opens. Other ids are looked up in
// Game by the kind of the page.
bool SelectCharacterGUI::LooksOpened(int id) const {
    const Game* game = Game::Self();
    if (game == nullptr) {
        return false;
    }
    if (IsRandomEntry(id)) {
        return (m_mode == PLAYER ? game->GetNumCharsOpened() : game->GetNumPetsOpened()) > 1;
    }
    return m_mode == PLAYER ? game->IsCharOpened(id) : game->IsPetOpened(id);
}

bool SelectCharacterGUI::CanChoose(int id) const {
    // The same test, asked every frame so that an unlock shows at once.
    return LooksOpened(id);
}

// Clears scroll and selection first, then adds an entry for each id from 0 upwards. The lists must
// be empty on entry: an item's index is its id, and OpenItem relies on that.
void SelectCharacterGUI::CreateArmatures(int mode) {
    m_scroll = 0;
    m_scrollDelta = 0;
    m_mode = mode;
    m_addScale = mode == PET ? PET_SCALE : 1;
    m_selectedCharId = 0;
    m_selectedIndex = -1;
    m_selectedArmature.reset();
    m_selectedStaticClip.reset();
    const int count = mode == PET ? BasePet::TOTAL_SKINS : BasePlayer::TOTAL_SKINS;
    const float space = mode == PET ? PET_SPACE : SPACE;
    for (int id = 0; id < count; ++id) {
        platform::ArmaturePtr arm;
        platform::MovieClipPtr still;
        if (mode == PET) {
            // The pet object is only needed for this pass; the page keeps its skeleton and its
            // still clip.
            const auto pet = BasePet::CreatePet(id);
            arm = pet->CreateArmature();
            still = pet->getStaticClip();
        } else {
            const auto player = BasePlayer::CreatePlayer(id);
            arm = player->CreateArmature();
            still = player->getStaticClip();
        }
        const bool opened = LooksOpened(id);
        if (arm) {
            arm->display()->setTouchable(false);
            arm->display()->setVisible(false);
            if (!opened) {
                // A skeleton shows its lock by the grey filter, while the still clip shows it by
                // its frame: 1 when opened, 0 when locked.
                arm->display()->setFilter(GreyLook());
            }
        } else {
            // A missing skeleton is logged and the build goes on. Its null is still stored below,
            // so the three lists stay aligned and their users test each entry.
            Scaffold_Mobile::LogS("selection: no skeleton for item " + std::to_string(id));
        }
        if (still) {
            still->pause();
            still->gotoFrame(opened ? 1 : 0);
            still->setTouchable(false);
        }
        m_armatures.push_back(arm);
        m_staticPlayers.push_back(still);
        // The place before any scroll: with a spacing of 200, item 3 starts at 600.
        m_itemX.push_back(space * static_cast<float>(id));
    }
    // Only the button leading to the other page is shown.
    m_selectPet->setVisible(mode == PLAYER);
    m_selectChar->setVisible(mode == PET);
    // Comes last because it centres the current choice among the items just stored.
    SelectChar();
}

// Can be called on an already empty page, where both loops do nothing. The selected pointers are
// reset too, so that no disposed item stays selected.
void SelectCharacterGUI::DestroyAllArms() {
    for (const platform::ArmaturePtr& arm : m_armatures) {
        if (arm) {
            // Taken off the shared clock before it is disposed, so that the clock does not go on
            // advancing a dead skeleton.
            platform::SkeletonClock::shared().remove(*arm);
            arm->display()->setFilter(nullptr);
            arm->dispose();
        }
    }
    for (const platform::MovieClipPtr& still : m_staticPlayers) {
        if (still) {
            still->removeFromParent(true);
        }
    }
    m_armatures.clear();
    m_staticPlayers.clear();
    m_itemX.clear();
    m_selectedArmature.reset();
    m_selectedStaticClip.reset();
    m_selectedIndex = -1;
}

// Ignores an item of the other page, since that page reads the opened state when it is built: on
// the pet page, OpenItem(PLAYER, 3) changes nothing. The range check guards the indexing below,
// and either look of the item may be null.
void SelectCharacterGUI::OpenItem(int mode, int id) {
    if (mode != m_mode || id < 0 || id >= GetItemCount() || IsRandomEntry(id)) {
        return;
    }
    const auto i = static_cast<std::size_t>(id);
    if (m_armatures[i]) {
        m_armatures[i]->display()->setFilter(nullptr);
    }
    if (m_staticPlayers[i]) {
        m_staticPlayers[i]->gotoFrame(1);
    }
}

void SelectCharacterGUI::OnSelect() {
    Game* game = Game::Self();
    // With nothing selected or a locked item, the tap only makes its sound and the screen stays
    // open.
    if (game == nullptr || m_selectedIndex < 0 || !CanChoose(m_selectedCharId)) {
        SoundManager::PlayButtonUp();
        return;
    }
    // Copied into locals because the choice is still needed after Die().
    const int id = m_selectedCharId;
    const int mode = m_mode;
    // A new round closes every screen, this one included: nothing of it is used after.
    Die();
    // Over the online menu the choice is set before the menu creates its player or pet. No round
    // starts here and a running try is left alone.
    if (MultiplayerGUI* online = game->GetMultiplayerGUI()) {
        if (mode == PLAYER) {
            game->SetSkin(id);
            online->CreatePlayer();
        } else {
            game->SelectPet(id);
            online->CreatePet();
        }
    } else {
        // Choosing a character ends any try; a pet ends only a pet try, so that the pet
        // chosen now is not replaced by the one from before that try when it ends.
        if (mode == PLAYER || (FreeTry::IsInFreeTry() && FreeTry::GetMode() == FreeTry::PET)) {
            // The try is reset before the new choice is set, so the choice is what remains. A pet
            // picked during a character try skips this, and that try goes on.
            FreeTry::ResetVars();
        }
        if (mode == PLAYER) {
            game->SetSkin(id);
        } else {
            game->SelectPet(id);
        }
        game->GameMode_(Game::LOCAL_PLAY);
        game->ResetTouchBegan();
    }
    // Saved after both branches, when the new skin or pet is already set in Game.
    game->SaveGame(false);
    SoundManager::PlayButtonUp();
}

// Leaves without touching the skin or pet and without saving.
void SelectCharacterGUI::OnBack() {
    if (Game* game = Game::Self()) {
        game->ResetTouchBegan();
        if (IngameGUI* hud = game->GetIngameGUI()) {
            hud->ShowHand();
        }
    }
    Die();
    SoundManager::PlayButtonUp();
}

void SelectCharacterGUI::OnShare() {
    // A disabled button or an absent sharing service skips the sharing but not the sound. The text
    // is the name on display with the suffix, so "Ann" is sent as "Ann! #Fletchwyn".
    if (m_share->enabled()) {
        if (const AppEnvironment* env = Scaffold_Mobile::Environment();
            env != nullptr && env->services.sharing) {
            env->services.sharing->shareText(m_charName->text() + SHARE_SUFFIX);
        }
    }
    SoundManager::PlayButtonUp();
}

void SelectCharacterGUI::OnSwitchPage(int mode) {
    // The old page has to go first: otherwise the new items would be appended behind the old ones
    // and an id would no longer match its index.
    DestroyAllArms();
    CreateArmatures(mode);
    SoundManager::PlayButtonUp();
}

// The items are taken down before the base class does its own part. Shooting stays blocked while
// the online menu exists, but the HUD comes back in either case.
void SelectCharacterGUI::Destroy() {
    DestroyAllArms();
    if (Game* game = Game::Self()) {
        if (game->GetMultiplayerGUI() == nullptr) {
            game->SetCanShoot(true);
        }
        if (IngameGUI* hud = game->GetIngameGUI()) {
            hud->SetVisible(true);
        }
    }
    BaseGUI::Destroy();
}
