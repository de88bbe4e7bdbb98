#include "pets/PetRigs.h"
#include "pets/TouchHand.h"

namespace content::pets {

// The HUD's hint, shown at half size: a finger presses the field, holds while the touch charges
// (that is the aim), and lets go (the shot). The origin is the touch point.
Rig makeTutorMiniRig() {
    Rig rig;
    const double line = 4;
    SkeletonBuilder s("tutor_mini", kFactory1Scale);
    s.bone("root", "", 0, 0)
        .bone("pulse", "root", 0, 0)
        .bone("ring", "root", 0, 0)
        .bone("hand", "root", 0, 0, -18);
    s.picture("pulse", rig.part(touchPulseArt("tutor_mini_pulse", 40)))
        .picture("ring", rig.part(touchRingArt("tutor_mini_ring", 34, line)))
        .picture("hand", rig.part(touchHandArt("tutor_mini_hand", 120, line)));

    AnimationBuilder& tap = s.animation("tap", 2.4, true, 0);
    tap.key("hand", {.t = 0, .x = 16, .y = 26, .scaleX = 1.12, .scaleY = 1.12})
        .key("hand", {.t = 0.35})
        .key("hand", {.t = 0.95, .scaleX = 0.97, .scaleY = 0.97})
        .key("hand", {.t = 1.55})
        .key("hand", {.t = 1.85, .x = 16, .y = 26, .scaleX = 1.12, .scaleY = 1.12})
        .key("hand", {.t = 2.4, .x = 16, .y = 26, .scaleX = 1.12, .scaleY = 1.12});
    // Held: the glow under the finger grows for as long as the touch lasts.
    tap.slot("tutor_mini_pulse", 0, false, 0)
        .slot("tutor_mini_pulse", 0.35, true, 0.8)
        .slot("tutor_mini_pulse", 1.55, false, 0);
    tap.key("pulse", {.t = 0.35, .scaleX = 0.3, .scaleY = 0.3, .tween = "linear"})
        .key("pulse", {.t = 1.55, .scaleX = 1.1, .scaleY = 1.1});
    // Released: a ring springs out and fades.
    tap.slot("tutor_mini_ring", 0, false, 0)
        .slot("tutor_mini_ring", 1.55, true, 1)
        .slot("tutor_mini_ring", 1.7, true, 0.7)
        .slot("tutor_mini_ring", 1.82, true, 0.4)
        .slot("tutor_mini_ring", 1.92, true, 0.15)
        .slot("tutor_mini_ring", 2.0, false, 0);
    tap.key("ring", {.t = 1.55, .scaleX = 0.8, .scaleY = 0.8, .tween = "linear"})
        .key("ring", {.t = 2.0, .scaleX = 1.8, .scaleY = 1.8});
    s.defaultAnimation("tap");
    rig.add(s);
    return rig;
}

} // namespace content::pets
