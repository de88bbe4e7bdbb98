#include "gui/SelectCharacterGUI.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gameplay/Pets/BasePet.h"
#include "gameplay/Players/BasePlayer.h"
#include "gui/Events/FreeTry.h"
#include "gui/IngameGUI.h"
#include "gui/MultiplayerGUI.h"
#include "gui/ScreenParts.h"
#include "sounds/SoundManager.h"

#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/TouchEvent.h"
#include "platform/services/ServiceSet.h"
#include "platform/skeleton/SkeletonClock.h"

#include <algorithm>
#include <initializer_list>

using ScreenParts::MakeButton;
using ScreenParts::Wire;

namespace {

constexpr float CENTER = Consts::STAGE_WIDTH / 2.0f;
/// Items more than this far outside the stage leave the display.
constexpr float CULL_MARGIN = 100;
/// Per-frame shares of the pending scroll: at the ends, under the spring, and the glides.
constexpr float RESISTANCE = 0.6f;
constexpr float SPRING_DAMPING = 0.2f;
constexpr float SPRING_PULL = 0.1f;
/// The spring holds while the end item is more than this past the centre line.
constexpr float SPRING_SLACK = 40;
constexpr float GLIDE_DRAGGING = 0.4f;
constexpr float GLIDE_RELEASED = 0.1f;
constexpr float PET_SCALE = 1.5f;
constexpr std::uint32_t BACKGROUND = 0x1D3148;
constexpr float EDGE = 10;

const platform::ColorMatrixFilterPtr& GreyLook() {
    static const platform::ColorMatrixFilterPtr grey = platform::ColorMatrixFilter::grey();
    return grey;
}

} // namespace

SelectCharacterGUI::SelectCharacterGUI(int mode) {
    platform::Container& screen = GetContainer();
    screen.setY(-static_cast<float>(Scaffold_Mobile::GetYOffset()));
    Game* game = Game::Self();
    if (game != nullptr) {
        if (IngameGUI* hud = game->GetIngameGUI()) {
            hud->SetVisible(false);
        }
    }
    m_background = std::make_shared<platform::Quad>(
        static_cast<float>(Scaffold_Mobile::GetStageWidth()),
        static_cast<float>(Scaffold_Mobile::GetStageHeight()), BACKGROUND);
    m_background->setAlpha(0.9f);
    m_background->setTouchable(false);
    screen.addChild(m_background);
    m_items = std::make_shared<platform::Container>();
    m_items->setTouchable(false);
    screen.addChild(m_items);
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
    for (const platform::ButtonPtr& page : {m_selectPet, m_selectChar}) {
        page->setPosition(width - EDGE - page->width(), height - EDGE - page->height());
    }

    m_charName = ScreenParts::MakeText(500, 105, 50, 0xFFFFFF, platform::HAlign::Center);
    m_charName->setAutoScale(true);
    m_charName->setText("<char name>");
    m_charName->setPosition(width / 2 - 250, 0);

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

bool SelectCharacterGUI::IsRandomEntry(int id) const {
    return m_mode == PLAYER ? id == BasePlayer::RANDOM_SKIN : id == BasePet::RANDOM_PET_SKIN;
}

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
                arm->display()->setFilter(GreyLook());
            }
        } else {
            Scaffold_Mobile::LogS("selection: no skeleton for item " + std::to_string(id));
        }
        if (still) {
            still->pause();
            still->gotoFrame(opened ? 1 : 0);
            still->setTouchable(false);
        }
        m_armatures.push_back(arm);
        m_staticPlayers.push_back(still);
        m_itemX.push_back(space * static_cast<float>(id));
    }
    m_selectPet->setVisible(mode == PLAYER);
    m_selectChar->setVisible(mode == PET);
    SelectChar();
}

void SelectCharacterGUI::SelectChar() {
    const Game* game = Game::Self();
    int chosen = 0;
    if (game != nullptr) {
        chosen = m_mode == PET ? game->GetPetSkinForSelectCharMenu()
                               : game->GetPlayerSkinForSelectCharMenu();
    }
    if (chosen < 0 || chosen >= GetItemCount()) {
        chosen = 0;
    }
    m_scrollDelta = CENTER - m_itemX[static_cast<std::size_t>(chosen)];
    Update_local(0, true);
}

