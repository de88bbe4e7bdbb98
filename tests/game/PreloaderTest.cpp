// The preloader: the maker's logo, the switch to the game logo and the bar, the bar's
// counters, the restore overlay after a lost context, and what happens when content is
// missing or broken.

#include "ScaffoldTestSupport.h"

#include "EmbeddedResources.h"
#include "gameplay/Game.h"
#include "gameplay/GameCamera.h"

#include <fstream>
#include <map>

namespace {

// The overlay the application object put on the stage (above the empty native container).
platform::Container* overlayOf(platform::Stage& stage) {
    for (const auto& child : stage.overlay().children()) {
        auto* container = dynamic_cast<platform::Container*>(child.get());
        if (container != nullptr && container->numChildren() > 0) {
            return container;
        }
    }
    return nullptr;
}

} // namespace

TEST_F(ScaffoldTest, SwitchesFromTheMakersLogoToTheGameLogoOverSkyBlue) {
    Scaffold_Mobile& app = Start();
    platform::Container* overlay = overlayOf(m_host->stage());
    ASSERT_NE(overlay, nullptr);
    auto* fill = dynamic_cast<platform::Quad*>(overlay->childAt(0).get());
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->color(), 0x000000u);
    EXPECT_EQ(fill->quadHeight(), 540);

    m_host->Frames(60);
    EXPECT_FALSE(app.IsGameLogoShown()) << "1 s in: still the maker's logo";
    ASSERT_TRUE(RunUntil([&] { return app.IsGameLogoShown(); }));
    EXPECT_EQ(fill->color(), Scaffold_Mobile::SKY_BLUE);
    EXPECT_EQ(overlay->childAt(0).get(), fill) << "the fill stays under everything";

    // Visible now: the bottom picture (lowest above the fill), the game logo and the bar.
    int visible = 0;
    for (const auto& child : overlay->children()) {
        visible += child->visible() ? 1 : 0;
    }
    EXPECT_EQ(visible, 4) << "fill, bottom picture, game logo, bar";
    const auto& bottom = overlay->childAt(1);
    EXPECT_TRUE(bottom->visible());
    EXPECT_FLOAT_EQ(bottom->y() + bottom->height(), 540) << "the bottom picture sits on the edge";
}

TEST_F(ScaffoldTest, BarCountsTexturesThenFactories) {
    Scaffold_Mobile& app = Start();
    // The texture folder's few pages load in the first frames (two a frame); then the
    // factories start, with a quarter of the bar left.
    ASSERT_TRUE(RunUntil([] { return Scaffold_Mobile::Factory3() != nullptr; }, 5));
    EXPECT_DOUBLE_EQ(app.GetAssetsRation(), 1.0);
    const double sum = app.GetCounterA() + app.GetCounterB() + app.GetCounterC();
    ASSERT_TRUE(app.GetBarRatio().has_value());
    EXPECT_NEAR(*app.GetBarRatio(), std::min(1.0, 0.75 + sum / 4), 1e-12);

    // Within one second of active frames of skeleton loading the bar is full.
    m_host->Frames(60);
    ASSERT_TRUE(app.GetBarRatio().has_value());
    EXPECT_DOUBLE_EQ(*app.GetBarRatio(), 1.0);
    EXPECT_EQ(app.GetCounterC(), 1.0) << "factory 3 done: exactly 1";
}

TEST_F(ScaffoldTest, CountersGrowByTheirShareUntilTheirFactoryIsDone) {
    Scaffold_Mobile& app = Start();
    const double dt = 1.0 / 60.0;
    for (int i = 0; i < 5 && Scaffold_Mobile::Factory() == nullptr; ++i) {
        m_host->Frame(1000 * dt);
    }
    ASSERT_NE(Scaffold_Mobile::Factory(), nullptr);
    // Factory 1 holds 43 packs and parses a few per frame: its counter grows by dt / 8 a
    // frame until the factory is done, then is exactly 1.
    int growing = 0;
    while (Scaffold_Mobile::Factory()->GetQueLoaded() < 1.0 && growing < 100) {
        const double before = app.GetCounterA();
        m_host->Frame(1000 * dt);
        if (Scaffold_Mobile::Factory()->GetQueLoaded() < 1.0) {
            EXPECT_NEAR(app.GetCounterA() - before, dt / 8, 1e-12);
            ++growing;
        }
    }
    EXPECT_GT(growing, 3);
    EXPECT_EQ(app.GetCounterA(), 1.0);
    EXPECT_EQ(app.GetCounterB(), 1.0);
    EXPECT_EQ(app.GetCounterC(), 1.0);
}

