// Touches on the field: the tutorial gate, the pending touch, the HUD's buttons and the
// screens that scroll by dragging.

#include "GameTestField.h"

#include "gui/SelectCharacterGUI.h"

namespace {

using platform::TouchPhase;
using TouchGate = GameTestField;

TEST_F(TouchGate, FirstTouchEverOpensTheTutorialAndTouchesAimOnlyAfterItsPlayButton) {
    Tap();
    EXPECT_TRUE(game().GetTutorialShown());
    EXPECT_NE(game().GetMenu(Game::MENU_TUTORIAL), nullptr);
    EXPECT_FALSE(game().GetGameStarted()) << "the first touch does not aim";

    // While the tutorial is open, touches do not aim, in the touch or in the frame.
    Tap();
    Frame();
    EXPECT_FALSE(game().GetGameStarted());

    PressTutorialPlay();
    EXPECT_TRUE(game().GetTutorialExited());
    // The press is a touch like any other. Left waiting, it would start to aim in the next frame,
    // so the state is checked again after that frame.
    EXPECT_FALSE(game().GetNeedTouchBegan()) << "the touch on the play button does not aim";
    Frame();
    EXPECT_EQ(game().GetMenu(Game::MENU_TUTORIAL), nullptr);
    EXPECT_EQ(game().GetMenuIds(), (std::vector<int>{Game::MENU_INGAME}));
    EXPECT_FALSE(game().GetGameStarted());

    // The touch is split into its phases, because a whole tap would be over before the aim could
    // be seen.
    Touch(TouchPhase::Began);
    EXPECT_TRUE(game().GetGameStarted()) << "the next touch aims";
    EXPECT_TRUE(game().IsPlayerInAim());
    Frames(10);
    Touch(TouchPhase::Ended);
    EXPECT_FALSE(game().IsPlayerInAim());
    EXPECT_EQ(game().GetLiveArrowCount(), 1) << "lifting the finger shoots";
}

TEST_F(TouchGate, TouchBegunWhileShootingIsBlockedWaitsUntilShootingIsAllowed) {
    PassTutorial();
    game().SetCanShoot(false);
    Touch(TouchPhase::Began);
    EXPECT_TRUE(game().GetNeedTouchBegan());
    // Several frames, to show that a blocked touch is neither used up nor dropped with time.
    Frames(3);
    EXPECT_TRUE(game().GetNeedTouchBegan());
    EXPECT_FALSE(game().GetGameStarted());

    game().SetCanShoot(true);
    Frame();
    EXPECT_FALSE(game().GetNeedTouchBegan());
    EXPECT_TRUE(game().GetGameStarted()) << "aiming started in that frame";
    EXPECT_TRUE(game().IsPlayerInAim());
}

TEST_F(TouchGate, LiftingTheFingerFirstDropsTheWaitingTouch) {
    PassTutorial();
    game().SetCanShoot(false);
    Touch(TouchPhase::Began);
    Touch(TouchPhase::Ended);
    EXPECT_FALSE(game().GetNeedTouchBegan());
    // Shooting is allowed again only after the finger is up. A touch still waiting would aim in
    // this frame with no finger on the screen.
    game().SetCanShoot(true);
    Frame();
    EXPECT_FALSE(game().GetGameStarted());
}

TEST_F(TouchGate, TouchThatAimsAlsoWaitsAndTheSameFrameStartsItAfresh) {
    PassTutorial();
    Touch(TouchPhase::Began);
    // The flag is set even though nothing blocks this touch, and it lasts only until the next
    // frame.
    EXPECT_TRUE(game().GetNeedTouchBegan());
    Frame();
    EXPECT_FALSE(game().GetNeedTouchBegan());
}

TEST_F(TouchGate, FirstTouchOfARoundHidesTheHudButtonsUntilTheNextRound) {
    // With the tutorial marked as shown, the first tap belongs to the round and does not open the
    // tutorial.
    game().SetTutorialShown();
    game().GameMode_(Game::LOCAL_PLAY);
    ASSERT_TRUE(HudButtonsShown());

    Tap();
    EXPECT_FALSE(HudButtonsShown());
    Tap();
    Frame();
    EXPECT_FALSE(HudButtonsShown());

    // Entering the mode again starts the next round, which brings the buttons back.
    game().GameMode_(Game::LOCAL_PLAY);
    Frame();
    EXPECT_TRUE(HudButtonsShown());
}

TEST_F(TouchGate, InTheTutorialTheHudShowsTheHandWithoutItsButtons) {
    EXPECT_TRUE(game().GetInTutorial());
    EXPECT_FALSE(HudButtonsShown());
    game().EndTutorial();
    game().GameMode_(Game::LOCAL_PLAY);
    EXPECT_TRUE(HudButtonsShown());
}

TEST_F(TouchGate, HudButtonBlocksShootingBeforeItsTouchCouldAim) {
    game().SetTutorialShown();
    game().GameMode_(Game::LOCAL_PLAY);
    Frame();
    const platform::DisplayObjectPtr petButton = Hud().GetChangePetSkin();
    ASSERT_TRUE(petButton->visible());
    // The bounds are taken in stage coordinates, the ones Touch expects, and the middle of the box
    // is sure to hit the button.
    const platform::Rect box = petButton->bounds(nullptr);
    Touch(TouchPhase::Began, box.x + box.w / 2, box.y + box.h / 2);
    // The order within one touch matters: the button has to switch shooting off before the field
    // handles the same press, or the player would aim behind the opening screen.
    EXPECT_FALSE(game().GetCanShoot());
    EXPECT_FALSE(game().GetGameStarted()) << "the press did not aim";
    EXPECT_FALSE(game().IsPlayerInAim());
    Touch(TouchPhase::Ended, box.x + box.w / 2, box.y + box.h / 2);
    // Nothing may stay waiting, or it would start to aim once shooting is allowed again.
    EXPECT_FALSE(game().GetNeedTouchBegan());
    auto* select = game().GetSelectCharacterGUI();
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->GetMode(), SelectCharacterGUI::PET);
}

TEST_F(TouchGate, InTheBuildingModeTouchesNeitherAimNorWaitButReachTheSelectionScreen) {
    PassTutorial();
    game().BuildingMode();
    game().CreateMenu(Game::MENU_SKINS);
    // Shooting is allowed on purpose, so that only the mode can be what keeps the touches from
    // aiming.
    game().SetCanShoot(true);
    auto* select = game().GetSelectCharacterGUI();
    ASSERT_NE(select, nullptr);

    Touch(TouchPhase::Began, 300, 200);
    EXPECT_FALSE(game().GetNeedTouchBegan());
    Touch(TouchPhase::Moved, 340, 200);
    // The finger lifts where the last move ended, so this adds no distance and the fling is worked
    // out from the 40 pixels.
    Touch(TouchPhase::Ended, 340, 200);
    // The 40-pixel move, then a fling of ten times the last move.
    EXPECT_FLOAT_EQ(select->GetScrollDelta(), 40 + 400);
    Frame();
    EXPECT_EQ(game().GetMode(), Game::BUILDING_MODE);
}

TEST_F(TouchGate, IgnoredTouchesDoNothingAtAll) {
    Game::SetIgnoreTap(true);
    Tap();
    // The flag is static and outlives this game, so it is put back at once, before the checks, and
    // cannot silence the touches of later tests.
    Game::SetIgnoreTap(false);
    EXPECT_FALSE(game().GetTutorialShown());
    EXPECT_EQ(game().GetMenu(Game::MENU_TUTORIAL), nullptr);
}

} // namespace
