// The share pictures on a software-rendered stage: the square of the character with the
// score, the picture of the whole stage, and the two share presses that write and share them.

#include "ScaffoldTestSupport.h"
#include "support/JpegFacts.h"

#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gameplay/ShareScoreSymbol.h"
#include "gui/BuildingGUI.h"
#include "gui/ScoresGUI.h"

#include "platform/display/Bitmap.h"
#include "platform/services/RecordingSharing.h"
#include "platform/storage/AtomicFile.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the JPEG bytes unchanged. A file that cannot be opened reads as an empty
// string.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The window pixel that shows a play-field point.
platform::Point pixelOfField(const platform::Stage& stage, float x, float y) {
    // The field may sit lower than the stage's top, so the offset is added before the stage point
    // is mapped to the window. On the 960x720 screen field point (120, 395) is stage point (120,
    // 485).
    const platform::Point p =
        stage.viewport().stageToWindow({x, y + static_cast<float>(Scaffold_Mobile::GetYOffset())});
    // A pixel covers the range from its number up to the next, so the fraction is cut off and not
    // rounded.
    return {std::floor(p.x), std::floor(p.y)};
}

// Red is in the top byte and alpha in the lowest, which is ignored. Each colour must be above 220,
// so the softer edges of the letters do not count.
bool isWhite(std::uint32_t rgba) {
    return (rgba >> 24) > 220 && ((rgba >> 16) & 0xFF) > 220 && ((rgba >> 8) & 0xFF) > 220;
}

} // namespace

// Runs the application on a rendered stage and reads the results from three places: the pictures
// the game holds, the files in the documents folder and the shares recorded by the fake service.
class SharePicturesTest : public ScaffoldTest {
protected:
    Game& StartField(int width = 960, int height = 540) {
        Start(width, height);
        RunToField();
        return *Game::Self();
    }
    /// Ends the round with `score` hits, past the player's first hit ever (so the scores
    /// screen shows its share button); the scores screen opens at the next frame.
    void EndRound(int score = 0) {
        // The score is raised before End, so that the scores screen opens with the final number.
        Game& game = *Game::Self();
        game.SetTutorialShown();
        for (int i = 0; i < score; ++i) {
            game.IncScore();
        }
        game.End();
        m_host->Frame();
        ASSERT_NE(game.GetScoresGUI(), nullptr);
    }
    // Finger down and finger up get a frame each, so the button handles the press before the
    // release.
    void Press(float x, float y) {
        m_host->stage().queueStageTouch(platform::TouchPhase::Began, x, y, 0);
        m_host->Frame();
        m_host->stage().queueStageTouch(platform::TouchPhase::Ended, x, y, 0);
        m_host->Frame();
    }
    /// Presses the scores screen's share button once its row has risen to rest.
    void PressScoresShare() {
        // The button's box is read only after the row has come to rest; taken earlier, it would
        // give a place the button has since left.
        for (int i = 0; i < 60; ++i) {
            m_host->Frame();
        }
        const platform::Rect box = Game::Self()->GetScoresGUI()->GetShareB()->bounds(nullptr);
        Press(box.x + box.w / 2, box.y + box.h / 2);
    }
    fs::path IconFile() const { return DocumentsFolder() / Consts::SHARE_ICON_NAME; }
    fs::path ScreenFile() const { return DocumentsFolder() / Consts::SHARE_SCREEN_NAME; }
    // The list grows over the whole test, so a second share is entry 1 and not a new entry 0.
    const std::vector<platform::RecordingSharing::Share>& Shares() const {
        return m_services.sharing->shares();
    }
};

