/*
 * Turns measurements and drawings of a four-legged pet into a skeleton with a standing and a
 * running animation. legArt, farSide and shadowArt make parts that carry their own drawing
 * function; buildQuadruped registers the parts in the rig, hangs the bones on the body, fills the
 * slots from back to front and writes the keys. It leaves adding the finished skeleton to the rig
 * to the caller, who can first add bones and slots of its own.
 */
#include "pets/Quadruped.h"

#include <cmath>
#include <numbers>

namespace content::pets {

namespace {
double wave(double phase) {
    return std::sin(2 * std::numbers::pi * phase);
}
} // namespace

PartArt legArt(const std::string& name, double length, double width, Rgb fur, Rgb paw, bool hoof) {
    PartArt p;
    p.name = name;
    // Leaves room around the leg for the paw and the outline, with more in front because the paw
    // reaches forward. A leg 8 long and 3 wide gets the box -3, -2.1 to 3.6, 9.2.
    p.box = {-width, -width * 0.7, width * 1.2, length + width * 0.4};
    p.draw = [=](const Ink& ink) {
        cairo_t* cr = ink.cr();
        const double w = width / 2;
        cairo_new_sub_path(cr);
        // Cairo raises the end angle until it passes the start, so this arc runs over the top,
        // from the left side to the right, and rounds the leg around its joint.
        cairo_arc(cr, 0, 0, w, 3.14159265, 0);
        cairo_curve_to(cr, w, length * 0.4, w * 0.72, length * 0.6, w * 0.72, length - w * 0.6);
        cairo_line_to(cr, -w * 0.72, length - w * 0.6);
        cairo_curve_to(cr, -w * 0.72, length * 0.6, -w, length * 0.4, -w, 0);
        cairo_close_path(cr);
        ink.paint(fur);
        if (hoof) {
            // The hoof ends exactly at `length`: its top is 1.6 w above the sole and it is 1.6 w
            // high.
            ink.roundRect(-w * 0.95, length - w * 1.6, w * 1.9, w * 1.6, w * 0.4);
        } else {
            ink.ellipse(w * 0.25, length - w * 0.75, w * 1.25, w * 0.8);
        }
        ink.paint(paw);
    };
    return p;
}

PartArt farSide(const PartArt& part, const std::string& name, double darkness) {
    PartArt p = part;
    p.name = name;
    // A copy, so the new part doesn't depend on `part` staying alive.
    const auto draw = part.draw;
    p.draw = [draw, darkness](const Ink& ink) {
        cairo_t* cr = ink.cr();
        // The drawing is caught in a group, painted, and then used as a mask for the dark tint, so
        // only its own pixels darken. At 0.28 a full red of 1.0 becomes 0.72 + 0.014 = 0.734.
        cairo_push_group(cr);
        draw(ink);
        cairo_pattern_t* shape = cairo_pop_group(cr);
        cairo_set_source(cr, shape);
        cairo_paint(cr);
        cairo_set_source_rgba(cr, 0.05, 0.03, 0.1, darkness);
        cairo_mask(cr, shape);
        // Popping the group handed over a reference, which has to be given back here.
        cairo_pattern_destroy(shape);
    };
    return p;
}

PartArt shadowArt(const std::string& name, double rx) {
    return PartArt{name, {-rx, -rx * 0.2, rx, rx * 0.2}, [rx](const Ink& ink) {
                       ink.shadow(0, 0, rx, rx * 0.18);
                   }};
}

void buildQuadruped(Rig& rig, SkeletonBuilder& s, const std::string& prefix,
                    const QuadrupedShape& q, const QuadrupedArt& art,
                    const std::string& nestedHead) {
    const PartArt& shadow = rig.part(shadowArt(prefix + "_shadow", q.shadowRx));
    const PartArt& frontFar = rig.part(farSide(art.frontLeg, art.frontLeg.name + "_far"));
    const PartArt& backFar = rig.part(farSide(art.backLeg, art.backLeg.name + "_far"));
    const PartArt& tail = rig.part(art.tail);
    const PartArt& body = rig.part(art.body);
    const PartArt& front = rig.part(art.frontLeg);
    const PartArt& back = rig.part(art.backLeg);

    // Legs, tail and head are children of the body, so its breathing, bounce and tilt carry them
    // along. The shadow sits on the root and stays put.
    s.bone("root", "", 0, 0)
        .bone("body", "root", q.bodyX, q.bodyY)
        .bone("tail", "body", q.tailX, q.tailY)
        .bone("leg_front_far", "body", q.shoulderX + q.far, q.legY)
        .bone("leg_back_far", "body", q.hipX + q.far, q.legY)
        .bone("leg_front", "body", q.shoulderX, q.legY)
        .bone("leg_back", "body", q.hipX, q.legY)
        .bone("head", "body", q.neckX, q.neckY);
    s.picture("root", shadow, q.bodyX, 0)
        .picture("leg_front_far", frontFar)
        .picture("leg_back_far", backFar)
        .picture("tail", tail)
        .picture("body", body)
        .picture("leg_front", front)
        .picture("leg_back", back);
    // The head comes last of the slots made here, over the body. With a nested skeleton art.head
    // isn't used.
    if (nestedHead.empty()) {
        s.picture("head", rig.part(art.head));
    } else {
        s.nested("head", "head", nestedHead);
    }

    // Standing: slow breathing, a tail wag, and the head turning up now and then.
    AnimationBuilder& idle = s.animation("look_up", 2.4, true, 0.2);
    idle.cycle("body", 8, [](double ph) {
        BoneKey k;
        // Two breaths per loop, each from 1 to 1.025 and back. The phase is multiplied by whole
        // numbers in these cycles so that the end of a loop meets its start.
        k.scaleY = 1 + 0.025 * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * ph * 2));
        return k;
    });
    idle.cycle("tail", 12, [](double ph) {
        BoneKey k;
        k.rotation = 14 * wave(ph * 3);
        return k;
    });
    idle.key("head", {.t = 0})
        .key("head", {.t = 0.5, .rotation = q.lookUp})
        .key("head", {.t = 1.5, .rotation = q.lookUp})
        .key("head", {.t = 2.0})
        .key("head", {.t = 2.4});

    // Running: a trot, diagonal legs together, the body bouncing twice per stride.
    AnimationBuilder& run = s.animation("run", q.runDuration, true, 0.1);
    const auto leg = [&](double offset) {
        return [&q, offset](double ph) {
            BoneKey k;
            // Half a cycle of offset swaps the sign: at ph = 0.25 and a swing of 30, one diagonal
            // pair is at -30 degrees and the other at 30.
            k.rotation = -q.runSwing * wave(ph + offset);
            return k;
        };
    };
    run.cycle("leg_front", 12, leg(0));
    run.cycle("leg_back_far", 12, leg(0));
    run.cycle("leg_front_far", 12, leg(0.5));
    run.cycle("leg_back", 12, leg(0.5));
    run.cycle("body", 12, [&q](double ph) {
        BoneKey k;
        // The absolute value gives two bounces upwards per stride, at ph 0.25 and 0.75, while the
        // tilt below goes once each way.
        k.y = -q.runBob * std::abs(wave(ph));
        k.rotation = 2 * wave(ph);
        return k;
    });
    run.cycle("head", 12, [](double ph) {
        BoneKey k;
        k.rotation = -3 * wave(ph + 0.25);
        return k;
    });
    run.cycle("tail", 12, [](double ph) {
        BoneKey k;
        // The tail is held turned by -18 degrees and swings between -28 and -8, twice per stride.
        k.rotation = -18 + 10 * wave(ph * 2);
        return k;
    });
    s.defaultAnimation("look_up");
}

} // namespace content::pets
