#include "gui/LotteryGUI.h"

#include "Scaffold_Mobile.h"
#include "TextLocalized/TextManager.h"
#include "gameplay/Game.h"
#include "gameplay/Pets/BasePet.h"
#include "gameplay/Players/BasePlayer.h"
#include "gameplay/utils/UniformDraws.h"
#include "gui/Events/FreeTry.h"
#include "gui/IngameGUI.h"
#include "gui/MultiplayerGUI.h"
#include "gui/PresentGUI.h"
#include "gui/ScoresGUI.h"
#include "gui/ScreenParts.h"
#include "gui/SelectCharacterGUI.h"
#include "sounds/SoundManager.h"

#include "platform/display/ColorMatrixFilter.h"
#include "platform/services/ServiceSet.h"
#include "platform/services/Sharing.h"
#include "platform/skeleton/SkeletonClock.h"
#include "platform/skeleton/SkeletonFactory.h"

#include <algorithm>
#include <cmath>
#include <string>

using ScreenParts::MakeButton;
using ScreenParts::MakeImage;
using ScreenParts::MakeText;
using ScreenParts::Wire;

// Static, so a price raised by coin draws carries over from one lottery screen to the next.
int LotteryGUI::m_coinsLotteryLevel = 1;
// When set, it builds the machine in place of Scaffold_Mobile::Factory2(); the constructor reads
// it once, so a later change affects only screens opened afterwards.
platform::SkeletonFactory* LotteryGUI::s_machineFactory = nullptr;

namespace {

constexpr std::uint32_t BG_COLOR = 0x1B1035;
constexpr float BG_ALPHA = 0.9f;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t NAME_BG_COLOR = 0x3A1F6B;
// The least room between the name plate and the button row under it.
constexpr float NAME_GAP = 6;
constexpr float BAND_HEIGHT = 60;
constexpr float BAND_Y = 70;
constexpr float TEXT_WIDTH = 450;
// The result band's end keeps this far from the crystal counter.
constexpr float BAND_COUNTER_GAP = 12;
constexpr float BAND_ALPHA = 0.9f;
/// The drawn item stands this far below the stage's vertical middle, on the machine's hatch.
constexpr float ITEM_BELOW_MIDDLE = 80;
constexpr float ITEM_START_SCALE = 0.5f;
constexpr float BUTTON_GAP = 20;
constexpr float BOTTOM_MARGIN = 12;
constexpr float ICON_GAP = 8;
constexpr const char* SHARE_TAG = "! #Fletchwyn";

Game* TheGame() {
    return Game::Self();
}

float StageWidth() {
    return static_cast<float>(Scaffold_Mobile::GetStageWidth());
}

float StageHeight() {
    return static_cast<float>(Scaffold_Mobile::GetStageHeight());
}

} // namespace

// The price grows with the square root of the level and is cut to a whole number: level 1 costs
// START_PRICE, level 4 twice that and level 9 three times.
int LotteryGUI::GetCoinsPrice() {
    return static_cast<int>(std::sqrt(static_cast<double>(m_coinsLotteryLevel)) * START_PRICE);
}

int LotteryGUI::GetPrice() const {
    return m_mode == M_COINS ? GetCoinsPrice() : CRYSTALS_PRICE;
}

