/*
 * Follows targets from their descent to their removal, first one at a time, then through the
 * holder that creates them. A test builds a target, steps it by hand at 60 updates a second, and
 * reads its bodies, its pictures and the hook calls that the fake round has recorded. The fake's
 * score, best score and online flag are set before the target they concern is built. The holder's
 * tests reuse the same fixture and the same hooks, so calls made by the holder and by its targets
 * land in one list.
 */
#include "FakeRoundHooks.h"
#include "FieldWithContent.h"

#include "Scaffold_Mobile.h"
#include "gameplay/BodyTag.h"
#include "gameplay/Consts.h"
#include "gameplay/FilterGroups.h"
#include "gameplay/GameCamera.h"
#include "gameplay/PhysObject.h"
#include "gameplay/RecordInfo.h"
#include "gameplay/RoundTargets.h"
#include "gameplay/Target.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>

namespace {

// One update step. The update counts in the tests depend on it: 15 steps make 0.25 s.
constexpr double kDt = 1.0 / 60.0;

/// Half the height of a box body, px.
double HalfHeightPx(const PhysObject* body) {
    // The cast gives null for a shape that is not a polygon, and the loop would then dereference
    // it, so pass only bodies whose first fixture is a box.
    const auto* shape =
        dynamic_cast<const b2PolygonShape*>(body->GetBody()->GetFixtureList()->GetShape());
    // The largest vertex y is half the height only because the box is centred on the body's
    // origin. A box 60 px high has its top at 30 / P30, which the return scales back to 30. A NaN
    // vertex loses the comparison in std::max, so a box of NaN corners gives 0.
    double top = 0;
    for (int i = 0; i < shape->m_count; ++i) {
        top = std::max(top, static_cast<double>(shape->m_vertices[i].y));
    }
    return top * Consts::P30;
}

class TargetTest : public FieldWithContent {
protected:
    /// The middle of a picture's lowest opaque row, in the image's parent's units.
    static float PointerTipX(const platform::Image& image) {
        const platform::Picture& picture = *image.picture();
        const auto& pixels = picture.page->pixels();
        // Rows are scanned from the bottom up and the first one with an opaque pixel decides, so
        // the pointer has to be the lowest part of the picture.
        for (int y = picture.region.h - 1; y >= 0; --y) {
            int sum = 0;
            int count = 0;
            for (int x = 0; x < picture.region.w; ++x) {
                // The picture is one region of a larger page, so the region's offset is added to
                // both row and column before the step to 4 bytes a pixel. With a region at (16, 2)
                // in a page 64 wide, pixel (3, 1) starts at byte ((2 + 1) * 64 + 19) * 4 = 844.
                const std::size_t at =
                    (static_cast<std::size_t>(picture.region.y + y) * picture.page->width() +
                     static_cast<std::size_t>(picture.region.x + x)) *
                    4;
                // Alpha is the pixel's fourth byte. The threshold keeps faint edge pixels from
                // pulling the mean aside.
                if (pixels[at + 3] > 128) {
                    sum += x;
                    ++count;
                }
            }
            if (count > 0) {
                // The mean is taken in float, so opaque columns 7 and 8 give 7.5. The frame offset
                // is in picture pixels and has to be added before the scale is applied.
                const float frameX = static_cast<float>(sum) / static_cast<float>(count) +
                                     static_cast<float>(picture.frame.x);
                return image.x() + frameX * image.scaleX();
            }
        }
        // A picture without an opaque pixel answers with the image's own x.
        return image.x();
    }

    Target* Make(platform::Point goal, int mode = Target::M_NORMAL, double ring = 60,
                 double share = 0.5) {
        // Every target made here reports to the fixture's one m_hooks, so a test that builds
        // several counts their calls together.
        return new Target(goal, 0.97, mode, &m_hooks, ring, share);
    }
    /// Updates the target until it has arrived; the number of updates it took.
    static int Arrive(Target& target) {
        int frames = 0;
        // The cap ends the loop for a target that never arrives, so the test fails at a later
        // check and does not hang. A target that is already down takes 0 updates.
        while (target.IsComingDown() && frames < 1000) {
            target.Update(kDt);
            ++frames;
        }
        return frames;
    }
    // Updates the target until it is dead; the number of updates it took. It does not start the
    // withdrawal: callers drop the target first.
    static int Withdraw(Target& target) {
        int frames = 0;
        while (!target.IsDead() && frames < 1000) {
            target.Update(kDt);
            ++frames;
        }
        return frames;
    }
    // Entries are compared whole, so an argument written into the entry is part of the match, as
    // in "SetCanShoot(true)".
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(m_hooks.calls.begin(), m_hooks.calls.end(), call));
    }

    FakeRoundHooks m_hooks;
};