void SelectCharacterGUI::DestroyAllArms() {
    for (const platform::ArmaturePtr& arm : m_armatures) {
        if (arm) {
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

void SelectCharacterGUI::ReportTouch(const platform::TouchEvent& event,
                                     const platform::Container& root) {
    static_cast<void>(root);
    switch (event.phase) {
    case platform::TouchPhase::Began:
        m_checkBorders = false;
        m_scrollDelta = 0;
        break;
    case platform::TouchPhase::Moved:
        touchDelta = event.stageX - event.previousX;
        m_scrollDelta += touchDelta;
        break;
    case platform::TouchPhase::Ended:
        m_scrollDelta += std::clamp(touchDelta, -MAX_FLING_MOVE, MAX_FLING_MOVE) * FLING_FACTOR;
        touchDelta = 0;
        m_checkBorders = true;
        break;
    }
}

void SelectCharacterGUI::Update(double dt) {
    if (m_dead) {
        return;
    }
    Update_local(dt, false);
}

void SelectCharacterGUI::Update_local(double dt, bool immediate) {
    static_cast<void>(dt);
    const int n = GetItemCount();
    if (n == 0) {
        return;
    }
    const auto last = static_cast<std::size_t>(n - 1);
    if (m_itemX[0] >= CENTER) {
        m_scrollDelta *= RESISTANCE;
    }
    if (m_itemX[last] <= CENTER) {
        m_scrollDelta *= RESISTANCE;
    }
    if (m_checkBorders && n > 1) {
        const float space = m_mode == PET ? PET_SPACE : SPACE;
        // The second and the last but one item tell where the ends stand.
        if (m_itemX[1] - space - SPRING_SLACK > CENTER) {
            m_scrollDelta *= SPRING_DAMPING;
            m_scroll += SPRING_PULL * (CENTER - m_itemX[1]);
        }
        if (m_itemX[last - 1] + space + SPRING_SLACK < CENTER) {
            m_scrollDelta *= SPRING_DAMPING;
            m_scroll += SPRING_PULL * (CENTER - m_itemX[last - 1]);
        }
    }
    const float k = immediate ? 1 : (m_checkBorders ? GLIDE_RELEASED : GLIDE_DRAGGING);
    const float step = k * m_scrollDelta;
    m_scrollDelta -= step;
    m_scroll += step;
    LayOut();
    for (int i = 0; i < n; ++i) {
        const float x = m_itemX[static_cast<std::size_t>(i)];
        if (x - SPACE / 2 < CENTER && CENTER < x + SPACE / 2) {
            Select(i);
            break;
        }
    }
    Cull();
    if (m_selectedIndex >= 0) {
        const float height = static_cast<float>(Scaffold_Mobile::GetStageHeight());
        m_charName->setText(m_mode == PET ? GetPetName(m_selectedCharId)
                                          : GetCharName(m_selectedCharId));
        if (m_selectedStaticClip) {
            m_selectedStaticClip->setVisible(false);
        }
        if (m_selectedArmature) {
            const platform::ContainerPtr& display = m_selectedArmature->display();
            display->setVisible(true);
            display->setPosition(CENTER, height / 2 + (m_mode == PET ? 69.0f : 89.0f));
            display->setScale(2 * static_cast<float>(Consts::NORMAL_CHAR_SCALE) * m_addScale);
            if (display->parent() == m_items.get()) {
                m_items->setChildIndex(*display, m_items->numChildren() - 1);
            }
        }
    }
    UpdateButtons();
}

void SelectCharacterGUI::LayOut() {
    const float space = m_mode == PET ? PET_SPACE : SPACE;
    const float y =
        static_cast<float>(Scaffold_Mobile::GetStageHeight()) / 2 + (m_mode == PET ? 30.0f : 50.0f);
    for (std::size_t i = 0; i < m_armatures.size(); ++i) {
        const float x = space * static_cast<float>(i) + m_scroll;
        m_itemX[i] = x;
        if (const platform::ArmaturePtr& arm = m_armatures[i]) {
            arm->display()->setVisible(false);
            arm->display()->setScale(m_addScale);
            arm->display()->setPosition(x, y);
        }
        if (const platform::MovieClipPtr& still = m_staticPlayers[i]) {
            still->setVisible(true);
            still->setScale(m_addScale / 2);
            still->setPosition(x, y + 40);
        }
    }
}

void SelectCharacterGUI::Select(int index) {
    if (index == m_selectedIndex) {
        return;
    }
    if (m_selectedArmature) {
        platform::SkeletonClock::shared().remove(*m_selectedArmature);
    }
    const auto i = static_cast<std::size_t>(index);
    m_selectedIndex = index;
    m_selectedCharId = index;
    m_selectedArmature = m_armatures[i];
    m_selectedStaticClip = m_staticPlayers[i];
    if (m_selectedArmature) {
        platform::SkeletonClock::shared().add(m_selectedArmature);
        m_selectedArmature->animation().playDefault();
    }
}

void SelectCharacterGUI::Cull() {
    const float right = static_cast<float>(Scaffold_Mobile::GetStageWidth()) + CULL_MARGIN;
    for (std::size_t i = 0; i < m_armatures.size(); ++i) {
        const bool inside = m_itemX[i] >= -CULL_MARGIN && m_itemX[i] <= right;
        for (const platform::DisplayObjectPtr& part :
             {platform::DisplayObjectPtr(m_staticPlayers[i]),
              m_armatures[i] ? platform::DisplayObjectPtr(m_armatures[i]->display()) : nullptr}) {
            if (!part) {
                continue;
            }
            const bool shown = part->parent() == m_items.get();
            if (inside && !shown) {
                m_items->addChild(part);
            } else if (!inside && shown) {
                m_items->removeChild(*part);
            }
        }
    }
}

void SelectCharacterGUI::UpdateButtons() {
    const bool choosable = m_selectedIndex >= 0 && CanChoose(m_selectedCharId);
    m_bSelectCurrCharacter->setVisible(choosable);
    m_share->setEnabled(choosable && !IsRandomEntry(m_selectedCharId));
}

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
    if (game == nullptr || m_selectedIndex < 0 || !CanChoose(m_selectedCharId)) {
        SoundManager::PlayButtonUp();
        return;
    }
    const int id = m_selectedCharId;
    const int mode = m_mode;
    // A new round closes every screen, this one included: nothing of it is used after.
    Die();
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
    game->SaveGame(false);
    SoundManager::PlayButtonUp();
}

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
    if (m_share->enabled()) {
        if (const AppEnvironment* env = Scaffold_Mobile::Environment();
            env != nullptr && env->services.sharing) {
            env->services.sharing->shareText(m_charName->text() + SHARE_SUFFIX);
        }
    }
    SoundManager::PlayButtonUp();
}

void SelectCharacterGUI::OnSwitchPage(int mode) {
    DestroyAllArms();
    CreateArmatures(mode);
    SoundManager::PlayButtonUp();
}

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
