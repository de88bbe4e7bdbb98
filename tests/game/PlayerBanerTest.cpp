// The banner picture on the generated content: its holder poles, the frames of its three
// sequences (stored numbers the pictures lack included), its tints, rank and name, its end,
// and two arena banners drawn side by side by the software renderer.

#include "ScaffoldTestSupport.h"

#include "gameplay/City.h"
#include "gameplay/Game.h"
#include "gameplay/GameCamera.h"
#include "gameplay/PlayerBaner.h"
#include "gui/MultiplayerGUI.h"

#include "platform/display/Bitmap.h"
#include "platform/skeleton/SkeletonClock.h"

#include <cmath>
#include <cstdlib>

namespace {

// The player's own banner look as it was before a test changed it.
struct OwnLook {
    // The initialisers read the static look when the fixture object is built, which is before
    // SetUp and so before a test can change it.
    int holder = PlayerBaner::GetBanerHolderId();
    std::uint32_t bg = PlayerBaner::GetBgColor();
    std::uint32_t deco = PlayerBaner::GetBgDecoColor();
    std::uint32_t icon = PlayerBaner::GetIconColor();
    std::uint32_t outer = PlayerBaner::GetOuterColor();
    // The look is static and outlives a test. Restoring it in the destructor also covers tests
    // that stop early at a failed ASSERT, and later tests rely on the default colours and holder.
    ~OwnLook() {
        PlayerBaner::SetHolderId(holder);
        PlayerBaner::SetBgColor(bg);
        PlayerBaner::SetBgDecoColor(deco);
        PlayerBaner::SetIconColor(icon);
        PlayerBaner::SetOuterColor(outer);
    }
};

class PlayerBanerTest : public ScaffoldTest {
protected:
    void SetUp() override {
        ScaffoldTest::SetUp();
        Start();
        RunToField();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use
        // Game::Self() without checking it.
        ASSERT_NE(Game::Self(), nullptr);
    }
    OwnLook m_own;
};

TEST_F(PlayerBanerTest, HoldersWrapAroundAndCreateLeavesTheOwnIdAlone) {
    // Holder ids run from 0 to 6 and the pole names count from 1, so id 6 is "stolb7".
    PlayerBaner::SetHolderId(6);
    PlayerBaner baner(1, 0, 3, 0);
    EXPECT_EQ(baner.GetHolderName(), "stolb7");
    // NextHolder and PrevHolder wrap at both ends, 6 to 0 and 0 to 6. They return the new id,
    // store it as the player's own holder and swap the pole at once.
    EXPECT_EQ(baner.NextHolder(), 0);
    EXPECT_EQ(PlayerBaner::GetBanerHolderId(), 0);
    EXPECT_EQ(baner.GetHolderName(), "stolb1");
    EXPECT_EQ(baner.PrevHolder(), 6);
    EXPECT_EQ(baner.GetHolderName(), "stolb7");

    // Create rebuilds the pole behind every part, on the clock; the old one is gone from both.
    const platform::ArmaturePtr old = baner.GetHolderArmature();
    struct Case {
        int id;
        const char* pole;
    };
    // Create clamps where the two steps above wrap: -3 gives the first pole and 9 gives the last,
    // "stolb7". Wrapping 9 over seven poles would have given id 2, "stolb3".
    for (const Case c : {Case{-3, "stolb1"}, Case{9, "stolb7"}, Case{2, "stolb3"}}) {
        SCOPED_TRACE(c.id);
        baner.Create(c.id);
        EXPECT_EQ(baner.GetHolderName(), c.pole);
        EXPECT_EQ(PlayerBaner::GetBanerHolderId(), 6) << "the own holder is not changed";
        ASSERT_TRUE(baner.GetHolderArmature());
        // Children are drawn in index order, so index 0 keeps the pole behind the cloth and the
        // other parts even though it was added again later.
        EXPECT_EQ(baner.GetSprite()->childIndex(*baner.GetHolderArmature()->display()), 0);
        EXPECT_TRUE(platform::SkeletonClock::shared().contains(*baner.GetHolderArmature()));
    }
    EXPECT_FALSE(platform::SkeletonClock::shared().contains(*old));
    EXPECT_TRUE(old->disposed());
    EXPECT_EQ(old->display()->parent(), nullptr);
}

TEST_F(PlayerBanerTest, StoredFramesOutsideTheirPicturesDrawTheFirstAndStayAsStored) {
    struct Case {
        int stored;
        int drawn;
    };
    // The content holds 8 pictures in each sequence.
    for (const Case c : {Case{-1, 0}, Case{4, 4}, Case{255, 0}, Case{999, 0}, Case{7, 7}}) {
        SCOPED_TRACE(c.stored);
        PlayerBaner baner(c.stored, c.stored, c.stored, 0);
        ASSERT_TRUE(baner.GetBgDeco() && baner.GetIcon() && baner.GetOuter());
        EXPECT_EQ(baner.GetBgDeco()->numFrames(), 8);
        for (const platform::MovieClipPtr& part :
             {baner.GetBgDeco(), baner.GetIcon(), baner.GetOuter()}) {
            EXPECT_EQ(part->currentFrame(), c.drawn);
        }
        // The getters return the stored number and not the drawn one, so an unusual value is kept
        // as it came.
        EXPECT_EQ(baner.GetDecoFrame(), c.stored);
        EXPECT_EQ(baner.GetIconFrame(), c.stored);
        EXPECT_EQ(baner.GetOuterFrame(), c.stored);

        // This banner starts on frames that exist, so the setters are shown to apply the same
        // fallback as the constructor.
        PlayerBaner later(1, 0, 3, 0);
        later.SetBgDecoFrame(c.stored);
        later.SetIconFrame(c.stored);
        later.SetOuterFrame(c.stored);
        EXPECT_EQ(later.GetBgDeco()->currentFrame(), c.drawn);
        EXPECT_EQ(later.GetIcon()->currentFrame(), c.drawn);
        EXPECT_EQ(later.GetOuter()->currentFrame(), c.drawn);
        EXPECT_EQ(later.GetOuterFrame(), c.stored);
    }
}

TEST_F(PlayerBanerTest, TintsChangeOnlyWhenItsUserAsks) {
    PlayerBaner baner(1, 0, 3, 0);
    for (const platform::ImagePtr& part : std::initializer_list<platform::ImagePtr>{
             baner.GetBg(), baner.GetBgDeco(), baner.GetIcon(), baner.GetOuter()}) {
        ASSERT_TRUE(part);
        // A tint multiplies the picture's colours, so white leaves them unchanged.
        EXPECT_EQ(part->color(), 0xFFFFFFu) << "untinted until its user tints it";
    }
    EXPECT_FLOAT_EQ(baner.GetBgDeco()->alpha(), 0.5f);

    // UpdateColors copies the four static colours onto the parts. The values expected here are the
    // defaults, which hold only while no earlier test has left its own colours behind.
    baner.UpdateColors();
    EXPECT_EQ(baner.GetBg()->color(), 0xFFFCFBu);
    EXPECT_EQ(baner.GetBgDeco()->color(), 0xFE9042u);
    EXPECT_EQ(baner.GetIcon()->color(), 0xFF9483u);
    EXPECT_EQ(baner.GetOuter()->color(), 0xFD564Du);

    PlayerBaner::SetBgColor(0x102030);
    PlayerBaner::SetOuterColor(0x405060);
    EXPECT_EQ(baner.GetBg()->color(), 0xFFFCFBu) << "a changed static colour waits";
    baner.UpdateColors();
    EXPECT_EQ(baner.GetBg()->color(), 0x102030u);
    EXPECT_EQ(baner.GetOuter()->color(), 0x405060u);

    // Background, decoration, icon, outer; only the low 24 bits tint.
    baner.UpdateColorsFromVals(0xFF112233, 0x445566, 0x778899, 0xAABBCC);
    EXPECT_EQ(baner.GetBg()->color(), 0x112233u);
    EXPECT_EQ(baner.GetBgDeco()->color(), 0x445566u);
    EXPECT_EQ(baner.GetIcon()->color(), 0x778899u);
    EXPECT_EQ(baner.GetOuter()->color(), 0xAABBCCu);
    // The shown colour follows the values just passed in, without their top byte, and not the
    // static 0x102030 set earlier.
    EXPECT_EQ(baner.GetShownBgColor(), 0x112233u);
}

TEST_F(PlayerBanerTest, NameFitsOneLineOfItsBoxAndTheRankKeepsItsSign) {
    // This is the smallest int, written as a subtraction because the literal 2147483648 does not
    // fit an int. Its sign cannot be dropped by negating it, since the positive value would
    // overflow.
    PlayerBaner baner(1, 0, 3, -2147483647 - 1);
    EXPECT_EQ(baner.GetRankText()->text(), "-2147483648");
    const platform::TextFieldPtr& name = baner.GetNameText();
    EXPECT_EQ(name->textWidth(), 0) << "an empty name draws nothing";
    ASSERT_TRUE(baner.GetNameBg());
    // The strip behind the name stays visible even when the name is empty; only HidePlayerName
    // takes it away.
    EXPECT_TRUE(baner.GetNameBg()->visible());
    EXPECT_EQ(baner.GetNameBg()->color(), 0x000000u);
    EXPECT_FLOAT_EQ(baner.GetNameBg()->alpha(), 0.2f);

    // A long name is made smaller until it fits on one line. The lower bound of 80 percent of the
    // width shows that the shrinking stops as soon as it fits.
    baner.SetName("Sir Reginald Featherstonehaugh of the Northern Marches");
    EXPECT_EQ(name->layout().lines.size(), 1u);
    EXPECT_LT(name->layout().fontSize, 70);
    EXPECT_LE(name->textWidth(), PlayerBaner::NAME_WIDTH);
    EXPECT_GT(name->textWidth(), PlayerBaner::NAME_WIDTH * 0.8f) << "shrunk only to fit";
    // The size is worked out afresh for each name, so a short one returns to the full 70 after a
    // long one was shrunk.
    baner.SetName("Ann");
    EXPECT_EQ(name->layout().fontSize, 70);

    // Hiding covers the text and its strip together, as the strip alone would leave an empty dark
    // bar.
    baner.HidePlayerName();
    EXPECT_FALSE(name->visible());
    EXPECT_FALSE(baner.GetNameBg()->visible());
}

TEST_F(PlayerBanerTest, DestroyTwiceAndAfterItsParentIsGone) {
    auto parent = std::make_shared<platform::Container>();
    PlayerBaner baner(1, 0, 3, 5);
    parent->addChild(baner.GetSprite());
    const platform::ArmaturePtr pole = baner.GetHolderArmature();
    ASSERT_TRUE(pole);
    // The container goes first, while the banner still holds its sprite. Destroy must then cope
    // with a sprite that has no parent left.
    parent.reset();
    baner.Destroy();
    EXPECT_TRUE(baner.IsDestroyed());
    // The test's own pointer keeps the pole alive after the banner has let go of it, so its state
    // can still be checked.
    EXPECT_FALSE(platform::SkeletonClock::shared().contains(*pole));
    EXPECT_TRUE(pole->disposed());
    EXPECT_EQ(baner.GetHolderArmature(), nullptr);
    baner.Destroy();
    // Calls after Destroy are ignored: Create(3) builds no pole, the name stays empty, and the
    // icon frame stays at the 0 given to the constructor and not the 2 set here.
    baner.Create(3);
    baner.SetName("late");
    baner.SetIconFrame(2);
    baner.UpdateColorsFromVals(1, 2, 3, 4);
    EXPECT_EQ(baner.GetHolderArmature(), nullptr);
    EXPECT_EQ(baner.GetName(), "");
    EXPECT_EQ(baner.GetIconFrame(), 0);
}

TEST_F(PlayerBanerTest, OnlineMenuPreviewShowsThePlayersLookWithoutTheName) {
    // The preview takes its frames, rank, pole and colours from these static values, so they are
    // set before the menu is created.
    MultiplayerGUI::SetDecoFrame(2);
    MultiplayerGUI::SetIconFrame(5);
    MultiplayerGUI::SetOuterFrame(6);
    MultiplayerGUI::SetMyRank(-7);
    PlayerBaner::SetHolderId(3);
    PlayerBaner::SetIconColor(0x00FF00);
    Game& game = *Game::Self();
    game.CreateMenu(Game::MENU_MULTIPLAYER);
    m_host->Frame();
    const MultiplayerGUI* menu = game.GetMultiplayerGUI();
    ASSERT_NE(menu, nullptr);
    const PlayerBaner* baner = menu->GetBaner();
    ASSERT_NE(baner, nullptr);
    EXPECT_EQ(baner->GetBgDeco()->currentFrame(), 2);
    EXPECT_EQ(baner->GetIcon()->currentFrame(), 5);
    EXPECT_EQ(baner->GetOuter()->currentFrame(), 6);
    EXPECT_EQ(baner->GetRankText()->text(), "-7");
    // Holder id 3 is the fourth pole, as the names count from 1.
    EXPECT_EQ(baner->GetHolderName(), "stolb4");
    EXPECT_EQ(baner->GetIcon()->color(), 0x00FF00u);
    EXPECT_FALSE(baner->GetNameText()->visible());
    EXPECT_FLOAT_EQ(baner->GetSprite()->scaleX(), 0.5f);
    // OwnLook restores the holder and the colours but not these MultiplayerGUI values, so the test
    // puts them back itself.
    MultiplayerGUI::SetDecoFrame(1);
    MultiplayerGUI::SetIconFrame(0);
    MultiplayerGUI::SetOuterFrame(3);
    MultiplayerGUI::SetMyRank(0);
}

// The window pixel that shows a point of the banner in its own units.
platform::Point pixelOf(const platform::Stage& stage, const PlayerBaner& baner, float x, float y) {
    // The point goes from banner units to the stage and then through the viewport to the window.
    // Rounding down picks the pixel that contains it.
    const platform::Point p =
        stage.viewport().stageToWindow(baner.GetSprite()->localToGlobal({x, y}));
    return {std::floor(p.x), std::floor(p.y)};
}

bool near(std::uint32_t rgba, std::uint32_t rgb, int tolerance = 24) {
    for (int shift : {16, 8, 0}) {
        // The picture's pixel has red in its top byte and alpha in its lowest, while the wanted
        // colour has no alpha. The extra 8 lines the channels up: red is read at bit 24 of one and
        // bit 16 of the other. Alpha is not compared.
        const int got = static_cast<int>((rgba >> (shift + 8)) & 0xFF);
        const int want = static_cast<int>((rgb >> shift) & 0xFF);
        if (std::abs(got - want) > tolerance) {
            return false;
        }
    }
    return true;
}

// Near-white pixels inside a banner's name box.
int whitesInNameBox(const platform::Bitmap& shot, const platform::Stage& stage,
                    const PlayerBaner& baner) {
    // The box is 550 units wide around x = 146, so it runs from -129 to 421, and from -250 to -160
    // in height. Two opposite corners are enough as long as the banner is not rotated.
    const platform::Point a = pixelOf(stage, baner, 146 - 275, -250);
    const platform::Point b = pixelOf(stage, baner, 146 + 275, -160);
    int count = 0;
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y) {
        for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
            count += near(shot.pixel(x, y), 0xFFFFFF, 20) ? 1 : 0;
        }
    }
    return count;
}

