/*
 * Supplies the shared parts of modal prompts: veil, pictures, texts and buttons, plus a ready
 * panel that combines them. Derived screens call the makers while building themselves and add the
 * results to a container; AddVeil and AddLoginPanel add their own parts. MakeButton also records
 * each button in m_buttons, so that Destroy can drop handlers that may point back into the screen.
 */
#include "gui/PromptGUI.h"

#include "Scaffold_Mobile.h"
#include "TextLocalized/TextManager.h"
#include "gameplay/Consts.h"
#include "gameplay/Root.h"
#include "sounds/SoundManager.h"

#include "platform/assets/TextureStore.h"
#include "platform/display/TouchEvent.h"

PromptGUI::PromptGUI() {
    // The whole screen is modal: no touch on it reaches the field or the screens below.
    GetContainer().addTouchListener([](platform::TouchEvent& event) { event.stopPropagation(); });
}

// Must run before the panel is added, since later children lie above earlier ones.
void PromptGUI::AddVeil(float width, float height) {
    m_veil = std::make_shared<platform::Quad>(width, height, VEIL_COLOR);
    m_veil->setAlpha(VEIL_ALPHA);
    GetContainer().addChild(m_veil);
}

platform::ContainerPtr PromptGUI::AddLoginPanel(const char* messageKey, float messageY,
                                                const std::string& backName) {
    constexpr float VEIL_SIZE = 960;
    constexpr std::uint32_t PANEL_TINT = 0x333399;
    GetContainer().setY(-static_cast<float>(Scaffold_Mobile::GetYOffset()));
    AddVeil(VEIL_SIZE, VEIL_SIZE);
    auto panel = std::make_shared<platform::Container>();
    panel->setPosition(PANEL_X, PANEL_Y);
    GetContainer().addChild(panel);

    m_panelBg = MakePicture("loginBg0000");
    m_panelBg->setAlpha(BG_ALPHA);
    m_panelBg->setColor(PANEL_TINT);
    panel->addChild(m_panelBg);
    const platform::TextFieldPtr message =
        MakeText(messageKey, 45, m_panelBg->width() - 40, 100, true);
    message->setPosition(20, messageY);
    panel->addChild(message);

    platform::ButtonPtr back = MakeButton(backName, "b_back0000", true, [this] { Die(); });
    // The scale comes first: the next line needs the reduced size to centre the button on the
    // panel's corner.
    back->setScale(0.5f);
    back->setPosition(-back->width() / 2, -back->height() / 2);
    panel->addChild(back);
    return panel;
}

// Without a texture store the image is built from a null picture, so callers still get an object
// to place.
platform::ImagePtr PromptGUI::MakePicture(const char* name) {
    platform::TextureStore* store = Root::assets();
    return std::make_shared<platform::Image>(store != nullptr ? store->getPicture(name) : nullptr);
}

platform::TextFieldPtr PromptGUI::MakeText(const char* key, int size, float width, float height,
                                           bool html) {
    auto text = std::make_shared<platform::TextField>(width, height, "", Consts::FONT_NAME, size,
                                                      0xFFFFFF, true);
    text->setHtml(html);
    text->setAutoScale(true);
    text->setText(TextManager::getText(key));
    // Texts ignore touches, so they do not block a button or veil beneath them.
    text->setTouchable(false);
    return text;
}

// The caller adds the button to a container and places it. Without a texture store the button
// still exists, with a null picture.
platform::ButtonPtr PromptGUI::MakeButton(const std::string& name, const char* picture,
                                          bool releaseSound, std::function<void()> action) {
    platform::TextureStore* store = Root::assets();
    auto button =
        std::make_shared<platform::Button>(store != nullptr ? store->getPicture(picture) : nullptr);
    button->setOnBegan([](platform::TouchEvent&) { SoundManager::PlayButtonDown(); });
    // Only the phase counts: a touch that ends away from the button still does its work.
    button->setOnEnded([releaseSound, action = std::move(action)](platform::TouchEvent&) {
        if (releaseSound) {
            SoundManager::PlayButtonUp();
        }
        // Last, because the action may close the screen, and Destroy clears this very handler.
        action();
    });
    NameButton(name, button);
    m_buttons.push_back(button);
    return button;
}

void PromptGUI::Destroy() {
    for (const platform::ButtonPtr& button : m_buttons) {
        // Actions usually capture the screen. A button still held elsewhere must not call into it
        // after closing, so its handlers are emptied before the list is.
        button->setOnBegan({});
        button->setOnEnded({});
    }
    m_buttons.clear();
    GetContainer().removeTouchListeners();
    m_veil.reset();
    BaseGUI::Destroy();
}
