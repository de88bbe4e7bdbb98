#pragma once

#include "gui/Events/BaseEvent.h"
#include "gui/Events/EventButton.h"

#include "platform/display/Animator.h"
#include "platform/display/TextField.h"

#include <string>

/// The present strip of the scores screen, and the process-wide present timer that the save
/// keeps: when the last present was opened and the delay step. A ready present is offered
/// with a button that opens the present screen; otherwise the strip shows the time left.
/// Building a ready strip raises the delay step, whether or not the present is then opened.
class PresentEvent : public BaseEvent {
public:
    /// Seconds from one opened present to the next, by delay step.
    static constexpr double PRESENT_DELAY_1 = 5 * 60;
    static constexpr double PRESENT_DELAY_2 = 15 * 60;
    static constexpr double PRESENT_DELAY_3 = 6 * 60 * 60;
    static constexpr int MAX_DELAY_LVL = 3;
    /// The band's colour.
    static constexpr std::uint32_t COLOR = 0xFF7633;

    PresentEvent();

    /// The delay the current step gives: step 1 and 2 their own, every other step the longest.
    static double GetDelay();
    /// Seconds left to the next present on the wall clock; negative once it is ready.
    static double GetTimeToPresent();
    /// Ready only once the time left is below 0.
    static bool IsReady();
    /// The offer test: one uniform draw, below 0.75 with a ready present, else below 0.2.
    static bool IsPossible();
    /// The countdown text for the time left now.
    static std::string GetPresentInString();
    /// The countdown text for `secondsLeft`: "present_in" and the whole hours and minutes
    /// (each with its word), or the whole seconds alone when both are 0.
    static std::string FormatPresentIn(double secondsLeft);

    /// Wall-clock time of the last opened present, in milliseconds since 1970; 0 = never.
    static double GetShownLastTime();
    static void SetShownLastTime(double milliseconds);
    /// The delay step, 0 to 3.
    static int GetDelayLvl();
    static void SetDelayLvl(int step);

    Kind GetKind() const override { return Kind::Present; }
    std::string GetText() const override;
    /// The text, and on a ready strip its button; raises the delay step when ready.
    void Init() override;
    /// The base's step, and the button's clips.
    void Update(double dt) override;
    /// Removes the content and the button, and shows the scores screen again.
    void Destroy() override;

    /// The button that opens the present screen; none on a strip without a ready present.
    const EventButtonPtr& GetButton() const { return m_button; }
    const platform::TextFieldPtr& GetInfoText() const { return m_text; }

private:
    void BuildButton();
    void OnButtonEnded();

    static double s_shownLastTime;
    static int s_delayLvl;

    EventButtonPtr m_button;
    platform::TextFieldPtr m_text;
    /// Plays the button's clips: the strip advances it itself.
    platform::Animator m_clips;
};
