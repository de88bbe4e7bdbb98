// The screen base: a screen joins the top of the screen layer and leaves whichever layer
// holds it in Destroy, with everything it still holds.

#include "SpineTestField.h"

#include "gameplay/GameCamera.h"
#include "gui/BaseGUI.h"

#include "platform/display/Quad.h"

namespace {

// A screen whose own clean-up releases only part of what it shows.
class PartlyTidyScreen : public BaseGUI {
public:
    PartlyTidyScreen() {
        m_first = std::make_shared<platform::Quad>(10, 10);
        m_second = std::make_shared<platform::Quad>(10, 10);
        GetContainer().addChild(m_first);
        GetContainer().addChild(m_second);
    }
    void Destroy() override {
        m_first->removeFromParent(true);
        BaseGUI::Destroy();
    }
    void Update(double dt) override { m_time += dt; }

    std::shared_ptr<platform::Quad> m_first;
    std::shared_ptr<platform::Quad> m_second;
    double m_time = 0;
};

} // namespace

// Screens on an empty screen layer: the hub's own HUD is closed first.
class BaseGUITest : public SpineTestField {
protected:
    void SetUp() override {
        SpineTestField::SetUp();
        m_game->DestroyAllGUIs();
    }
};

TEST_F(BaseGUITest, ScreensJoinTheTopOfTheScreenLayer) {
    const auto& layer = GameCamera::GUISprite();
    PartlyTidyScreen first;
    PartlyTidyScreen second;
    ASSERT_EQ(layer->numChildren(), 2);
    EXPECT_EQ(layer->childAt(0), first.GetContainerPtr());
    EXPECT_EQ(layer->childAt(1), second.GetContainerPtr()) << "a newer screen draws above";
    EXPECT_FALSE(first.Dead());
    EXPECT_FALSE(second.Dead()) << "opening one closes none";
}

TEST_F(BaseGUITest, DieOnlyMarksAndDestroyLeavesWithEverything) {
    const auto& layer = GameCamera::GUISprite();
    PartlyTidyScreen screen;
    screen.SetType(8);
    EXPECT_EQ(screen.GetType(), 8);
    screen.Die();
    EXPECT_TRUE(screen.Dead());
    EXPECT_EQ(layer->numChildren(), 1) << "still drawn until the hub's pass";

    screen.Destroy();
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(screen.GetContainer().numChildren(), 0) << "released with all it held";
    EXPECT_TRUE(screen.m_second->disposed());
}

TEST_F(BaseGUITest, DestroyLeavesWhicheverLayerHoldsTheScreen) {
    PartlyTidyScreen screen;
    GameCamera::Sprite2()->addChild(screen.GetContainerPtr());
    EXPECT_EQ(GameCamera::GUISprite()->numChildren(), 0);
    screen.Destroy();
    EXPECT_EQ(GameCamera::Sprite2()->childIndex(screen.GetContainer()), -1);
    EXPECT_TRUE(screen.Dead());
}
