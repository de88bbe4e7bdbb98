#include "gui/IngameGUI.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Consts.h"
#include "gameplay/Root.h"
#include "gui/HudHooks.h"
#include "gui/ScreenParts.h"
#include "sounds/SoundManager.h"

#include "platform/skeleton/SkeletonClock.h"
#include "platform/skeleton/SkeletonFactory.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

using ScreenParts::MakeText;
using ScreenParts::Picture;

constexpr float STAGE_RIGHT = static_cast<float>(Consts::STAGE_WIDTH);
constexpr float COIN_BAND_Y = 50;
constexpr float BAND_TEXT_HEIGHT = 60;
constexpr float EDGE = 20;
// The counters keep this far above the stadium's top rows.
constexpr float COUNTERS_CLEARANCE = 6;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t GOLD = 0xF9C914;
constexpr std::uint32_t RED = 0xFF0000;

platform::ImagePtr MakeImage(const char* name, float scale = 0.5f, bool centreY = false) {
    auto image = ScreenParts::MakeImage(name, scale);
    if (centreY) {
        // Measured in unscaled units, so the y position means the picture's middle line at any
        // scale.
        image->setPivotY(image->localBounds().h / 2);
    }
    return image;
}

// The stage area a piece is drawn on (a text's glyphs, not its box); empty while it or a
// holder is hidden or it is off the display.
platform::Rect ShownArea(const platform::DisplayObject& piece) {
    if (!piece.shownOnStage()) {
        return {};
    }
    if (const auto* text = dynamic_cast<const platform::TextField*>(&piece)) {
        auto& laidOut = const_cast<platform::TextField&>(*text); // laying out only caches
        return laidOut.transformTo(nullptr).applyToRect(laidOut.textBounds());
    }
    return piece.bounds(nullptr);
}

platform::Rect CounterArea(std::initializer_list<const platform::DisplayObject*> pieces) {
    platform::Rect area;
    for (const platform::DisplayObject* piece : pieces) {
        const platform::Rect shown = ShownArea(*piece);
        if (shown.w > 0 && shown.h > 0) {
            area = area.w > 0 ? area.united(shown) : shown;
        }
    }
    return area;
}

} // namespace

platform::Rect IngameGUI::GetCoinsCounterRect() const {
    return CounterArea({m_coinsBg.get(), m_coinIcon.get(), m_coinsText.get()});
}

platform::Rect IngameGUI::GetCrystalsCounterRect() const {
    return CounterArea({m_crystalBg.get(), m_crystalIcon.get(), m_crystalsText.get()});
}

IngameGUI::IngameGUI(HudHooks& hooks) : m_hooks(&hooks) {
    GetContainer().setY(static_cast<float>(-Scaffold_Mobile::GetYOffset()));
    BuildElements();
    // Hiding first gives a known state: the hand then comes back in every case, the buttons only
    // outside the tutorial.
    HideHand();
    ShowHand();
}