LotteryGUI::LotteryGUI() {
    platform::Container& screen = GetContainer();
    // The container moves up by the stage offset and the machine moves down by it again: with an
    // offset of 30 the container is at -30, and the machine, at 30 inside it, ends at 0.
    screen.setY(-static_cast<float>(Scaffold_Mobile::GetYOffset()));
    m_bg = std::make_shared<platform::Quad>(StageWidth(), StageHeight(), BG_COLOR);
    m_bg->setAlpha(BG_ALPHA);
    screen.addChild(m_bg);

    platform::SkeletonFactory* factory =
        s_machineFactory != nullptr ? s_machineFactory : Scaffold_Mobile::Factory2();
    if (factory != nullptr) {
        m_machineArm = factory->buildArmature("giftmachine");
    }
    if (m_machineArm) {
        // Held on the first frame of "give" until OnDraw plays it.
        m_machineArm->animation().gotoAndStopByProgress("give", 0);
        // The skeleton's origin is the play field's top left corner.
        m_machineArm->display()->setPosition(0, static_cast<float>(Scaffold_Mobile::GetYOffset()));
        m_machineArm->display()->setTouchable(false);
        // The listener captures this screen, so the machine has to go no later than the screen
        // does; Destroy and the destructor both see to that.
        m_machineArm->addEventListener(
            [this](const platform::SkeletonEvent& event) { OnMachineEvent(event); });
        platform::SkeletonClock::shared().add(m_machineArm);
        screen.addChild(m_machineArm->display());
    } else {
        Scaffold_Mobile::LogS("lottery: no gift machine; draws are paid at once");
    }

    // The controls must exist before CheckPrices and PlaceDrawButtonAlone, which use them without
    // a null check.
    BuildControls();
    if (Game* game = TheGame()) {
        if (IngameGUI* hud = game->GetIngameGUI()) {
            hud->CrystalsCountOnTop(screen);
        }
    }
    CheckPrices();
    PlaceDrawButtonAlone();
}

// Covers a screen deleted without Destroy. After Destroy both calls find null pointers and do
// nothing.
LotteryGUI::~LotteryGUI() {
    RemoveDrawn();
    RemoveMachine();
}

void LotteryGUI::RemoveMachine() {
    if (m_machineArm) {
        // Taken off the clock before it is disposed, so that the clock does not advance a disposed
        // skeleton.
        platform::SkeletonClock::shared().remove(*m_machineArm);
        m_machineArm->dispose();
        m_machineArm.reset();
    }
}

void LotteryGUI::BuildControls() {
    platform::Container& screen = GetContainer();
    m_winBg = std::make_shared<platform::Quad>(StageWidth(), BAND_HEIGHT, NEW_COLOR);
    m_winBg->setAlpha(BAND_ALPHA);
    m_winBg->setY(BAND_Y);
    m_winBg->setTouchable(false);
    m_tryAgainText = MakeText(TEXT_WIDTH, BAND_HEIGHT, 45, WHITE, platform::HAlign::Center);
    m_tryAgainText->setAutoScale(true);
    m_tryAgainText->setWordWrap(false);
    m_tryAgainText->setPosition(StageWidth() / 2 - TEXT_WIDTH / 2, BAND_Y);

    // The background is drawn white for tinting.
    m_nameBg = MakeImage("new_char_or_pet_bg0000", 1.2f);
    m_nameBg->setColor(NAME_BG_COLOR);
    m_newCharName = MakeText(300, 60, 45, WHITE, platform::HAlign::Center);
    m_newCharName->setAutoScale(true);
    const float nameY = StageHeight() / 2 + ITEM_BELOW_MIDDLE + 8;
    m_nameBg->setPosition(StageWidth() / 2 - m_nameBg->width() / 2, nameY);
    m_newCharName->setPosition(StageWidth() / 2 - 150,
                               nameY + m_nameBg->height() / 2 - m_newCharName->boxHeight() / 2);

    m_coinsButton = std::make_shared<platform::Button>(
        ScreenParts::Picture("b_lottery20000"), ScreenParts::Picture("b_lottery2_down0000"),
        ScreenParts::Picture("b_lottery2_disable0000"));
    m_coinsButton->setScale(0.8f);
    m_coinsButton->setScaleWhenDown(0.9f);
    const platform::Rect face = m_coinsButton->localBounds();
    m_coinsCost = MakeText(face.w * 0.55f, face.h - 24, 38, WHITE, platform::HAlign::Left);
    m_coinsCost->setAutoScale(true);
    m_coinsCost->setWordWrap(false);
    m_icon2 = MakeImage("crystalIcon0000", 0.8f);
    m_icon2->setPivotY(m_icon2->localBounds().h / 2);
    m_coinsButton->addChild(m_coinsCost);
    m_coinsButton->addChild(m_icon2);
    Wire(m_coinsButton, [this] { OnDraw(); });

    m_backButton = MakeButton("b_back0000", "b_back_down0000", 0.5f, 0.9f);
    m_backButton->setPosition(10, 10);
    Wire(m_backButton, [this] { OnBack(); });
    m_playB = MakeButton("b_play0000", "b_play_down0000", 0.5f, 0.9f);
    Wire(m_playB, [this] { OnPlay(); });
    m_share = MakeButton("b_share0000", "b_share_down0000", 0.5f, 0.9f);
    Wire(m_share, [this] { OnShare(); });

    for (const platform::DisplayObjectPtr& part :
         {platform::DisplayObjectPtr(m_winBg), platform::DisplayObjectPtr(m_tryAgainText),
          platform::DisplayObjectPtr(m_nameBg), platform::DisplayObjectPtr(m_newCharName)}) {
        part->setVisible(false);
        screen.addChild(part);
    }
    for (const platform::ButtonPtr& button : {m_coinsButton, m_backButton, m_playB, m_share}) {
        screen.addChild(button);
    }
    SetControlsShown(true, true, false, false);
    NameButton("lottery.draw", m_coinsButton);
    NameButton("lottery.back", m_backButton);
    NameButton("lottery.play", m_playB);
    NameButton("lottery.share", m_share);
}

