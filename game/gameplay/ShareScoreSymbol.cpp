/*
 * Builds the share symbol from a picture and an empty text field, and still works as a text-only
 * symbol when the picture cannot be had.
 */
#include "gameplay/ShareScoreSymbol.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Consts.h"
#include "gameplay/Root.h"

#include "platform/display/Image.h"

ShareScoreSymbol::ShareScoreSymbol()
    : m_highscore(std::make_shared<platform::TextField>(
          TEXT_WIDTH, TEXT_HEIGHT, "", Consts::FONT_NAME, TEXT_SIZE, 0xFFFFFF, true)) {
    platform::PicturePtr picture;
    if (platform::TextureStore* store = Root::assets()) {
        picture = store->getPicture(PICTURE);
    }
    if (picture) {
        auto image = std::make_shared<platform::Image>(picture);
        // A picture without width leaves DEFAULT_SIDE in place, so GetSymbolWidth stays above 0.
        if (image->localBounds().w > 0) {
            m_width = image->localBounds().w;
        }
        addChild(image);
    } else {
        Scaffold_Mobile::LogS(std::string("share picture: no picture ") + PICTURE);
    }
    m_highscore->setMultiline(false);
    m_highscore->setAutoScale(true);
    m_highscore->setShadow(true, 0x5A1010, 2, 2);
    m_highscore->setPosition(TEXT_X, TEXT_Y);
    // Added after the picture so that the text is drawn over it.
    addChild(m_highscore);
}
