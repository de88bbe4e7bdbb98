/*
 * Builds one row of the earnings panel wholly in the constructor: a head picture scaled and
 * centred in the box at the left, then the coin text beginning where that box ends. Without a
 * store or a picture the icon is left out and the text keeps its place.
 */
#include "gameplay/Visitors/VisitorProfit.h"

#include "gameplay/Root.h"
#include "gameplay/Visitors/BaseVisitor.h"

#include "platform/assets/TextureStore.h"
#include "platform/display/Image.h"

#include <algorithm>
#include <string>

VisitorProfit::VisitorProfit(int type, int coins) {
    if (platform::TextureStore* store = Root::assets()) {
        if (platform::PicturePtr head =
                store->getPicture(BaseVisitor::PartName(type, 1, "head_fx0000"))) {
            auto icon = std::make_shared<platform::Image>(head);
            // The smaller ratio keeps the proportions: a 78 × 47 head gives min(0.5, 1) = 0.5 and
            // stands 11.75 down.
            const float fit = std::min(ICON_WIDTH / static_cast<float>(head->width()),
                                       HEIGHT / static_cast<float>(head->height()));
            icon->setScale(fit);
            icon->setPosition((ICON_WIDTH - static_cast<float>(head->width()) * fit) / 2,
                              (HEIGHT - static_cast<float>(head->height()) * fit) / 2);
            addChild(icon);
        }
    }
    m_text = std::make_shared<platform::TextField>(TEXT_WIDTH, HEIGHT, ": " + std::to_string(coins),
                                                   "TF2 Build", FONT_SIZE, TEXT_COLOR);
    m_text->setHAlign(platform::HAlign::Left);
    m_text->setMultiline(false);
    m_text->setX(ICON_WIDTH);
    addChild(m_text);
}