void IngameGUI::BuildElements() {
    platform::Container& root = GetContainer();

    m_scoresBg = MakeImage("scores_bg0000");
    m_scoresBg->setY(static_cast<float>(SCORE_TOP));
    m_scoreText = MakeText(250, BAND_TEXT_HEIGHT, 55, WHITE, platform::HAlign::Left);
    m_scoreText->setPosition(EDGE, static_cast<float>(SCORE_TOP));
    m_coinsBg = MakeImage("coins_bg0000", 0.5f, true);
    m_crystalBg = MakeImage("crystals_bg0000", 0.5f, true);
    m_coinsText = MakeText(400, BAND_TEXT_HEIGHT, 55, WHITE, platform::HAlign::Right);
    m_crystalsText = MakeText(250, BAND_TEXT_HEIGHT, 55, WHITE, platform::HAlign::Right);
    m_newCoinsText = MakeText(250, 77, 60, GOLD, platform::HAlign::Right);
    m_newCoinsText->setY(14);
    m_newCoinsText->setVisible(false);
    m_coinIcon = MakeImage("coinIcon0000", 0.5f, true);
    m_crystalIcon = MakeImage("crystalIcon0000", 0.5f, true);

    constexpr float TIMER_TOP = 170;
    m_timerBg = MakeImage("timerBg0000");
    m_timerBg->setPosition(0, TIMER_TOP);
    m_timerText = MakeText(200, 50, 35, RED, platform::HAlign::Left);
    // Centres the 50 high text box on the timer's background.
    m_timerText->setPosition(32, TIMER_TOP + (m_timerBg->height() - 50) / 2);
    m_MMTimerBg = MakeImage("mm_timerBg0000");
    m_MMTimerBg->setPosition(STAGE_RIGHT / 2 - m_MMTimerBg->width() / 2, 20);
    // Built at full scale, unlike the other pictures, because its horizontal scale is later set
    // straight to the fraction of time left.
    m_MMTimerBar = MakeImage("mm_timerBar0000", 1);
    m_MMTimerBar->setPosition(m_MMTimerBg->x() + 28.25f, m_MMTimerBg->y() + 8.7f);
    m_timerBar = MakeImage("timerBar0000");
    m_timerBar->setPosition(28, TIMER_TOP + 9);
    for (const auto& hidden : {m_timerBg, m_timerBar, m_MMTimerBg, m_MMTimerBar}) {
        hidden->setVisible(false);
    }
    m_timerText->setVisible(false);

    const auto stageHeight = static_cast<float>(Scaffold_Mobile::GetStageHeight());
    // The three buttons on the right are placed from right to left, each measured from the one
    // before it, so this order matters.
    m_buildingB = MakeButton("b_building0000", "b_building_down0000", true);
    m_buildingB->setPosition(STAGE_RIGHT - EDGE - m_buildingB->width(),
                             stageHeight - EDGE - m_buildingB->height());
    m_changePetSkin = MakeButton("b_ChangePet0000", "b_ChangePet_over0000", true);
    m_changePetSkin->setPosition(m_buildingB->x() - EDGE - m_changePetSkin->width(),
                                 stageHeight - EDGE - m_changePetSkin->height());
    m_changeSkin = MakeButton("b_ChangeSkin0000", "b_ChangeSkin_over0000", true);
    m_changeSkin->setPosition(m_changePetSkin->x() - EDGE - m_changeSkin->width(),
                              stageHeight - EDGE - m_changeSkin->height());
    m_multiplayer = MakeButton("b_multiplayer0000", "b_multiplayer_down0000", false);
    m_multiplayer->setPosition(EDGE, stageHeight - EDGE - m_multiplayer->height());

    // Without a factory there is no hand, which is why each later use of it tests the pointer.
    if (platform::SkeletonFactory* factory = Scaffold_Mobile::Factory()) {
        m_handArm = factory->buildArmature("tutor_mini");
    }

    // The order of this list is the drawing order, so backgrounds come before the texts and bars
    // that lie on them.
    for (const platform::DisplayObjectPtr& element :
         std::initializer_list<platform::DisplayObjectPtr>{
             m_scoresBg, m_scoreText, m_coinsBg, m_crystalBg, m_coinsText, m_crystalsText,
             m_newCoinsText, m_coinIcon, m_crystalIcon, m_timerBg, m_timerText, m_MMTimerBg,
             m_MMTimerBar, m_timerBar, m_buildingB, m_changePetSkin, m_changeSkin}) {
        root.addChild(element);
    }
    if (m_handArm) {
        const auto& hand = m_handArm->display();
        hand->setScale(0.5f);
        hand->setPosition(STAGE_RIGHT / 2 + 200, stageHeight / 2);
        // Touches pass through the hand to whatever lies under it.
        hand->setTouchable(false);
        root.addChild(hand);
        // The clock advances the armature from here on; Destroy has to take it off again.
        platform::SkeletonClock::shared().add(m_handArm);
        m_handArm->animation().playDefault();
    }
    // Added after the hand, so this button is drawn above it.
    root.addChild(m_multiplayer);

    WireButton(m_changeSkin, [](HudHooks& hooks, IngameGUI& hud) {
        hud.HideHand();
        hooks.OpenSkins(0);
    });
    WireButton(m_changePetSkin, [](HudHooks& hooks, IngameGUI& hud) {
        hud.HideHand();
        hooks.OpenSkins(PET_PAGE);
    });
    WireButton(m_buildingB, [](HudHooks& hooks, IngameGUI&) { hooks.BuildingMode(); });
    WireButton(m_multiplayer, [](HudHooks& hooks, IngameGUI&) { hooks.OpenMultiplayer(); });
    NameButton("hud.skins", m_changeSkin);
    NameButton("hud.pets", m_changePetSkin);
    NameButton("hud.building", m_buildingB);
    NameButton("hud.online", m_multiplayer);
    // Gives the counters their first positions, before any frame has run.
    Layout();
}

