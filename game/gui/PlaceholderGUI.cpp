/*
 * Builds a simple menu screen from a veil, a title, an info line and a main button, added in that
 * order so that the veil lies beneath the rest. Derived screens override OnButton or call
 * AddButton and SetInfo, which rely on members set up by this constructor. AddButton also
 * registers each button under a name made from the screen's key and the label.
 */
#include "gui/PlaceholderGUI.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Consts.h"
#include "gameplay/Game.h"

#include <cctype>

namespace {

// "Sign in" -> "sign_in": the label's part of a button's name.
std::string ButtonKey(const std::string& label) {
    std::string key;
    for (const char c : label) {
        // tolower is undefined for negative values other than EOF, which a plain char can hold,
        // hence the unsigned cast.
        key.push_back(c == ' ' ? '_'
                               : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return key;
}

} // namespace

PlaceholderGUI::PlaceholderGUI(std::string key, std::string name, std::string buttonLabel)
    : m_key(std::move(key)), m_name(std::move(name)) {
    const auto width = static_cast<float>(Scaffold_Mobile::GetStageWidth());
    const auto height = static_cast<float>(Scaffold_Mobile::GetStageHeight());
    platform::Container& screen = GetContainer();
    // The layers stand at the play field's offset; the screen covers the whole stage.
    screen.setY(-static_cast<float>(Scaffold_Mobile::GetYOffset()));

    m_veil = std::make_shared<platform::Quad>(width, height, 0x1B2A3A);
    m_veil->setAlpha(0.8f);
    screen.addChild(m_veil);

    // The title reads m_name because the name parameter has already been moved from.
    m_title = std::make_shared<platform::TextField>(width, 90, m_name, Consts::FONT_NAME, 56,
                                                    0xFFFFFF, true);
    m_title->setY(height * 0.2f);
    m_title->setTouchable(false);
    screen.addChild(m_title);

    m_info = std::make_shared<platform::TextField>(width, 50, "", Consts::FONT_NAME, 30, 0xD8E6F2,
                                                   false);
    m_info->setY(height * 0.2f + 90);
    m_info->setTouchable(false);
    screen.addChild(m_info);

    // The lambda calls OnButton at touch time, after construction, so a derived override runs.
    m_button = AddButton(buttonLabel, width / 2, height * 0.7f, [this] { OnButton(); });
}

void PlaceholderGUI::OnButton() {
    if (Game* game = Game::Self()) {
        game->GameMode_(Game::LOCAL_PLAY);
    }
}

PlainButtonPtr PlaceholderGUI::AddButton(const std::string& label, float x, float y,
                                         PlainButton::Action action) {
    auto button = std::make_shared<PlainButton>(BUTTON_WIDTH, BUTTON_HEIGHT, label);
    // The position is the top left corner: a centre of (400, 560) becomes (280, 525) for the 240
    // by 70 button.
    button->setPosition(x - BUTTON_WIDTH / 2, y - BUTTON_HEIGHT / 2);
    button->SetOnTriggered(std::move(action));
    GetContainer().addChild(button);
    NameButton(m_key + "." + ButtonKey(label), button);
    return button;
}

void PlaceholderGUI::SetInfo(const std::string& text) {
    m_info->setText(text);
}
