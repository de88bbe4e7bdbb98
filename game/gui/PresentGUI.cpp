#include "gui/PresentGUI.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Game.h"
#include "gui/Events/PresentEvent.h"
#include "gui/IngameGUI.h"
#include "gui/LotteryGUI.h"
#include "gui/ScoresGUI.h"
#include "gui/ScreenParts.h"
#include "sounds/SoundManager.h"

#include "platform/display/TouchEvent.h"
#include "platform/skeleton/SkeletonClock.h"
#include "platform/skeleton/SkeletonFactory.h"
#include "platform/util/Random.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t BACKGROUND = 0x1B2B4B;
constexpr float BAND_HEIGHT = 200;
/// The buttons' tops lie this far above the stage's bottom.
constexpr float BUTTONS_Y_OFFSET = 100;
constexpr float AMOUNT_WIDTH = 400;
constexpr float AMOUNT_HEIGHT = 250;
constexpr float NEXT_WIDTH = 550;
constexpr float NEXT_HEIGHT = 55;
constexpr float ICON_GAP = 10;

Game* TheGame() {
    return Game::Self();
}

// Null when there is no game or the game has no HUD, so callers test the result before use.
IngameGUI* Hud() {
    Game* game = TheGame();
    return game != nullptr ? game->GetIngameGUI() : nullptr;
}

} // namespace

PresentGUI::PresentGUI() {
    platform::Container& screen = GetContainer();
    // The layer below stands at the field's vertical offset, and this shift cancels it: y = 0 in
    // the container is then the stage's top edge.
    screen.setY(-static_cast<float>(Scaffold_Mobile::GetYOffset()));
    // Modal: no touch on the screen reaches the field below.
    screen.addTouchListener([](platform::TouchEvent& event) { event.stopPropagation(); });
    const auto stageWidth = static_cast<float>(Scaffold_Mobile::GetStageWidth());
    const auto stageHeight = static_cast<float>(Scaffold_Mobile::GetStageHeight());

    m_bg = std::make_shared<platform::Quad>(stageWidth, stageHeight, BACKGROUND);
    m_bg->setAlpha(0.9f);
    screen.addChild(m_bg);
    m_textBg = std::make_shared<platform::Quad>(stageWidth, BAND_HEIGHT, 0x000000);
    m_textBg->setAlpha(0.5f);
    // Centres the band on the stage: with a height of 640 it runs from 220 to 420, behind the
    // amount text, which is centred the same way.
    m_textBg->setY(stageHeight / 2 - BAND_HEIGHT / 2);
    m_textBg->setVisible(false);
    m_textBg->setTouchable(false);
    screen.addChild(m_textBg);
    BuildBox();
    // Clear, over the whole stage: a touch anywhere opens the box.
    m_touchQuad = std::make_shared<platform::Quad>(stageWidth, stageHeight, WHITE);
    m_touchQuad->setAlpha(0);
    // Added above the box and below the buttons, so that Back keeps its own touches. On top of the
    // buttons, this quad would take a touch meant for Back and open the box.
    screen.addChild(m_touchQuad);
    ListenToOpen(m_touchQuad);
    // The buttons come before the texts because BuildTexts places the countdown relative to
    // m_playB.
    BuildButtons();
    BuildTexts();
    if (IngameGUI* hud = Hud()) {
        // Comes last, so that the counter joins a finished screen and lies over the dark
        // background.
        hud->CrystalsCountOnTop(screen);
    }
}

void PresentGUI::BuildBox() {
    platform::SkeletonFactory* factory = Scaffold_Mobile::Factory2();
    // A null factory or an unknown skeleton leaves m_present null. The screen still works then,
    // because Open and Destroy test the pointer.
    m_present = factory != nullptr ? factory->buildArmature("present_anim") : nullptr;
    if (!m_present) {
        Scaffold_Mobile::LogS("present screen: no skeleton present_anim; the box pays on touch");
        return;
    }
    // The box is drawn at the play field's origin.
    m_present->display()->setPosition(0, static_cast<float>(Scaffold_Mobile::GetYOffset()));
    m_present->display()->setTouchable(false);
    GetContainer().addChild(m_present->display());
    m_present->addEventListener(
        [this](const platform::SkeletonEvent& event) { OnBoxEvent(event); });
    m_present->animation().play("idle");
    // The shared clock drives the animation, and with it the events that trigger the payment.
    // Destroy must remove the box from it again.
    platform::SkeletonClock::shared().add(m_present);
}