void LotteryGUI::SetControlsShown(bool draw, bool back, bool play, bool share) {
    m_coinsButton->setVisible(draw);
    m_backButton->setVisible(back);
    m_playB->setVisible(play);
    m_share->setVisible(share);
}

void LotteryGUI::PlaceDrawButtonAlone() {
    m_coinsButton->setPosition(StageWidth() / 2 - m_coinsButton->width() / 2,
                               StageHeight() - BOTTOM_MARGIN - m_coinsButton->height());
}

void LotteryGUI::PlaceResultRow() {
    const float rowBottom = StageHeight() - BOTTOM_MARGIN;
    m_playB->setPosition(StageWidth() / 2 - m_playB->width() / 2, rowBottom - m_playB->height());
    m_share->setPosition(m_playB->x() - BUTTON_GAP - m_share->width(), m_playB->y());
    m_coinsButton->setPosition(m_playB->x() + m_playB->width() + BUTTON_GAP,
                               m_playB->y() + m_playB->height() / 2 - m_coinsButton->height() / 2);
    if (!m_nameBg || !m_newCharName) {
        return;
    }
    // On a short stage the drawn item's name plate rises clear of the row.
    const float rowTop = std::min(m_playB->y(), m_coinsButton->y()) - NAME_GAP;
    const float nameY = StageHeight() / 2 + ITEM_BELOW_MIDDLE + 8;
    const float lift = std::max(0.0f, nameY + m_nameBg->height() - rowTop);
    m_nameBg->setY(nameY - lift);
    m_newCharName->setY(m_nameBg->y() + m_nameBg->height() / 2 - m_newCharName->boxHeight() / 2);
}

// Crystals are preferred whenever they cover the price, and coins are used only when crystals fall
// short. With neither, the crystal price stays on show and the button is disabled. Without a game
// both balances count as 0.
void LotteryGUI::CheckPrices() {
    if (m_destroyed) {
        return;
    }
    m_coinsButton->setEnabled(true);
    const Game* game = TheGame();
    const int crystals = game != nullptr ? game->GetTotalCrystals() : 0;
    const int coins = game != nullptr ? game->GetTotalCoins() : 0;
    if (crystals >= CRYSTALS_PRICE) {
        m_mode = M_CRYSTALS;
    } else if (coins >= GetCoinsPrice()) {
        m_mode = M_COINS;
    } else {
        m_mode = M_CRYSTALS;
        m_coinsButton->setEnabled(false);
    }
    m_icon2->setPicture(
        ScreenParts::Picture(m_mode == M_COINS ? "coinIcon0000" : "crystalIcon0000"));
    m_icon2->setPivotY(m_icon2->localBounds().h / 2);
    // Removes the grey that Pay may have left on the icon; Pay decides afresh after its own calls
    // to this method.
    m_icon2->setFilter(nullptr);
    m_coinsCost->setText(std::to_string(GetPrice()));
    // A step of zero time centres the new price at once and does not turn the rays.
    Update(0);
}

