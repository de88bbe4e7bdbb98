// The visitor base: the choice of a kind for each seat, the figure assembled from its pictures
// with the clips' settings, the parts' places, blinking and head bobbing.

#include "GameTestField.h"

#include "gameplay/Visitors/BaseVisitor.h"

#include "platform/util/Random.h"

#include <array>
#include <string>

namespace {

// The fixture behind the tests below. Make hands back a visitor that is already built and seated,
// so a test that uses it can read its parts straight away; tests that only need the choice of a
// kind go to BaseVisitor directly.
class VisitorTest : public GameTestField {
protected:
    /// A visitor of that type and level seated at (300, 300) on the seat layer.
    BaseVisitor& Make(int type, int level) {
        // A visitor comes up in two steps: the static Create picks the class for the type, then
        // the member Create gives it the level, the place and the layer that becomes its parent.
        // Parts such as body and eyes are read only after the second step.
        BaseVisitor* visitor = BaseVisitor::Create(type);
        visitor->Create(level, {300, 300}, GameCamera::Sprite3().get(), nullptr);
        return *visitor;
    }
};

// Gives an empty name for a null image or one without a picture, so a missing part shows up as a
// failed comparison with a readable value instead of a null dereference.
std::string Name(const platform::Image* image) {
    return image != nullptr && image->picture() ? image->picture()->name : "";
}

// Each round seeds the shared generator and a private one alike, then predicts the kind from the
// private one. This holds only while RandomVisitor draws in the same order: one number for the
// favoured half, and a second only when the first is 50 or more. An extra draw in there would
// shift the bands and fail this test.
TEST_F(VisitorTest, EachSeatTakesTheFavouredKindBelowFiftyAndElseABandInItsOrder) {
    // The bands of 12.5 run critical hit, count, record, chance, chest, gold, timer, invisible.
    constexpr std::array<int, 8> bands = {1, 3, 7, 6, 5, 4, 2, 8};
    // Counts the draws that fell in the favoured half, not the gold visitors: gold also has a band
    // of its own in the other half.
    int favoured = 0;
    // Nine slots let the types 1 to 8 index the array directly; slot 0 stays unused.
    std::array<int, 9> others{};
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        platform::Random::shared().reseed(seed);
        platform::Random replay(seed);
        const double r1 = replay.uniformReal() * 100;
        // With a first draw of 0.7 and a second of 0.3, 30 / 12.5 is 2.4, so index 2 is taken and
        // the expected type is 7. A draw below 1 keeps the index within 0 to 7.
        const int expected =
            r1 < 50 ? BaseVisitor::T_GOLD_TARGET
                    : bands[static_cast<std::size_t>(replay.uniformReal() * 100 / 12.5)];
        BaseVisitor* visitor = BaseVisitor::RandomVisitor(BaseVisitor::T_GOLD_TARGET);
        EXPECT_EQ(visitor->GetType(), expected) << "seed " << seed;
        favoured += r1 < 50 ? 1 : 0;
        ++others[static_cast<std::size_t>(visitor->GetType())];
        visitor->SetDead();
    }
    // For 400 even chances the standard deviation is 10, so 40 allows four of them. The seeds are
    // fixed, so the count is the same on each run and changes only with the generator.
    EXPECT_NEAR(favoured, 200, 40);
    for (int type = 1; type <= 8; ++type) {
        EXPECT_GT(others[static_cast<std::size_t>(type)], 0) << "type " << type;
    }
    // An id just below the range, one just above it and a negative one must all still give a
    // usable visitor, the critical hit kind, and not null.
    for (int id : {0, 9, -3}) {
        BaseVisitor* visitor = BaseVisitor::Create(id);
        EXPECT_EQ(visitor->GetType(), BaseVisitor::T_CRIT) << "id " << id;
        visitor->SetDead();
    }
}

