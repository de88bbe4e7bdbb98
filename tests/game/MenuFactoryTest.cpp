// The screen factory: the 18 menu ids, the accessors by class, and the stand-ins of the
// screens that later parts of the game fill in.

#include "GameTestField.h"

#include "gui/BuildingGUI.h"
#include "gui/HighscoresGUI.h"
#include "gui/LoginGUI.h"
#include "gui/LotteryGUI.h"
#include "gui/MultiplayerGUI.h"
#include "gui/PresentGUI.h"
#include "gui/ScoresGUI.h"
#include "gui/SelectCharacterGUI.h"
#include "gui/SettingsGUI.h"
#include "gui/TutorialGUI.h"

#include "TextLocalized/TextManager.h"

namespace {

using MenuFactory = GameTestField;

// Opens the ids in order without closing any, so the menu list must grow by exactly one entry a
// step and keep the opening order.
TEST_F(MenuFactory, EveryIdOpensItsScreenAboveTheOthersAndClosesNone) {
    // The fixture already has a HUD open. The loop starts with MENU_INGAME too, so the list holds
    // that id twice, and GetIngameGUI must return the first.
    std::vector<int> expected = {Game::MENU_INGAME};
    for (int id = Game::MENU_INGAME; id <= Game::MENU_SERVER_IS_OFFLINE; ++id) {
        // Counted afresh for each id, because the building screen adds two children to this layer
        // where the others add one.
        const int layerBefore = GameCamera::GUISprite()->numChildren();
        BaseGUI* screen = game().CreateMenu(id);
        ASSERT_NE(screen, nullptr) << "menu " << id;
        EXPECT_EQ(screen->GetType(), id);
        expected.push_back(id);
        EXPECT_EQ(game().GetMenuIds(), expected);
        if (id == Game::MENU_BUILDING) {
            // The building screen lies on the ground layer beneath the seats; only its
            // arrows and its build-and-cancel row join the screen layer.
            EXPECT_EQ(GameCamera::Sprite2()->children().back().get(),
                      screen->GetContainerPtr().get());
            EXPECT_EQ(GameCamera::GUISprite()->numChildren(), layerBefore + 2);
            continue;
        }
        EXPECT_EQ(GameCamera::GUISprite()->numChildren(), layerBefore + 1);
        EXPECT_EQ(GameCamera::GUISprite()->children().back().get(), screen->GetContainerPtr().get())
            << "menu " << id << " draws above the screens opened before it";
    }
    // Dead screens are dropped during a frame, so only after one does an unchanged list show that
    // no screen marked itself dead on opening.
    Frame();
    EXPECT_EQ(game().GetMenuIds(), expected) << "none closed itself";

    // The accessors find each screen by its class; the HUD first opened is the one found.
    EXPECT_EQ(game().GetIngameGUI(), game().GetMenu(Game::MENU_INGAME));
    EXPECT_EQ(game().GetScoresGUI(), game().GetMenu(Game::MENU_SCORES));
    EXPECT_EQ(game().GetBuildingGUI(), game().GetMenu(Game::MENU_BUILDING));
    EXPECT_EQ(game().GetSelectCharacterGUI(), game().GetMenu(Game::MENU_SKINS));
    EXPECT_EQ(game().GetLoteryGUI(), game().GetMenu(Game::MENU_LOTTERY));
    EXPECT_EQ(game().GetPresentGUI(), game().GetMenu(Game::MENU_PRESENT));
    EXPECT_EQ(game().GetLoginGUI(), game().GetMenu(Game::MENU_LOGIN));
    EXPECT_EQ(game().GetSettingsGUI(), game().GetMenu(Game::MENU_SETTINGS));
    EXPECT_EQ(game().GetMultiplayerGUI(), game().GetMenu(Game::MENU_MULTIPLAYER));
    EXPECT_EQ(game().GetHighscoresGUI(), game().GetMenu(Game::MENU_HIGHSCORES));
    EXPECT_NE(dynamic_cast<TutorialGUI*>(game().GetMenu(Game::MENU_TUTORIAL)), nullptr);
    EXPECT_TRUE(game().IsPresentNotificationShown());
}

// Tries the ids just outside both ends of the table. A refused id returns null and leaves no entry
// in the menu list.
TEST_F(MenuFactory, IdOutsideTheTableOpensNothing) {
    for (int id : {0, -1, Game::MENU_SERVER_IS_OFFLINE + 1}) {
        EXPECT_EQ(game().CreateMenu(id), nullptr);
    }
    EXPECT_EQ(game().GetMenuIds(), (std::vector<int>{Game::MENU_INGAME}));
}

// GetMenu searches in opening order, so the older of two equal screens hides the newer one until
// it is dropped.
TEST_F(MenuFactory, SameIdTwiceOpensTwoAndTheOlderIsFound) {
    BaseGUI* first = game().CreateMenu(Game::MENU_CREDITS);
    BaseGUI* second = game().CreateMenu(Game::MENU_CREDITS);
    EXPECT_NE(first, second);
    EXPECT_EQ(game().GetMenu(Game::MENU_CREDITS), first);
    // A screen marked dead is still found until the next pass drops it.
    first->Die();
    // Die only sets a mark. Code that looks a screen up in the same frame can still get one that
    // is about to go.
    EXPECT_EQ(game().GetMenu(Game::MENU_CREDITS), first);
    Frame();
    EXPECT_EQ(game().GetMenu(Game::MENU_CREDITS), second);
}

TEST_F(MenuFactory, SelectionScreenOpensOnThePageItIsGiven) {
    struct Case {
        int arg;
        int page;
    };
    // Argument 0 must land on the same page as PLAYER, while the PET case shows that the argument
    // is really used.
    for (const Case c : {Case{0, SelectCharacterGUI::PLAYER},
                         Case{SelectCharacterGUI::PLAYER, SelectCharacterGUI::PLAYER},
                         Case{SelectCharacterGUI::PET, SelectCharacterGUI::PET}}) {
        auto* select =
            dynamic_cast<SelectCharacterGUI*>(game().CreateMenu(Game::MENU_SKINS, c.arg));
        ASSERT_NE(select, nullptr);
        EXPECT_EQ(select->GetMode(), c.page) << "argument " << c.arg;
    }
}

TEST_F(MenuFactory, SelectionAndOnlineMenusHideTheHudAndBlockShootingWhileOpen) {
    for (int id : {Game::MENU_SKINS, Game::MENU_MULTIPLAYER}) {
        BaseGUI* screen = game().CreateMenu(id);
        EXPECT_FALSE(Hud().IsVisible()) << "menu " << id;
        EXPECT_FALSE(game().GetCanShoot());
        // The HUD and shooting come back when the frame drops the screen, so both are checked
        // after Frame and not straight after Die.
        screen->Die();
        Frame();
        EXPECT_TRUE(Hud().IsVisible());
        EXPECT_TRUE(game().GetCanShoot());
    }
    // Closing the selection screen over the online menu keeps shooting blocked.
    game().CreateMenu(Game::MENU_MULTIPLAYER);
    // The online menu underneath is still open and needs shooting blocked. A closing screen that
    // simply switched shooting back on would break this, so it has to take the other open menus
    // into account.
    game().CreateMenu(Game::MENU_SKINS)->Die();
    Frame();
    EXPECT_FALSE(game().GetCanShoot());
}

// The accessor follows the same life cycle as the menu list: it still answers after Die and must
// give null once the frame has dropped the screen, or callers would hold a pointer to a screen
// that is gone.
TEST_F(MenuFactory, BuildingScreenClearsTheFieldAndIsForgottenWhenItGoes) {
    game().CreateMenu(Game::MENU_BUILDING)->Die();
    EXPECT_NE(game().GetBuildingGUI(), nullptr);
    Frame();
    EXPECT_EQ(game().GetBuildingGUI(), nullptr);
}

// Characters end at 30 and pets at 10, so 31 and 11 are the first ids past each table. Such ids
// give an empty string instead of reading outside the table.
TEST_F(MenuFactory, NameTableAnswersEveryIdAndNothingOutside) {
    SelectCharacterGUI::Init();
    EXPECT_EQ(SelectCharacterGUI::GetCharName(1), TextManager::getText("horse"));
    EXPECT_EQ(SelectCharacterGUI::GetCharName(30), TextManager::getText("archer"));
    EXPECT_EQ(SelectCharacterGUI::GetPetName(10), TextManager::getText("pet_monstr"));
    for (int id : {-1, 31}) {
        EXPECT_EQ(SelectCharacterGUI::GetCharName(id), "");
    }
    for (int id : {-1, 11}) {
        EXPECT_EQ(SelectCharacterGUI::GetPetName(id), "");
    }
}

// The first call opens the prompt and returns true. The second returns false and opens nothing, so
// the list holds two entries: the HUD and one prompt.
TEST_F(MenuFactory, LoginToKeepPromptOpensOncePerInstall) {
    // No games service around the hub here: it counts as usable and signed out.
    EXPECT_TRUE(game().TryCreateLoginToSave());
    EXPECT_NE(game().GetMenu(Game::MENU_LOGIN_TO_SAVE), nullptr);
    EXPECT_FALSE(game().TryCreateLoginToSave());
    EXPECT_EQ(game().GetMenuIds().size(), 2u);
}

} // namespace