TEST_F(SharePicturesTest, SquareFramesTheCharacterWithTheScoreOnEveryScreen) {
    struct Case {
        int width;
        int height;
        int side;
    };
    // 16:9 at the stage's size and twice it, and a 4:3 screen whose field sits 90 units down.
    for (const Case c : {Case{960, 540, 200}, Case{1920, 1080, 400}, Case{960, 720, 200}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Game& game = StartField(c.width, c.height);
        EXPECT_TRUE(game.GetShareIcon().empty()) << "nothing before the first build";
        for (int i = 0; i < 7; ++i) {
            game.IncScore();
        }

        game.UpdateCharScreen();
        const platform::Bitmap& icon = game.GetShareIcon();
        // The plain picture is the same scene without the score banner, and serves as the
        // reference for the square.
        const platform::Bitmap plain = game.GetScreenshoot();
        ASSERT_EQ(icon.width, c.side);
        ASSERT_EQ(icon.height, c.side);
        ASSERT_EQ(plain.width, c.width);
        ASSERT_EQ(plain.height, c.height);

        // The square covers field x from 20 to 220 and y from 295 to 495, so its middle is (120,
        // 395). At 1920x1080 that is window pixel (240, 790), shown at (200, 200) in the square.
        const platform::Point centre = pixelOfField(m_host->stage(), 120, 395);
        EXPECT_EQ(icon.pixel(c.side / 2, c.side / 2),
                  plain.pixel(static_cast<int>(centre.x), static_cast<int>(centre.y)));

        // The banner's text box: changed from the plain picture, with the score's white ink.
        const platform::Point corner = pixelOfField(m_host->stage(), 20, 295);
        // Turns the banner's own units into pixels of the square, so one set of constants serves
        // each window size.
        const float k = static_cast<float>(c.side) / ShareScoreSymbol::DEFAULT_SIDE;
        int changed = 0;
        int white = 0;
        int pixels = 0;
        for (int y = static_cast<int>(ShareScoreSymbol::TEXT_Y * k);
             y < static_cast<int>((ShareScoreSymbol::TEXT_Y + ShareScoreSymbol::TEXT_HEIGHT) * k);
             ++y) {
            for (int x = static_cast<int>(ShareScoreSymbol::TEXT_X * k);
                 x <
                 static_cast<int>((ShareScoreSymbol::TEXT_X + ShareScoreSymbol::TEXT_WIDTH) * k);
                 ++x) {
                ++pixels;
                const std::uint32_t shown = icon.pixel(x, y);
                // Adding the window position of the square's corner finds the same spot in the
                // plain picture; each differing pixel adds one.
                changed += shown != plain.pixel(static_cast<int>(corner.x) + x,
                                                static_cast<int>(corner.y) + y);
                white += isWhite(shown);
            }
        }
        // For a box of 1000 pixels, more than 900 must differ and more than 20 be white: the
        // banner fills the box, while the digits cover only a little of it.
        EXPECT_GT(changed, pixels * 9 / 10);
        EXPECT_GT(white, pixels / 50);
        // The application is closed so that the next case can start one with another window size.
        m_app.reset();
    }
}

TEST_F(SharePicturesTest, AfterAWindowResizeTheSquareStaysOnTheCharacter) {
    struct Case {
        int width;
        int height;
    };
    // Bars at the sides, then above and below.
    for (const Case c : {Case{1200, 540}, Case{960, 1080}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Game& game = StartField();
        // The window changes under a running application, so the square must be found through the
        // new viewport and not the one from the start.
        m_host->stage().setWindowSize(c.width, c.height);
        game.UpdateCharScreen();
        const platform::Bitmap& icon = game.GetShareIcon();
        const platform::Bitmap plain = game.GetScreenshoot();
        // The added width or height goes into bars and the scale stays 1, so the side is still
        // 200.
        ASSERT_EQ(icon.width, 200);
        ASSERT_EQ(plain.width, c.width);
        const platform::Point centre = pixelOfField(m_host->stage(), 120, 395);
        EXPECT_EQ(icon.pixel(100, 100),
                  plain.pixel(static_cast<int>(centre.x), static_cast<int>(centre.y)));
        // The shift drops alpha, so only a fully black pixel gives zero.
        EXPECT_NE(icon.pixel(0, 0) >> 8, 0u) << "the top-left corner is field, not a bar";
        m_app.reset();
    }
}

TEST_F(SharePicturesTest, ScoresShareWritesTheIconAndSharesItWithTheScoreText) {
    StartField();
    EndRound(3);
    ScoresGUI& scores = *Game::Self()->GetScoresGUI();
    // The record is not emptied here; the count marks where the sounds of the share press begin.
    const std::size_t soundsBefore = m_sounds.played().size();

    PressScoresShare();
    const std::string first = readBytes(IconFile());
    const jpegfacts::Facts facts = jpegfacts::read(first);
    EXPECT_EQ(facts.width, 200);
    EXPECT_EQ(facts.height, 200);
    EXPECT_EQ(facts.quality, 80);
    ASSERT_EQ(Shares().size(), 1u);
    EXPECT_EQ(Shares()[0].picture, IconFile());
    EXPECT_TRUE(Shares()[0].pictureExisted);
    // On a fresh save the first round is also the best one, so both numbers are 3.
    EXPECT_EQ(Shares()[0].title, "3 in #Fletchwyn. MY TOP IS 3");
    EXPECT_EQ(Shares()[0].message, Shares()[0].title);
    EXPECT_TRUE(scores.GetContainer().visible()) << "the screen is shown again";
    // One press sound and one release sound.
    const std::vector<std::string> names = m_sounds.playedNames();
    EXPECT_EQ(std::vector<std::string>(names.begin() + static_cast<std::ptrdiff_t>(soundsBefore),
                                       names.end()),
              (std::vector<std::string>{"buttonDown", "buttonUp"}));

    // The screen stays out of the picture: the square is what the field shows.
    scores.GetContainer().setVisible(false);
    const platform::Bitmap field = Game::Self()->GetScreenshoot();
    scores.GetContainer().setVisible(true);
    const platform::Bitmap icon = Game::Self()->GetShareIcon();
    // At 960x540 a field unit is one pixel and the field starts at the top, so the field
    // coordinates serve directly as pixel coordinates.
    EXPECT_EQ(icon.pixel(100, 100), field.pixel(120, 395));

    // The next share replaces the file whole.
    Game::Self()->IncScore();
    // The share is called without the button here. The raised score changes the banner, so the
    // file's bytes must differ from the first ones.
    ScoresGUI::ShareScore();
    EXPECT_NE(readBytes(IconFile()), first);
    // The picture is written to a temporary file first, and a finished share must not leave that
    // file behind.
    EXPECT_FALSE(fs::exists(platform::AtomicFile::temporaryPath(IconFile())));
    ASSERT_EQ(Shares().size(), 2u);
    EXPECT_EQ(Shares()[1].title, "4 in #Fletchwyn. MY TOP IS 4");
}

TEST_F(SharePicturesTest, WithoutAUsableGamesServiceTheFilesAreWrittenAndNothingShared) {
    // Support is set before the start, since the application must already know at start that the
    // service cannot be used.
    m_services.games->setSupported(false);
    StartField();
    ASSERT_TRUE(Scaffold_Mobile::IGNORE_GOOGLE_PLAY_API);
    EndRound();
    PressScoresShare();
    // The scores screen is closed before building mode, whose own screen exists only after the
    // next frame.
    Game::Self()->GetScoresGUI()->Die();
    Game::Self()->BuildingMode();
    m_host->Frame();
    ASSERT_NE(Game::Self()->GetBuildingGUI(), nullptr);
    Game::Self()->GetBuildingGUI()->reportShare();

    // A quality of 80 can be read only from a real JPEG, so this also proves that both files were
    // written.
    EXPECT_EQ(jpegfacts::read(readBytes(IconFile())).quality, 80);
    EXPECT_EQ(jpegfacts::read(readBytes(ScreenFile())).quality, 80);
    EXPECT_TRUE(Shares().empty());
}

TEST_F(SharePicturesTest, AFailedWriteKeepsTheEarlierFileAndSharesNothing) {
    StartField();
    const Scaffold_Mobile& app = *m_app;
    EndRound();
    fs::create_directories(DocumentsFolder());
    { std::ofstream(IconFile(), std::ios::binary) << "earlier"; }
    // The temporary file cannot be made where a folder stands in its place.
    fs::create_directories(platform::AtomicFile::temporaryPath(IconFile()) / "in-the-way");

    ScoresGUI::ShareScore();
    // The write fails at the temporary file, before the earlier picture is touched.
    EXPECT_EQ(readBytes(IconFile()), "earlier");
    EXPECT_TRUE(Shares().empty());
    EXPECT_TRUE(app.GetDebugLog().Contains("share: cannot write")) << app.GetDebugLog().Text();

    // A documents folder that cannot be made: the same.
    fs::remove_all(DocumentsFolder());
    { std::ofstream(DocumentsFolder()) << "a file, not a folder"; }
    // The earlier file is gone with its folder, so only the missing share is left to check.
    ScoresGUI::ShareScore();
    EXPECT_TRUE(Shares().empty());
}

TEST_F(SharePicturesTest, AFailedRenderGivesAnEmptyPictureAndSharesNothing) {
    StartField();
    const Scaffold_Mobile& app = *m_app;
    EndRound();
    // Rendering is made to fail only after the round has ended, so the failure belongs to the
    // share.
    m_host->SetPicturesFail(true);

    ScoresGUI::ShareScore();
    EXPECT_TRUE(Game::Self()->GetShareIcon().empty());
    EXPECT_TRUE(Game::Self()->GetScreenshoot().empty());
    EXPECT_FALSE(fs::exists(IconFile()));
    EXPECT_TRUE(Shares().empty());
    EXPECT_TRUE(app.GetDebugLog().Contains("share picture: the stage could not be drawn"))
        << app.GetDebugLog().Text();
    // The logged line begins with \"share picture:\", which does not contain \"share: \". A match
    // would mean that the writing step had also run and reported a second failure.
    EXPECT_FALSE(app.GetDebugLog().Contains("share: ")) << "one line for the one failure";
}

TEST_F(SharePicturesTest, BuildingShareWritesTheWholeScreenWithoutItsOwnControls) {
    Game& game = StartField(1920, 1080);
    game.BuildingMode();
    m_host->Frame();
    BuildingGUI& building = *game.GetBuildingGUI();

    building.reportShare();
    // This refers to the picture the screen holds, which is emptied later, so its size and content
    // are checked before the frames run on.
    const platform::Bitmap& kept = building.GetShareScreenshot();
    building.GetContainer().setVisible(false);
    const platform::Bitmap withoutScreen = game.GetScreenshoot();
    building.GetContainer().setVisible(true);
    ASSERT_EQ(kept.width, 1920);
    ASSERT_EQ(kept.height, 1080);
    // The whole pictures are compared, so a single pixel of the building screen's controls in the
    // shared one would fail the test.
    EXPECT_EQ(kept.rgba, withoutScreen.rgba);

    const jpegfacts::Facts facts = jpegfacts::read(readBytes(ScreenFile()));
    EXPECT_EQ(facts.width, 1920);
    EXPECT_EQ(facts.height, 1080);
    EXPECT_EQ(facts.quality, 80);
    ASSERT_EQ(Shares().size(), 1u);
    EXPECT_EQ(Shares()[0].picture, ScreenFile());
    EXPECT_EQ(Shares()[0].title, "My visitors setup in #Fletchwyn");
    EXPECT_EQ(Shares()[0].message, "My visitors setup in #Fletchwyn");

    // The picture is held for 120 frames after the press.
    EXPECT_EQ(building.GetShareFrameCount(), 120);
    // After 119 of the 120 frames the picture must still be there; the next frame drops it and
    // sets the counter to -1, its value when nothing is held.
    m_host->Frames(119);
    EXPECT_FALSE(building.GetShareScreenshot().empty());
    m_host->Frame();
    EXPECT_TRUE(building.GetShareScreenshot().empty());
    EXPECT_EQ(building.GetShareFrameCount(), -1);
}
