/*
 * Builds a half-size plate with a text line laid over it, and takes both down once.
 */
#include "gameplay/RecordInfo.h"

#include "gameplay/Consts.h"
#include "gameplay/Root.h"

#include <string>

RecordInfo::RecordInfo(int n) {
    // Both stay 0 without a store or picture; the text is then still made, 1 px wide.
    float plateWidth = 0;
    float plateHeight = 0;
    if (platform::TextureStore* store = Root::assets()) {
        if (platform::PicturePtr picture = store->getPicture("top_target0000")) {
            m_img = std::make_shared<platform::Image>(picture);
            m_img->setScale(0.5f);
            addChild(m_img);
            plateWidth = m_img->width();
            plateHeight = m_img->height();
        }
    }
    constexpr float TEXT_HEIGHT = 60;
    m_text = std::make_shared<platform::TextField>(std::max(1.0f, plateWidth - 10), TEXT_HEIGHT,
                                                   "TOP " + std::to_string(n), Consts::FONT_NAME,
                                                   40, 0xFFFFFF, true);
    m_text->setAutoScale(true);
    m_text->setMultiline(false);
    // The text's vertical middle sits 7 px above the plate's.
    m_text->setPosition(5, plateHeight / 2 - 7 - TEXT_HEIGHT / 2);
    m_text->setTouchable(false);
    addChild(m_text);
    setTouchable(false);
}

void RecordInfo::Destroy() {
    if (m_dead) {
        return;
    }
    // Set before anything is removed, so a repeated call finds it and returns.
    m_dead = true;
    if (m_img) {
        m_img->removeFromParent(true);
    }
    m_text->removeFromParent(true);
    removeFromParent(true);
}