platform::ButtonPtr IngameGUI::MakeButton(const char* up, const char* down, bool shrink) {
    auto button = std::make_shared<platform::Button>(Picture(up), Picture(down));
    button->setScale(0.5f);
    if (shrink) {
        button->setScaleWhenDown(0.95f);
    }
    return button;
}

// The action is a plain function pointer, so the lambdas handed in capture nothing and receive the
// hooks and the HUD as arguments. The hooks object must outlive the buttons.
void IngameGUI::WireButton(const platform::ButtonPtr& button,
                           void (*action)(HudHooks&, IngameGUI&)) {
    HudHooks* hooks = m_hooks;
    // A press blocks shooting before the touch reaches the field, so it starts no aim.
    button->setOnBegan([hooks](platform::TouchEvent&) {
        SoundManager::PlayButtonDown();
        hooks->SetCanShoot(false);
    });
    // The action may close every screen, this HUD with it: it runs last and nothing here
    // reads the HUD after it.
    button->setOnEnded([hooks, action, this](platform::TouchEvent&) {
        SoundManager::PlayButtonUp();
        // The HUD may have been destroyed between the press and the release; the action is then
        // dropped.
        if (!m_destroyed) {
            action(*hooks, *this);
        }
    });
}

void IngameGUI::Update(double dt) {
    if (m_destroyed) {
        return;
    }
    const int score = m_hooks->GetCurrScore();
    m_scoreText->setText(std::to_string(score));
    m_crystalsText->setText(std::to_string(m_hooks->GetCrystalsCount()));

    // A score of 0 stays hidden unless it is asked for, and an open building screen hides the
    // score in either case.
    const bool scoreShown = (score != 0 || m_showScoreTextAnyway) && !m_hooks->IsBuildingOpen();
    m_scoreText->setVisible(scoreShown);
    m_scoresBg->setVisible(scoreShown);

    m_newCoinsTime += dt;
    // Once no gain has come for the set time, the sum goes back to zero, so the next gain starts a
    // new one instead of adding to the old.
    if (m_newCoinsTime > MAX_NEW_COINS_TIME) {
        m_newCoinsText->setVisible(false);
        m_newCoinsText->setText("+0");
    }

    // Both pops run before the layout, which reads the scales they set.
    CoinPop();
    CrystalPop();
    Layout();
    m_coinsText->setText(std::to_string(m_hooks->GetShownCoins()));

    const int chain = m_hooks->GetTimerHitCounter();
    m_timerText->setText("X" + std::to_string(chain));
    // A running chain is not enough: the multiplier shows only in a round that has a timer
    // visitor.
    m_timerIsVisible = chain > 0 && m_hooks->AnyTimerEvents();
    m_timerText->setVisible(m_timerIsVisible);
    m_timerBg->setVisible(m_timerIsVisible);
    m_timerBar->setVisible(m_timerIsVisible);
    // The picture is built at scale 0.5, so a full timer gives 0.5 and half the time left gives
    // 0.25.
    m_timerBar->setScaleX(
        static_cast<float>(m_hooks->GetTimerEventTimeLeft() / Consts::TIMER_EVENT_TIME * 0.5));

    // The countdown stops at 0, which keeps the bar's scale from turning negative and mirroring
    // the picture.
    m_MMTimer_time = std::max(0.0, m_MMTimer_time - dt);
    const bool shotTimerShown = m_hooks->IsInOnlineGame() && !m_mmTimerHiden;
    m_MMTimerBg->setVisible(shotTimerShown);
    m_MMTimerBar->setVisible(shotTimerShown);
    m_MMTimerBar->setScaleX(static_cast<float>(m_MMTimer_time / Consts::BATLE_SHOT_WAIT_TIME));
}

void IngameGUI::CoinPop() {
    if (m_incSize) {
        m_coinPop += 0.03f;
        if (m_coinPop > 1.25f) {
            m_incSize = false;
            m_decSize = true;
        }
    }
    if (m_decSize) {
        m_coinPop -= 0.04f;
        if (m_coinPop < 1) {
            m_coinPop = 1;
            m_decSize = false;
        }
    }
}

