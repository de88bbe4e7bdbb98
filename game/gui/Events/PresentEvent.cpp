/*
 * Offers a timed present and shows either a countdown or a button that opens the present menu. The
 * time of the last present and the delay level are class-wide, so they outlast each strip;
 * GetTimeToPresent combines them, and the offer test, the countdown text and Init all rest on it.
 * Init builds one of the two forms, and Update also drives the button's clips. Destroying a strip
 * that was built shows the scores screen again.
 */
#include "gui/Events/PresentEvent.h"

#include "Scaffold_Mobile.h"
#include "TextLocalized/TextManager.h"
#include "gameplay/Game.h"
#include "gameplay/Root.h"
#include "gui/ScoresGUI.h"
#include "gui/ScreenParts.h"
#include "sounds/SoundManager.h"

#include "platform/display/MovieClip.h"
#include "platform/display/TouchEvent.h"
#include "platform/util/Random.h"

#include <algorithm>
#include <cmath>

double PresentEvent::s_shownLastTime = 0;
int PresentEvent::s_delayLvl = 0;

namespace {

constexpr float TEXT_WIDTH = 620;
/// The ready text is right-aligned in this much of the strip's left part.
constexpr float READY_TEXT_WIDTH = 550;
constexpr int TEXT_SIZE = 38;
constexpr const char* BUTTON_CLIP = "b_eventPresent_out";

ScoresGUI* OpenScores() {
    Game* game = Game::Self();
    return game != nullptr ? game->GetScoresGUI() : nullptr;
}

} // namespace

PresentEvent::PresentEvent() {
    m_bg->setColor(COLOR);
}

double PresentEvent::GetDelay() {
    // Only levels 1 and 2 have cases of their own; every other value, 0 included, takes the third
    // delay.
    switch (s_delayLvl) {
    case 1:
        return PRESENT_DELAY_1;
    case 2:
        return PRESENT_DELAY_2;
    default:
        return PRESENT_DELAY_3;
    }
}

double PresentEvent::GetTimeToPresent() {
    // The delay is in seconds and the clock in milliseconds. With a delay of 600 and a stamp
    // 500000 ms old, 100 seconds remain; an overdue present gives a negative result.
    return GetDelay() - (Scaffold_Mobile::GetWallTime() - s_shownLastTime) / 1000.0;
}

bool PresentEvent::IsReady() {
    // Strictly below zero: at exactly 0 the present is not ready yet.
    return GetTimeToPresent() < 0;
}

bool PresentEvent::IsPossible() {
    // One number is drawn whether or not the present is ready; readiness only moves the threshold.
    const double r = platform::Random::shared().uniformReal();
    return IsReady() ? r < 0.75 : r < 0.2;
}

std::string PresentEvent::GetPresentInString() {
    return FormatPresentIn(GetTimeToPresent());
}

std::string PresentEvent::FormatPresentIn(double secondsLeft) {
    // NaN and infinity become 0, since converting them to an integer below would be undefined.
    const double t = std::isfinite(secondsLeft) ? secondsLeft : 0;
    const auto hours = static_cast<long long>(std::trunc(t / 3600));
    // For 3725 seconds this gives 1 hour and, from the remaining 125, 2 minutes; the last 5
    // seconds are dropped. Seconds are shown only when both parts are 0, as for 45.
    const auto minutes = static_cast<long long>(std::trunc((t - hours * 3600.0) / 60));
    const std::string presentIn = TextManager::getText("present_in");
    if (hours == 0 && minutes == 0) {
        return presentIn + " " + std::to_string(static_cast<long long>(std::trunc(t))) + " " +
               TextManager::getText("seconds");
    }
    std::string text = presentIn;
    if (hours > 0) {
        text += " " + std::to_string(hours) + " " + TextManager::getText("hours") + " ";
    }
    if (minutes > 0) {
        text += " " + std::to_string(minutes) + " " + TextManager::getText("minutes");
    }
    return text;
}

double PresentEvent::GetShownLastTime() {
    return s_shownLastTime;
}

void PresentEvent::SetShownLastTime(double milliseconds) {
    s_shownLastTime = milliseconds;
}