void PresentGUI::BuildButtons() {
    platform::Container& screen = GetContainer();
    const auto stageWidth = static_cast<float>(Scaffold_Mobile::GetStageWidth());
    const float top = static_cast<float>(Scaffold_Mobile::GetStageHeight()) - BUTTONS_Y_OFFSET;

    m_presentB = ScreenParts::MakeButton("b_present0000", "b_present_down0000", 1);
    m_presentB->setPosition(stageWidth / 2 - m_presentB->width() / 2, top);
    ListenToOpen(m_presentB);
    screen.addChild(m_presentB);

    m_playB = ScreenParts::MakeButton("b_play0000", "b_play_down0000", 0.5f, 0.9f);
    // Play takes the same place as the present button. Open hides that one and GiveCrystals shows
    // this one, so the two are not visible together.
    m_playB->setPosition(stageWidth / 2 - m_playB->width() / 2, top);
    m_playB->setVisible(false);
    // Silent, and only the end of a touch counts: it may close this screen, so it runs last.
    m_playB->setOnEnded([this](platform::TouchEvent&) { OnPlay(); });
    screen.addChild(m_playB);

    m_backB = ScreenParts::MakeButton("b_back0000", "", 0.5f);
    m_backB->setPosition(0, 0);
    ScreenParts::Wire(m_backB, [this] {
        SoundManager::PlayButtonUp();
        Die();
    });
    screen.addChild(m_backB);

    NameButton("present.box", m_presentB);
    NameButton("present.play", m_playB);
    NameButton("present.back", m_backB);
}

void PresentGUI::BuildTexts() {
    platform::Container& screen = GetContainer();
    const auto stageWidth = static_cast<float>(Scaffold_Mobile::GetStageWidth());
    const auto stageHeight = static_cast<float>(Scaffold_Mobile::GetStageHeight());

    m_amountText =
        ScreenParts::MakeText(AMOUNT_WIDTH, AMOUNT_HEIGHT, 180, WHITE, platform::HAlign::Center);
    m_amountText->setPosition(stageWidth / 2 - AMOUNT_WIDTH / 2,
                              stageHeight / 2 - AMOUNT_HEIGHT / 2);
    m_amountText->setVisible(false);
    screen.addChild(m_amountText);

    m_nextPresentText =
        ScreenParts::MakeText(NEXT_WIDTH, NEXT_HEIGHT, 40, WHITE, platform::HAlign::Center);
    m_nextPresentText->setAutoScale(true);
    m_nextPresentText->setWordWrap(false);
    m_nextPresentText->setPosition(stageWidth / 2 - NEXT_WIDTH / 2,
                                   m_playB->y() - 20 - NEXT_HEIGHT);
    screen.addChild(m_nextPresentText);
    // The amount, centred on the stage, stops above the countdown: on a short stage its
    // digits shrink instead of running into it.
    const float amountHeight =
        std::min(AMOUNT_HEIGHT, 2 * (m_nextPresentText->y() - stageHeight / 2));
    m_amountText->setBoxSize(AMOUNT_WIDTH, amountHeight);
    m_amountText->setAutoScale(true);
    m_amountText->setY(stageHeight / 2 - amountHeight / 2);

    m_crystalIcon = ScreenParts::MakeImage("crystalIconBig0000");
    // Beside the digits, no taller than their box: it too stops above the countdown.
    if (m_crystalIcon->height() > amountHeight) {
        m_crystalIcon->setScale(m_crystalIcon->scaleX() * amountHeight / m_crystalIcon->height());
    }
    m_crystalIcon->setVisible(false);
    screen.addChild(m_crystalIcon);
}

// Shared by the clear quad and the present button. Once Open has left Idle, later touches on
// either do nothing, so the box opens once. The phase alone is tested, not the place where the
// touch ends.
void PresentGUI::ListenToOpen(const platform::DisplayObjectPtr& target) {
    target->addTouchListener([this](platform::TouchEvent& event) {
        if (m_state != State::Idle) {
            return;
        }
        if (event.phase == platform::TouchPhase::Began) {
            SoundManager::PlayButtonDown();
        } else if (event.phase == platform::TouchPhase::Ended) {
            Open();
        }
    });
}

void PresentGUI::Open() {
    // Set before anything else: it blocks a second opening, and GiveCrystals refuses to pay in any
    // state but Opening.
    m_state = State::Opening;
    SoundManager::PlaySound("present_open");
    for (const platform::DisplayObjectPtr& control :
         std::initializer_list<platform::DisplayObjectPtr>{m_backB, m_touchQuad, m_presentB}) {
        // With Back hidden too, the player cannot leave between the touch and the payment.
        control->setVisible(false);
    }
    // Without the box or its opening there is no mark to wait for: the present pays at once.
    if (!m_present || !m_present->animation().play("open", -1, -1, false)) {
        GiveCrystals();
    }
}