TEST_F(ScaffoldTest, ContextEventsDuringThePreloaderChangeNothing) {
    Scaffold_Mobile& app = Start();
    m_host->Frames(5);
    m_host->LoseContext();
    m_host->Frames(3);
    EXPECT_FALSE(app.IsRestoringContext());
    EXPECT_FALSE(app.GetLoadingText().visible());
    EXPECT_TRUE(app.IsPreloaderShown());
    // The store's restored report arrived meanwhile and changed nothing either; the
    // preloader still leaves only by its own removal after the start.
    ASSERT_TRUE(RunUntil([&] { return app.IsGameStarted(); }));
    m_host->LoseContext();
    m_host->Frame();
    EXPECT_FALSE(app.IsRestoringContext());
    EXPECT_TRUE(app.IsPreloaderShown());
    RunToField();
}

TEST_F(ScaffoldTest, LostContextCoversTheGameUntilTexturesAreBack) {
    Scaffold_Mobile& app = Start();
    RunToField();
    GameCamera* camera = Game::Self()->GetCamera();
    const auto lockQuad = camera->childAt(camera->numChildren() - 1);
    EXPECT_FALSE(lockQuad->visible());
    const double worked = Game::GetLocalWorkTime();

    m_host->LoseContext();
    EXPECT_TRUE(app.IsRestoringContext());
    EXPECT_TRUE(app.IsPreloaderShown());
    EXPECT_TRUE(app.GetLoadingText().visible());
    EXPECT_TRUE(Game::m_ignoreTap);
    EXPECT_TRUE(lockQuad->visible());

    // The frame after the loss draws the overlay, then asks the store to rebuild.
    m_host->Frame();
    EXPECT_TRUE(app.IsRestoringContext());
    EXPECT_EQ(app.GetLoadingText().text(), "LOADING.") << "the first restore begins with one dot";
    EXPECT_EQ(Game::GetLocalWorkTime(), worked) << "the game stands still";
    const int rendersBefore = m_host->renders();

    // The store reports its textures restored with the next frame's reports.
    m_host->Frame();
    EXPECT_EQ(m_host->renders(), rendersBefore + 1) << "the display list still renders";
    EXPECT_FALSE(app.IsRestoringContext());
    EXPECT_FALSE(app.IsPreloaderShown());
    EXPECT_FALSE(app.GetLoadingText().visible());
    EXPECT_FALSE(Game::m_ignoreTap);
    EXPECT_FALSE(lockQuad->visible());
    m_host->Frame();
    EXPECT_GT(Game::GetLocalWorkTime(), worked);
}

TEST_F(ScaffoldTest, LoadingDotsContinueTheirCycleAcrossRestores) {
    Scaffold_Mobile& app = Start();
    RunToField();
    // A restore here shows its text for one frame; with 70 ms frames the dots' counter,
    // never reset, has grown by 0.07 a restore: 1 dot up to 1 s, 2 up to 2 s, 3 up to 3 s,
    // then none for a second, then the cycle starts again.
    const std::map<int, std::string> expected = {
        {1, "LOADING."}, {14, "LOADING."}, {15, "LOADING.."}, {29, "LOADING..."},
        {43, "LOADING"}, {57, "LOADING"},  {58, "LOADING."},
    };
    for (int restore = 1; restore <= 58; ++restore) {
        m_host->LoseContext();
        m_host->Frame(70);
        ASSERT_TRUE(app.IsRestoringContext());
        if (const auto it = expected.find(restore); it != expected.end()) {
            EXPECT_EQ(app.GetLoadingText().text(), it->second) << "restore " << restore;
        }
        m_host->Frame(70);
        ASSERT_FALSE(app.IsRestoringContext());
    }
}

TEST_F(ScaffoldTest, MissingTextureFolderEndsWithItsName) {
    const auto app = CopyAppFolder();
    std::filesystem::remove_all(app / "textures_pc");
    Scaffold_Mobile& scaffold = Start();
    m_host->Frames(3);
    EXPECT_TRUE(m_host->quitAsked());
    EXPECT_EQ(m_host->exitCode(), 1);
    EXPECT_TRUE(scaffold.HasFailed());
    EXPECT_TRUE(scaffold.GetDebugLog().Contains((app / "textures_pc").string()))
        << scaffold.GetDebugLog().Text();
    EXPECT_FALSE(scaffold.IsGameStarted());
}