int PresentEvent::GetDelayLvl() {
    return s_delayLvl;
}

void PresentEvent::SetDelayLvl(int step) {
    s_delayLvl = step;
}

std::string PresentEvent::GetText() const {
    return m_text ? m_text->text() : std::string();
}

void PresentEvent::Init() {
    if (m_inited) {
        return;
    }
    m_inited = true;
    const auto stageWidth = static_cast<float>(Scaffold_Mobile::GetStageWidth());
    m_text = ScreenParts::MakeText(TEXT_WIDTH, BAND_HEIGHT, TEXT_SIZE, 0xFFFFFF,
                                   platform::HAlign::Center);
    m_text->setWordWrap(false);
    m_text->setAutoScale(true);
    // Centres the box on the stage: at a width of 960 it starts at 480 - 310 = 170.
    m_text->setX(stageWidth / 2 - TEXT_WIDTH / 2);
    m_sprite->addChild(m_text);
    if (!IsReady()) {
        // Computed once: the strip's countdown does not tick.
        m_text->setText(GetPresentInString());
        // A waiting strip ends here, with no button and the delay level unchanged.
        return;
    }
    m_text->setText(TextManager::getText("get_present"));
    m_text->setBoxSize(READY_TEXT_WIDTH, BAND_HEIGHT);
    m_text->setHAlign(platform::HAlign::Right);
    m_text->setX(0);
    BuildButton();
    // Showing a ready strip is what raises the level, up to the maximum. It comes after the
    // IsReady test because the level feeds GetDelay and could change the answer.
    s_delayLvl = std::min(s_delayLvl + 1, MAX_DELAY_LVL);
}

void PresentEvent::BuildButton() {
    platform::TextureStore* store = Root::assets();
    std::vector<platform::PicturePtr> frames;
    if (store != nullptr) {
        frames = store->getPictures(BUTTON_CLIP);
    }
    // Both states share the same pictures but need separate clips, as the button scales and shows
    // each on its own. Without a texture store the frame list is empty.
    auto clip = [&frames] {
        return std::make_shared<platform::MovieClip>(frames, EventButton::FPS);
    };
    m_button = std::make_shared<EventButton>(clip(), clip(), &m_clips);
    m_button->setScale(0.5f);
    // GetSizeY is the unscaled height and the button is drawn at half of it, so a quarter is half
    // the drawn height. A size of 100 gives 35 - 25 = 10, which centres the button in the band.
    m_button->setPosition(READY_TEXT_WIDTH + 20,
                          BAND_HEIGHT / 2 - static_cast<float>(m_button->GetSizeY()) / 4);
    m_button->addTouchListener([this](platform::TouchEvent& event) {
        if (event.phase == platform::TouchPhase::Began) {
            SoundManager::PlayButtonDown();
        } else if (event.phase == platform::TouchPhase::Ended) {
            OnButtonEnded();
        }
    });
    m_sprite->addChild(m_button);
    NameButton("strip.present", m_button);
}

void PresentEvent::OnButtonEnded() {
    if (Game* game = Game::Self()) {
        game->CreateMenu(Game::MENU_PRESENT);
    }
    if (ScoresGUI* scores = OpenScores()) {
        scores->Hide();
    }
    SoundManager::PlayButtonUp();
}

void PresentEvent::Update(double dt) {
    BaseEvent::Update(dt);
    // Runs after the base update, which builds the button on the first call. The base may return
    // early while waiting, but the clips advance anyway.
    m_clips.advance(static_cast<float>(dt));
}

void PresentEvent::Destroy() {
    BaseEvent::Destroy();
    if (m_button) {
        // Takes off the strip's listener, which holds a plain pointer to it, before the button
        // releases its clips. The clips have to leave m_clips while that animator still exists.
        m_button->removeTouchListeners();
        m_button->Destroy();
        m_button->removeFromParent(true);
    }
    if (m_text) {
        m_text->removeFromParent(true);
    }
    // A strip discarded before its first update changes nothing: it never showed, so it does
    // not show a scores screen that another screen keeps hidden.
    if (!m_inited) {
        return;
    }
    if (ScoresGUI* scores = OpenScores()) {
        scores->Show();
    }
}
