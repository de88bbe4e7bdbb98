#include "gui/CreditsGUI.h"

#include "Scaffold_Mobile.h"
#include "TextLocalized/TextManager.h"
#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gui/SettingsGUI.h"

#include <algorithm>
#include <string>

CreditsGUI::CreditsGUI() {
    AddBackButton("credits.back");
    // On a stage shorter than 16:9 the box is cut to the stage and the text shrinks to fit it,
    // so the contact line at the bottom stays whole.
    const float height =
        std::min(TEXT_HEIGHT, static_cast<float>(Scaffold_Mobile::GetStageHeight()) - 2 * TEXT_TOP);
    m_text = std::make_shared<platform::TextField>(TEXT_WIDTH, height, Text(), Consts::FONT_NAME,
                                                   TEXT_SIZE, 0xFFFFFF, true);
    m_text->setAutoScale(true);
    m_text->setHAlign(platform::HAlign::Center);
    m_text->setMultiline(true);
    m_text->setTouchable(false);
    m_text->setPosition((static_cast<float>(Scaffold_Mobile::GetStageWidth()) - TEXT_WIDTH) / 2,
                        TEXT_TOP);
    GetContainer().addChild(m_text);
    TextManager::UpdateLanguage();
}

std::string CreditsGUI::Text() {
    std::string text;
    for (std::size_t i = 0; i < LINES.size(); ++i) {
        // Breaks go before each line but the first, so 11 lines get 10 and none trails.
        if (i > 0) {
            text += '\n';
        }
        text += LINES[i];
    }
    return text;
}

void CreditsGUI::Destroy() {
    // With no game or settings screen, closing still reaches the base class.
    if (Game* game = Game::Self()) {
        if (SettingsGUI* settings = game->GetSettingsGUI()) {
            settings->Show();
        }
    }
    VeiledMenuGUI::Destroy();
}
