#include "SkeletonTestPack.h"

#include "platform/display/Container.h"
#include "platform/skeleton/Slot.h"

#include <gtest/gtest.h>

namespace {

void expectSameMatrix(const platform::Matrix& shown, const platform::Matrix2D& wanted) {
    EXPECT_NEAR(shown.a, wanted.a, 1e-5);
    EXPECT_NEAR(shown.b, wanted.b, 1e-5);
    EXPECT_NEAR(shown.c, wanted.c, 1e-5);
    EXPECT_NEAR(shown.d, wanted.d, 1e-5);
    EXPECT_NEAR(shown.tx, wanted.tx, 1e-4);
    EXPECT_NEAR(shown.ty, wanted.ty, 1e-4);
}

// The display list must draw a slot exactly where its bone puts it: turned, mirrored and
// sheared (a turned child under a parent scaled unevenly).
TEST(SkeletonDisplay, DisplayObjectsShowTheBoneMatrix) {
    platform::BoneTransform turned{5, -3, 2, 0.5, 0.7, 0.7};
    platform::BoneTransform sheared{1, 2, 1.5, 0.8, 1.2, 0.3};
    platform::Matrix2D mirrored = turned.toMatrix();
    mirrored.a = -mirrored.a;
    mirrored.b = -mirrored.b;
    const platform::Matrix2D cases[] = {platform::Matrix2D{}, turned.toMatrix(), mirrored,
                                        sheared.toMatrix()};
    for (const auto& m : cases) {
        platform::Container object;
        platform::Slot::applyMatrix(object, m);
        expectSameMatrix(object.localMatrix(), m);
    }
}

TEST(SkeletonDisplay, NestedDisplaysFollowBonesAndMirrorWithTheSkeleton) {
    const auto factory = loadTestFactory();
    const auto hero = factory->buildArmature("hero");
    const auto hand = hero->getBone("front_hand");
    hero->getBone("body")->setRotationOffset(0.3);
    hero->advanceTime(0.1);
    // The nested skeleton's display is a direct child of the skeleton's display, so the bone's
    // transform carried up by the display list lands where the bone is.
    expectSameMatrix(hand->display()->transformTo(hero->display().get()), hand->globalMatrix());

    const auto field = std::make_shared<platform::Container>();
    field->addChild(hero->display());
    hero->display()->setPosition(100, 200);
    hero->display()->setScaleX(-1);
    const platform::Point p =
        hand->display()
            ->parent()
            ->transformTo(field.get())
            .apply({static_cast<float>(hand->global().x), static_cast<float>(hand->global().y)});
    EXPECT_NEAR(p.x, 100 - hand->global().x, 1e-4);
    EXPECT_NEAR(p.y, 200 + hand->global().y, 1e-4);
}

TEST(SkeletonDisplay, DisposeEmptiesAndDetachesTheDisplay) {
    const auto factory = loadTestFactory();
    const auto hero = factory->buildArmature("hero");
    const auto field = std::make_shared<platform::Container>();
    field->addChild(hero->display());
    EXPECT_EQ(hero->display()->numChildren(), 3);
    const auto hand = hero->getBone("front_hand")->childArmature();
    hero->dispose();
    hero->dispose();
    EXPECT_TRUE(hero->disposed());
    EXPECT_TRUE(hand->disposed());
    EXPECT_EQ(field->numChildren(), 0);
    EXPECT_EQ(hero->display()->numChildren(), 0);
    const double before = hero->animation().currentTime();
    hero->advanceTime(1); // does nothing once disposed
    EXPECT_EQ(hero->animation().currentTime(), before);
}

} // namespace
