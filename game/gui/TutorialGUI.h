#pragma once

#include "gui/BaseGUI.h"

#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/skeleton/Armature.h"

#include <string>

/// The how-to-play overlay that a new player's first touch opens: an opaque background over
/// the whole stage, the title, a strip of ground and the animation that shows how to shoot.
/// Once the animation has shown the lesson (its "tut_shown" label, or one whole pass of it
/// when the label never comes), the play button slides in from below the stage; Play marks
/// the tutorial exited, so touches aim from then on, and closes the overlay. Its origin is
/// the play field's top-left corner; only the background reaches up to the stage's top.
class TutorialGUI : public BaseGUI {
public:
    static constexpr std::uint32_t BACKGROUND_COLOR = 0xEAF6FF;
    static constexpr float GROUND_TOP = 430;
    static constexpr float SKELETON_TOP = 40;
    static constexpr float TITLE_LEFT = 20;
    static constexpr float TITLE_TOP = 20;
    static constexpr float TITLE_WIDTH = 500;
    static constexpr float TITLE_HEIGHT = 70;
    static constexpr int TITLE_SIZE = 60;
    /// The play button's slide, in pixels per frame (not per second).
    static constexpr float PLAY_STEP = 10;
    /// Where the play button waits (its top below the stage's bottom edge) and where it rests
    /// (its bottom above that edge).
    static constexpr float PLAY_HIDDEN_GAP = 10;
    static constexpr float PLAY_REST_GAP = 20;
    static constexpr const char* SKELETON_NAME = "tutor1";
    static constexpr const char* SHOWN_LABEL = "tut_shown";

    TutorialGUI();
    /// Counts the animation's first pass and slides the play button in.
    void Update(double dt) override;
    /// Takes the play button, the animation, the ground, the background and the title away.
    void Destroy() override;

    const platform::QuadPtr& GetBackground() const { return m_bg; }
    const platform::ButtonPtr& GetPlayB() const { return m_playB; }
    const platform::ArmaturePtr& GetSkeleton() const { return m_tutorial; }
    bool IsPlaySliding() const { return m_playMove; }
    bool IsPlaySlideStarted() const { return m_playMoveStarted; }
    /// The play button's y at rest, in the overlay's units.
    float GetPlayRestY() const;

private:
    void BuildSkeleton();
    void OnFrameLabel(const std::string& label);
    void StartPlaySlide();
    void OnPlay();

    platform::QuadPtr m_bg;
    platform::ImagePtr m_ground;
    platform::ArmaturePtr m_tutorial;
    platform::Armature::EventListenerId m_listener = 0;
    platform::TextFieldPtr m_title;
    platform::ButtonPtr m_playB;
    bool m_playMove = false;
    bool m_playMoveStarted = false;
    // The frame time the overlay has shown, against one pass of the animation.
    double m_shownTime = 0;
    double m_passLength = 0;
};
