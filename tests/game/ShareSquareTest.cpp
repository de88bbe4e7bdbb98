// Where the square share picture lies in a picture of the whole stage.

#include "gameplay/ShareSquare.h"
#include "Scaffold_Mobile.h"

#include "platform/display/Viewport.h"

#include <gtest/gtest.h>

#include <string>

TEST(ShareSquare, FieldCornerOfTheCharacterThroughTheFitKeptInsideThePicture) {
    struct Case {
        int width;
        int height;
        int x;
        int y;
        int side;
    };
    const Case cases[] = {
        {960, 540, 20, 295, 200},
        {1920, 1080, 40, 590, 400},
        // 4:3: the field sits 90 units down the 720-high stage.
        {960, 720, 20, 385, 200},
        // 21:9: the field's lower part is off the 411-high stage; the square moves up into
        // the picture.
        {2520, 1080, 52, 555, 525},
        // A picture without area has no square.
        {0, 540, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        int stageHeight = 0;
        double yOffset = 0;
        Scaffold_Mobile::StageSizeFor(c.width, c.height, stageHeight, yOffset);
        const platform::Viewport fit =
            platform::showAllViewport(960, static_cast<float>(stageHeight), c.width, c.height);
        const ShareSquare square = ShareSquare::Of(fit, yOffset, c.width, c.height);
        EXPECT_EQ(square.x, c.x);
        EXPECT_EQ(square.y, c.y);
        EXPECT_EQ(square.side, c.side);
    }
}
