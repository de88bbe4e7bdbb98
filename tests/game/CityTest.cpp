// The stadium's looks by level and the arena look, its upgrade prices, and the arena banners.

#include "GameTestField.h"

#include "Scaffold_Mobile.h"
#include "gameplay/City.h"
#include "gameplay/GameSave.h"
#include "gameplay/LocalSave.h"
#include "gameplay/PlayerBaner.h"
#include "gameplay/SeatGrid.h"
#include "gui/MultiplayerGUI.h"

#include "platform/storage/Storage.h"

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using CityTest = GameTestField;

// Checks the stadium through what it hangs on the camera's layers: pictures per level, the clamped
// level and its upgrade price, and the two arena banners. SetLvl() and Upgrade() change the level
// and redraw, while UpdateLvl() redraws in the normal or arena look and takes existing banners
// down, so CreateBaners() has to come after it. The banners take their values from static settings
// in MultiplayerGUI and PlayerBaner, which tests share.
TEST_F(CityTest, EveryLevelAndTheArenaDrawTheirThreePictures) {
    struct Case {
        int level;
        bool arena;
        const char* building;
        float buildingX;
        float buildingY;
        const char* background;
        float backgroundY;
        const char* ground;
        float groundY;
    };
    City& city = *game().GetCity();
    // The last case keeps level 3 but asks for the arena: the building picture is level 5's,
    // placed at y -400 instead of 400, and GetLevel() still says 3.
    for (const Case& c : {
             Case{1, false, "City10000", 284, 400, "bg_10000", -95, "ground_10000", 430},
             Case{2, false, "City20000", 300, 400, "bg_20000", -127, "ground_20000", 430},
             Case{3, false, "City30000", 200, 400, "bg_30000", -127, "ground_30000", 430},
             Case{4, false, "City40000", 200, 400, "bg_40000", -110, "ground_40000", 430},
             Case{5, false, "City50000", 200, 400, "bg_50000", -130, "ground_50000", 435},
             Case{3, true, "City50000", 200, -400, "bg_arena0000", -140, "ground_arena0000", 415},
         }) {
        city.SetLvl(c.level);
        city.UpdateLvl(c.arena);
        EXPECT_EQ(city.GetLevel(), c.level);
        EXPECT_EQ(city.IsArenaLook(), c.arena);
        ASSERT_TRUE(city.GetImg() && city.GetBg() && city.GetGround()) << "level " << c.level;
        EXPECT_EQ(city.GetImg()->picture()->name, c.building);
        EXPECT_FLOAT_EQ(city.GetImg()->x(), c.buildingX);
        EXPECT_FLOAT_EQ(city.GetImg()->y(), c.buildingY);
        EXPECT_FLOAT_EQ(city.GetImg()->scaleX(), 0.5f);
        EXPECT_EQ(city.GetBg()->picture()->name, c.background);
        EXPECT_FLOAT_EQ(city.GetBg()->x(), 0);
        EXPECT_FLOAT_EQ(city.GetBg()->y(), c.backgroundY);
        EXPECT_EQ(city.GetGround()->picture()->name, c.ground);
        EXPECT_FLOAT_EQ(city.GetGround()->y(), c.groundY);
        // Background, then the building on top of the back layer; the ground on its own.
        const auto& back = GameCamera::Sprite1();
        // The building must be the topmost child of the back layer with the background right below
        // it, or the background would cover it.
        EXPECT_EQ(back->childIndex(*city.GetImg()), back->numChildren() - 1);
        EXPECT_EQ(back->childIndex(*city.GetBg()), back->numChildren() - 2);
        EXPECT_EQ(city.GetGround()->parent(), GameCamera::Sprite2().get());
    }
}

TEST_F(CityTest, UpgradesCostTheirPriceUpToLevelFiveAndStoredLevelsAreClamped) {
    City& city = *game().GetCity();
    city.SetLvl(1);
    int paid = 0;
    for (const int price : {14000, 30000, 42000, 62500}) {
        EXPECT_EQ(city.UpgradePrice(), price) << "at level " << city.GetLevel();
        paid += city.UpgradePrice();
        city.Upgrade();
    }
    EXPECT_EQ(paid, 148500);
    EXPECT_EQ(city.GetLevel(), 5);
    EXPECT_EQ(city.UpgradePrice(), 0);
    city.Upgrade();
    EXPECT_EQ(city.GetLevel(), 5);
    EXPECT_EQ(city.GetImg()->picture()->name, "City50000");

    // A stored level goes through the save's reader to the stadium and its seat grid.
    const auto folder =
        std::filesystem::temp_directory_path() / ("fletchwyn-city-" + std::to_string(::getpid()));
    struct Case {
        int stored;
        int level;
    };
    for (const Case c : {Case{9, 5}, Case{0, 1}, Case{-4, 1}, Case{3, 3}}) {
        std::filesystem::remove_all(folder);
        platform::Storage storage(folder);
        LocalSave save(storage.open(LocalSave::SAVE_NAME));
        SaveData d;
        d.m_cityLvl = c.stored;
        save.Write(d);
        save.WriteVisits(1);
        ASSERT_TRUE(save.Store());
        GameSave::SetStorage(&storage);
        GameSave::LoadGame(game());
        GameSave::SetStorage(nullptr);
        EXPECT_EQ(city.GetLevel(), c.level) << "stored " << c.stored;
        EXPECT_EQ(game().GetSeatGrid()->GetLevel(), c.level) << "stored " << c.stored;
        EXPECT_EQ(city.GetBg()->picture()->name, "bg_" + std::to_string(c.level) + "0000");
    }
    std::filesystem::remove_all(folder);
}

