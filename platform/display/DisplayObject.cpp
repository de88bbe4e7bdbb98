#include "platform/display/DisplayObject.h"

#include "platform/display/Container.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Shared between m_listeners and the snapshot in dispatchTouch(), so clearing `active` on removal
// also reaches a dispatch that is already running.
struct DisplayObject::ListenerEntry {
    ListenerId id;
    TouchListener listener;
    bool active = true;
};

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::setPosition(float x, float y) {
    DisplayChanges::assign(m_x, x);
    DisplayChanges::assign(m_y, y);
}

void DisplayObject::setPivot(float px, float py) {
    DisplayChanges::assign(m_pivotX, px);
    DisplayChanges::assign(m_pivotY, py);
}

void DisplayObject::setScale(float s) {
    DisplayChanges::assign(m_scaleX, s);
    DisplayChanges::assign(m_scaleY, s);
}

void DisplayObject::setSkew(float skewX, float skewY) {
    DisplayChanges::assign(m_skewX, skewX);
    DisplayChanges::assign(m_skewY, skewY);
}

void DisplayObject::setAlpha(float alpha) {
    DisplayChanges::assign(m_alpha, std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 1.0f);
}

Stage* DisplayObject::stage() const {
    // The stage pointer sits on the top node alone, so a detached subtree reports null with no
    // update to its nodes.
    return base().m_stage;
}

bool DisplayObject::shownOnStage() const {
    if (stage() == nullptr) {
        return false;
    }
    for (const DisplayObject* at = this; at != nullptr; at = at->m_parent) {
        if (!at->m_visible || at->alpha() <= 0) {
            return false;
        }
    }
    return true;
}

const DisplayObject& DisplayObject::base() const {
    const DisplayObject* top = this;
    while (top->m_parent) {
        top = top->m_parent;
    }
    return *top;
}

// Builds the linear part first, because the translation depends on it. With no skew and no
// rotation the sine and cosine calls are skipped; with skew, skewY turns the x axis and skewX the
// y axis, each added to the rotation.
Matrix DisplayObject::localMatrix() const {
    Matrix m;
    if (m_skewX == 0 && m_skewY == 0) {
        if (m_rotation == 0) {
            m = {m_scaleX, 0, 0, m_scaleY, 0, 0};
        } else {
            const float cos = std::cos(m_rotation);
            const float sin = std::sin(m_rotation);
            m = {cos * m_scaleX, sin * m_scaleX, -sin * m_scaleY, cos * m_scaleY, 0, 0};
        }
    } else {
        m = {std::cos(m_rotation + m_skewY) * m_scaleX,
             std::sin(m_rotation + m_skewY) * m_scaleX,
             -std::sin(m_rotation + m_skewX) * m_scaleY,
             std::cos(m_rotation + m_skewX) * m_scaleY,
             0,
             0};
    }
    // Chosen so that the pivot lands exactly on (m_x, m_y). With x 100, pivotX 10 and scale 2, tx
    // is 100 - 10 * 2 = 80, and local x 10 maps to 2 * 10 + 80 = 100.
    m.tx = m_x - m_pivotX * m.a - m_pivotY * m.c;
    m.ty = m_y - m_pivotX * m.b - m_pivotY * m.d;
    return m;
}

// Climbs from this node, putting each parent's matrix on the left so that the innermost transform
// applies first. Stopping at `space` leaves out that node's own matrix; a null `space` includes
// the top node's. If `space` has zero scale somewhere up its chain, the inverse in the last case
// is the zero matrix and points collapse to the origin.
Matrix DisplayObject::transformTo(const DisplayObject* space) const {
    Matrix m;
    const DisplayObject* o = this;
    for (; o && o != space; o = o->m_parent) {
        m = o->localMatrix() * m;
    }
    if (!space || o == space) {
        return m;
    }
    // `space` is not an ancestor: go through the top-most space.
    return space->transformTo(nullptr).inverted() * m;
}

Point DisplayObject::localToGlobal(Point local) const {
    return transformTo(nullptr).apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return transformTo(nullptr).inverted().apply(global);
}

Rect DisplayObject::bounds(const DisplayObject* space) const {
    return transformTo(space).applyToRect(localBounds());
}

float DisplayObject::width() const {
    return m_parent ? bounds(m_parent).w : localMatrix().applyToRect(localBounds()).w;
}

float DisplayObject::height() const {
    return m_parent ? bounds(m_parent).h : localMatrix().applyToRect(localBounds()).h;
}

void DisplayObject::setWidth(float w) {
    DisplayChanges::mark();
    if (m_scaleX == 0) {
        m_scaleX = 1;
    }
    const float current = width();
    if (current > 0 && std::isfinite(w)) {
        m_scaleX *= w / current;
    }
}

void DisplayObject::setHeight(float h) {
    DisplayChanges::mark();
    if (m_scaleY == 0) {
        m_scaleY = 1;
    }
    const float current = height();
    if (current > 0 && std::isfinite(h)) {
        m_scaleY *= h / current;
    }
}

std::shared_ptr<DisplayObject> DisplayObject::hitTest(Point local) {
    if (!m_visible || !m_touchable || !localBounds().contains(local)) {
        return nullptr;
    }
    // Gives null, so no hit, for an object that no shared pointer owns.
    return weak_from_this().lock();
}

ListenerId DisplayObject::addTouchListener(TouchListener listener) {
    // Ids count up from 1 and aren't reused after a removal, so a stale id can't remove a newer
    // listener.
    const ListenerId id = m_nextListenerId++;
    m_listeners.push_back(std::make_shared<ListenerEntry>(ListenerEntry{id, std::move(listener)}));
    return id;
}

void DisplayObject::removeTouchListener(ListenerId id) {
    for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it) {
        if ((*it)->id == id) {
            (*it)->active = false;
            // Erasing invalidates the iterator, so the loop must end here.
            m_listeners.erase(it);
            return;
        }
    }
}

void DisplayObject::removeTouchListeners() {
    for (auto& entry : m_listeners) {
        entry->active = false;
    }
    m_listeners.clear();
}

bool DisplayObject::hasTouchListeners() const {
    return !m_listeners.empty();
}

void DisplayObject::handleTouch(TouchEvent&) {}

void DisplayObject::dispatchTouch(TouchEvent& event) {
    // Handlers may add or remove listeners, or free this object's last owner: work on a
    // copy and keep this object alive until they have all run.
    const auto self = weak_from_this().lock();
    event.currentTarget = this;
    handleTouch(event);
    // Checked after handleTouch(), which may itself have removed the listeners or disposed the
    // object.
    if (m_listeners.empty() || m_disposed) {
        return;
    }
    // Listeners added from here on first run at the next event. A stopped event still reaches the
    // rest of this object's listeners; the stage checks for the stop between nodes.
    const auto snapshot = m_listeners;
    for (const auto& entry : snapshot) {
        if (entry->active) {
            entry->listener(event);
        }
    }
}

void DisplayObject::removeFromParent(bool dispose) {
    // The container may hold the last owner, and the object must outlive its own removal.
    const auto self = weak_from_this().lock();
    if (m_parent) {
        m_parent->removeChild(*this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::dispose() {
    const auto self = weak_from_this().lock();
    m_disposed = true;
    DisplayChanges::mark();
    removeTouchListeners();
    m_filter.reset();
    if (m_parent) {
        m_parent->removeChild(*this, false);
    }
}

} // namespace platform
