#pragma once

#include "platform/display/Container.h"

#include <memory>
#include <string>
#include <vector>

/// Base of every menu screen. A screen is a container that joins the top of the screen layer
/// when it is made, carries a dead flag and the menu id the screen factory gave it. Closing
/// is two-step: `Die` marks it, and the hub's next pass calls `Destroy`, which takes the
/// container off whichever layer holds it, releasing everything it still holds.
class BaseGUI {
public:
    BaseGUI();
    virtual ~BaseGUI();
    BaseGUI(const BaseGUI&) = delete;
    BaseGUI& operator=(const BaseGUI&) = delete;

    /// A screen's own `Destroy` does its clean-up first and calls this last.
    virtual void Destroy();
    /// Per-frame work with the frame time in seconds; empty here.
    virtual void Update(double dt);

    void Die() { m_dead = true; }
    bool Dead() const { return m_dead; }
    void SetType(int type) { m_type = type; }
    int GetType() const { return m_type; }

    /// A button the screen names for outside checks (the state dump): "screen.button".
    struct NamedButton {
        std::string name;
        std::weak_ptr<platform::DisplayObject> button;
    };
    /// The buttons the screen has named, in the order named (gone ones read as expired).
    const std::vector<NamedButton>& GetNamedButtons() const { return m_namedButtons; }

    /// Whether the object lays a touch-catching sheet over the whole stage (a veil): what is
    /// beneath it is out of play.
    static bool CoversStage(const platform::DisplayObject& object);
    /// Whether this screen, alive and shown, veils the stage.
    bool VeilsStage() const;

    /// The screen's container: what the screen shows goes in here.
    platform::Container& GetContainer() const { return *m_container; }
    const platform::ContainerPtr& GetContainerPtr() const { return m_container; }

protected:
    /// Makes the button findable by `name` (e.g. "hud.skins"); each screen names its own. A
    /// name given again moves to the new button.
    void NameButton(std::string name, const platform::DisplayObjectPtr& button);

    bool m_dead = false;

private:
    platform::ContainerPtr m_container;
    std::vector<NamedButton> m_namedButtons;
    int m_type = 0;
};
