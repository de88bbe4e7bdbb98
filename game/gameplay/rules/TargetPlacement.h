#pragma once

#include "gameplay/rules/FieldPoint.h"

/// The arithmetic of local target placement: the difficulty step, the goal bands of the three
/// kinds, the move that keeps an extra target away from the normal one, and the drawn sizes.
/// Every draw comes from the random source handed in (anything with `uniformReal()` giving
/// [0, 1)), in the order the formulas read, so the game and the server draw alike.
class TargetPlacement {
public:
    TargetPlacement() = delete;

    /// The position factor at a round's start.
    static constexpr double INIT_DIFFICULTY_POS = 0.7;
    /// What one difficulty step takes off both factors.
    static constexpr double DIFFICULTY_STEP = 0.03;
    /// An extra target closer than this to the normal one is moved by `FixPos`.
    static constexpr double TARGET_FIX_POS = 150;
    /// The horizontal step of that move; the vertical one is `TARGET_FIX_POS_DELTA_Y`.
    static constexpr double TARGET_FIX_POS_DELTA = 250;
    static constexpr double TARGET_FIX_POS_DELTA_Y = 110;
    /// The smallest ring height ever built: the drawn band's lower end keeps falling with
    /// every target and would give no valid body from the 67th target on.
    static constexpr double MIN_RING_HEIGHT = 4;
    /// The tallest ring height taken from outside (a server's target).
    static constexpr double MAX_RING_HEIGHT = 540;

    /// Size factor d and position factor p of the round's next target.
    struct Difficulty {
        double size = 1;
        double pos = INIT_DIFFICULTY_POS;
    };

    /// One step: d falls by 0.03 without limit, p by 0.03 down to 0.
    static Difficulty Step(Difficulty current);
    /// The factors of a round's n-th target (1 for the first): n steps from the start.
    static Difficulty ForTarget(int n);

    /// The normal target's goal, narrowed towards the left and the bottom by p.
    template <typename Random> static FieldPoint NormalGoal(double p, Random& random) {
        // Two draws, x first.
        const double rx = random.uniformReal();
        const double ry = random.uniformReal();
        return NormalGoalOf(p, rx, ry);
    }
    /// A gold target's goal, over the whole band whatever p.
    template <typename Random> static FieldPoint GoldGoal(Random& random) {
        const double rx = random.uniformReal();
        const double ry = random.uniformReal();
        return ExtraGoalOf(0, rx, ry);
    }
    /// An invisible target's goal, narrowed by p.
    template <typename Random> static FieldPoint InvisGoal(double p, Random& random) {
        const double rx = random.uniformReal();
        const double ry = random.uniformReal();
        return ExtraGoalOf(p, rx, ry);
    }
    /// True when an extra goal stands close enough to the normal one to be moved.
    static bool TooClose(FieldPoint extra, FieldPoint normal);
    /// Moves a goal once, sideways by 250 and up or down by 110, staying in the field.
    static FieldPoint FixPos(FieldPoint q);

    /// A ring height drawn for size factor d: uniform in [40 + 40 d, 80), never below
    /// `MIN_RING_HEIGHT`.
    template <typename Random> static double DrawRingHeight(double d, Random& random) {
        return RingHeightOf(d, random.uniformReal());
    }
    /// A core share drawn in [0.25, 0.6).
    template <typename Random> static double DrawCoreShare(Random& random) {
        return CoreShareOf(random.uniformReal());
    }
    /// A ring height usable for a body: finite and in [`MIN_RING_HEIGHT`, `MAX_RING_HEIGHT`];
    /// false for a value that is neither.
    static bool ValidRingHeight(double height);
    /// A core share usable for a body: finite, above 0 and at most 1.
    static bool ValidCoreShare(double share);

private:
    static FieldPoint NormalGoalOf(double p, double rx, double ry);
    static FieldPoint ExtraGoalOf(double p, double rx, double ry);
    static double RingHeightOf(double d, double r);
    static double CoreShareOf(double r);
};
