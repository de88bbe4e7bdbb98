// The sign-in prompt, the server-offline notice and the keep-your-characters prompt: what each
// button does when its touch ends, the sounds it plays, and the veil that keeps touches from
// the field and the screens below.

#include "ScaffoldTestSupport.h"

#include "dump/GameStateDump.h"
#include "gameplay/City.h"
#include "gameplay/Game.h"
#include "gui/IngameGUI.h"
#include "gui/LoginGUI.h"
#include "gui/LoginToSaveCharGUI.h"
#include "gui/MultiplayerGUI.h"
#include "gui/PromptGUI.h"
#include "network/Net.h"
#include "network/NetSendBuffer.h"

#include "platform/display/TouchEvent.h"
#include "platform/render/BitmapIo.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Opens prompts over the running field and presses their buttons with real stage touches, then
// reads the results from the fakes: sounds played, sign-in requests and the list of open menus.
// Field comes first in each test, since it starts the application and yields the game the other
// helpers need. Touches are delivered at once, without a frame, so tests run a frame before they
// check which screens are open. Buttons are found by dump name on an open prompt, so a prompt has
// to be created before its button is looked up.
class PromptGUITest : public ScaffoldTest {
protected:
    Game& Field() {
        Start();
        RunToField();
        Game& game = *Game::Self();
        game.SetTutorialShown();
        return game;
    }

    /// The button of that dump name on the open prompt of that menu id.
    static platform::DisplayObject& ButtonOf(Game& game, int menu, const std::string& name) {
        auto* prompt = dynamic_cast<PromptGUI*>(game.GetMenu(menu));
        EXPECT_NE(prompt, nullptr) << menu;
        for (const BaseGUI::NamedButton& entry : prompt->GetNamedButtons()) {
            if (entry.name == name) {
                // The entry holds the button weakly, and the returned reference does not keep it
                // alive: look the button up again for each press instead of storing it across a
                // prompt's closing.
                return *entry.button.lock();
            }
        }
        // The failure is recorded without stopping the test; the first button is returned just to
        // have a valid reference.
        ADD_FAILURE() << "no button " << name;
        return *prompt->GetNamedButtons().front().button.lock();
    }

    // Delivers the touch without running a frame, so a whole press can happen between two frames.
    void Touch(platform::TouchPhase phase, float x, float y) {
        m_host->stage().queueStageTouch(phase, x, y, 0);
        m_host->stage().deliverTouches();
    }
    /// Begins a touch on the button and ends it at `(endX, endY)`, or on the button.
    void Press(const platform::DisplayObject& button, float endX = -1, float endY = -1) {
        // The box is read once before the touch begins, so both halves of a plain press land on
        // the same point even if the button changes while held.
        const platform::Rect box = button.bounds(nullptr);
        const float x = box.x + box.w / 2;
        const float y = box.y + box.h / 2;
        Touch(platform::TouchPhase::Began, x, y);
        // A negative coordinate means "not given", for each axis separately, so a touch cannot be
        // ended at a negative position.
        Touch(platform::TouchPhase::Ended, endX < 0 ? x : endX, endY < 0 ? y : endY);
    }
    Names Sounds() const { return m_sounds.playedNames(); }
};

// One row of the button table: which screens to open, which button to press and how, then what
// must follow. `screensAfter` lists the menu ids from the bottom up, the in-game HUD first.
struct ButtonCase {
    const char* name;
    int below; // a screen opened under the prompt, 0 for none
    int menu;  // the prompt
    const char* button;
    bool endAway; // the touch ends away from the button
    bool usable;  // the games service is usable
    Names sounds;
    // The fake's total since the start, not just the requests of this press.
    int signIns;
    std::vector<int> screensAfter;
};

