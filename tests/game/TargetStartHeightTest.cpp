// Targets come down from out of sight and withdraw out of sight again on every screen shape:
// the stage shows more above the field on screens taller than 16:9.

#include "ScaffoldTestSupport.h"

#include "gameplay/Target.h"

#include "platform/display/Image.h"

namespace {

TEST_F(ScaffoldTest, TargetsStartAndEndAboveTheVisibleStageOnEveryScreenShape) {
    for (const auto& [width, height] :
         {std::pair{960, 540}, {960, 720}, {960, 960}, {1280, 540}, {540, 960}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Start(width, height);
        RunToField();
        auto* target = new Target({600, 260}, 0.97, Target::M_NORMAL, nullptr, 40, 0.5);
        const platform::Image& ring = *target->GetRingImage();
        // Stage y of the field's top edge is the vertical offset; the stage starts at 0.
        const double ringBottomAtStart =
            target->GetCurrPos().y + ring.height() / 2 + Scaffold_Mobile::GetYOffset();
        EXPECT_LE(ringBottomAtStart, 0) << "the start height shows";

        int frames = 0;
        while (target->IsComingDown() && frames++ < 600) {
            target->Update(1.0 / 60);
        }
        target->NeedDrop();
        float lastBottom = 0;
        while (!target->IsDead() && frames++ < 1200) {
            target->Update(1.0 / 60);
            lastBottom = ring.bounds(nullptr).bottom();
        }
        ASSERT_TRUE(target->IsDead());
        EXPECT_LE(lastBottom, 0.0f) << "the ring's last place before it goes is in sight";
        m_app.reset();
    }
}

} // namespace
