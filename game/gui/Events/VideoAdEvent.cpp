/*
 * Offers a rewarded video, starts it on a tap and shows the payment once the reward arrives. The
 * time of the last build or tap is shared by all strips of this kind and holds back the next
 * offer. The reward comes in through a separate call, not from the tap itself, so the strip must
 * still cope with being paid before it was built.
 */
#include "gui/Events/VideoAdEvent.h"

#include "Scaffold_Mobile.h"
#include "TextLocalized/TextManager.h"
#include "gameplay/Game.h"
#include "gui/Events/StripParts.h"
#include "gui/PresentGUI.h"
#include "sounds/SoundManager.h"

#include "platform/display/TouchEvent.h"
#include "platform/services/Analytics.h"
#include "platform/services/RewardedVideo.h"
#include "platform/services/ServiceSet.h"

#include <exception>

double VideoAdEvent::m_shownLastTime = 0;

namespace {

constexpr float BUTTON_SCALE = 0.5f;
constexpr float ICON_GAP = 4;

void Track(const char* action) {
    if (platform::Analytics* tracker = Scaffold_Mobile::Tracker()) {
        tracker->event(VideoAdEvent::AD_EVENT, action);
    }
}

} // namespace

bool VideoAdEvent::IsPossible() {
    const AppEnvironment* env = Scaffold_Mobile::Environment();
    if (env == nullptr || !env->services.video) {
        return false;
    }
    // Strictly more than the delay must have passed: a strip built at 250 s allows the next one
    // only after 350 s, and a fresh start allows none in its first 100 s.
    if (!(m_shownLastTime + AD_DELTA_TIME < Scaffold_Mobile::GetTime())) {
        return false;
    }
    try {
        return env->services.video->isAvailable();
    } catch (const std::exception& error) {
        Scaffold_Mobile::LogS(std::string("video: availability unknown: ") + error.what());
        return false;
    }
}

std::string VideoAdEvent::GetText() const {
    return m_infoText ? m_infoText->text() : std::string();
}

void VideoAdEvent::Init() {
    if (m_inited) {
        return;
    }
    m_inited = true;
    m_bg->setColor(BAND_COLOR);
    m_infoText = StripParts::MakeInfoText(StripParts::TEXT_WIDTH, platform::HAlign::Right);
    m_infoText->setText(TextManager::getText("earn_crystals"));
    m_sprite->addChild(m_infoText);
    m_button = StripParts::MakeButton("b_eventAd_out", "b_eventAd_out");
    // Without its pictures the strip keeps its text and simply has no button.
    if (m_button) {
        m_button->setScale(BUTTON_SCALE);
        m_button->setPosition(StripParts::BUTTON_X, StripParts::BUTTON_Y);
        NameButton("strip.video", m_button);
        m_buttonListener = m_button->addTouchListener(
            [this](platform::TouchEvent& event) { OnButtonTouch(event); });
        m_sprite->addChild(m_button);
    }
    // Building alone restarts the delay, even if the player never taps.
    m_shownLastTime = Scaffold_Mobile::GetTime();
    Track("shown");
}

void VideoAdEvent::OnButtonTouch(platform::TouchEvent& event) {
    // Silent on both phases: the video brings its own sound.
    if (event.phase != platform::TouchPhase::Ended) {
        return;
    }
    // A tap restarts the delay, so it runs from the later of the two moments.
    m_shownLastTime = Scaffold_Mobile::GetTime();
    Track("clicked");
    Scaffold_Mobile::ShowRevardedVideo();
}

void VideoAdEvent::GiveCrystals() {
    // Creates the text field used below; on a strip already built it returns at once and leaves
    // the delay alone.
    Init();
    const int crystals = REWARD_CRYSTALS;
    if (Game* game = Game::Self()) {
        game->IncCrystals(crystals);
    }
    m_infoText->setText(std::to_string(crystals) + " " + TextManager::getText("earned"));
    // A second payment replaces the icon instead of leaving two on the band.
    if (m_icon) {
        m_icon->removeFromParent(true);
    }
    // The new text must already be set, because the icon is placed from its visible width.
    m_icon = StripParts::MakeIconLeftOf("crystalIcon0000", *m_infoText, ICON_GAP);
    m_sprite->addChild(m_icon);
    if (m_button) {
        m_button->setVisible(false);
    }
    SoundManager::PlaySound("coins3");
    PresentGUI::CreateCrystalParticles();
}

void VideoAdEvent::Destroy() {
    // The touch listener captures this strip, so it must be off the button before the strip goes.
    StripParts::ReleaseButton(m_button, m_buttonListener);
    if (m_icon) {
        m_icon->removeFromParent(true);
    }
    BaseEvent::Destroy();
}
