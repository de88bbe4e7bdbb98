#include "gui/BaseGUI.h"

#include "Scaffold_Mobile.h"
#include "gameplay/GameCamera.h"

#include "platform/display/Quad.h"

#include <algorithm>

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

bool BaseGUI::CoversStage(const platform::DisplayObject& object) {
    if (!object.visible() || object.alpha() <= 0 || !object.touchable()) {
        return false;
    }
    if (dynamic_cast<const platform::Quad*>(&object) != nullptr) {
        const platform::Rect area = object.bounds(nullptr);
        return area.x <= 0 && area.y <= 0 &&
               area.right() >= static_cast<float>(Scaffold_Mobile::GetStageWidth()) &&
               area.bottom() >= static_cast<float>(Scaffold_Mobile::GetStageHeight());
    }
    if (const auto* container = dynamic_cast<const platform::Container*>(&object)) {
        return std::any_of(container->children().begin(), container->children().end(),
                           [](const auto& child) { return CoversStage(*child); });
    }
    return false;
}

bool BaseGUI::VeilsStage() const {
    return !m_dead && m_container->shownOnStage() && CoversStage(*m_container);
}
