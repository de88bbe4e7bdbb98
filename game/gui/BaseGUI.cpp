/*
 * Ties a screen's container to the GUI layer from construction to closing. Without a layer the
 * container is still made, so GetContainer stays valid.
 */
#include "gui/BaseGUI.h"

#include "gameplay/GameCamera.h"

#include <memory>

BaseGUI::BaseGUI() : m_container(std::make_shared<platform::Container>()) {
    if (const auto& layer = GameCamera::GUISprite()) {
        layer->addChild(m_container);
    }
}

BaseGUI::~BaseGUI() {
    // A screen dropped without Destroy (the hub going away) still leaves its layer.
    if (m_container->parent() != nullptr) {
        m_container->removeFromParent(true);
    }
}

void BaseGUI::Destroy() {
    // Marked dead here too, so a direct Destroy also reads as closed.
    Die();
    m_container->removeFromParent(true);
}

void BaseGUI::NameButton(std::string name, const platform::DisplayObjectPtr& button) {
    // A name given again keeps its old place in the order.
    for (NamedButton& named : m_namedButtons) {
        if (named.name == name) {
            named.button = button;
            return;
        }
    }
    m_namedButtons.push_back({std::move(name), button});
}

void BaseGUI::Update(double dt) {
    static_cast<void>(dt);
}
