/*
 * Poses a skeleton held as JSON and either paints its parts with cairo or measures them. Both
 * public calls look the skeleton up in the rig and hand it to drawSkeleton, where a null box
 * pointer means paint and a set one means grow that box. There the time is first fitted to the
 * animation, then a matrix is worked out for each bone, and then the slots are walked in their
 * stored order, so later slots cover earlier ones. A slot may hold another skeleton, which is
 * drawn by recursion under the slot's matrix.
 */
#include "pets/PoseComposer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <stdexcept>

namespace content::pets {

namespace {

// A missing field falls back quietly, but one that is present and not a number makes get throw.
double field(const nlohmann::json& j, const char* name, double fallback) {
    return j.contains(name) ? j[name].get<double>() : fallback;
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// The value of one channel of a bone's keys at time t.
double channel(const nlohmann::json& keys, const char* name, double neutral, double t) {
    // No keys at all means the bone keeps its setup value, so the caller passes 0 for channels it
    // adds and 1 for those it multiplies.
    if (keys.empty()) {
        return neutral;
    }
    // Up to the first key its value holds, without easing in from the setup pose.
    if (t <= keys.front()["t"].get<double>()) {
        return field(keys.front(), name, neutral);
    }
    // Keys must be sorted by time. The interval is half open, so two keys at the same t never
    // match as a pair: the division below can't be by zero, and from that moment the later key
    // counts.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const double t0 = keys[i]["t"].get<double>();
        const double t1 = keys[i + 1]["t"].get<double>();
        if (t >= t0 && t < t1) {
            // A key that lacks this channel counts as neutral and does not carry the previous
            // value on. With y 10 at one key and no y at the next, y slides back to 0.
            const double a = field(keys[i], name, neutral);
            const double b = field(keys[i + 1], name, neutral);
            const std::string tween = keys[i].value("tween", std::string("linear"));
            double u = (t - t0) / (t1 - t0);
            // The tween of the earlier key shapes the whole stretch up to the next one. "step"
            // holds a until then; for "easeInOut" a quarter of the way (u = 0.25) becomes 0.0625 *
            // 2.5 = 0.156, a slow start. Other names act as linear.
            if (tween == "step") {
                u = 0;
            } else if (tween == "easeInOut") {
                u = u * u * (3 - 2 * u);
            }
            return a + (b - a) * u;
        }
    }
    return field(keys.back(), name, neutral);
}

// The result points into `skeleton`, so it is valid only while that JSON lives unchanged. Null
// means no such name, and drawSkeleton then shows the setup pose.
const nlohmann::json* findAnimation(const nlohmann::json& skeleton, const std::string& name) {
    for (const auto& a : skeleton["animations"]) {
        if (a["name"] == name) {
            return &a;
        }
    }
    return nullptr;
}

// All four corners are needed because a turn can make any of them the outermost. A part from (0,
// 0) to (10, 2) turned by 90 degrees covers x -2 to 0 and y 0 to 10.
void grow(Box& b, const cairo_matrix_t& m, const Box& part) {
    const double xs[2] = {part.x0, part.x1};
    const double ys[2] = {part.y0, part.y1};
    for (double x : xs) {
        for (double y : ys) {
            double px = x;
            double py = y;
            cairo_matrix_transform_point(&m, &px, &py);
            b.x0 = std::min(b.x0, px);
            b.y0 = std::min(b.y0, py);
            b.x1 = std::max(b.x1, px);
            b.y1 = std::max(b.y1, py);
        }
    }
}

} // namespace

void PoseComposer::draw(cairo_t* cr, const std::string& skeleton, const std::string& animation,
                        double t) const {
    const nlohmann::json* s = m_rig.findSkeleton(skeleton);
    if (s == nullptr) {
        throw std::logic_error("compose: no skeleton " + skeleton);
    }
    drawSkeleton(cr, *s, animation, t, nullptr);
}

Box PoseComposer::bounds(const std::string& skeleton, const std::string& animation,
                         double t) const {
    const nlohmann::json* s = m_rig.findSkeleton(skeleton);
    if (s == nullptr) {
        throw std::logic_error("compose: no skeleton " + skeleton);
    }
    const double inf = std::numeric_limits<double>::infinity();
    // Starts inside out, so the first corner sets all four sides. If no picture is visible the box
    // comes back still infinite.
    Box b{inf, inf, -inf, -inf};
    // One pixel is enough: the context only carries the matrices, as no part is painted while
    // measuring.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    drawSkeleton(cr, *s, animation, t, &b);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return b;
}

void PoseComposer::drawSkeleton(cairo_t* cr, const nlohmann::json& skeleton,
                                const std::string& animation, double t, Box* bounds) const {
    const nlohmann::json* anim = animation.empty() ? nullptr : findAnimation(skeleton, animation);
    if (anim != nullptr) {
        const double d = (*anim)["duration"].get<double>();
        // Time wraps in a loop and stops at the end otherwise: with a duration of 1.6, t = 2.0
        // becomes 0.4 or 1.6. The fitted t is also the one used for the slots and passed to nested
        // skeletons.
        t = (*anim)["loop"].get<bool>() ? std::fmod(t, d) : std::min(t, d);
    }
    // A named array, because `keys` below is a reference and needs something that outlives the
    // expression.
    const nlohmann::json empty = nlohmann::json::array();
    std::map<std::string, cairo_matrix_t> world;
    cairo_matrix_t base;
    cairo_get_matrix(cr, &base);
    for (const auto& b : skeleton["bones"]) {
        const std::string name = b["name"];
        const nlohmann::json& keys =
            anim != nullptr && (*anim)["bones"].contains(name) ? (*anim)["bones"][name] : empty;
        // Keys are offsets from the setup pose: position and rotation add to it, scale multiplies
        // it.
        const double x = field(b, "x", 0) + channel(keys, "x", 0, t);
        const double y = field(b, "y", 0) + channel(keys, "y", 0, t);
        const double r = field(b, "rotation", 0) + channel(keys, "rotation", 0, t);
        const double sx = field(b, "scaleX", 1) * channel(keys, "scaleX", 1, t);
        const double sy = field(b, "scaleY", 1) * channel(keys, "scaleY", 1, t);
        cairo_matrix_t local;
        // Each cairo call here takes effect before the earlier ones, so a point is scaled, then
        // turned about the joint, then moved.
        cairo_matrix_init_translate(&local, x, y);
        cairo_matrix_rotate(&local, radians(r));
        cairo_matrix_scale(&local, sx, sy);
        // Bones must be listed after their parents, or world.at throws. Bones without a parent
        // start from the caller's matrix, which keeps any placing or zoom set on `cr`.
        const cairo_matrix_t& parent =
            b.contains("parent") ? world.at(b["parent"].get<std::string>()) : base;
        cairo_matrix_t m;
        cairo_matrix_multiply(&m, &local, &parent);
        world[name] = m;
    }
    for (const auto& s : skeleton["slots"]) {
        const std::string slotName = s["name"];
        bool visible = true;
        double alpha = 1;
        if (anim != nullptr && (*anim)["slots"].contains(slotName)) {
            for (const auto& k : (*anim)["slots"][slotName]) {
                // Slot keys don't blend: the last one at or before t wins, and before the first
                // the slot is fully visible. The small tolerance lets a key count when rounding
                // leaves t just short of it.
                if (k["t"].get<double>() <= t + 1e-9) {
                    visible = k.value("visible", true);
                    alpha = k.value("alpha", 1.0);
                }
            }
        }
        // A hidden slot is left out of the bounds too, along with any skeleton nested in it.
        if (!visible || alpha <= 0) {
            continue;
        }
        cairo_matrix_t m = world.at(s["bone"].get<std::string>());
        cairo_matrix_t local;
        cairo_matrix_init_translate(&local, field(s, "x", 0), field(s, "y", 0));
        cairo_matrix_rotate(&local, radians(field(s, "rotation", 0)));
        cairo_matrix_scale(&local, field(s, "scaleX", 1), field(s, "scaleY", 1));
        cairo_matrix_t placed;
        cairo_matrix_multiply(&placed, &local, &m);
        cairo_save(cr);
        cairo_set_matrix(cr, &placed);
        if (s.contains("skeleton")) {
            const nlohmann::json* child = m_rig.findSkeleton(s["skeleton"].get<std::string>());
            if (child == nullptr) {
                throw std::logic_error("compose: no nested skeleton " +
                                       s["skeleton"].get<std::string>());
            }
            // In the setup pose nested skeletons stay in theirs; they move only when the outer one
            // is animated.
            const std::string childAnim =
                anim != nullptr ? child->value("defaultAnimation", std::string()) : "";
            drawSkeleton(cr, *child, childAnim, t, bounds);
        } else {
            const PartArt* part = m_rig.findPart(s["picture"].get<std::string>());
            if (part == nullptr) {
                throw std::logic_error("compose: no picture " + s["picture"].get<std::string>());
            }
            if (bounds != nullptr) {
                cairo_matrix_t unitsToBase = placed;
                cairo_matrix_t inv = base;
                cairo_matrix_invert(&inv);
                cairo_matrix_multiply(&unitsToBase, &placed, &inv);
                grow(*bounds, unitsToBase, part->box);
            } else if (part->draw) {
                if (alpha < 1) {
                    // The part is drawn whole into a group and faded once. Fading each shape by
                    // itself would let the lower ones show through where they overlap.
                    cairo_push_group(cr);
                    part->draw(Ink(cr));
                    cairo_pop_group_to_source(cr);
                    cairo_paint_with_alpha(cr, alpha);
                } else {
                    part->draw(Ink(cr));
                }
            }
        }
        cairo_restore(cr);
    }
}

} // namespace content::pets
