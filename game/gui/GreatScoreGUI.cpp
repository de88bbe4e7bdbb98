#include "gui/GreatScoreGUI.h"

#include "Scaffold_Mobile.h"
#include "TextLocalized/TextManager.h"
#include "gameplay/Game.h"
#include "gui/ScoresGUI.h"
#include "gui/ScreenParts.h"
#include "sounds/SoundManager.h"

#include <algorithm>
#include <string>

GreatScoreGUI::GreatScoreGUI() {
    Game* game = Game::Self();
    if (ScoresGUI* scores = game != nullptr ? game->GetScoresGUI() : nullptr) {
        scores->Hide();
    }
    platform::Container& popup = GetContainer();
    popup.setY(-static_cast<float>(Scaffold_Mobile::GetYOffset()));
    if (platform::Container* layer = popup.parent()) {
        layer->setChildIndex(popup, layer->numChildren() - 1);
    }
    const auto stageWidth = static_cast<float>(Scaffold_Mobile::GetStageWidth());
    const auto stageHeight = static_cast<float>(Scaffold_Mobile::GetStageHeight());

    m_bg = ScreenParts::MakeImage("loginBg0000");
    m_bg->setAlpha(0.9f);
    m_bg->setColor(0xFF5454);
    // The shared prompt card, drawn taller here: the score, the title under it and the share
    // button under that, none over another.
    const platform::Rect box = m_bg->localBounds();
    m_bg->setScaleY(CARD_HEIGHT / box.h);
    m_bg->setPivot(box.w / 2, box.h / 2);
    m_bg->setPosition(stageWidth / 2, stageHeight / 2);
    const float left = stageWidth / 2 - box.w / 2;
    const float top = stageHeight / 2 - CARD_HEIGHT / 2;
    const float bottom = top + CARD_HEIGHT;

    m_backB = ScreenParts::MakeButton("b_back0000", "", 0.5f);
    // On the card's corner, but never past the top of a wide stage.
    m_backB->setPosition(left - m_backB->width() / 2,
                         std::max(top - m_backB->height() / 2, BACK_MARGIN));
    m_shareB = ScreenParts::MakeButton("b_share0000", "b_share_down0000", 0.5f, 0.9f);
    m_shareB->setPosition(stageWidth / 2 - m_shareB->width() / 2, bottom - 20 - m_shareB->height());

    m_quad = std::make_shared<platform::Quad>(stageWidth, stageHeight, 0xC6EAFF);
    m_quad->setAlpha(0.5f);

    m_text = ScreenParts::MakeText(box.w, 80, 30, 0xFFFFFF, platform::HAlign::Center);
    m_text->setAutoScale(true);
    m_text->setText(TextManager::getText("great_score"));
    m_title = std::make_unique<LocalizedText>("great_score");
    m_title->AttachField(m_text);
    m_score = ScreenParts::MakeText(box.w, SCORE_HEIGHT, 160, 0xFFFFFF, platform::HAlign::Center);
    m_score->setAutoScale(true);
    m_score->setText(std::to_string(game != nullptr ? game->GetCurrScore() : 0));
    m_score->setPosition(left, top + 10);
    m_text->setPosition(left, m_score->y() + SCORE_HEIGHT);

    for (const platform::DisplayObjectPtr& part : std::initializer_list<platform::DisplayObjectPtr>{
             m_quad, m_bg, m_text, m_score, m_backB, m_shareB}) {
        popup.addChild(part);
    }
    ScreenParts::Wire(m_backB, [this] {
        SoundManager::PlayButtonUp();
        Die();
    });
    ScreenParts::Wire(m_shareB, [this] { OnShare(); });
    NameButton("great.back", m_backB);
    NameButton("great.share", m_shareB);
    TextManager::UpdateLanguage();
}

void GreatScoreGUI::OnShare() {
    // The picture shows neither the popup nor the hidden scores screen.
    GetContainer().setVisible(false);
    ScoresGUI::ShareScore();
    GetContainer().setVisible(true);
}

void GreatScoreGUI::Destroy() {
    if (Game* game = Game::Self()) {
        // Looked up again rather than kept from the constructor, as the screen may have gone in
        // the meantime.
        if (ScoresGUI* scores = game->GetScoresGUI()) {
            scores->Show();
        }
    }
    m_title.reset();
    BaseGUI::Destroy();
}