TEST_F(TargetTest, BuildsCoreAndRingBodiesAndPictures) {
    Target* target = Make({500, 300}, Target::M_NORMAL, 60, 0.5);
    struct Body {
        PhysObject* body;
        int kind;
        double height;
    };
    // The core's height is its share of the ring's: 0.5 of 60 is 30.
    for (const Body& b : {Body{target->GetCoreBody(), Consts::B_TARGET_CORE, 30},
                          Body{target->GetRingBody(), Consts::B_TARGET, 60}}) {
        b2Body* engine = b.body->GetBody();
        EXPECT_EQ(engine->GetType(), b2_staticBody);
        EXPECT_EQ(BodyTag::GetId(engine), b.kind);
        EXPECT_EQ(BodyTag::GetParent(engine), target);
        EXPECT_EQ(engine->GetFixtureList()->GetFilterData().categoryBits, FilterGroups::FG_COINS);
        EXPECT_FALSE(engine->GetFixtureList()->IsSensor());
        EXPECT_NEAR(HalfHeightPx(b.body) * 2, b.height, 1e-3);
    }
    // Pictures: a ring of 60 draws its picture at 60/80 of half size, the core by its share.
    EXPECT_FLOAT_EQ(target->GetRingImage()->scaleX(), 60.0f / 80 * 0.5f);
    EXPECT_FLOAT_EQ(target->GetCoreImage()->scaleX(), 60.0f / 80 * 0.5f);
    EXPECT_NEAR(target->GetRingImage()->height(), 60, 1e-3);
    EXPECT_NEAR(target->GetCoreImage()->height(), 30, 1e-3);
    // Drawn rope, ring, core: the core on top.
    const auto& layer = *GameCamera::Sprite4();
    EXPECT_LT(layer.childIndex(*target->GetRopeImage()), layer.childIndex(*target->GetRingImage()));
    EXPECT_LT(layer.childIndex(*target->GetRingImage()), layer.childIndex(*target->GetCoreImage()));
    EXPECT_NEAR(target->GetBaseY(), -60 - Scaffold_Mobile::GetYOffset() / 2, 1e-3);

    // Once placed, the core stands 1 px in front of the ring.
    target->Update(kDt);
    // Positions come in engine units, so they are multiplied by P30 before they are compared in
    // pixels.
    const b2Vec2 core = target->GetCoreBody()->GetPos();
    const b2Vec2 ring = target->GetRingBody()->GetPos();
    EXPECT_NEAR((ring.x - core.x) * Consts::P30, 1, 1e-3);
    EXPECT_NEAR(ring.x * Consts::P30, 500, 1e-3);
}

TEST_F(TargetTest, ComesDownWithdrawsAndAsksForTheNext) {
    Target* target = Make({500, 0});
    // A descent of 200 px takes 22 frames.
    Target* measured =
        Make({500, static_cast<float>(-60 - Scaffold_Mobile::GetYOffset() / 2 + 200)});
    // The goal was built as the start height plus 200, so the screen's vertical offset cancels out
    // and the count holds on any screen shape.
    EXPECT_EQ(Arrive(*measured), 22);
    Arrive(*target);
    EXPECT_FLOAT_EQ(target->GetCurrPos().y, 0);

    target->NeedDrop();
    target->NeedDrop();
    EXPECT_EQ(m_hooks.score, 0) << "a drop without a hit scores nothing";
    EXPECT_EQ(Count("HideRecordTextOnTargets"), 1) << "only the first drop acts";
    // The drop takes effect on the bodies at once, before the target has moved away: without a tag
    // and as sensors, they no longer stop an arrow.
    for (PhysObject* body : {target->GetCoreBody(), target->GetRingBody()}) {
        EXPECT_EQ(BodyTag::GetId(body->GetBody()), Consts::B_NONE);
        EXPECT_TRUE(body->GetBody()->GetFixtureList()->IsSensor());
    }
    Withdraw(*target);
    EXPECT_TRUE(target->IsDead());
    // The measured target shares these hooks but was never dropped, so both counts belong to the
    // dropped one alone.
    EXPECT_EQ(Count("NeedNewTarget"), 1);
    EXPECT_EQ(Count("OnTargetDestroyed"), 1);
}