TEST_F(ScaffoldTest, MissingPreloaderPictureEndsWithItsName) {
    for (const char* picture : {Scaffold_Mobile::LOGO_PICTURE, Scaffold_Mobile::GAME_LOGO_PICTURE,
                                Scaffold_Mobile::BACK_PICTURE, "preloader/preloader_bg.png",
                                "preloader/preloader_bar.png"}) {
        SCOPED_TRACE(picture);
        m_app.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_folder / "app", ec);
        const auto app = CopyAppFolder();
        std::filesystem::remove(app / picture);
        Scaffold_Mobile& scaffold = Start();
        EXPECT_TRUE(m_host->quitAsked());
        EXPECT_EQ(m_host->exitCode(), 1);
        EXPECT_TRUE(
            scaffold.GetDebugLog().Contains(std::filesystem::path(picture).filename().string()))
            << scaffold.GetDebugLog().Text();
    }
}

TEST_F(ScaffoldTest, MissingOrMalformedTextTableEndsWithItsName) {
    for (const bool malformed : {false, true}) {
        SCOPED_TRACE(malformed ? "malformed" : "missing");
        m_app.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_folder / "app", ec);
        const auto table = CopyAppFolder() / "texts" / "localization.xml";
        std::filesystem::remove(table);
        if (malformed) {
            std::ofstream(table) << "<Workbook><Worksheet>";
        }
        Scaffold_Mobile& scaffold = Start();
        ASSERT_TRUE(RunUntil([&] { return scaffold.IsGameStarted(); }));
        EXPECT_TRUE(m_host->quitAsked());
        EXPECT_EQ(m_host->exitCode(), 1);
        EXPECT_TRUE(scaffold.HasFailed());
        EXPECT_TRUE(scaffold.GetDebugLog().Contains(table.string()))
            << scaffold.GetDebugLog().Text();
    }
}

TEST_F(ScaffoldTest, MalformedPackIsLoggedAndLoadingCompletes) {
    const auto app = CopyAppFolder();
    std::ofstream(EmbeddedResources::PackFile(app, "DogAnim")) << "{ \"skeletons\": [ {";
    std::filesystem::remove(EmbeddedResources::PackFile(app, EmbeddedResources::Tutor1Anim));
    Scaffold_Mobile& scaffold = Start();
    RunToField();
    EXPECT_TRUE(scaffold.GetDebugLog().Contains("DogAnim")) << scaffold.GetDebugLog().Text();
    EXPECT_TRUE(scaffold.GetDebugLog().Contains("Tutor1Anim")) << scaffold.GetDebugLog().Text();
    EXPECT_FALSE(m_host->quitAsked());
    // What did load is there.
    EXPECT_TRUE(Scaffold_Mobile::Factory()->hasSkeleton("horse"));
    EXPECT_FALSE(Scaffold_Mobile::Factory3()->hasSkeleton("tutor1"));
}

TEST_F(ScaffoldTest, FactoriesHoldTheCatalogue) {
    Start();
    RunToField();
    EXPECT_DOUBLE_EQ(Scaffold_Mobile::Factory()->textureScale(), 3);
    EXPECT_DOUBLE_EQ(Scaffold_Mobile::Factory2()->textureScale(), 1);
    EXPECT_DOUBLE_EQ(Scaffold_Mobile::Factory3()->textureScale(), 2);
    for (const char* name : {"tutor_mini", "horse", "horse_arrow", "pony_kek", "dog"}) {
        EXPECT_TRUE(Scaffold_Mobile::Factory()->hasSkeleton(name)) << name;
    }
    for (const char* name : {"giftmachine", "present_anim", "stolb1", "stolb7"}) {
        EXPECT_TRUE(Scaffold_Mobile::Factory2()->hasSkeleton(name)) << name;
    }
    EXPECT_TRUE(Scaffold_Mobile::Factory3()->hasSkeleton("tutor1"));
    EXPECT_FALSE(m_app->GetDebugLog().Contains("skeleton data")) << m_app->GetDebugLog().Text();
}
