/*
 * Checks the geometry and the tree rules of the display objects: mapping points and bounds between
 * coordinate spaces, sizes under scale, moving and ordering children, finding the stage, and
 * building mesh indices. Objects are put together by hand and queried directly, with no drawing.
 * Several tests keep a shared or weak pointer beside the tree, which lets them see whether a child
 * was disposed or freed after it left its container.
 */
#include "DisplayTestSupport.h"

#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/Mesh.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3);
    EXPECT_NEAR(r.y, y, 1e-3);
    EXPECT_NEAR(r.w, w, 1e-3);
    EXPECT_NEAR(r.h, h, 1e-3);
}
} // namespace

TEST(DisplayObject, TransformsBetweenSpaces) {
    auto outer = std::make_shared<Container>();
    outer->setPosition(100, 50);
    outer->setScale(2);
    auto inner = std::make_shared<Quad>(10, 20);
    inner->setPosition(5, 5);
    inner->setPivot(5, 10);
    inner->setRotation(static_cast<float>(M_PI / 2)); // clockwise on screen
    outer->addChild(inner);

    // The pivot sits at the position; +x of the quad points down the screen.
    const Point centre = inner->localToGlobal({5, 10});
    EXPECT_NEAR(centre.x, 110, 1e-4);
    EXPECT_NEAR(centre.y, 60, 1e-4);
    // One unit along the quad's x becomes one unit down in outer, (5, 6); the scale of 2 and the
    // offset then make it (110, 62).
    const Point right = inner->localToGlobal({6, 10});
    EXPECT_NEAR(right.x, 110, 1e-4);
    EXPECT_NEAR(right.y, 62, 1e-4);
    const Point back = inner->globalToLocal(right);
    EXPECT_NEAR(back.x, 6, 1e-4);
    EXPECT_NEAR(back.y, 10, 1e-4);

    // Rotated 90 degrees and doubled: 40 wide and 20 tall on the stage.
    expectRect(inner->bounds(nullptr), 90, 50, 40, 20);
    // Around the pivot the quad spans -5 to 5 by -10 to 10; the quarter turn swaps these, and the
    // position adds 5 to each: x from -5 to 15, y from 0 to 10.
    expectRect(inner->bounds(outer.get()), -5, 0, 20, 10);
    EXPECT_NEAR(inner->width(), 20, 1e-4);
    EXPECT_NEAR(inner->height(), 10, 1e-4);
    // Bounds of a container in a sibling space.
    auto sibling = std::make_shared<Container>();
    // Same origin as outer but no scale, so the result is the stage rectangle shifted by (-100,
    // -50).
    sibling->setPosition(100, 50);
    expectRect(inner->bounds(sibling.get()), -10, 0, 40, 20);
}

TEST(DisplayObject, ContainerBoundsAndSizeIncludeScale) {
    auto box = std::make_shared<Container>();
    auto a = std::make_shared<Quad>(10, 10);
    auto b = std::make_shared<Quad>(10, 10);
    b->setPosition(30, 20);
    box->addChild(a);
    box->addChild(b);
    // The children span 40 by 30 unscaled, so the size becomes 80 by 15.
    box->setScaleX(2);
    box->setScaleY(0.5f);
    EXPECT_FLOAT_EQ(box->width(), 80);
    EXPECT_FLOAT_EQ(box->height(), 15);
    // Setting a width changes the scale: 40 wanted over 40 unscaled gives 1.
    box->setWidth(40);
    EXPECT_FLOAT_EQ(box->scaleX(), 1);
    // An empty container has no size, at its own position.
    auto empty = std::make_shared<Container>();
    empty->setPosition(7, 8);
    expectRect(empty->bounds(nullptr), 7, 8, 0, 0);
}

TEST(DisplayObject, ImageSizeIsTheUntrimmedFrame) {
    auto page = displaytest::solidPage(32, 32, 0xFFFFFFFF);
    auto trimmed = std::make_shared<Picture>();
    trimmed->page = page;
    trimmed->region = {0, 0, 10, 12};
    trimmed->frame = {6, 4, 32, 30};
    Image image(trimmed);
    expectRect(image.localBounds(), 0, 0, 32, 30);
}

