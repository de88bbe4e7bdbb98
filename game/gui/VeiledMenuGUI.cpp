/*
 * Lays a veil over the whole stage and, for pages that ask for it, a back button on top. The
 * constructor adds the veil first, so whatever a page adds later is drawn above it.
 */
#include "gui/VeiledMenuGUI.h"

#include "Scaffold_Mobile.h"
#include "gui/ScreenParts.h"
#include "sounds/SoundManager.h"

VeiledMenuGUI::VeiledMenuGUI() {
    // The layers stand at the play field's offset; these pages cover the whole stage.
    GetContainer().setY(-static_cast<float>(Scaffold_Mobile::GetYOffset()));
    m_bg = std::make_shared<platform::Quad>(static_cast<float>(Scaffold_Mobile::GetStageWidth()),
                                            static_cast<float>(Scaffold_Mobile::GetStageHeight()),
                                            VEIL_COLOR);
    m_bg->setAlpha(VEIL_ALPHA);
    GetContainer().addChild(m_bg);
}

void VeiledMenuGUI::AddBackButton(const std::string& name) {
    m_backB = ScreenParts::MakeButton("b_back0000", "", 0.5f);
    m_backB->setPosition(BACK_MARGIN, BACK_MARGIN);
    ScreenParts::Wire(m_backB, [this] {
        SoundManager::PlayButtonUp();
        Die();
    });
    GetContainer().addChild(m_backB);
    NameButton(name, m_backB);
}

void VeiledMenuGUI::Destroy() {
    // A page that never called AddBackButton has no button here. The handlers go before the base
    // clears up because the wired one captures this page.
    if (m_backB) {
        m_backB->setOnBegan({});
        m_backB->setOnEnded({});
    }
    BaseGUI::Destroy();
}