// Starts a draw but takes no money; the price is charged in Pay. The Drawing state refuses further
// presses until then, and the hidden back and play buttons keep the screen in place while the
// machine runs.
void LotteryGUI::OnDraw() {
    SoundManager::PlayButtonUp();
    Game* game = TheGame();
    if (game == nullptr || m_destroyed || !m_coinsButton->enabled() || m_state == State::Drawing) {
        return;
    }
    // The balance is read again because it may have changed since CheckPrices last enabled the
    // button.
    const bool covered = m_mode == M_COINS ? game->GetTotalCoins() >= GetCoinsPrice()
                                           : game->GetTotalCrystals() >= CRYSTALS_PRICE;
    if (!covered) {
        return;
    }
    m_state = State::Drawing;
    m_paid = false;
    SetControlsShown(false, false, false, false);
    // The previous item goes before the machine starts, so the stage is clear for the next result.
    RemoveDrawn();
    m_tryAgainText->setText("");
    m_newCharName->setText("");
    m_winBg->setVisible(false);
    m_nameBg->setVisible(false);
    SoundManager::PlaySound("slot_machine");
    // Without the machine or its animation nothing would ever pay: the draw is paid at once.
    if (!m_machineArm || !m_machineArm->animation().play("give", 0)) {
        Pay();
    }
}

void LotteryGUI::OnMachineEvent(const platform::SkeletonEvent& event) {
    if (event.animation != "give") {
        return;
    }
    // The gift's moment pays; a play that ends without it pays at its end.
    if ((event.type == platform::SkeletonEvent::Type::Frame && event.label == "give_present") ||
        event.type == platform::SkeletonEvent::Type::Complete) {
        Pay();
    }
}

// Settles the draw once. The "give_present" frame normally gets here first, and the Complete event
// that follows finds m_paid set and returns. The state goes back to Idle before charging, and only
// a successful charge moves it on to Result.
void LotteryGUI::Pay() {
    if (m_paid || m_destroyed) {
        return;
    }
    m_paid = true;
    m_state = State::Idle;
    // Shown again before the game is looked up, so the player can leave even when there is nothing
    // to charge.
    m_coinsButton->setVisible(true);
    m_backButton->setVisible(true);
    Game* game = TheGame();
    if (game == nullptr) {
        return;
    }
    if (m_mode == M_COINS) {
        // The price is taken at the current level and the level rises only afterwards: the first
        // draw costs START_PRICE and the second about 1.41 times that. A refused payment leaves
        // the level alone.
        if (game->DecCoins(GetCoinsPrice())) {
            ++m_coinsLotteryLevel;
            CheckPrices();
            GiveRandomCharacterOrPet();
        }
    } else if (game->DecCrystals(CRYSTALS_PRICE)) {
        CheckPrices();
        GiveRandomCharacterOrPet();
    }
    if (m_state == State::Idle) {
        // Nothing was paid: back to the machine at rest.
        PlaceDrawButtonAlone();
    }
    // Comes last because CheckPrices may have changed the mode and clears the filter. The mode is
    // still crystals with too few of them only when coins do not cover a draw either.
    if (m_mode == M_CRYSTALS && game->GetTotalCrystals() < CRYSTALS_PRICE) {
        m_coinsButton->setEnabled(false);
        m_icon2->setFilter(platform::ColorMatrixFilter::grey());
    }
}