// Builds all 40 pairs of type and level and compares each figure with the table. A failed ASSERT
// leaves the whole test, so the pairs after it go unchecked, while a failed EXPECT lets the loop
// go on.
TEST_F(VisitorTest, FiguresAreBuiltFromTheirTypesAndLevelsPicturesWithTheirClipSettings) {
    // What differs between kinds. The two arrays are indexed by level minus 1, whereas
    // handsBehindAt holds the level itself, 1 to 5, and 0 means that the hands are in front at
    // every level.
    struct Look {
        std::array<float, 5> scale;
        std::array<float, 5> eyesFps;
        int handsBehindAt;
        bool mouth;
        bool hands;
    };
    // By type 1 to 8: container scale and eyes' frame rate by level, hands behind the head.
    const std::array<Look, 8> looks = {{
        {{1, 1, 1, 1, 1}, {24, 24, 24, 24, 24}, 2, true, true},
        {{1, 1, 0.8f, 0.74f, 0.75f}, {25, 25, 25, 25, 25}, 5, true, true},
        {{1, 1, 1, 1, 1}, {25, 25, 25, 25, 25}, 0, true, true},
        {{1, 1, 1, 1, 1}, {25, 25, 5, 5, 25}, 1, true, true},
        {{1, 0.9f, 0.9f, 0.95f, 0.92f}, {35, 35, 35, 35, 35}, 0, false, false},
        {{1, 1, 1, 1, 1}, {10, 10, 10, 24, 24}, 0, false, true},
        {{1, 1, 1, 1, 1}, {35, 35, 35, 35, 35}, 0, true, true},
        {{1, 1, 1, 1, 1}, {25, 25, 25, 25, 25}, 0, true, true},
    }};
    for (int type = 1; type <= 8; ++type) {
        const Look& look = looks[static_cast<std::size_t>(type - 1)];
        for (int level = 1; level <= 5; ++level) {
            SCOPED_TRACE("type " + std::to_string(type) + " level " + std::to_string(level));
            const auto l = static_cast<std::size_t>(level - 1);
            BaseVisitor& v = Make(type, level);
            // Type 3 at level 4 gives "visitor3_4_", the start of the picture names checked below.
            const std::string prefix =
                "visitor" + std::to_string(type) + "_" + std::to_string(level) + "_";
            EXPECT_EQ(Name(v.GetBodyImg().get()), prefix + "body_fx0000");
            EXPECT_EQ(Name(v.GetHeadImg().get()), prefix + "head_fx0000");
            ASSERT_TRUE(v.GetEyes());
            EXPECT_EQ(Name(v.GetEyes().get()), prefix + "eyes0000") << "at frame 0";
            EXPECT_FALSE(v.GetEyes()->loop());
            EXPECT_FLOAT_EQ(v.GetEyes()->fps(), look.eyesFps[l]);
            ASSERT_EQ(static_cast<bool>(v.GetMouth()), look.mouth);
            if (v.GetMouth()) {
                // The mouth rests on its last frame, whose number depends on the clip's length.
                // That is why only the start of its picture's name is compared below, while the
                // eyes at frame 0 can be compared in full.
                EXPECT_EQ(v.GetMouth()->currentFrame(), v.GetMouth()->numFrames() - 1);
                EXPECT_FALSE(v.GetMouth()->loop());
                EXPECT_FLOAT_EQ(v.GetMouth()->fps(), 2);
                EXPECT_EQ(Name(v.GetMouth().get()).rfind(prefix + "mouth", 0), 0u);
            }
            ASSERT_EQ(static_cast<bool>(v.GetHands()), look.hands);
            if (v.GetHands()) {
                // Hands rest on the second frame, as frames count from 0.
                EXPECT_EQ(v.GetHands()->currentFrame(), 1);
                EXPECT_FALSE(v.GetHands()->loop());
                EXPECT_FLOAT_EQ(v.GetHands()->fps(), 2);
            }
            // The level's scale sits on the container and the pictures keep a fixed 0.5, so the
            // two multiply: type 2 at level 4 shows its body at 0.74 * 0.5 = 0.37 of the picture's
            // size.
            EXPECT_FLOAT_EQ(v.GetSprite()->scaleX(), look.scale[l]);
            EXPECT_FLOAT_EQ(v.GetBodyImg()->scaleX(), 0.5f);
            EXPECT_FLOAT_EQ(v.GetEyes()->scaleX(), 0.5f);
            // Body, head, hands in front; the hands between at their level. Head, mouth, eyes.
            const auto& sprite = *v.GetSprite();
            // Child order is drawing order, with later children on top, so the indices checked
            // here decide what covers what.
            EXPECT_EQ(sprite.childAt(0), v.GetBodyImg());
            if (v.GetHands()) {
                const int hands = sprite.childIndex(*v.GetHands());
                // The body holds index 0, which leaves 1 and 2 for head and hands. Index 1 puts
                // the hands under the head, as for type 1 at level 2; index 2 puts them over it.
                EXPECT_EQ(hands, look.handsBehindAt == level ? 1 : 2);
            }
            const auto& head = *v.GetHeadSprite();
            EXPECT_EQ(head.childAt(0), v.GetHeadImg());
            // The eyes are looked up as the last child because their index depends on the kind: 2
            // when there is a mouth between head picture and eyes, 1 when there is none.
            EXPECT_EQ(head.childAt(head.numChildren() - 1), v.GetEyes());
            EXPECT_EQ(v.GetSprite()->parent(), GameCamera::Sprite3().get());
            EXPECT_FLOAT_EQ(v.GetSprite()->x(), 300);
            v.SetDead();
        }
    }
}

