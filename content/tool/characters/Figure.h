#pragma once

#include "characters/Brush.h"
#include "draw/Colour.h"

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace content {

struct Figure;

/// An extra drawing of one character, drawn in the coordinates of the part it joins.
using Layer = std::function<void(cairo_t*, const Figure&)>;

/// What stands on the ground under the torso.
enum class Build { Humanoid, Robe, Centaur, Mermaid, Penguin, Robot };
enum class EyeStyle { Dots, Anime, Glow, Visor, Slit, Hollow, None };
enum class EyeState { Open, Closed, Focused };
enum class MouthStyle { Smile, Grin, Flat, Fangs, Stitched, None };
enum class BowStyle { Wood, Recurve, Metal, Bone };
enum class ArrowStyle { Plain, Bone, Laser, Carrot, Syringe, Icicle, Heart, Flame, Leaf, Gold };

/// The look of a character's arrow. It points along +x; its origin is where the arrow's body
/// is, 20 units behind the tip, as with the plain field arrow.
struct ArrowLook {
    ArrowStyle style = ArrowStyle::Plain;
    double length = 44;
    Colour shaft = Colour::hex(0xA8743F);
    Colour head = Colour::hex(0xB9C2CC);
    Colour fletch = Colour::hex(0xE8E2D0);
};

/// One character as the toolkit draws it: proportions, colours, face, bow, arrow and the
/// character's own extra layers. Coordinates: skeleton units, feet at the origin, facing +x.
struct Figure {
    std::string name; // skeleton name
    Build build = Build::Humanoid;

    double legLength = 17;
    double torsoHeight = 30;
    double torsoWidth = 30;
    double headRadius = 26;
    double headSquash = 1.0; // head height / width

    Colour skin = Colour::hex(0xF2C49B);
    Colour hands = Colour::hex(0xF2C49B);
    Colour shirt = Colour::hex(0x4E7FC4);
    Colour sleeve = Colour::hex(0x4E7FC4);
    Colour pants = Colour::hex(0x3B4A66);
    Colour shoes = Colour::hex(0x5A3D2B);
    Colour belt = Colour::hex(0x5A3D2B, 0); // alpha 0: no belt
    Colour hair = Colour::hex(0x5B3A24);
    Colour eyes = Colour::hex(0x2B2233);
    Colour mouth = Colour::hex(0x5A2530);
    Colour bow = Colour::hex(0x9B5E2F);
    Colour string = Colour::hex(0xF3EEDD);

    EyeStyle eyeStyle = EyeStyle::Dots;
    MouthStyle mouthStyle = MouthStyle::Smile;
    BowStyle bowStyle = BowStyle::Wood;
    ArrowLook arrow;
    bool nose = true;
    bool ear = true;
    bool blush = true;
    bool brows = true;
    bool raggedHem = false; // a torn robe hem

    // Where the eyes and the mouth sit, as fractions of the head radius from its centre.
    double eyeBackX = 0.14;
    double eyeFrontX = 0.6;
    double eyeY = 0.06;
    double mouthX = 0.44;
    double mouthY = 0.5;

    /// Replaces the round face (animal heads, helmets, boxes); drawn in head coordinates.
    Layer face;
    std::vector<Layer> behind;    // body coordinates, behind the legs (capes, tails, riders)
    std::vector<Layer> overLegs;  // body coordinates
    std::vector<Layer> overTorso; // body coordinates
    std::vector<Layer> overHead;  // body coordinates, in front of the head, behind the hands
    std::vector<Layer> headBack;  // head coordinates, behind the face (hair, hoods)
    std::vector<Layer> overFace;  // head coordinates, over the face, under the eyes
    std::vector<Layer> headFront; // head coordinates, over the eyes (fringes, hats)
    std::vector<Layer> overArm;   // bow-arm coordinates (bracers, gloves)

    // Geometry shared by the drawings and the rig.
    double torsoX() const { return -10; }
    double hipY() const { return -legLength; }
    double shoulderY() const { return -(legLength + torsoHeight); }
    /// Where the head hangs (its bone), in body coordinates.
    brush::Pt neck() const { return {-8, shoulderY() + 2}; }
    /// Where both hands turn with the bow; close to the arrows' starting point.
    brush::Pt handPivot() const { return {-5, -43}; }
    /// The head's centre in head coordinates (the neck is the origin).
    brush::Pt headCentre() const { return {2, -headRadius * headSquash + 1}; }
    /// The eyes (0 the far one, 1 the near one) and the mouth, in head coordinates.
    brush::Pt eye(int which) const;
    brush::Pt mouthAt() const;
    /// The bow hand's grip in bow-arm coordinates, and the string's nock when drawn.
    static constexpr double kGripX = 13;
    static constexpr double kNockX = -8;
    static constexpr double kBowTipY = 19;
    /// How far the bow arm hangs down (degrees) while the character is not aiming.
    static constexpr double kRestAngle = 28;
};

} // namespace content
