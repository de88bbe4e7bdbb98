#pragma once

#include "platform/display/BlendMode.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DisplayChanges.h"
#include "platform/display/Geometry.h"
#include "platform/display/TouchEvent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Container;
class DisplayVisitor;
class Stage;

using TouchListener = std::function<void(TouchEvent&)>;
using ListenerId = std::uint64_t;

/// A node of the display list. Nodes are owned through `std::shared_ptr`: a container holds
/// its children, and touch dispatch holds the touched path while it runs, so a node removed
/// or disposed inside its own handler is detached at once and freed only afterwards.
///
/// The local transform is: translate by position, rotate (radians, clockwise on screen since
/// y points down), skew, scale, then move the pivot to the origin.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    float x() const { return m_x; }
    float y() const { return m_y; }
    void setX(float x) { DisplayChanges::assign(m_x, x); }
    void setY(float y) { DisplayChanges::assign(m_y, y); }
    void setPosition(float x, float y);

    float pivotX() const { return m_pivotX; }
    float pivotY() const { return m_pivotY; }
    void setPivotX(float px) { DisplayChanges::assign(m_pivotX, px); }
    void setPivotY(float py) { DisplayChanges::assign(m_pivotY, py); }
    void setPivot(float px, float py);

    float scaleX() const { return m_scaleX; }
    float scaleY() const { return m_scaleY; }
    void setScaleX(float sx) { DisplayChanges::assign(m_scaleX, sx); }
    void setScaleY(float sy) { DisplayChanges::assign(m_scaleY, sy); }
    /// Sets both scales.
    void setScale(float s);

    /// Radians, clockwise on screen.
    float rotation() const { return m_rotation; }
    void setRotation(float radians) { DisplayChanges::assign(m_rotation, radians); }
    /// Radians; used by skeleton bones.
    float skewX() const { return m_skewX; }
    float skewY() const { return m_skewY; }
    void setSkew(float skewX, float skewY);

    float alpha() const { return m_alpha; }
    /// Clamped to 0..1.
    void setAlpha(float alpha);
    bool visible() const { return m_visible; }
    void setVisible(bool visible) { DisplayChanges::assign(m_visible, visible); }
    /// An untouchable object (and everything inside it) is skipped by hit testing.
    bool touchable() const { return m_touchable; }
    void setTouchable(bool touchable) { m_touchable = touchable; }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    BlendMode blendMode() const { return m_blendMode; }
    void setBlendMode(BlendMode mode) { DisplayChanges::assign(m_blendMode, mode); }
    /// A colour-matrix filter applied to this object and everything inside it; null for none.
    const ColorMatrixFilterPtr& filter() const { return m_filter; }
    void setFilter(ColorMatrixFilterPtr filter) {
        DisplayChanges::assign(m_filter, std::move(filter));
    }

    /// The container holding this object, or null.
    Container* parent() const { return m_parent; }
    /// The stage this object is shown on (through the root or the overlay), or null.
    Stage* stage() const;
    /// Drawn on the stage: on it, and neither it nor any container above it hidden or clear.
    bool shownOnStage() const;
    /// The top-most ancestor (this object when it has no parent).
    const DisplayObject& base() const;

    /// The transform from this object's space into its parent's.
    Matrix localMatrix() const;
    /// The transform from this object's space into `space`'s; null means the top-most
    /// ancestor's space (the stage's, for an object on the stage).
    Matrix transformTo(const DisplayObject* space) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    /// The bounds in this object's own space (before its transform).
    virtual Rect localBounds() const = 0;
    /// The bounds in `space`'s coordinates (null: the top-most ancestor's).
    virtual Rect bounds(const DisplayObject* space) const;
    /// Size in the parent's space, including scale and rotation.
    float width() const;
    float height() const;
    /// Sets the scale so that the size in the parent's space becomes `w` (or `h`).
    void setWidth(float w);
    void setHeight(float h);

    /// The object that a touch at `local` (this object's space) lands on, or null. Invisible
    /// and untouchable objects are never hit.
    virtual std::shared_ptr<DisplayObject> hitTest(Point local);

    /// Adds a touch listener; it sees touches on this object and on anything inside it.
    ListenerId addTouchListener(TouchListener listener);
    /// Safe inside a running listener; the removed listener is not called again.
    void removeTouchListener(ListenerId id);
    void removeTouchListeners();
    bool hasTouchListeners() const;
    /// Lets the object react to a touch, then calls its listeners (used by the stage's
    /// touch dispatch).
    void dispatchTouch(TouchEvent& event);

    /// Takes the object out of its container (and disposes it when asked).
    void removeFromParent(bool dispose = false);
    /// Releases what the object holds: listeners, children, cached pictures. The object
    /// stays usable as an empty node and is freed when the last owner lets it go.
    virtual void dispose();
    bool disposed() const { return m_disposed; }

    virtual void accept(DisplayVisitor& visitor) = 0;

protected:
    /// The object's own reaction to a touch on it or inside it, before its listeners run
    /// (a button's pressed state); removing listeners never turns it off.
    virtual void handleTouch(TouchEvent& event);

    /// Called by Container when the object is added or removed.
    friend class Container;
    friend class Stage;
    void setParent(Container* parent) { DisplayChanges::assign(m_parent, parent); }

private:
    struct ListenerEntry;

    float m_x = 0;
    float m_y = 0;
    float m_pivotX = 0;
    float m_pivotY = 0;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    float m_skewX = 0;
    float m_skewY = 0;
    float m_alpha = 1;
    bool m_visible = true;
    bool m_touchable = true;
    bool m_disposed = false;
    BlendMode m_blendMode = BlendMode::Auto;
    std::string m_name;
    ColorMatrixFilterPtr m_filter;
    Container* m_parent = nullptr;
    Stage* m_stage = nullptr; // set on the stage's root and overlay only
    std::vector<std::shared_ptr<ListenerEntry>> m_listeners;
    ListenerId m_nextListenerId = 1;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace platform