TEST_F(TargetTest, OnlyAHitTargetScoresAtItsDrop) {
    Target* target = Make({500, 200});
    target->HitByArrow();
    target->NeedDrop();
    target->NeedDrop();
    // The score is read after two drops: 1 shows that the repeated drop adds no second point.
    EXPECT_EQ(m_hooks.score, 1);
}

TEST_F(TargetTest, ExtrasAndOnlineTargetsAskForNoNextTarget) {
    Target* gold = Make({500, 200}, Target::M_GOLD);
    gold->NeedDrop();
    Withdraw(*gold);
    // The flag goes up only after the gold target is gone, so each case has a single reason to
    // stay silent: the mode for the first, the online round for the second.
    m_hooks.online = true;
    Target* online = Make({500, 200});
    online->NeedDrop();
    Withdraw(*online);
    EXPECT_EQ(Count("NeedNewTarget"), 0);
    EXPECT_EQ(Count("OnTargetDestroyed"), 2);
}

TEST_F(TargetTest, DropDuringDescentStillArrivesOnline) {
    m_hooks.online = true;
    Target* target = Make({500, 300});
    // Five updates cannot finish the descent, since 200 px already take 22, so the drop meets the
    // target on its way down.
    for (int i = 0; i < 5; ++i) {
        target->Update(kDt);
    }
    target->NeedDrop();
    target->Update(kDt);
    EXPECT_TRUE(target->IsWithdrawing());
    Withdraw(*target);
    EXPECT_EQ(Count("SetCanShoot(true)"), 1) << "the arrival passes when the points cross";
}

TEST_F(TargetTest, InvisibleTargetHidesAfterItArrivesAndShowsWhenDropped) {
    Target* target = Make({500, 200}, Target::M_INVIS);
    Arrive(*target);
    EXPECT_FALSE(target->IsHidden());
    // 14 steps are 0.233 s, still inside the 0.25 s. The two more below make 0.267 s. The 15th
    // step falls on the limit itself, where rounding decides, so nothing is checked right after
    // it.
    for (int i = 0; i < 14; ++i) {
        target->Update(kDt);
    }
    EXPECT_FALSE(target->IsHidden()) << "shown for 0.25 s after arriving";
    target->Update(kDt);
    target->Update(kDt);
    EXPECT_TRUE(target->IsHidden());
    EXPECT_FALSE(target->GetRingImage()->visible());
    EXPECT_FALSE(target->GetCoreBody()->GetBody()->GetFixtureList()->IsSensor())
        << "a hidden target can still be hit";
    target->HitByArrow();
    target->NeedDrop();
    EXPECT_FALSE(target->IsHidden());
    EXPECT_TRUE(target->GetRopeImage()->visible());
}

TEST_F(TargetTest, RecordMarkerHangsOverTheTargetThatWouldEqualTheBest) {
    // With 4 points made, the next point reaches the old best of 5, so the target gets the marker.
    // The invisible one is built under the same score and gets none.
    m_hooks.oldTopScore = 5;
    m_hooks.score = 4;
    Target* target = Make({500, 200});
    Target* invisible = Make({700, 200}, Target::M_INVIS);
    ASSERT_TRUE(target->GetRecordInfo());
    EXPECT_EQ(target->GetRecordInfo()->GetText()->text(), "TOP 5");
    EXPECT_FALSE(invisible->GetRecordInfo());
    Arrive(*target);
    EXPECT_TRUE(target->GetRecordInfo()->visible());
    EXPECT_FLOAT_EQ(target->GetRecordInfo()->x(), target->GetCoreImage()->x() + 10);

    // The plate's pointer (its lowest opaque pixels) is over the middle of the core it marks,
    // whatever the target's size and core.
    for (const auto& [ring, share] : {std::pair{40.0, 0.25}, {60.0, 0.5}, {80.0, 0.6}}) {
        SCOPED_TRACE(testing::Message() << ring << " " << share);
        Target* marked = Make({300, 200}, Target::M_NORMAL, ring, share);
        Arrive(*marked);
        const RecordInfo& marker = *marked->GetRecordInfo();
        // The next line dereferences the plate, so the test has to stop here when there is none.
        ASSERT_TRUE(marker.GetPlate());
        // The tip is measured in the units of the plate's parent, the marker, so the marker's x is
        // added to compare it with the core.
        const float tip = marker.x() + PointerTipX(*marker.GetPlate());
        const platform::Image& core = *marked->GetCoreImage();
        EXPECT_NEAR(tip, core.x() + core.width() / 2, 8.0f);
        marked->HideRecordText();
    }

    target->HideRecordText();
    EXPECT_TRUE(target->GetRecordInfo()->IsDestroyed());
    // The score is still one short of the best, so the condition for a marker holds during this
    // update. The hidden one must stay the last all the same.
    target->Update(kDt);
    EXPECT_TRUE(target->GetRecordInfo()->IsDestroyed()) << "never a second marker";

    // In both rounds the score is one short of the best, as above, so it is the low best itself
    // that keeps the marker away.
    for (int best : {0, 1}) {
        m_hooks.oldTopScore = best;
        m_hooks.score = best - 1;
        EXPECT_FALSE(Make({500, 200})->GetRecordInfo()) << "best " << best;
    }
}