// Picks the item, unlocks it if it is new, and lays out the result. The caller has already taken
// the price, and a repeat brings only the try-again message.
void LotteryGUI::GiveRandomCharacterOrPet() {
    Game* game = TheGame();
    if (game == nullptr || m_destroyed) {
        return;
    }
    m_state = State::Result;
    m_hasDrawn = true;
    PlaceResultRow();
    m_coinsButton->setVisible(false);
    m_tryAgainText->setVisible(true);
    m_winBg->setVisible(true);
    m_needBig = true;
    m_needSmall = false;

    const double petDraw = UniformDraws::Next();
    // The first random number decides between pet and character, the second the id; keep this
    // order, as a given sequence of numbers then leads to the same item.
    m_givePet = petDraw < PET_CHANCE;
    const double idDraw = UniformDraws::Next();
    const int total = m_givePet ? BasePet::TOTAL_SKINS : BasePlayer::TOTAL_SKINS;
    // For a number from 0 up to but not including 1, the id runs from 2 to total - 1. With a total
    // of 10, 0.5 gives 2 + 4 = 6 and 0.99 gives 2 + 7 = 9; id 1 does not come up.
    m_charNum = 2 + static_cast<int>(idDraw * (total - 2));
    const std::string name = m_givePet ? SelectCharacterGUI::GetPetName(m_charNum)
                                       : SelectCharacterGUI::GetCharName(m_charNum);
    // Read before OpenPet or OpenChar below, which could change the answer; the message, the
    // colour and the rays all depend on it.
    m_drawnNew = m_givePet ? !game->HavePet(m_charNum) : !game->HaveChar(m_charNum);

    if (!m_drawnNew) {
        m_tryAgainText->setText(TextManager::getText("try_again"));
        m_winBg->setColor(OWNED_COLOR);
    } else {
        m_winBg->setColor(NEW_COLOR);
        PresentGUI::CreateParticles();
        if (m_givePet) {
            m_tryAgainText->setText(TextManager::getText("new_pet"));
            game->OpenPet(m_charNum);
            SoundManager::PlaySound("char_or_pet_opened");
            game->OpenAchievement(Game::ACH_5, 4);
        } else {
            m_tryAgainText->setText(TextManager::getText("new_char"));
            game->OpenChar(m_charNum);
            SoundManager::PlaySound("char_or_pet_opened");
            game->OpenAchievement(Game::ACH_4, 3);
        }
    }

    if (m_givePet) {
        // The pet or player object is made only to build its skeleton and is let go at once; the
        // skeleton stays in m_arm.
        if (const auto pet = BasePet::CreatePet(m_charNum)) {
            m_arm = pet->CreateArmature();
        }
    } else if (const auto player = BasePlayer::CreatePlayer(m_charNum)) {
        m_arm = player->CreateArmature();
    }
    // Without a skeleton the result still shows, with its name, message and buttons.
    if (m_arm) {
        platform::SkeletonClock::shared().add(m_arm);
        m_arm->animation().playDefault();
        m_arm->display()->setPosition(StageWidth() / 2, StageHeight() / 2 + ITEM_BELOW_MIDDLE);
        m_arm->display()->setScale(ITEM_START_SCALE);
        m_arm->display()->setTouchable(false);
        GetContainer().addChild(m_arm->display());
    }
    m_newCharName->setText(name.empty() ? "<no name>" : name);
    m_newCharName->setVisible(true);
    m_nameBg->setVisible(true);
    if (m_givePet && m_drawnNew) {
        ShowPetRays();
    }

    platform::Container& screen = GetContainer();
    if (m_arm) {
        // The last child is drawn on top, so moving the item, then the message, then the buttons
        // to the end leaves the buttons uppermost.
        screen.setChildIndex(*m_arm->display(), screen.numChildren() - 1);
    }
    screen.setChildIndex(*m_tryAgainText, screen.numChildren() - 1);
    SetControlsShown(true, true, true, true);
    for (const platform::ButtonPtr& button : {m_coinsButton, m_playB, m_share}) {
        screen.setChildIndex(*button, screen.numChildren() - 1);
    }
    // The item exists by now, so the Update(0) inside also takes the first step of its growth,
    // from scale 0.5 to 1.25.
    CheckPrices();
    // Saved last, so that the payment and the unlocked item go into the same save.
    game->SaveGame(true);
}