TEST(DisplayObject, ChildrenMoveBetweenContainersWithoutRelease) {
    auto hud = std::make_shared<Container>();
    auto holder = std::make_shared<Container>();
    auto a = std::make_shared<Quad>(1, 1);
    auto b = std::make_shared<Quad>(1, 1);
    auto c = std::make_shared<Quad>(1, 1);
    hud->addChild(a);
    hud->addChild(b);
    hud->addChild(c);
    std::weak_ptr<Quad> watch = b;
    // Leaves hud as the owner of the middle child, so a move that let go of it before the new
    // container held it would free it.
    b.reset();

    holder->addChild(hud->childAt(1)); // lend it
    EXPECT_EQ(hud->numChildren(), 2);
    ASSERT_EQ(holder->numChildren(), 1);
    EXPECT_EQ(holder->childAt(0)->parent(), holder.get());
    hud->addChild(holder->childAt(0)); // and take it back, on top
    EXPECT_FALSE(watch.expired());
    EXPECT_FALSE(watch.lock()->disposed());
    EXPECT_EQ(hud->childIndex(*watch.lock()), 2);
    EXPECT_EQ(holder->numChildren(), 0);
}

TEST(DisplayObject, ChildOrderOperations) {
    auto box = std::make_shared<Container>();
    std::vector<std::shared_ptr<Quad>> q;
    for (int i = 0; i < 4; ++i) {
        q.push_back(std::make_shared<Quad>(1, 1));
        q.back()->setName(std::to_string(i));
        box->addChild(q.back());
    }
    auto order = [&] {
        std::string s;
        for (const auto& child : box->children()) {
            s += child->name();
        }
        return s;
    };
    box->setChildIndex(*q[3], 0);
    EXPECT_EQ(order(), "3012");
    // Index 4 equals the child count with q[3] still in the list; the child must end up last, and
    // just once.
    box->addChildAt(q[3], 4); // re-adding moves it
    EXPECT_EQ(order(), "0123");
    // A negative index goes to the front, which pushes q[0] to index 1.
    box->addChildAt(std::make_shared<Quad>(1, 1), -5);
    EXPECT_EQ(box->childIndex(*q[0]), 1);
    box->removeChildAt(0);
    EXPECT_EQ(box->childByName("2"), q[2]);
    EXPECT_EQ(box->childAt(9), nullptr);
    // The vector still holds q[1], so its state can be read after the container disposed it.
    box->removeChild(*q[1], true);
    EXPECT_TRUE(q[1]->disposed());
    EXPECT_EQ(q[1]->parent(), nullptr);
    EXPECT_EQ(order(), "023");
    // A container never takes its own ancestor.
    auto child = std::make_shared<Container>();
    box->addChild(child);
    // Refused, since box is already above child: taking it would make a loop of parents and of
    // owning pointers.
    child->addChild(box);
    EXPECT_EQ(box->parent(), nullptr);
    box->removeChildren(true);
    EXPECT_EQ(box->numChildren(), 0);
    EXPECT_TRUE(q[0]->disposed());
    EXPECT_TRUE(child->disposed());
}

TEST(DisplayObject, StageIsFoundThroughRootAndOverlay) {
    Stage stage(960, 540);
    auto deep = std::make_shared<Quad>(1, 1);
    auto holder = std::make_shared<Container>();
    holder->addChild(deep);
    EXPECT_EQ(deep->stage(), nullptr);
    stage.root().addChild(holder);
    EXPECT_EQ(deep->stage(), &stage);
    // Adding to the overlay takes holder out of the root, which is why a single removeFromParent
    // is then enough to cut it off.
    stage.overlay().addChild(holder);
    EXPECT_EQ(deep->stage(), &stage);
    holder->removeFromParent();
    EXPECT_EQ(deep->stage(), nullptr);
}

TEST(DisplayObject, MeshStripAndBounds) {
    Mesh mesh;
    mesh.vertices() = {{0, 0}, {10, -5}, {3, 20}, {-4, 8}};
    // Each vertex after the second closes a triangle with the two before it, so 4 vertices give 2
    // triangles.
    mesh.setTriangleStrip(4);
    EXPECT_EQ(mesh.indices(), (std::vector<int>{0, 1, 2, 1, 2, 3}));
    expectRect(mesh.localBounds(), -4, -5, 14, 25);
    // Two vertices form no triangle, and the earlier indices must go too.
    mesh.setTriangleStrip(2);
    EXPECT_TRUE(mesh.indices().empty());
}