class RoundTargetsTest : public TargetTest {
protected:
    // Built from m_hooks, which belongs to the base class and so exists before the holder and
    // outlives it.
    RoundTargets m_targets{m_hooks};
};

TEST_F(RoundTargetsTest, WithoutATargetTheDefaultsAnswer) {
    EXPECT_DOUBLE_EQ(m_targets.GetCurrTargetX(), 250);
    EXPECT_DOUBLE_EQ(m_targets.GetCurrTargetY(), 0);
    EXPECT_DOUBLE_EQ(m_targets.GetCurrTargetHeight(), 1);
}

TEST_F(RoundTargetsTest, FirstTargetComesAloneThenGoldWithEveryTarget) {
    m_targets.ResetForRound();
    m_targets.NewTarget();
    // The size falls by 0.03 with each target: 1 - 0.03 = 0.97 after the first.
    EXPECT_NEAR(m_targets.GetDifficulty().size, 0.97, 1e-9);
    EXPECT_NEAR(m_targets.GetDifficulty().pos, 0.67, 1e-9);
    ASSERT_NE(m_targets.GetCurrTarget(), nullptr);
    EXPECT_EQ(m_targets.GetCurrGoldTarget(), nullptr);
    EXPECT_EQ(m_targets.GetCurrInvisTarget(), nullptr);
    EXPECT_EQ(Count("DestroyAllArrows(newest)"), 1);
    const double ring = m_targets.GetCurrTarget()->GetRingHeight();
    EXPECT_GE(ring, 78.8 - 1e-9);
    EXPECT_LT(ring, 80);

    // Raising both chances by 100 makes the random draws certain, so the loop has one expected
    // result: gold comes and keeps the invisible target out.
    m_targets.IncGoldTargetChance(100);
    m_targets.IncInvisTargetChance(100);
    for (int i = 0; i < 10; ++i) {
        // This empties the holder's gold handle, so the one found after NewTarget is new. On the
        // first pass there is no gold target to hide, which has to be accepted.
        m_targets.HideGoldTarget();
        m_targets.NewTarget();
        ASSERT_NE(m_targets.GetCurrGoldTarget(), nullptr);
        EXPECT_TRUE(m_targets.GetCurrGoldTarget()->IsGold());
        EXPECT_EQ(m_targets.GetCurrInvisTarget(), nullptr);
    }
    // The pointer is kept before hiding, because afterwards the holder answers null.
    Target* gold = m_targets.GetCurrGoldTarget();
    m_targets.HideGoldTarget();
    EXPECT_TRUE(gold->IsDroped());
    EXPECT_EQ(m_targets.GetCurrGoldTarget(), nullptr);
}

TEST_F(RoundTargetsTest, InvisibleTargetWhenNoGoldOne) {
    m_targets.NewTarget();
    // Only the invisible chance is raised here, so no gold target takes its place as in the test
    // above.
    m_targets.IncInvisTargetChance(100);
    m_targets.NewTarget();
    ASSERT_NE(m_targets.GetCurrInvisTarget(), nullptr);
    EXPECT_TRUE(m_targets.GetCurrInvisTarget()->IsInvis());
}