void LotteryGUI::ShowPetRays() {
    m_effectPetSprite = std::make_shared<platform::Container>();
    m_effectPetSprite->setTouchable(false);
    // Update turns the rays only when the list holds exactly three, matching the three calls below
    // that pass true.
    m_turningRays.clear();
    const auto ray = [this](const char* name, float alpha, bool turns) {
        platform::ImagePtr picture = MakeImage(name);
        const platform::Rect box = picture->localBounds();
        // The pivot is the picture's centre, so a ray turns on the spot instead of swinging round
        // its corner.
        picture->setPivot(box.x + box.w / 2, box.y + box.h / 2);
        picture->setAlpha(alpha);
        m_effectPetSprite->addChild(picture);
        if (turns) {
            m_turningRays.push_back(picture);
        }
    };
    ray("effect_pet_20000", 1, true);
    ray("effect_pet_30000", 0.5f, false);
    ray("effect_pet_40000", 0.6f, true);
    ray("effect_pet_40000", 0.6f, true);
    ray("effect_pet_10000", 1, false);
    // Half the pet's height lifts the rays from its origin to its middle; with no skeleton the
    // height is 0 and they centre on the origin.
    const float petHeight = m_arm ? m_arm->display()->bounds(nullptr).h : 0;
    m_effectPetSprite->setPosition(StageWidth() / 2,
                                   StageHeight() / 2 + ITEM_BELOW_MIDDLE - petHeight / 2);
    m_effectPetSprite->setScale(0.5f);
    // Just above the background, behind the machine.
    GetContainer().addChildAt(m_effectPetSprite, 1);
}

// Clears what is on show but keeps m_hasDrawn, m_givePet and m_charNum, which still describe the
// last draw. Repeated calls do nothing more.
void LotteryGUI::RemoveDrawn() {
    if (m_arm) {
        platform::SkeletonClock::shared().remove(*m_arm);
        m_arm->dispose();
        m_arm.reset();
    }
    if (m_effectPetSprite) {
        m_effectPetSprite->removeFromParent(true);
        m_effectPetSprite.reset();
    }
    m_turningRays.clear();
    m_needBig = false;
    m_needSmall = false;
}

void LotteryGUI::KeepBandOffCounter() {
    const Game* game = TheGame();
    const IngameGUI* hud = game != nullptr ? game->GetIngameGUI() : nullptr;
    const platform::Rect counter =
        hud != nullptr ? hud->GetCrystalsCounterRect() : platform::Rect{};
    const platform::Container& screen = GetContainer();
    const float counterLeft = screen.globalToLocal({counter.x, counter.y}).x;
    const float counterTop = screen.globalToLocal({counter.x, counter.y}).y;
    const float counterBottom = screen.globalToLocal({counter.x, counter.bottom()}).y;
    // The band runs the stage's width unless the crystal counter, raised over this screen,
    // stands at its end: then it keeps as far from both sides, its words centred in it.
    float inset = 0;
    if (counter.w > 0 && counterTop < BAND_Y + BAND_HEIGHT && counterBottom > BAND_Y) {
        inset = std::max(0.0f, StageWidth() - counterLeft + BAND_COUNTER_GAP);
    }
    const float width = std::max(0.0f, StageWidth() - 2 * inset);
    m_winBg->setSize(width, BAND_HEIGHT);
    m_winBg->setX(inset);
    const float words = std::min(TEXT_WIDTH, std::max(0.0f, width - 2 * BAND_COUNTER_GAP));
    m_tryAgainText->setBoxSize(words, BAND_HEIGHT);
    m_tryAgainText->setX(StageWidth() / 2 - words / 2);
}

void LotteryGUI::Update(double dt) {
    if (m_destroyed) {
        return;
    }
    KeepBandOffCounter();
    if (m_arm) {
        const auto& display = m_arm->display();
        float scale = display->scaleX();
        if (m_needBig) {
            scale += 0.3f * (3 - scale);
            if (scale > 2.98f) {
                m_needBig = false;
                m_needSmall = true;
            }
        } else if (m_needSmall) {
            scale -= 0.3f * (scale - 2);
            if (scale < 2.02f) {
                scale = 2;
                m_needSmall = false;
            }
        }
        display->setScale(scale);
    }
    if (m_turningRays.size() == 3) {
        const float step = static_cast<float>(dt);
        m_turningRays[0]->setRotation(m_turningRays[0]->rotation() + 0.1f * step);
        m_turningRays[1]->setRotation(m_turningRays[1]->rotation() + 0.5f * step);
        m_turningRays[2]->setRotation(m_turningRays[2]->rotation() - 0.5f * step);
    }
    // The price and its icon stand centred on the button's face, the icon left of the digits.
    const platform::Rect face = m_coinsButton->localBounds();
    const float digits = m_coinsCost->textWidth();
    const float iconWidth = m_icon2->width();
    const float left = face.x + face.w / 2 - (iconWidth + ICON_GAP + digits) / 2;
    m_icon2->setPosition(left, face.y + face.h / 2 - 4);
    m_coinsCost->setPosition(left + iconWidth + ICON_GAP,
                             face.y + face.h / 2 - 4 - m_coinsCost->boxHeight() / 2);
}