void IngameGUI::CrystalPop() {
    double& scale = m_crystalPop;
    if (m_incCrystalSize) {
        scale += (m_nextMaxCrystalScale - scale) * 0.15;
        if (scale + 0.02 > m_nextMaxCrystalScale) {
            m_nextMaxCrystalScale = DEFAULT_MAX_SCALE;
            m_incCrystalSize = false;
            m_decCrystalSize = true;
        }
    }
    if (m_decCrystalSize) {
        scale -= (scale - 1) * 0.1;
        if (scale < 1.02) {
            scale = 1;
            m_decCrystalSize = false;
        }
    }
}

float IngameGUI::CountersScale() const {
    // The crystal band's bottom at full size.
    const float bottom =
        COIN_BAND_Y + static_cast<float>(m_crystalTextY) + m_crystalBg->localBounds().h * 0.5f / 2;
    const float room = m_hooks->GetStadiumTop() - COUNTERS_CLEARANCE;
    return bottom > 0 && room < bottom ? std::max(0.0f, room) / bottom : 1.0f;
}

void IngameGUI::Layout() {
    m_scoresBg->setX(44 + m_scoreText->textWidth() - m_scoresBg->width());

    // The counters are laid out at full size from the stage's top right corner, then drawn
    // smaller about that corner when the stadium's top rows reach up into them.
    const float g = CountersScale();
    auto place = [g](platform::DisplayObject& piece, float x, float y, float scale) {
        piece.setPosition(STAGE_RIGHT - (STAGE_RIGHT - x) * g, y * g);
        piece.setScale(scale * g);
    };
    const float coinScale = m_coinPop;
    const float coinWidth = m_coinsText->textWidth() * coinScale;
    place(*m_coinsText, STAGE_RIGHT - EDGE - m_coinsText->boxWidth() * coinScale,
          COIN_BAND_Y - BAND_TEXT_HEIGHT / 2 * coinScale, coinScale);
    place(*m_coinsBg, STAGE_RIGHT - 75 - coinWidth, COIN_BAND_Y, 0.5f);
    const float coinIconX = STAGE_RIGHT - 25 - coinWidth - m_coinIcon->localBounds().w * 0.5f;
    place(*m_coinIcon, coinIconX, 53, 0.5f);
    place(*m_newCoinsText, coinIconX - 15 - m_newCoinsText->boxWidth(), 14, 1);

    const float crystalBandY = COIN_BAND_Y + static_cast<float>(m_crystalTextY);
    const auto crystalScale = static_cast<float>(m_crystalPop);
    const float crystalWidth = m_crystalsText->textWidth() * crystalScale;
    place(*m_crystalsText, STAGE_RIGHT - EDGE - m_crystalsText->boxWidth() * crystalScale,
          crystalBandY - BAND_TEXT_HEIGHT / 2 * crystalScale, crystalScale);
    place(*m_crystalBg, STAGE_RIGHT - 75 - crystalWidth, crystalBandY,
          m_crystalsLent ? 0.5f * crystalScale : 0.5f);
    place(*m_crystalIcon, STAGE_RIGHT - 25 - crystalWidth - m_crystalIcon->localBounds().w * 0.5f,
          crystalBandY, 0.5f);
}

void IngameGUI::Destroy() {
    if (m_destroyed) {
        return;
    }
    // Set before anything is taken down, so a call that comes back into the HUD meanwhile finds it
    // closed.
    m_destroyed = true;
    if (m_handArm) {
        // The armature leaves the clock before it is disposed, so the clock never advances a
        // disposed one.
        platform::SkeletonClock::shared().remove(*m_handArm);
        m_handArm->display()->removeFromParent(true);
        m_handArm->dispose();
        m_handArm.reset();
    }
    for (const auto& button : {m_changeSkin, m_changePetSkin, m_buildingB, m_multiplayer}) {
        button->removeFromParent(true);
    }
    // The crystal counter goes wherever it is at this moment.
    for (const platform::DisplayObjectPtr& piece :
         std::initializer_list<platform::DisplayObjectPtr>{m_crystalBg, m_crystalsText,
                                                           m_crystalIcon}) {
        piece->removeFromParent(true);
    }
    // The guard at the top makes this happen once per HUD.
    m_hooks->ResetHitCounter();
    BaseGUI::Destroy();
}