// Both the "opened" mark and the end of "open" lead to GiveCrystals. Whichever arrives first pays;
// the other finds the state at Opened and is ignored.
void PresentGUI::OnBoxEvent(const platform::SkeletonEvent& event) {
    if (event.type == platform::SkeletonEvent::Type::Frame && event.label == "opened") {
        GiveCrystals();
    } else if (event.type == platform::SkeletonEvent::Type::Complete && event.animation == "open") {
        // An opening without its mark still pays, once, at its end.
        GiveCrystals();
    }
}

int PresentGUI::DrawAmount(bool firstPrizeTaken) {
    const double r = platform::Random::shared().uniformReal();
    // The cast cuts off the fraction, so each unit count is equally likely for an even draw below
    // 1. A draw of 0.5 gives 4.5, cut to 4 units, or 11 units for the first present; at 10
    // crystals a unit that is 40 or 110.
    const int units = firstPrizeTaken ? static_cast<int>(5 * r + 2) : static_cast<int>(2 * r + 10);
    // A tenth of the lottery's crystal price per unit.
    return LotteryGUI::CRYSTALS_PRICE / 10 * units;
}

void PresentGUI::GiveCrystals() {
    if (m_state != State::Opening || m_dead) {
        return;
    }
    m_state = State::Opened;
    Game* game = TheGame();
    // Drawn before TakeFirstPrize below, which would otherwise switch the first present to the
    // smaller range. Without a game the larger range is used, and the amount is shown but credited
    // nowhere.
    m_amount = DrawAmount(game != nullptr && game->GetFirstPrizeTaken());
    if (game != nullptr) {
        game->IncCrystals(m_amount, CRYSTALS_POP_SCALE);
    }
    m_amountText->setText(std::to_string(m_amount));
    // The new stamp goes in before the save and before the countdown text is made, so both follow
    // this opening and not the one before.
    PresentEvent::SetShownLastTime(Scaffold_Mobile::GetWallTime());
    if (game != nullptr) {
        game->TakeFirstPrize();
        game->SaveGame(true);
    }
    m_nextPresentText->setText(PresentEvent::GetPresentInString());
    for (const platform::DisplayObjectPtr& shown :
         std::initializer_list<platform::DisplayObjectPtr>{m_amountText, m_playB, m_textBg}) {
        shown->setVisible(true);
    }
    CreateParticles();
    CreateCrystalParticles();
}

void PresentGUI::Update(double dt) {
    BaseGUI::Update(dt);
    // The icon has no switch of its own: it appears on the first update after GiveCrystals shows
    // the amount.
    m_crystalIcon->setVisible(m_amountText->visible());
    if (!m_crystalIcon->visible()) {
        return;
    }
    // Left edge of the centred digits, not of their box. For a box 400 wide at x = 280 and digits
    // 120 wide it is 280 + 200 - 60 = 420, and an icon 80 wide then stands at 330.
    const float digitsLeft =
        m_amountText->x() + m_amountText->boxWidth() / 2 - m_amountText->textWidth() / 2;
    m_crystalIcon->setPosition(digitsLeft - ICON_GAP - m_crystalIcon->width(),
                               m_amountText->y() + m_amountText->boxHeight() / 2 -
                                   m_crystalIcon->height() / 2);
}

void PresentGUI::OnPlay() {
    if (m_state != State::Opened || m_dead) {
        return;
    }
    Game* game = TheGame();
    if (ScoresGUI* scores = game != nullptr ? game->GetScoresGUI() : nullptr) {
        // Removing the present strip first frees a place, so that the lottery strip added next is
        // less likely to meet the strip limit and be dropped.
        scores->DestroyEvent(BaseEvent::Kind::Present);
        scores->TryAddLoterryEvent();
    }
    Die();
    // After Die this uses just the local game pointer and a static method, no member of the
    // screen. The setting is the one the reminder question turns on.
    if (game != nullptr && game->GetShowAllPresentNotifications()) {
        addPresentNotification();
    }
}

void PresentGUI::Destroy() {
    if (m_present) {
        // The box leaves the clock before it is disposed, so that the clock does not advance a
        // disposed armature. The reset comes last because both calls need the object.
        platform::SkeletonClock::shared().remove(*m_present);
        m_present->dispose();
        m_present.reset();
    }
    Game* game = TheGame();
    if (ScoresGUI* scores = game != nullptr ? game->GetScoresGUI() : nullptr) {
        scores->Show();
    }
    if (IngameGUI* hud = Hud()) {
        // The counter must leave this container before BaseGUI::Destroy tears the screen down.
        hud->CrystalsCountReadd();
    }
    for (const platform::DisplayObjectPtr& touched :
         std::initializer_list<platform::DisplayObjectPtr>{m_touchQuad, m_presentB, m_playB,
                                                           m_backB}) {
        // The listeners from ListenToOpen capture this, so they must not outlive the screen.
        touched->removeTouchListeners();
    }
    GetContainer().removeTouchListeners();
    BaseGUI::Destroy();
}
