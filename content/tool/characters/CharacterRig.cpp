/*
 * Describes a character as six skeletons plus the drawing callbacks for the parts they show. The
 * main skeleton nests the two hands and the head, and the head in turn nests the face, so these
 * pieces have animations of their own on top of the body's. Skeletons refer to parts and to one
 * another by strings built from the character's name, so a slot and its target must be spelled
 * alike. The builders take their proportions from the figure, and the last function gathers their
 * results and binds the part names to drawings.
 */
#include "characters/CharacterRig.h"

#include "characters/FigureParts.h"

#include <memory>

namespace content {

namespace {

using rig::Animation;
using rig::BoneKey;
using rig::SlotKey;

const char* const kEase = "easeInOut";

// Sets only the time, so the bone keeps the key's default pose; a pair of these spans an animation
// in which the bone is held still.
BoneKey at(double t) {
    return BoneKey{t};
}

BoneKey move(double t, double x, double y, const char* tween = "linear") {
    BoneKey key{t};
    key.x = x;
    key.y = y;
    key.tween = tween;
    return key;
}

BoneKey pose(double t, double x, double y, double degrees, const char* tween = "linear") {
    BoneKey key{t};
    key.x = x;
    key.y = y;
    key.rotation = degrees;
    key.tween = tween;
    return key;
}

BoneKey turn(double t, double degrees, const char* tween = "linear") {
    BoneKey key{t};
    key.rotation = degrees;
    key.tween = tween;
    return key;
}

/// Slot shown (true) or hidden from t on.
std::vector<SlotKey> shown(std::initializer_list<std::pair<double, bool>> steps) {
    std::vector<SlotKey> keys;
    for (const auto& [t, visible] : steps) {
        keys.push_back({t, visible});
    }
    return keys;
}

Animation animation(const char* name, double duration, bool loop, double fadeIn = 0) {
    Animation a;
    a.name = name;
    a.duration = duration;
    a.loop = loop;
    a.fadeIn = fadeIn;
    return a;
}

// The legs hang on the root and the rest on the body, so moving the body leaves the feet planted.
// In a slot the third string names a drawn part and the fourth a nested skeleton; exactly one of
// the two is filled.
rig::Skeleton mainSkeleton(const Figure& f) {
    const std::string& n = f.name;
    rig::Skeleton s{n, "idle", {}, {}, {}};
    const auto neck = f.neck();
    const auto pivot = f.handPivot();
    // Here y grows downward. With the default 17 unit legs and 30 unit torso the shoulders are at
    // -47, which puts the neck at (-8, -45), just below them.
    s.bones = {{"root", "", 0, 0, 0},
               {"body", "root", 0, 0, 0},
               {"head", "body", neck.x, neck.y, 0},
               {"back_hand", "body", pivot.x, pivot.y, 0},
               {"front_hand", "body", pivot.x, pivot.y, 0}};
    // Listed from back to front: the layers over the head must cover it yet stay behind both
    // hands.
    s.slots = {{"behind", "body", n + "_behind", ""},
               {"legs", "root", n + "_legs", ""},
               {"torso", "body", n + "_torso", ""},
               {"head", "head", "", n + "_head"},
               {"over_head", "body", n + "_over_head", ""},
               {"back_hand", "back_hand", "", n + "_back_hand"},
               {"front_hand", "front_hand", "", n + "_front_hand"}};

    // Breathing: the body (and with it head and hands) bobs over still feet.
    Animation idle = animation("idle", 2.4, true, 0.2);
    idle.bones = {{"body", {move(0, 0, 0, kEase), move(1.2, 0, 1.2, kEase), move(2.4, 0, 0)}}};

    // Aim is held at the bow's elevation (0 level, 1 straight up). The game itself turns the
    // hand bones by the bow angle, so this pose never turns them: the body only leans back a
    // little, smoothly over the whole length.
    Animation aim = animation("aim", 1.0, false);
    // The head's shift adds to that of the body, its parent, so by the end the head has moved back
    // 2.6 units and the torso 1.8.
    aim.bones = {{"body", {move(0, 0, 0), move(1.0, -1.8, 0.8)}},
                 {"head", {move(0, 0, 0), move(1.0, -0.8, 0.4)}}};

    Animation attack = animation("attack", kAttackLength, false);
    // A kick back of 2.4 units, a small overshoot forward and a return to zero at 0.4, so the body
    // stands still for the last 0.2 seconds.
    attack.bones = {{"body",
                     {move(0, 0, 0, kEase), move(0.06, -2.4, 0.3, kEase), move(0.2, 0.6, 0, kEase),
                      move(0.4, 0, 0)}}};
    s.animations = {idle, aim, attack};
    return s;
}

rig::Skeleton frontHand(const Figure& f) {
    const std::string& n = f.name;
    rig::Skeleton s{n + "_front_hand", "idle", {}, {}, {}};
    // The nocked arrow's tail sits on the drawn string.
    const double nockBone = Figure::kNockX + f.arrow.length - 20;
    // The arrow hangs on the arm and not on the bow because the nock is measured in arm
    // coordinates, while the bow and its strings are drawn around the grip.
    s.bones = {{"root", "", 0, 0, 0},
               {"arm", "root", 0, 0, 0},
               {"bow", "arm", Figure::kGripX, 0, 0},
               {"nock", "arm", nockBone, 0, 0}};
    s.slots = {{"string_rest", "bow", n + "_string_rest", ""},
               {"string_drawn", "bow", n + "_string_drawn", ""},
               {"bow", "bow", n + "_bow", ""},
               {"arm", "arm", n + "_bow_arm", ""},
               {"nocked_arrow", "nock", n + "_arrow_art", ""}};
    // Shared by idle and attack: the drawn string and the nocked arrow are hidden from time 0, so
    // a shot shows an empty bow from its first frame.
    const auto atRest = [](Animation& a) {
        a.slots = {{"string_rest", shown({{0, true}})},
                   {"string_drawn", shown({{0, false}})},
                   {"nocked_arrow", shown({{0, false}})}};
    };

    // At rest the bow hangs low, clear of the face; aiming raises it level at once.
    const double rest = Figure::kRestAngle;
    Animation idle = animation("idle", 2.4, true, 0.1);
    atRest(idle);
    // Sways between 28 and 25.5 degrees; a positive angle lowers the arm, as y grows down. Ending
    // on the starting angle lets the loop close without a jump.
    idle.bones = {{"arm", {turn(0, rest, kEase), turn(1.2, rest - 2.5, kEase), turn(2.4, rest)}}};

    Animation aim = animation("aim", 1.0, false);
    aim.slots = {{"string_rest", shown({{0, false}})},
                 {"string_drawn", shown({{0, true}})},
                 {"nocked_arrow", shown({{0, true}})}};
    // Holding both bones at their default pose replaces the hanging angle of idle, so the game's
    // own turning of the hand starts from a level bow.
    aim.bones = {{"arm", {at(0), at(1.0)}}, {"bow", {at(0), at(1.0)}}};

    // The string snaps back, the bow shivers and settles, the arm lowers to its rest (the
    // game plays nothing else on this hand until the next aim); then the next shot may start.
    Animation attack = animation("attack", kAttackLength, false);
    atRest(attack);
    // The bow swings by 7, -4.5, 2 and -0.6 degrees and is still at 0.42. The arm stays level
    // until 0.28 and reaches the rest angle at 0.5, the same angle idle starts from, so idle can
    // follow without a jerk.
    attack.bones = {{"bow",
                     {turn(0, 0, kEase), turn(0.05, 7, kEase), turn(0.13, -4.5, kEase),
                      turn(0.22, 2, kEase), turn(0.32, -0.6, kEase), turn(0.42, 0)}},
                    {"arm",
                     {pose(0, 0, 0, 0, kEase), pose(0.05, -1.5, 0, 0, kEase),
                      pose(0.28, 0, 0, 0, kEase), pose(0.5, 0, 0, rest)}}};
    // The event's time must stay within the attack's length, 0.55 against 0.6 seconds, and after
    // the arm has come to rest.
    attack.events = {{kAttackEnd, "attack_end"}};
    s.animations = {idle, aim, attack};
    return s;
}

// Offers idle and aim but no attack, so code that plays the hands cannot count on one here.
rig::Skeleton backHand(const Figure& f) {
    rig::Skeleton s{f.name + "_back_hand", "idle", {}, {}, {}};
    s.bones = {{"root", "", 0, 0, 0}, {"arm", "root", 0, 0, 0}};
    s.slots = {{"arm", "arm", f.name + "_string_arm", ""}};
    Animation idle = animation("idle", 2.4, true, 0.1);
    idle.bones = {{"arm", {move(0, 0, 0, kEase), move(1.2, 0.3, 0.5, kEase), move(2.4, 0, 0)}}};
    // The hand stays on the drawn string at every elevation.
    Animation aim = animation("aim", 1.0, false);
    aim.bones = {{"arm", {at(0), at(1.0)}}};
    s.animations = {idle, aim};
    return s;
}

// A thin wrapper: its one moving part is the nested face skeleton, and its own idle merely holds
// the bone in place.
rig::Skeleton head(const Figure& f) {
    rig::Skeleton s{f.name + "_head", "idle", {}, {}, {}};
    s.bones = {{"root", "", 0, 0, 0}, {"head_centered", "root", 0, 0, 0}};
    s.slots = {{"head_centered", "head_centered", "", f.name + "_head_anim"}};
    Animation idle = animation("idle", 1.0, true);
    idle.bones = {{"head_centered", {at(0), at(1.0)}}};
    s.animations = {idle};
    return s;
}

rig::Skeleton headAnimation(const Figure& f) {
    const std::string& n = f.name;
    rig::Skeleton s{n + "_head_anim", "idle", {}, {}, {}};
    const auto e0 = f.eye(0);
    const auto e1 = f.eye(1);
    // The eye bones carry no slot; they mark the eye positions and, as children of the head,
    // follow its nod.
    s.bones = {{"root", "", 0, 0, 0},
               {"head", "root", 0, 0, 0},
               {"eye1_pos", "head", e0.x, e0.y, 0},
               {"eye2_pos", "head", e1.x, e1.y, 0}};
    s.slots = {{"head_back", "head", n + "_head_back", ""},
               {"face", "head", n + "_face", ""},
               {"mouth", "head", n + "_mouth", ""},
               {"mouth_open", "head", n + "_mouth_open", ""},
               {"eyes", "head", n + "_eyes", ""},
               {"eyes_closed", "head", n + "_eyes_closed", ""},
               {"eyes_focused", "head", n + "_eyes_focused", ""},
               {"head_front", "head", n + "_head_front", ""}};
    // The three eye tracks are used as given, so callers must switch them at matching times to
    // keep just one drawing visible.
    const auto face = [](Animation& a, std::vector<SlotKey> eyes, std::vector<SlotKey> closed,
                         std::vector<SlotKey> focused, std::vector<SlotKey> open) {
        // The closed mouth is the open one's track inverted, so exactly one of the two shows. Open
        // from 0 and hidden from 0.35 becomes hidden from 0 and shown from 0.35. This has to run
        // before the open track is moved away below.
        std::vector<SlotKey> shut;
        for (const auto& key : open) {
            shut.push_back({key.t, !key.visible});
        }
        a.slots = {{"eyes", std::move(eyes)},
                   {"eyes_closed", std::move(closed)},
                   {"eyes_focused", std::move(focused)},
                   {"mouth_open", std::move(open)},
                   {"mouth", std::move(shut)}};
    };

    // A slow nod with a blink near the end of each loop.
    Animation idle = animation("idle", 3.2, true, 0.1);
    // The open and closed eyes swap at 2.9 and again at 3.05, a blink of 0.15 seconds; changing a
    // time in one track only would show both drawings or neither.
    face(idle, shown({{0, true}, {2.9, false}, {3.05, true}}),
         shown({{0, false}, {2.9, true}, {3.05, false}}), shown({{0, false}}), shown({{0, false}}));
    idle.bones = {{"head", {turn(0, 0, kEase), turn(1.6, 2, kEase), turn(3.2, 0)}}};

    // Narrowed eyes on the target.
    Animation aim = animation("aim", 0.3, false);
    face(aim, shown({{0, false}}), shown({{0, false}}), shown({{0, true}}), shown({{0, false}}));
    // A negative turn lifts the face; as the animation does not loop, it ends on that tilt.
    aim.bones = {{"head", {turn(0, 0, kEase), turn(0.3, -2)}}};

    // A shout as the arrow leaves.
    Animation attack = animation("attack", kAttackLength, false);
    face(attack, shown({{0, true}}), shown({{0, false}}), shown({{0, false}}),
         shown({{0, true}, {0.35, false}}));
    // The head hops 1.2 units up and lands at 0.3, just before the mouth shuts at 0.35.
    attack.bones = {{"head", {move(0, 0, 0, kEase), move(0.08, 0, -1.2, kEase), move(0.3, 0, 0)}}};
    s.animations = {idle, aim, attack};
    return s;
}

rig::Skeleton arrowSkeleton(const Figure& f) {
    rig::Skeleton s{f.name + "_arrow", "idle", {}, {}, {}};
    s.bones = {{"root", "", 0, 0, 0}};
    // Shows the same part as the nocked arrow, so the two look alike.
    s.slots = {{"arrow", "root", f.name + "_arrow_art", ""}};
    Animation idle = animation("idle", 1.0, true);
    idle.bones = {{"root", {at(0), at(1.0)}}};
    s.animations = {idle};
    return s;
}

} // namespace

RigBook buildCharacterRig(const Figure& figure) {
    // The part callbacks outlive this call, so they share ownership of one constant copy;
    // capturing the parameter by reference would leave them dangling once the caller's figure is
    // gone.
    const auto f = std::make_shared<const Figure>(figure);
    const std::string& n = f->name;
    RigBook book;
    book.skeletons = {mainSkeleton(*f), frontHand(*f),     backHand(*f),
                      head(*f),         headAnimation(*f), arrowSkeleton(*f)};
    // The names must match the slot strings used in the skeletons above. The mouths, eyes and
    // strings reuse one drawing function per kind, told apart by the last argument.
    book.parts = {
        {n + "_behind", [f](cairo_t* cr) { parts::behind(cr, *f); }},
        {n + "_legs", [f](cairo_t* cr) { parts::legs(cr, *f); }},
        {n + "_torso", [f](cairo_t* cr) { parts::torso(cr, *f); }},
        {n + "_over_head", [f](cairo_t* cr) { parts::overHead(cr, *f); }},
        {n + "_head_back", [f](cairo_t* cr) { parts::headBack(cr, *f); }},
        {n + "_face", [f](cairo_t* cr) { parts::face(cr, *f); }},
        {n + "_mouth", [f](cairo_t* cr) { parts::mouth(cr, *f, false); }},
        {n + "_mouth_open", [f](cairo_t* cr) { parts::mouth(cr, *f, true); }},
        {n + "_eyes", [f](cairo_t* cr) { parts::eyes(cr, *f, EyeState::Open); }},
        {n + "_eyes_closed", [f](cairo_t* cr) { parts::eyes(cr, *f, EyeState::Closed); }},
        {n + "_eyes_focused", [f](cairo_t* cr) { parts::eyes(cr, *f, EyeState::Focused); }},
        {n + "_head_front", [f](cairo_t* cr) { parts::headFront(cr, *f); }},
        {n + "_bow_arm", [f](cairo_t* cr) { parts::bowArm(cr, *f); }},
        {n + "_string_arm", [f](cairo_t* cr) { parts::stringArm(cr, *f); }},
        {n + "_bow", [f](cairo_t* cr) { parts::bow(cr, *f); }},
        {n + "_string_rest", [f](cairo_t* cr) { parts::bowString(cr, *f, false); }},
        {n + "_string_drawn", [f](cairo_t* cr) { parts::bowString(cr, *f, true); }},
        {n + "_arrow_art", [f](cairo_t* cr) { parts::arrow(cr, f->arrow); }},
    };
    return book;
}

} // namespace content