// Pins the place of each part for all 40 pairs of type and level. Eyes and mouth are children of
// the head's container, so their offsets count from the head and move along when it bobs; body,
// head and hands count from the figure's own container.
TEST_F(VisitorTest, PartsStandAtTheirKindsAndLevelsOffsets) {
    struct P {
        float x = 0;
        float y = 0;
        bool present = true;
    };
    // Stands for a part the kind does not have. Its coordinates are not compared, only its
    // absence.
    const P kNone{0, 0, false};
    struct Row {
        int type;
        int level;
        P eyes;
        P mouth;
        P head;
        P body;
        P hands;
    };
    // Turns a missing part into a value with present unset, so that absent and present parts go
    // through the same comparison without a null access.
    const auto at = [](const platform::DisplayObjectPtr& part) -> P {
        return part ? P{part->x(), part->y()} : P{0, 0, false};
    };
    for (const Row& r : {
             // The columns after type and level are eyes, mouth, head, body and hands, in the
             // order of the fields of Row. They are all of the same type, so a swapped pair would
             // still compile.
             Row{1, 1, {5, 0}, {1, 10}, {-15, -56}, {-32, -39}, {-48, -65}},
             Row{1, 2, {5, 0}, {1, 10}, {-15, -60}, {-32, -41}, {-48, -64}},
             Row{1, 3, {6, 8}, {3, 18}, {-14, -69}, {-28, -49}, {-36, -71}},
             Row{1, 4, {16, 17}, {15, 26}, {-27, -76}, {-32, -45}, {-52, -71}},
             Row{1, 5, {9.5, 20}, {6.5, 28}, {-20, -72}, {-36, -41}, {4, -108}},
             Row{2, 1, {4.4, 9.6}, {13, 21}, {-19, -47}, {-12, -21}, {-23, -25}},
             Row{2, 2, {8, 8.5}, {15.35, 19}, {-23, -47}, {-16, -28.6}, {-31.6, -37.8}},
             Row{2, 3, {13.6, 19.8}, {18, 31}, {-27, -70}, {-19, -38}, {-32, -40}},
             Row{2, 4, {19, 15}, {14, 26}, {-32, -69}, {-29, -39}, {-37, -45}},
             Row{2, 5, {18.5, 45.5}, {14, 58}, {-35, -104}, {-24, -35}, {-56, -56}},
             Row{3, 1, {-1, 21}, {7, 38}, {-13, -74}, {-25, -36}, {-31, -60}},
             Row{3, 2, {0, 17}, {8, 34}, {-12, -70}, {-25, -37}, {-30, -56}},
             Row{3, 3, {2.6, 15.4}, {10.5, 31}, {-16, -68}, {-30, -33}, {-35.5, -59}},
             Row{3, 4, {0, 14.6}, {7, 31}, {-17, -72}, {-22, -38}, {-36, -36}},
             Row{3, 5, {2.5, 18.5}, {9, 31}, {-17, -60}, {-30, -30}, {-33, -56}},
             Row{4, 1, {2.75, 12.3}, {7.85, 23}, {-19, -46}, {-26, -31}, {-28, -46}},
             Row{4, 2, {4.7, 16}, {9.45, 26}, {-12, -52}, {-35, -23}, {-23, -46}},
             Row{4, 3, {3, 20}, {8, 31}, {-18, -54}, {-29, -24}, {-26, -37}},
             Row{4, 4, {12, 24}, {17, 34}, {-25, -66}, {-37, -31}, {-53, -49}},
             Row{4, 5, {7.9, 36.7}, {10, 51}, {-5, -79}, {-58, -59}, {-23, -43}},
             Row{5, 1, {6, 2.5}, kNone, {-16, -31}, {-20, -21.5}, kNone},
             Row{5, 2, {15.2, 7}, kNone, {-30, -43}, {-30, -35}, kNone},
             Row{5, 3, {10.75, 6.5}, kNone, {-29, -34}, {-32, -16}, kNone},
             Row{5, 4, {21, 7}, kNone, {-42, -58}, {-45, -36}, kNone},
             Row{5, 5, {32.5, 19.5}, kNone, {-51, -61}, {-48, -46}, kNone},
             Row{6, 1, {14.8, 16}, kNone, {-24, -50}, {-13, -32}, {-19, -30}},
             Row{6, 2, {14, 18}, kNone, {-26, -57}, {-21, -32}, {-18.6, -38.5}},
             Row{6, 3, {14, 21}, kNone, {-27, -60}, {-18, -30}, {-28, -44}},
             Row{6, 4, {9.6, 21.4}, kNone, {-25, -62}, {-20, -33}, {-31, -39}},
             Row{6, 5, {10, 25}, kNone, {-26, -71}, {-22, -27}, {-29, -32}},
             Row{7,
                 1,
                 {3.2, 18.5},
                 {9.25, 29.45},
                 {-12.6, -66.85},
                 {-22.8, -44.9},
                 {-33.7, -58.25}},
             Row{7,
                 2,
                 {6.8, 17.7},
                 {12.8, 29.65},
                 {-19.75, -68.85},
                 {-28.1, -41.6},
                 {-30.6, -66.2}},
             Row{7, 3, {7.75, 19.65}, {12.05, 31.1}, {-19.25, -68.5}, {-34, -48.25}, {-41, -57}},
             Row{7, 4, {10.5, 22}, {14.7, 34}, {-20.75, -71}, {-48, -50.6}, {-25, -50.65}},
             Row{7, 5, {8, 16.75}, {12.85, 29}, {-17.4, -58}, {-46, -33.35}, {-33.5, -42}},
             Row{8, 1, {3.65, 9.8}, {10, 27.5}, {-19.7, -61}, {-25.5, -28}, {-29.25, -44.5}},
             Row{8, 2, {3.5, 10.3}, {10, 26.7}, {-19.4, -63}, {-27, -31.5}, {-33.25, -45}},
             Row{8, 3, {4, 10}, {11, 27}, {-20, -58}, {-26, -42}, {-25, -46}},
             Row{8, 4, {2.6, 10}, {9.5, 28}, {-12, -60}, {-22.5, -30.5}, {-21.75, -62}},
             Row{8, 5, {12.5, 23}, {20, 40.5}, {-26.7, -74.5}, {-30, -35}, {-28, -99}},
         }) {
        SCOPED_TRACE("type " + std::to_string(r.type) + " level " + std::to_string(r.level));
        BaseVisitor& v = Make(r.type, r.level);
        // A failed ASSERT in here leaves only the lambda, so the remaining parts of the same
        // visitor are still compared. It also keeps the coordinates of an absent part from being
        // compared.
        const auto expect = [](const P& actual, const P& expected, const char* part) {
            ASSERT_EQ(actual.present, expected.present) << part;
            if (expected.present) {
                EXPECT_NEAR(actual.x, expected.x, 1e-4) << part;
                EXPECT_NEAR(actual.y, expected.y, 1e-4) << part;
            }
        };
        expect(at(v.GetEyes()), r.eyes, "eyes");
        expect(at(v.GetMouth()), r.mouth, "mouth");
        expect(at(v.GetBodyImg()), r.body, "body");
        expect(at(v.GetHands()), r.hands, "hands");
        // The head's rest height is compared instead of its current y, since each head starts at
        // some point of its bob and the current y is not fixed.
        expect(P{v.GetHeadSprite()->x(), static_cast<float>(v.GetOriginalHeadY())}, r.head,
               "head at rest");
        const double below = v.GetHeadSprite()->y() - v.GetOriginalHeadY();
        EXPECT_TRUE(below >= 0 && below < 3) << "the head starts up to 3 px down: " << below;
        v.SetDead();
    }
}

