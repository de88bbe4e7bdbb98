#include "gui/TutorialGUI.h"

#include "Scaffold_Mobile.h"
#include "TextLocalized/TextManager.h"
#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gui/ScreenParts.h"
#include "sounds/SoundManager.h"

#include "platform/services/Analytics.h"
#include "platform/skeleton/SkeletonClock.h"

#include <algorithm>

namespace {

void SendTutorialEvent(const char* action) {
    // Without a tracker the event is dropped and the tutorial runs on as usual.
    if (platform::Analytics* tracker = Scaffold_Mobile::Tracker()) {
        tracker->event("tutorial", action);
    }
}

// The stage's bottom edge in the overlay's units (its origin is the play field's top).
float StageBottom() {
    return static_cast<float>(Scaffold_Mobile::GetStageHeight() - Scaffold_Mobile::GetYOffset());
}

} // namespace

TutorialGUI::TutorialGUI() {
    platform::Container& overlay = GetContainer();
    const auto width = static_cast<float>(Scaffold_Mobile::GetStageWidth());
    m_bg = std::make_shared<platform::Quad>(
        width, static_cast<float>(Scaffold_Mobile::GetStageHeight()), BACKGROUND_COLOR);
    m_bg->setY(-static_cast<float>(Scaffold_Mobile::GetYOffset()));
    overlay.addChild(m_bg);

    m_ground = ScreenParts::MakeImage("ground_10000");
    m_ground->setY(GROUND_TOP);
    overlay.addChild(m_ground);

    BuildSkeleton();

    m_title = std::make_shared<platform::TextField>(TITLE_WIDTH, TITLE_HEIGHT,
                                                    TextManager::getText("how_to_play"),
                                                    Consts::FONT_NAME, TITLE_SIZE, 0x000000, true);
    m_title->setMultiline(true);
    m_title->setTouchable(false);
    // The overlay stands in the field's space; on a stage wider than 16:9 the field starts
    // above the stage's top, and the title comes down with the stage's edge.
    m_title->setPosition(
        TITLE_LEFT, TITLE_TOP - std::min(0.0f, static_cast<float>(Scaffold_Mobile::GetYOffset())));
    overlay.addChild(m_title);

    m_playB = ScreenParts::MakeButton("b_play0000", "b_play_down0000", 0.5f, 0.9f);
    m_playB->setPosition((width - m_playB->width()) / 2, StageBottom() + PLAY_HIDDEN_GAP);
    ScreenParts::Wire(m_playB, [this] { OnPlay(); });
    overlay.addChild(m_playB);
    NameButton("tutorial.play", m_playB);

    TextManager::UpdateLanguage();
    SendTutorialEvent("1 - shown");
    // Without the animation nothing would ever bring the button: it comes at once.
    if (!m_tutorial || m_passLength <= 0) {
        StartPlaySlide();
    }
}

void TutorialGUI::BuildSkeleton() {
    platform::SkeletonFactory* factory = Scaffold_Mobile::Factory3();
    // A missing factory and a skeleton it cannot build end the same way: m_tutorial is null, and
    // the rest of the screen works without it.
    m_tutorial = factory != nullptr ? factory->buildArmature(SKELETON_NAME) : nullptr;
    if (!m_tutorial) {
        Scaffold_Mobile::LogS("tutorial: no skeleton tutor1");
        return;
    }
    const platform::ContainerPtr& display = m_tutorial->display();
    display->setY(SKELETON_TOP);
    display->setTouchable(false);
    GetContainer().addChild(display);
    platform::SkeletonClock::shared().add(m_tutorial);
    if (m_tutorial->animation().playDefault()) {
        m_passLength = m_tutorial->animation().currentPlayLength();
    }
    // Labels arrive while the skeleton clock advances, before the hub's frame: the handler
    // only sends the event and starts the slide.
    m_listener = m_tutorial->addEventListener([this](const platform::SkeletonEvent& event) {
        if (event.type == platform::SkeletonEvent::Type::Frame) {
            OnFrameLabel(event.label);
        }
    });
}

void TutorialGUI::OnFrameLabel(const std::string& label) {
    if (label != SHOWN_LABEL) {
        return;
    }
    SendTutorialEvent("2 - show end");
    StartPlaySlide();
}

void TutorialGUI::StartPlaySlide() {
    // Both the label and the timer can ask for the slide. m_playMoveStarted stays set after the
    // button has arrived, so a later request does not start it again.
    if (m_playMoveStarted) {
        return;
    }
    m_playMoveStarted = true;
    m_playMove = true;
}

float TutorialGUI::GetPlayRestY() const {
    // The height is subtracted because y is the top edge, which leaves the gap between the
    // button's lower edge and the stage's bottom.
    return StageBottom() - PLAY_REST_GAP - m_playB->height();
}

void TutorialGUI::Update(double dt) {
    // Content whose animation lacks the label still lets the player out after one pass.
    m_shownTime += dt;
    if (!m_playMoveStarted && m_passLength > 0 && m_shownTime >= m_passLength) {
        StartPlaySlide();
    }
    if (m_playMove) {
        const float y = m_playB->y() - PLAY_STEP;
        const float rest = GetPlayRestY();
        // A step that would overshoot ends exactly at rest: with a rest of 700, a y of 698 is set
        // to 700 and the slide stops.
        if (y <= rest) {
            m_playB->setY(rest);
            m_playMove = false;
        } else {
            m_playB->setY(y);
        }
    }
    BaseGUI::Update(dt);
}

void TutorialGUI::OnPlay() {
    SendTutorialEvent("3 - exited");
    SoundManager::PlayButtonUp();
    if (Game* game = Game::Self()) {
        game->ExitFromTutorial();
    }
    Die();
}

void TutorialGUI::Destroy() {
    // The press handler captures this screen, so it must not outlive it on a button held
    // elsewhere.
    m_playB->setOnBegan({});
    m_playB->setOnEnded({});
    m_playB->removeFromParent(true);
    if (m_tutorial) {
        // Zero means that no listener was registered.
        if (m_listener != 0) {
            m_tutorial->removeEventListener(m_listener);
        }
        // Taken off the shared clock before it is disposed of, so the clock does not advance a
        // dead skeleton.
        platform::SkeletonClock::shared().remove(*m_tutorial);
        m_tutorial->dispose();
        m_tutorial.reset();
    }
    m_ground->removeFromParent(true);
    m_bg->removeFromParent(true);
    m_title->removeFromParent(true);
    BaseGUI::Destroy();
}