// Joins the prompt helpers with a `ButtonCase` parameter, so each table row runs as a test with a
// fresh application.
class PromptButtonTest : public PromptGUITest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PromptButtonTest, DoesItsWorkWhenTheTouchEnds) {
    const ButtonCase& c = GetParam();
    Game& game = Field();
    // Set after the field is up, so that the start itself runs with a usable service and only the
    // press meets the unusable one.
    Scaffold_Mobile::IGNORE_GOOGLE_PLAY_API = !c.usable;
    if (c.below != 0) {
        // Created before the prompt, so that it lies under it.
        game.CreateMenu(c.below);
    }
    game.CreateMenu(c.menu);
    m_host->Frame();
    // Sounds made before the press are counted here and cut off below, which leaves the comparison
    // to the press alone.
    const std::size_t soundsBefore = Sounds().size();
    if (c.endAway) {
        // A point away from the buttons. The rows that use it still expect the button's work to be
        // done, since a touch counts for the button it began on.
        Press(ButtonOf(game, c.menu, c.button), 900, 500);
    } else {
        Press(ButtonOf(game, c.menu, c.button));
    }
    const Names sounds = Sounds();
    EXPECT_EQ(Names(sounds.begin() + static_cast<std::ptrdiff_t>(soundsBefore), sounds.end()),
              c.sounds);
    // Gives the fake's sign-in answer and the closing of screens a frame to take effect before the
    // menus are compared.
    m_host->Frame();
    EXPECT_EQ(m_services.games->signInRequests(), c.signIns);
    EXPECT_EQ(game.GetMenuIds(), c.screensAfter);
    EXPECT_FALSE(game.IsPlayerInAim()) << "no touch on a prompt aims";
    // The flag is static and outlives this application. The checks in this body are EXPECTs, which
    // do not return early; a failing ASSERT would skip this reset and leave the flag set for later
    // tests.
    Scaffold_Mobile::IGNORE_GOOGLE_PLAY_API = false;
}

// The sign-in prompt and the offline notice sound on both press and release; the
// keep-your-characters prompt, whose rows use `kDown`, sounds on the press alone.
const Names kDownUp = {"buttonDown", "buttonUp"};
const Names kDown = {"buttonDown"};
constexpr int HUD = Game::MENU_INGAME;