TEST_F(CityTest, ArenaBannersShowBothPlayersAndGoWithEveryRedraw) {
    MultiplayerGUI::SetDecoFrame(2);
    MultiplayerGUI::SetIconFrame(1);
    MultiplayerGUI::SetOuterFrame(3);
    MultiplayerGUI::SetMyRank(-12);
    PlayerBaner::SetHolderId(4);
    PlayerBaner::SetBgColor(0x102030);
    BattleResultPlayerStats& other = MultiplayerGUI::GetPlayer2Stats();
    other.m_name = "Opponent";
    other.m_rank = 40;
    other.holderId = 9;
    other.bgColor = 0xAABBCC;
    other.outerColor = 0x112233;

    City& city = *game().GetCity();
    city.UpdateLvl(true);
    city.CreateBaners();
    const PlayerBaner* mine = city.GetBaner1();
    const PlayerBaner* theirs = city.GetBaner2();
    ASSERT_TRUE(mine && theirs);
    const auto& back = GameCamera::Sprite1();
    EXPECT_EQ(back->childIndex(*theirs->GetSprite()), back->numChildren() - 1);
    EXPECT_EQ(back->childIndex(*mine->GetSprite()), back->numChildren() - 2);
    EXPECT_FLOAT_EQ(mine->GetSprite()->x(), 335);
    EXPECT_FLOAT_EQ(theirs->GetSprite()->x(), 550);
    EXPECT_FLOAT_EQ(theirs->GetSprite()->y(), 300);
    EXPECT_FLOAT_EQ(mine->GetSprite()->scaleX(), 0.25f);
    EXPECT_EQ(mine->GetHolder(), 4);
    EXPECT_EQ(mine->GetRank(), -12);
    EXPECT_EQ(mine->GetDecoFrame(), 2);
    EXPECT_EQ(mine->GetShownBgColor(), 0x102030u);
    EXPECT_EQ(mine->GetName(), Scaffold_Mobile::GetPlayerName());
    EXPECT_EQ(theirs->GetHolder(), 6) << "holder 9 drawn as the last pole";
    EXPECT_EQ(theirs->GetShownBgColor(), 0xAABBCCu);
    EXPECT_EQ(theirs->GetShownOuterColor(), 0x112233u);
    EXPECT_EQ(theirs->GetName(), "Opponent");
    EXPECT_EQ(PlayerBaner::GetBanerHolderId(), 4) << "the player's own holder unchanged";

    // A second battle: the redraw takes the first pair down, so two banners hang again.
    const auto firstMine = mine->GetSprite();
    city.UpdateLvl(true);
    EXPECT_EQ(city.GetBaner1(), nullptr);
    EXPECT_EQ(firstMine->parent(), nullptr);
    city.CreateBaners();
    int hanging = 0;
    for (int i = 0; i < back->numChildren(); ++i) {
        hanging += back->childAt(i) == city.GetBaner1()->GetSprite() ||
                   back->childAt(i) == city.GetBaner2()->GetSprite();
    }
    EXPECT_EQ(hanging, 2);

    // Leaving online play: no banner, the level's look; a later redraw finds none to destroy.
    const std::vector<platform::DisplayObjectPtr> pair = {city.GetBaner1()->GetSprite(),
                                                          city.GetBaner2()->GetSprite()};
    city.DestroyBaners();
    for (const auto& sprite : pair) {
        EXPECT_EQ(sprite->parent(), nullptr) << "a banner left hanging";
    }
    city.UpdateLvl(false);
    EXPECT_EQ(city.GetBaner1(), nullptr);
    EXPECT_EQ(city.GetBaner2(), nullptr);
    EXPECT_FALSE(city.IsArenaLook());
    const int level = city.GetLevel();
    const int pictures = back->numChildren();
    city.DestroyBaners();
    city.Upgrade();
    EXPECT_EQ(city.GetLevel(), level + 1);
    EXPECT_EQ(city.GetBaner1(), nullptr);
    EXPECT_FALSE(city.IsArenaLook());
    EXPECT_EQ(back->numChildren(), pictures) << "the redraw swaps the level's two pictures";
    EXPECT_EQ(back->childIndex(*city.GetImg()), back->numChildren() - 1);
    EXPECT_EQ(city.GetImg()->picture()->name, "City" + std::to_string(level + 1) + "0000");

    PlayerBaner::SetHolderId(0);
    PlayerBaner::SetBgColor(0xFFFCFB);
    MultiplayerGUI::SetDecoFrame(1);
    MultiplayerGUI::SetMyRank(0);
    other = BattleResultPlayerStats{};
}

TEST_F(CityTest, ABannerDestroyedTwiceOrChangedAfterwardsStaysGone) {
    PlayerBaner baner(1, 0, 3, 7);
    EXPECT_EQ(baner.GetShownBgColor(), 0xFFFFFFu) << "untinted until its user tints it";
    // Only this call brings in the player's colour. Until then the banner shows plain white.
    baner.UpdateColors();
    EXPECT_EQ(baner.GetShownBgColor(), PlayerBaner::GetBgColor());
    // Hung on a layer first, so that the missing parent afterwards shows that Destroy() took it
    // down.
    GameCamera::Sprite1()->addChild(baner.GetSprite());
    baner.Destroy();
    EXPECT_TRUE(baner.IsDestroyed());
    EXPECT_EQ(baner.GetSprite()->parent(), nullptr);
    // A second Destroy() and later changes must be harmless: the name set here does not reach the
    // banner.
    baner.Destroy();
    baner.SetName("late");
    baner.UpdateColorsFromVals(1, 2, 3, 4);
    EXPECT_EQ(baner.GetName(), "");
}

} // namespace