TEST_F(RoundTargetsTest, CurrentTargetIsTheRightmostAndOutlivesItsTarget) {
    m_targets.NewTarget();
    Target* normal = m_targets.GetCurrTarget();
    normal->Update(kDt);
    const double x = m_targets.GetCurrTargetX();
    EXPECT_DOUBLE_EQ(x, normal->GetCurrPos().x);
    EXPECT_DOUBLE_EQ(m_targets.GetCurrTargetY(), normal->GetRingImage()->y());
    EXPECT_NEAR(m_targets.GetCurrTargetHeight(), normal->GetRingHeight(), 1e-3);

    // The handle empties when the target goes; the last box still answers.
    normal->SetDead();
    // The holder is not told of the death. The frame removes the dead target, and the handle
    // empties by itself.
    Frames(1);
    EXPECT_EQ(m_targets.GetCurrTarget(), nullptr);
    EXPECT_DOUBLE_EQ(m_targets.GetCurrTargetX(), x);

    // Only the reset forgets the last box and brings the default back.
    m_targets.ResetForRound();
    EXPECT_DOUBLE_EQ(m_targets.GetCurrTargetX(), 250);
}

TEST_F(RoundTargetsTest, DifficultyStepClearsTheRequest) {
    m_targets.NeedNewTarget();
    EXPECT_TRUE(m_targets.NeedsNewTarget());
    m_targets.NewTarget();
    EXPECT_FALSE(m_targets.NeedsNewTarget());
}

TEST_F(RoundTargetsTest, HundredthTargetStillBuildsAValidBody) {
    for (int i = 0; i < 100; ++i) {
        m_targets.NewTarget();
        m_targets.GetCurrTarget()->SetDead();
    }
    // No frame has run since SetDead, so the last target is marked dead but still there to be
    // read.
    const Target* last = m_targets.GetCurrTarget();
    // 1 - 3 = -2: the size is not held at zero, so the bodies need a lower bound of their own. The
    // loop below checks that they stay finite and above 0.
    EXPECT_NEAR(m_targets.GetDifficulty().size, 1 - 100 * 0.03, 1e-9);
    for (const PhysObject* body : {last->GetCoreBody(), last->GetRingBody()}) {
        const double half = HalfHeightPx(body);
        EXPECT_TRUE(std::isfinite(half));
        EXPECT_GT(half, 0);
    }
}

TEST_F(RoundTargetsTest, OnlineTargetsTakeTheServersSizesWhenTheyAreUsable) {
    m_targets.NewOnlineTarget({600, 250}, 50, 0.4);
    EXPECT_EQ(Count("OnOnlineTargetMade"), 1);
    EXPECT_EQ(Count("DestroyAllArrows(all)"), 1);
    ASSERT_NE(m_targets.GetCurrTarget(), nullptr);
    EXPECT_DOUBLE_EQ(m_targets.GetCurrTarget()->GetRingHeight(), 50);
    EXPECT_DOUBLE_EQ(m_targets.GetCurrTarget()->GetCorePrc(), 0.4);

    struct Bad {
        double ring;
        double share;
    };
    // The first two rows spoil only the ring, with zero and NaN; the others spoil both values,
    // below and above their ranges. The checks ask for usable values, not for particular ones.
    for (const Bad& bad : {Bad{0, 0.4}, Bad{NAN, 0.4}, Bad{-7, 2}, Bad{1e12, -1}}) {
        // The goal's x is NaN in each call too, so position and sizes are checked together.
        m_targets.NewOnlineTarget({NAN, 250}, bad.ring, bad.share);
        const Target* target = m_targets.GetCurrTarget();
        EXPECT_TRUE(TargetPlacement::ValidRingHeight(target->GetRingHeight()));
        EXPECT_TRUE(TargetPlacement::ValidCoreShare(target->GetCorePrc()));
        EXPECT_TRUE(std::isfinite(target->GetGoal().x));
    }
}

TEST_F(RoundTargetsTest, DropSweepsEveryRecordMarker) {
    m_hooks.oldTopScore = 3;
    m_hooks.score = 2;
    // The fake would otherwise only record the call. This closes the path of a sweep: the dropped
    // target tells the hooks, and the hooks send the holder over its targets.
    m_hooks.onHideRecordTexts = [this] { m_targets.HideRecordTextOnTargets(); };
    m_targets.IncGoldTargetChance(100);
    m_targets.NewTarget();
    m_targets.NewTarget();
    Target* normal = m_targets.GetCurrTarget();
    Target* gold = m_targets.GetCurrGoldTarget();
    ASSERT_TRUE(normal->GetRecordInfo());
    ASSERT_TRUE(gold->GetRecordInfo());
    // Only the gold target is dropped, so the normal one can lose its marker only through the
    // sweep.
    gold->NeedDrop();
    EXPECT_TRUE(normal->GetRecordInfo()->IsDestroyed());
    EXPECT_TRUE(gold->GetRecordInfo()->IsDestroyed());
}

} // namespace
