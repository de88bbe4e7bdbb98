// The present reminder: a push notification due when the next present is ready.

#include "gui/PresentGUI.h"

#include "AppEnvironment.h"
#include "Scaffold_Mobile.h"
#include "gameplay/Consts.h"
#include "gameplay/ReminderRequest.h"
#include "gui/Events/PresentEvent.h"

#include "platform/services/Analytics.h"
#include "platform/services/PushService.h"
#include "platform/services/ServiceSet.h"

#include <algorithm>

namespace {

constexpr const char* REMINDER_TEXT = "get_your_present";

/// The analytics action that names the delay of the current step.
const char* DelayAction() {
    const double delay = PresentEvent::GetDelay();
    if (delay == PresentEvent::PRESENT_DELAY_1) {
        return "present-delay-1";
    }
    if (delay == PresentEvent::PRESENT_DELAY_2) {
        return "present-delay-2";
    }
    return "present-delay-3";
}

} // namespace

void PresentGUI::addPresentNotification() {
    // Never due before now, even when the present is already ready.
    const double secondsLeft = std::max(0.0, PresentEvent::GetTimeToPresent());
    platform::Analytics* tracker = Scaffold_Mobile::Tracker();
    if (tracker != nullptr) {
        tracker->event(Consts::PUSH_NOTIFICATION_EVENT, DelayAction());
    }
    if (const AppEnvironment* env = Scaffold_Mobile::Environment()) {
        // A refused post is reported by the service later and otherwise ignored.
        env->services.push->postNotification(ReminderRequest::Build(
            REMINDER_TEXT, Scaffold_Mobile::GetWallTime() + secondsLeft * 1000.0));
    }
    if (tracker != nullptr) {
        tracker->event(Consts::PUSH_NOTIFICATION_EVENT, "Present");
    }
}
