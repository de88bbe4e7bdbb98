// The great-score popup after a 10-hit record, drawn by the software renderer of a headless
// runtime and probed at a few points: the tinted card, its back and share buttons, the score
// in large white digits, and no scores screen beneath it.

#include "ScoresTestField.h"

#include "gui/GreatScoreGUI.h"

#include "platform/app/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/render/Renderer.h"
#include "platform/render/TtfFontLibrary.h"

#include <cstdlib>
#include <string>

namespace {

class GreatScoreScreenshot : public ScoresTestField {
protected:
    void SetUp() override {
        ScoresTestField::SetUp();
        platform::RuntimeOptions options;
        options.headless = true;
        m_runtime = std::make_unique<platform::Runtime>(options);
        std::string error;
        ASSERT_EQ(m_runtime->start(error), 0) << error;
        platform::setFontLibrary(
            std::make_shared<platform::TtfFontLibrary>(std::string(FLETCHWYN_APP_DIR) + "/fonts"));
    }
    void TearDown() override {
        platform::setFontLibrary(nullptr);
        m_runtime.reset();
        ScoresTestField::TearDown();
    }

    platform::Bitmap Draw() { return m_runtime->renderer().renderToBitmap(*m_stage, 960, 540); }

    static int Channel(const platform::Bitmap& picture, int x, int y, int c) {
        return static_cast<int>((picture.pixel(x, y) >> (24 - 8 * c)) & 0xFF);
    }
    /// Pixels of the box that are nearly white.
    static int WhitePixels(const platform::Bitmap& picture, int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                count += Channel(picture, x, y, 0) > 235 && Channel(picture, x, y, 1) > 235 &&
                                 Channel(picture, x, y, 2) > 235
                             ? 1
                             : 0;
            }
        }
        return count;
    }

    std::unique_ptr<platform::Runtime> m_runtime;
};

TEST_F(GreatScoreScreenshot, TenHitRecordShowsThePopupOverTheHiddenScoresScreen) {
    const platform::Bitmap before = [this] {
        EndRound(0);
        Frames(60);
        return Draw();
    }();
    game().GameMode_(Game::LOCAL_PLAY);
    EndRound(10);
    ASSERT_NE(game().GetMenu(Game::MENU_GREAT_SCORE), nullptr);
    Frames(60);
    const platform::Bitmap picture = Draw();
    ASSERT_FALSE(picture.empty());

    // The card (440 x 400, white tinted 0xFF5454, centred on the stage): red well above green
    // and blue, beside the digits.
    const int cardX = 300;
    const int cardY = 300;
    EXPECT_GT(Channel(picture, cardX, cardY, 0), 200);
    EXPECT_LT(Channel(picture, cardX, cardY, 1), 140);
    EXPECT_LT(Channel(picture, cardX, cardY, 2), 140);
    // The score "10" in large white digits in the card's top 200 units; the title under it.
    EXPECT_GT(WhitePixels(picture, 270, 130, 690, 262), 4000);
    EXPECT_GT(WhitePixels(picture, 270, 300, 690, 340), 300);
    // The back button (red) on the card's top-left corner, the share button (blue) centred
    // near its bottom.
    EXPECT_GT(Channel(picture, 240, 95, 0), Channel(picture, 240, 95, 2) + 60);
    EXPECT_GT(Channel(picture, 480, 400, 2), Channel(picture, 480, 400, 0) + 60);
    // The scores screen's button row is hidden beneath: where its play button stood at rest
    // in the first picture, the field shows through the veil now.
    const int playX = 535;
    const int playY = 470;
    EXPECT_GT(Channel(before, playX, playY, 1), Channel(before, playX, playY, 0) + 60)
        << "the green play button";
    EXPECT_LT(Channel(picture, playX, playY, 1), Channel(picture, playX, playY, 0) + 30);
}

} // namespace
