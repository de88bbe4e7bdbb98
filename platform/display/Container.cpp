#include "platform/display/Container.h"

#include "platform/display/DisplayVisitor.h"

#include <algorithm>

namespace platform {

Container::Container() = default;

// Children may have other owners and outlive the container, so their link to it must be cleared.
// They are not disposed here.
Container::~Container() {
    for (auto& child : m_children) {
        child->setParent(nullptr);
    }
}

void Container::addChild(const DisplayObjectPtr& child) {
    addChildAt(child, numChildren());
}

void Container::addChildAt(const DisplayObjectPtr& child, int index) {
    if (!child || child.get() == this) {
        return;
    }
    // Adding an ancestor of this container would make a cycle.
    if (const auto* asContainer = dynamic_cast<const Container*>(child.get());
        asContainer && asContainer->contains(*this)) {
        return;
    }
    if (child->parent() == this) {
        const int from = childIndex(*child);
        // The index counts positions before the child is taken out, so moving it up shifts the
        // target by one. With children A, B, C, adding A at 3 becomes index 2 and gives B, C, A.
        setChildIndex(*child, index > from ? index - 1 : index);
        return;
    }
    const DisplayObjectPtr keep = child; // the old parent may hold the only other reference
    if (child->parent()) {
        // Passing false detaches the child without disposing it, as it is only moving.
        child->parent()->removeChild(*child, false);
    }
    index = std::clamp(index, 0, numChildren());
    m_children.insert(m_children.begin() + index, keep);
    keep->setParent(this);
}

void Container::removeChild(const DisplayObject& child, bool dispose) {
    const int index = childIndex(child);
    if (index >= 0) {
        removeChildAt(index, dispose);
    }
}

void Container::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) {
        return;
    }
    // Holds the child past the erase, which might otherwise drop its last reference before it is
    // detached and disposed.
    const DisplayObjectPtr child = m_children[static_cast<std::size_t>(index)];
    m_children.erase(m_children.begin() + index);
    child->setParent(nullptr);
    if (dispose) {
        child->dispose();
    }
}

void Container::removeChildren(bool dispose) {
    // The list is emptied first and every child detached before the first dispose(), so code run
    // by a dispose() can change this container without upsetting the loops.
    std::vector<DisplayObjectPtr> removed;
    removed.swap(m_children);
    for (auto& child : removed) {
        child->setParent(nullptr);
    }
    if (dispose) {
        for (auto& child : removed) {
            child->dispose();
        }
    }
}

DisplayObjectPtr Container::childAt(int index) const {
    if (index < 0 || index >= numChildren()) {
        return nullptr;
    }
    return m_children[static_cast<std::size_t>(index)];
}

DisplayObjectPtr Container::childByName(const std::string& name) const {
    for (const auto& child : m_children) {
        if (child->name() == name) {
            return child;
        }
    }
    return nullptr;
}

int Container::childIndex(const DisplayObject& child) const {
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i].get() == &child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Container::setChildIndex(const DisplayObject& child, int index) {
    const int from = childIndex(child);
    if (from < 0) {
        return;
    }
    const DisplayObjectPtr keep = m_children[static_cast<std::size_t>(from)];
    m_children.erase(m_children.begin() + from);
    index = std::clamp(index, 0, numChildren());
    m_children.insert(m_children.begin() + index, keep);
    if (index != from) {
        DisplayChanges::mark();
    }
}

bool Container::contains(const DisplayObject& object) const {
    // Walking up the parent links costs only the depth of the object, not the size of this
    // subtree.
    for (const DisplayObject* o = &object; o; o = o->parent()) {
        if (o == this) {
            return true;
        }
    }
    return false;
}

Rect Container::localBounds() const {
    return bounds(this);
}

Rect Container::bounds(const DisplayObject* space) const {
    // An empty container yields a rectangle of no size at its own origin, expressed in the target
    // space.
    if (m_children.empty()) {
        const Point origin = transformTo(space).apply({0, 0});
        return {origin.x, origin.y, 0, 0};
    }
    // Starting from the first child's box, not from a default rectangle, keeps an unrelated origin
    // out of the union.
    Rect result = m_children.front()->bounds(space);
    for (std::size_t i = 1; i < m_children.size(); ++i) {
        result = result.united(m_children[i]->bounds(space));
    }
    return result;
}

std::shared_ptr<DisplayObject> Container::hitTest(Point local) {
    if (!visible() || !touchable()) {
        return nullptr;
    }
    // The top-most child wins.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        const DisplayObjectPtr child = *it;
        // The inverse matrix takes the point into the child's own space: for a child merely
        // shifted to x = 30, a point at 40 becomes 10. The container never returns itself, so a
        // touch between its children hits nothing here.
        if (auto hit = child->hitTest(child->localMatrix().inverted().apply(local))) {
            return hit;
        }
    }
    return nullptr;
}

void Container::dispose() {
    // Children go first, and a child that is a container does the same, so the whole subtree is
    // disposed before this object's own base part.
    removeChildren(true);
    DisplayObject::dispose();
}

void Container::accept(DisplayVisitor& visitor) {
    visitor.visit(*this);
}

} // namespace platform
