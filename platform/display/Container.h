#pragma once

#include "platform/display/DisplayObject.h"

#include <vector>

namespace platform {

/// A display object holding children, drawn in order (index 0 at the back). Adding a child
/// that already has a parent moves it without releasing it.
class Container : public DisplayObject {
public:
    Container();
    ~Container() override;

    /// Appends `child` on top (moving it out of its current container first).
    void addChild(const DisplayObjectPtr& child);
    /// Inserts `child` at `index` (clamped to 0..numChildren).
    void addChildAt(const DisplayObjectPtr& child, int index);
    /// Takes `child` out (disposing it when asked); no effect if it is not a child.
    void removeChild(const DisplayObject& child, bool dispose = false);
    void removeChildAt(int index, bool dispose = false);
    /// Takes every child out (disposing each when asked).
    void removeChildren(bool dispose = false);

    int numChildren() const { return static_cast<int>(m_children.size()); }
    /// The child at `index`, or null when out of range.
    DisplayObjectPtr childAt(int index) const;
    /// The first child with that name, or null.
    DisplayObjectPtr childByName(const std::string& name) const;
    /// The child's index, or -1.
    int childIndex(const DisplayObject& child) const;
    /// Moves the child to `index` (clamped); no effect if it is not a child.
    void setChildIndex(const DisplayObject& child, int index);
    /// True for this container itself and everything inside it.
    bool contains(const DisplayObject& object) const;
    const std::vector<DisplayObjectPtr>& children() const { return m_children; }

    Rect localBounds() const override;
    Rect bounds(const DisplayObject* space) const override;
    std::shared_ptr<DisplayObject> hitTest(Point local) override;
    void dispose() override;
    void accept(DisplayVisitor& visitor) override;

private:
    std::vector<DisplayObjectPtr> m_children;
};

using ContainerPtr = std::shared_ptr<Container>;

} // namespace platform