// Steps visitors frame by frame at 60 frames a second. The head part sets a known height first;
// the blink part cannot choose its start, so it reads the clock and works out the rest from there.
TEST_F(VisitorTest, HeadBobsBetweenRestAndThreePixelsDownAndEyesBlinkEveryFiveToEightSeconds) {
    BaseVisitor& v = Make(BaseVisitor::T_COUNT, 3);
    const double rest = v.GetOriginalHeadY();
    // Replaces the varying start with a known one. The expectation after ten frames also relies on
    // a new visitor moving down first.
    v.GetHeadSprite()->setY(static_cast<float>(rest + 2));
    for (int i = 0; i < 10; ++i) {
        v.Update(1.0 / 60);
    }
    EXPECT_NEAR(v.GetHeadSprite()->y(), rest + 3, 1e-4) << "2 px down, 1 more in 1/6 s";
    // At the bottom it turns (the frame that passes it holds it there), then goes up 0.1 a frame.
    double y = v.GetHeadSprite()->y();
    int turnedAfter = 0;
    // Runs until a frame ends higher up than the one before. The frame that reaches the limit may
    // leave y unchanged, which the small tolerance counts as not yet rising; the next one moves up
    // by 6 / 60 = 0.1. The cap of 3 ends the loop if the head never turns.
    while (v.GetHeadSprite()->y() >= y - 1e-6 && turnedAfter < 3) {
        y = v.GetHeadSprite()->y();
        v.Update(1.0 / 60);
        ++turnedAfter;
    }
    EXPECT_LE(turnedAfter, 2);
    EXPECT_NEAR(v.GetHeadSprite()->y(), rest + 3 - 0.1, 1e-4) << "then upwards at 6 px/s";
    // One second at 6 px/s is 6 px of travel, about one way up and one back down, so an overshoot
    // at the upper limit would show here too.
    for (int i = 0; i < 60; ++i) {
        v.Update(1.0 / 60);
        EXPECT_GE(v.GetHeadSprite()->y(), rest - 1e-4);
        EXPECT_LE(v.GetHeadSprite()->y(), rest + 3 + 1e-4);
    }

    // The first blink comes once the clock, started anywhere in 0 to 5 s, passes 5 s.
    BaseVisitor& blinker = Make(BaseVisitor::T_CRIT, 1);
    const double start = blinker.GetBlinkTime();
    EXPECT_TRUE(start >= 0 && start < 5);
    int frames = 0;
    double previous = start;
    // A blink sets the clock back to 0, and that drop ends the loop. From a start of 2 s it takes
    // about 180 frames, as 2 + 180 / 60 = 5. The cap of 400 frames is over 6.6 s, more than the
    // longest wait of 5 s, so it is reached only if no blink comes.
    while (blinker.GetBlinkTime() >= previous && frames < 400) {
        previous = blinker.GetBlinkTime();
        blinker.Update(1.0 / 60);
        ++frames;
    }
    EXPECT_NEAR(start + frames / 60.0, 5.0, 1.0 / 60 + 1e-9) << "blinked after " << frames;
    EXPECT_EQ(blinker.GetBlinkTime(), 0);
    // The first wait is 5 s; the blink draws the next one from 5 up to 8 s.
    EXPECT_TRUE(blinker.GetMaxBlinkTime() >= 5 && blinker.GetMaxBlinkTime() < 8);
    EXPECT_EQ(blinker.GetEyes()->currentFrame(), 0);
    EXPECT_TRUE(blinker.GetEyes()->playing());
    // Half a second is about 12 frames of this kind's eyes at 24 a second, enough for the clip to
    // run to its end and stop there.
    for (int i = 0; i < 30; ++i) {
        blinker.Update(1.0 / 60);
    }
    EXPECT_EQ(blinker.GetEyes()->currentFrame(), blinker.GetEyes()->numFrames() - 1)
        << "a blink plays once and rests on open eyes";
}

// The head is checked on its own flag as well as the figure's, so hiding the outer container alone
// would not pass.
TEST_F(VisitorTest, HidingTakesTheHeadAlongAndDestroyingTakesTheFigureOff) {
    BaseVisitor& v = Make(BaseVisitor::T_RECORD, 5);
    v.Hide();
    EXPECT_FALSE(v.GetSprite()->visible());
    EXPECT_FALSE(v.GetHeadSprite()->visible());
    v.Show();
    EXPECT_TRUE(v.GetHeadSprite()->visible());
    // Held separately so that the figure can still be examined once the visitor has let go of it.
    const auto sprite = v.GetSprite();
    v.Destroy();
    EXPECT_EQ(sprite->parent(), nullptr);
    // A second call, with the figure already off its layer, must go through quietly. The visitor
    // object itself therefore has to outlive the first Destroy.
    v.Destroy();
}

} // namespace