TEST_F(PlayerBanerTest, ArenaDrawsBothClothsInTheirTintsAndBothNames) {
    // The first banner takes its name from the player and the second takes everything from the
    // stats of player 2. Both are filled in before CreateBaners, which reads them.
    Scaffold_Mobile::SetPlayerName("Archer");
    BattleResultPlayerStats& other = MultiplayerGUI::GetPlayer2Stats();
    other.m_name = "Rival";
    other.m_rank = 12;
    other.decoFrame = 0;
    other.iconFrame = 2;
    other.outerFrame = 6;
    other.holderId = 5;
    other.bgColor = 0x2060C0;
    other.bgDecoColor = 0xFFFF00;
    other.iconColor = 0xFF0000;
    other.outerColor = 0x00A000;

    City& city = *Game::Self()->GetCity();
    city.UpdateLvl(true);
    city.CreateBaners();
    m_host->Frame();
    const PlayerBaner& mine = *city.GetBaner1();
    const PlayerBaner& theirs = *city.GetBaner2();
    EXPECT_EQ(theirs.GetHolderName(), "stolb6");
    EXPECT_EQ(mine.GetHolderName(), "stolb1");
    const platform::Stage& stage = m_host->stage();
    const platform::Bitmap shot = m_host->renderPicture();

    // A point of each cloth clear of its decoration, icon and frame: near white times the tint.
    const platform::Point p1 = pixelOf(stage, mine, 23 + 40, 30);
    const platform::Point p2 = pixelOf(stage, theirs, 23 + 40, 30);
    // The tolerance of 24 in each channel leaves room for the cloth being near white and not pure
    // white under its tint.
    EXPECT_TRUE(near(shot.pixel(static_cast<int>(p1.x), static_cast<int>(p1.y)), 0xFFFCFB))
        << std::hex << shot.pixel(static_cast<int>(p1.x), static_cast<int>(p1.y));
    EXPECT_TRUE(near(shot.pixel(static_cast<int>(p2.x), static_cast<int>(p2.y)), 0x2060C0))
        << std::hex << shot.pixel(static_cast<int>(p2.x), static_cast<int>(p2.y));
    const int names1 = whitesInNameBox(shot, stage, mine);
    const int names2 = whitesInNameBox(shot, stage, theirs);

    // The same banners with empty names have no such white in either name box.
    Scaffold_Mobile::SetPlayerName("");
    other.m_name.clear();
    // The names are read when the banners are built, so clearing them shows only after both are
    // created again. From here on the references taken above belong to the old banners.
    city.DestroyBaners();
    city.CreateBaners();
    m_host->Frame();
    const platform::Bitmap plain = m_host->renderPicture();
    // The scene may have a few near-white pixels of its own in the box, so the count is compared
    // with the nameless picture plus a margin of 20 and not with zero.
    EXPECT_GT(names1, whitesInNameBox(plain, stage, *city.GetBaner1()) + 20);
    EXPECT_GT(names2, whitesInNameBox(plain, stage, *city.GetBaner2()) + 20);

    city.UpdateLvl(false);
    // This assigns through the reference, so it resets the shared stats themselves for the tests
    // that follow.
    other = BattleResultPlayerStats{};
    Scaffold_Mobile::SetPlayerName(Scaffold_Mobile::DEFAULT_PLAYER_NAME);
}

} // namespace