void IngameGUI::ShowHand() {
    if (m_destroyed) {
        return;
    }
    if (m_handArm) {
        m_handArm->display()->setVisible(true);
    }
    // During the tutorial only the hand comes back; the buttons stay as they are, which after
    // HideHand means hidden.
    if (!m_hooks->GetInTutorial()) {
        for (const auto& button : {m_changeSkin, m_changePetSkin, m_buildingB, m_multiplayer}) {
            button->setVisible(true);
        }
    }
}

// Hides the four buttons along with the hand, in the tutorial or not, so ShowHand is needed to get
// them back.
void IngameGUI::HideHand() {
    if (m_destroyed) {
        return;
    }
    if (m_handArm) {
        m_handArm->display()->setVisible(false);
    }
    for (const auto& button : {m_changeSkin, m_changePetSkin, m_buildingB, m_multiplayer}) {
        button->setVisible(false);
    }
}

void IngameGUI::ResetNewCoinsText() {
    if (!m_destroyed) {
        m_newCoinsText->setText(FormatGain(0));
    }
}

// The shown text is itself the store of the running sum: it is read back, added to and written
// again. "+5" and a gain of 10 give "+15". Each gain also restarts the display time, so quick
// gains pile up in one number.
void IngameGUI::IncCoinsAnimation(int amount) {
    if (m_destroyed) {
        return;
    }
    m_newCoinsTime = 0;
    m_incSize = true;
    // Added in the wider type, so two large values cannot overflow before the clamp.
    const long long sum = static_cast<long long>(ReadSignedSum(m_newCoinsText->text())) + amount;
    // The shown sum saturates rather than wrapping.
    const int clamped = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                               std::numeric_limits<int>::max()));
    m_newCoinsText->setText(FormatGain(clamped));
    m_newCoinsText->setVisible(true);
}

void IngameGUI::IncCrystalsAnimation(double maxScale) {
    if (m_destroyed) {
        return;
    }
    m_nextMaxCrystalScale = maxScale;
    m_incCrystalSize = true;
    // A counter that is already shrinking turns round and grows again from its present scale.
    m_decCrystalSize = false;
}

// Moves the counter's three pieces into another container, background first so that it stays
// behind the text and icon. The frame step goes on updating them there with the same coordinates,
// so the holder should share the HUD's origin.
void IngameGUI::CrystalsCountOnTop(platform::Container& holder) {
    if (m_destroyed) {
        return;
    }
    for (const platform::DisplayObjectPtr& piece :
         std::initializer_list<platform::DisplayObjectPtr>{m_crystalBg, m_crystalsText,
                                                           m_crystalIcon}) {
        piece->removeFromParent();
        holder.addChild(piece);
    }
    m_crystalsLent = true;
    Layout();
}

void IngameGUI::CrystalsCountReadd() {
    if (m_destroyed) {
        return;
    }
    for (const platform::DisplayObjectPtr& piece :
         std::initializer_list<platform::DisplayObjectPtr>{m_crystalBg, m_crystalsText,
                                                           m_crystalIcon}) {
        piece->removeFromParent();
        // The pieces come back as the last children, so they are now drawn above the HUD's other
        // elements.
        GetContainer().addChild(piece);
    }
    m_crystalsLent = false;
    Layout();
}

void IngameGUI::ResetMMTimer() {
    if (m_destroyed) {
        return;
    }
    // A full countdown gives the bar scale 1; each frame then shortens it.
    m_MMTimer_time = Consts::BATLE_SHOT_WAIT_TIME;
    ShowMMTimer();
}

bool IngameGUI::IsVisible() const {
    return GetContainer().visible();
}

void IngameGUI::SetVisible(bool visible) {
    if (!m_destroyed) {
        GetContainer().setVisible(visible);
    }
}

// Reads back what FormatGain wrote: "+12" gives 12 and "-3" gives -3. Empty text, other characters
// or a number too large for an int give 0.
int IngameGUI::ReadSignedSum(const std::string& text) {
    std::string_view digits = text;
    // from_chars accepts a leading minus but not a plus, so the plus is removed first.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up, so "12a" counts as unreadable and not as 12.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return 0;
    }
    return value;
}

std::string IngameGUI::FormatGain(int sum) {
    // Zero gets a plus as well, giving "+0"; a negative sum brings its own minus sign.
    return sum >= 0 ? "+" + std::to_string(sum) : std::to_string(sum);
}
