// The drawing layers: five layers in order with the lock quad on top, at the play field's
// vertical offset, and the lock quad shown and hidden.

#include "ScaffoldTestSupport.h"
#include "SpineTestField.h"

#include "gameplay/GameCamera.h"
#include "gameplay/Root.h"

using GameCameraTest = SpineTestField;

TEST_F(GameCameraTest, FiveLayersThenTheLockQuad) {
    GameCamera* camera = m_game->GetCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->parent(), m_root.get());
    ASSERT_EQ(camera->numChildren(), 6);
    EXPECT_EQ(camera->childAt(0), GameCamera::Sprite1());
    EXPECT_EQ(camera->childAt(1), GameCamera::Sprite2());
    EXPECT_EQ(camera->childAt(2), GameCamera::Sprite3());
    EXPECT_EQ(camera->childAt(3), GameCamera::Sprite4());
    EXPECT_EQ(camera->childAt(4), GameCamera::GUISprite());

    auto* lock = dynamic_cast<platform::Quad*>(camera->childAt(5).get());
    ASSERT_NE(lock, nullptr);
    EXPECT_FALSE(lock->visible());
    EXPECT_EQ(lock->color(), 0xFFFFFFu);
    EXPECT_FLOAT_EQ(lock->alpha(), 0.5f);
    GameCamera::ShowLockQuad();
    EXPECT_TRUE(lock->visible());
    GameCamera::HideLockQuad();
    EXPECT_FALSE(lock->visible());
}

TEST_F(GameCameraTest, ANewCameraReplacesTheLayers) {
    const auto oldAction = GameCamera::Sprite4();
    auto another = std::make_shared<GameCamera>();
    EXPECT_NE(GameCamera::Sprite4(), oldAction);
    EXPECT_EQ(GameCamera::Sprite4()->parent(), nullptr) << "stacked only by Init";
    another->Init();
    EXPECT_EQ(GameCamera::Sprite4()->parent(), another.get());
}

class GameCameraOffsetTest : public ScaffoldTest {};

TEST_F(GameCameraOffsetTest, TallScreenLeavesTheTopUncovered) {
    // On a 4:3 screen the stage is 720 high and the field sits 90 down; the lock quad, a
    // child of the camera, covers the stage from y 90 on.
    Scaffold_Mobile& app = Start(1024, 768);
    RunToField();
    GameCamera* camera = app.GetRoot()->GetGame()->GetCamera();
    auto* lock = dynamic_cast<platform::Quad*>(camera->childAt(5).get());
    ASSERT_NE(lock, nullptr);
    const platform::Rect covered = lock->bounds(nullptr);
    EXPECT_FLOAT_EQ(covered.y, 90);
    EXPECT_FLOAT_EQ(covered.x, 0);
    EXPECT_FLOAT_EQ(covered.w, 960);
    EXPECT_FLOAT_EQ(covered.h, 720);
}