void LotteryGUI::OnBack() {
    SoundManager::PlayButtonUp();
    if (Game* game = TheGame()) {
        if (ScoresGUI* scores = game->GetScoresGUI()) {
            scores->TryAddLoterryEvent();
        }
    }
    Die();
}

void LotteryGUI::OnShare() {
    const std::string text = m_newCharName->text() + SHARE_TAG;
    if (const AppEnvironment* env = Scaffold_Mobile::Environment();
        env != nullptr && env->services.sharing && !env->services.sharing->shareText(text)) {
        Scaffold_Mobile::LogS("share: the text could not be handed over");
    }
    SoundManager::PlayButtonUp();
}

// A pet starts its round right here, while a character goes through the sign-in prompt or straight
// to StartGameWithNewSkin. Before the first draw there is nothing to play with.
void LotteryGUI::OnPlay() {
    SoundManager::PlayButtonUp();
    Game* game = TheGame();
    if (game == nullptr || !m_hasDrawn) {
        return;
    }
    if (m_givePet) {
        // Noted before the local round begins; the multiplayer menu is opened after it, because a
        // new round closes the open screens.
        const bool online = MultiplayerGUI::IsInOnlineGame();
        game->SelectPet(m_charNum);
        game->GameMode_(Game::LOCAL_PLAY);
        if (online) {
            game->CreateMenu(Game::MENU_MULTIPLAYER);
        }
        return;
    }
    // The sign-in prompt, when it opens, calls back on either answer.
    if (!game->TryCreateLoginToSave()) {
        StartGameWithNewSkin();
    }
}

// Called from OnPlay or from the sign-in prompt once it has been answered. With nothing drawn, it
// starts a round with the current choice.
void LotteryGUI::StartGameWithNewSkin() {
    Game* game = TheGame();
    if (game == nullptr) {
        return;
    }
    if (ScoresGUI* scores = game->GetScoresGUI()) {
        // The scores screen is closed first, because this screen's Destroy would otherwise show it
        // again.
        scores->Die();
    }
    Die();
    // The result of the draw is still read after Die, so Destroy has to leave these fields as they
    // are.
    if (m_hasDrawn && m_givePet) {
        game->SelectPet(m_charNum);
    } else if (m_hasDrawn) {
        FreeTry::ChangePreTryId(m_charNum);
        FreeTry::ResetVars();
        game->SetSkin(m_charNum);
    }
    const bool online = MultiplayerGUI::IsInOnlineGame();
    game->GameMode_(Game::LOCAL_PLAY);
    if (online) {
        game->CreateMenu(Game::MENU_MULTIPLAYER);
    }
}

// Runs once; further calls return at the flag, which also stops Update, CheckPrices and Pay.
void LotteryGUI::Destroy() {
    if (m_destroyed) {
        return;
    }
    m_destroyed = true;
    Game* game = TheGame();
    if (game != nullptr) {
        if (IngameGUI* hud = game->GetIngameGUI()) {
            // The counter goes back while this container still exists, since its parts are
            // children of the container and would otherwise be torn down with it.
            hud->CrystalsCountReadd();
        }
    }
    RemoveDrawn();
    RemoveMachine();
    for (const platform::ButtonPtr& button : {m_coinsButton, m_backButton, m_playB, m_share}) {
        // The handlers capture this screen, and a button may outlive it through another shared
        // pointer.
        button->setOnBegan(nullptr);
        button->setOnEnded(nullptr);
    }
    if (game != nullptr) {
        if (ScoresGUI* scores = game->GetScoresGUI()) {
            scores->Show();
        }
    }
    BaseGUI::Destroy();
}