// With an unusable service the two sign-in buttons differ: the sign-in prompt asks nothing and
// stays open, while the keep-your-characters prompt asks nothing but still closes and goes on to
// the round. The row's name becomes the test's name, so it must be unique and hold only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, PromptButtonTest,
    ::testing::Values(
        ButtonCase{
            "LoginBackCloses", 0, Game::MENU_LOGIN, "login.back", false, true, kDownUp, 0, {HUD}},
        // The fake service answers at once: the sign-in closes the prompt.
        ButtonCase{
            "LoginSignInAsks", 0, Game::MENU_LOGIN, "login.signIn", false, true, kDownUp, 1, {HUD}},
        ButtonCase{"LoginSignInUnusable",
                   0,
                   Game::MENU_LOGIN,
                   "login.signIn",
                   false,
                   false,
                   kDownUp,
                   0,
                   {HUD, Game::MENU_LOGIN}},
        ButtonCase{
            "LoginBackEndedAway", 0, Game::MENU_LOGIN, "login.back", true, true, kDownUp, 0, {HUD}},
        ButtonCase{"OfflineBackReturnsToTheOnlineMenu",
                   Game::MENU_MULTIPLAYER,
                   Game::MENU_SERVER_IS_OFFLINE,
                   "offline.back",
                   false,
                   true,
                   kDownUp,
                   0,
                   {HUD, Game::MENU_MULTIPLAYER}},
        ButtonCase{"NotNowPlaysTheLotteryRound",
                   Game::MENU_LOTTERY,
                   Game::MENU_LOGIN_TO_SAVE,
                   "loginToSave.notNow",
                   false,
                   true,
                   kDown,
                   0,
                   {HUD}},
        ButtonCase{"NotNowWithoutLotteryPlaysARound",
                   0,
                   Game::MENU_LOGIN_TO_SAVE,
                   "loginToSave.notNow",
                   true,
                   true,
                   kDown,
                   0,
                   {HUD}},
        ButtonCase{"SaveSignInAsksAndPlays",
                   Game::MENU_LOTTERY,
                   Game::MENU_LOGIN_TO_SAVE,
                   "loginToSave.signIn",
                   false,
                   true,
                   kDown,
                   1,
                   {HUD}},
        ButtonCase{"SaveSignInUnusableStillPlays",
                   Game::MENU_LOTTERY,
                   Game::MENU_LOGIN_TO_SAVE,
                   "loginToSave.signIn",
                   false,
                   false,
                   kDown,
                   0,
                   {HUD}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PromptGUITest, SignInTwiceAsksTwiceAndAFailedSignInLeavesThePromptOpen) {
    Game& game = Field();
    m_services.games->setSignInFails(true);
    game.CreateMenu(Game::MENU_LOGIN);
    m_host->Frame();
    Press(ButtonOf(game, Game::MENU_LOGIN, "login.signIn"));
    // Pressed again before any frame has run, and counted as a second request: a pending sign-in
    // does not block another.
    Press(ButtonOf(game, Game::MENU_LOGIN, "login.signIn"));
    m_host->Frames(3);
    EXPECT_EQ(m_services.games->signInRequests(), 2);
    EXPECT_NE(game.GetLoginGUI(), nullptr);

    // The same prompt is used again, which shows that the failures left its button working; this
    // time the success closes it.
    m_services.games->setSignInFails(false);
    Press(ButtonOf(game, Game::MENU_LOGIN, "login.signIn"));
    m_host->Frames(2);
    EXPECT_EQ(game.GetLoginGUI(), nullptr);
    EXPECT_TRUE(Scaffold_Mobile::Logined());
}

TEST_F(PromptGUITest, TheVeilTakesTouchesMeantForTheScreensBelow) {
    Game& game = Field();
    game.CreateMenu(Game::MENU_MULTIPLAYER);
    game.CreateMenu(Game::MENU_SERVER_IS_OFFLINE);
    m_host->Frame();
    // On the online menu's Play, which would open the sign-in prompt, and on the bare veil.
    auto* menu = dynamic_cast<MultiplayerGUI*>(game.GetMenu(Game::MENU_MULTIPLAYER));
    ASSERT_NE(menu, nullptr);
    Press(*menu->GetPlayButton());
    Touch(platform::TouchPhase::Began, 100, 500);
    Touch(platform::TouchPhase::Ended, 100, 500);
    m_host->Frame();
    EXPECT_EQ(game.GetMenuIds(),
              (std::vector<int>{HUD, Game::MENU_MULTIPLAYER, Game::MENU_SERVER_IS_OFFLINE}));
    EXPECT_TRUE(Sounds().empty()) << "no button below heard the touch";
    // The state dump says so: the buttons below are shown but take no touches.
    const nlohmann::json buttons = nlohmann::json::parse(GameStateDump::ToJson(&game))["buttons"];
    EXPECT_EQ(buttons["online.play"]["enabled"], false) << buttons;
    EXPECT_EQ(buttons["offline.back"]["enabled"], true) << buttons;
}

TEST_F(PromptGUITest, TheStateDumpShowsTheScoresButtonsUnderAPromptAsTakingNoTouch) {
    Game& game = Field();
    game.End();
    m_host->Frames(60);
    const auto enabled = [&game](const char* name) {
        const nlohmann::json buttons =
            nlohmann::json::parse(GameStateDump::ToJson(&game))["buttons"];
        EXPECT_TRUE(buttons.contains(name)) << buttons;
        return buttons[name]["enabled"];
    };
    EXPECT_EQ(enabled("scores.play"), true);
    game.CreateMenu(Game::MENU_LOGIN_TO_SAVE);
    m_host->Frame();
    EXPECT_EQ(enabled("scores.play"), false);
    EXPECT_EQ(enabled("scores.building"), false);
    EXPECT_EQ(enabled("loginToSave.notNow"), true);
}

TEST_F(PromptGUITest, TheOnlineMenusPlayLeadsBySignInAndConnection) {
    Game& game = Field();
    auto* menu = dynamic_cast<MultiplayerGUI*>(game.CreateMenu(Game::MENU_MULTIPLAYER));
    ASSERT_NE(menu, nullptr);
    m_host->Frame();
    Press(*menu->GetPlayButton());
    m_host->Frame();
    EXPECT_EQ(game.GetMenuIds().back(), Game::MENU_LOGIN) << "not signed in";

    Press(ButtonOf(game, Game::MENU_LOGIN, "login.back"));
    m_services.games->signIn();
    m_host->Frame();
    ASSERT_TRUE(Scaffold_Mobile::Logined());
    Press(*menu->GetPlayButton());
    m_host->Frame();
    EXPECT_EQ(game.GetMenuIds().back(), Game::MENU_SERVER_IS_OFFLINE) << "signed in, no server";
}

TEST_F(PromptGUITest, TheOnlineMenusBackLeavesOnlinePlayAndGivesTheRoundBack) {
    Game& game = Field();
    MultiplayerGUI::SetInOnlineGame();
    MultiplayerGUI::StartFindingGame();
    game.GetCity()->UpdateLvl(true);
    auto* menu = dynamic_cast<MultiplayerGUI*>(game.CreateMenu(Game::MENU_MULTIPLAYER));
    ASSERT_NE(menu, nullptr);
    m_host->Frame();
    EXPECT_FALSE(game.GetCanShoot());
    Net::ClearSendBuffer();
    const platform::DisplayObject* back = nullptr;
    for (const BaseGUI::NamedButton& entry : menu->GetNamedButtons()) {
        if (entry.name == "online.back") {
            back = entry.button.lock().get();
        }
    }
    ASSERT_NE(back, nullptr);
    Press(*back);
    EXPECT_EQ(Sounds(), (Names{"buttonDown", "buttonUp"}));
    EXPECT_FALSE(MultiplayerGUI::IsInOnlineGame());
    EXPECT_FALSE(game.GetCity()->IsArenaLook());
    EXPECT_GT(Net::GetSendBuffer().getMessageLen(), 0) << "the search is called off";
    m_host->Frames(2);
    EXPECT_EQ(game.GetMenuIds(), std::vector<int>{HUD});
    EXPECT_TRUE(game.GetCanShoot());
    ASSERT_NE(game.GetIngameGUI(), nullptr);
    EXPECT_TRUE(game.GetIngameGUI()->IsVisible());
}

// The bands of rows, inside [x0, x1) × [y0, y1), that hold white text pixels.
int WhiteBands(const platform::Bitmap& picture, int x0, int x1, int y0, int y1) {
    // Counts the changes from a row without white to a row with it, so rows white, white, empty,
    // white make 2 bands. Text lines count apart only if at least one row between them has no
    // white, and a band already under way at `y0` counts too.
    int bands = 0;
    bool inBand = false;
    for (int y = y0; y < y1; ++y) {
        bool white = false;
        for (int x = x0; x < x1 && !white; ++x) {
            const std::uint32_t p = picture.pixel(x, y);
            // Red is in the top byte, then green, blue and alpha. All three colours must be above
            // 235; alpha is ignored.
            white = (p >> 24) > 235 && ((p >> 16) & 0xFF) > 235 && ((p >> 8) & 0xFF) > 235;
        }
        bands += white && !inBand ? 1 : 0;
        inBand = white;
    }
    return bands;
}

// Blue must exceed red by more than 40: red 60 with blue 101 passes, with blue 100 it does not.
// Green plays no part.
bool Bluish(std::uint32_t rgba) {
    const int r = static_cast<int>(rgba >> 24);
    const int b = static_cast<int>((rgba >> 8) & 0xFF);
    return b > r + 40;
}

// The sign-in prompt and the offline notice put their message in two lines; the keep-your-
// characters prompt's message has four.
TEST_F(PromptGUITest, EachPromptOverTheFieldShowsItsPanelAndItsMessageLines) {
    // The expected layout of one prompt in stage pixels. White is searched only between
    // `messageTop` and `messageBottom`, so text elsewhere on the panel does not add to the line
    // count.
    struct Shot {
        int menu;
        const char* file;
        int panelX, panelY; // the background's top-left corner on the stage
        int messageTop, messageBottom;
    };
    Game& game = Field();
    for (const Shot& shot :
         {Shot{Game::MENU_LOGIN, "login.png", 260, 150, 210, 310},
          Shot{Game::MENU_SERVER_IS_OFFLINE, "offline.png", 260, 150, 270, 370},
          Shot{Game::MENU_LOGIN_TO_SAVE, "loginToSave.png", 260, 120, 140, 280}}) {
        game.CreateMenu(shot.menu);
        m_host->Frame();
        const platform::Bitmap picture = m_host->renderPicture();
        ASSERT_FALSE(picture.empty());
        // Saved before the pixel checks, so that the picture exists when one of them fails.
        ASSERT_TRUE(platform::savePng(picture, (m_folder / shot.file).string()));
        // Inside the panel's corners, and just outside them on the veil.
        EXPECT_TRUE(Bluish(picture.pixel(shot.panelX + 30, shot.panelY + 280))) << shot.file;
        EXPECT_TRUE(Bluish(picture.pixel(shot.panelX + 410, shot.panelY + 30))) << shot.file;
        // For the sign-in prompt this is the point (240, 430), 20 pixels left of the panel; only
        // the red byte is compared.
        EXPECT_GT(picture.pixel(shot.panelX - 20, shot.panelY + 280) >> 24, 120u) << shot.file;
        EXPECT_EQ(WhiteBands(picture, shot.panelX + 20, shot.panelX + 420, shot.messageTop,
                             shot.messageBottom),
                  shot.menu == Game::MENU_LOGIN_TO_SAVE ? 4 : 2)
            << shot.file;
        // Null for the other two prompts, which skip this check.
        if (auto* keep = dynamic_cast<LoginToSaveCharGUI*>(game.GetMenu(shot.menu))) {
            // On the card's 300 the message box stops above the buttons; a longer message
            // scales down instead of running under them.
            const platform::Rect message = keep->GetMessage()->bounds(nullptr);
            EXPECT_LE(message.y + message.h, keep->GetSignInB()->bounds(nullptr).y);
        }
        // The prompt is removed and a frame run before the next one opens, so that no picture
        // shows two prompts at once.
        game.GetMenu(shot.menu)->Die();
        m_host->Frame();
    }
}

} // namespace
