#pragma once

#include "platform/display/Animator.h"
#include "platform/display/Container.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Viewport.h"

#include <map>
#include <memory>
#include <vector>

namespace platform {

/// The top of the display list: the root container (the game's display), the overlay
/// container drawn and hit-tested above it, the logical size, the show-all viewport, the
/// queue of raw touches and the one shared clip animator.
class Stage {
public:
    /// A stage `width` x `height` units shown in a window of the same size in pixels.
    Stage(float width, float height);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    float width() const { return m_width; }
    float height() const { return m_height; }
    void setSize(float width, float height);

    Container& root() { return *m_root; }
    const ContainerPtr& rootPtr() const { return m_root; }
    /// Replaces the root (e.g. with the application's own root class); touches still
    /// running on the old root are dropped.
    void setRoot(ContainerPtr root);
    /// Drawn above the root, in stage units.
    Container& overlay() { return *m_overlay; }
    const ContainerPtr& overlayPtr() const { return m_overlay; }

    /// Fits the stage into a window of that size (show all).
    void setWindowSize(int windowWidth, int windowHeight);
    int windowWidth() const { return m_windowWidth; }
    int windowHeight() const { return m_windowHeight; }
    const Viewport& viewport() const { return m_viewport; }

    /// Queues a raw touch in window pixels; delivered by the next `deliverTouches`.
    void queueTouch(TouchPhase phase, float windowX, float windowY, int id);
    /// The same in stage units (scripted input).
    void queueStageTouch(TouchPhase phase, float stageX, float stageY, int id);

    /// The object a touch at this stage point lands on: the overlay first, then the root;
    /// the root itself when nothing inside it is hit.
    DisplayObjectPtr hitTest(Point stagePoint);

    /// Delivers the queued touches in order: a began touch goes to the object hit, later
    /// phases of the same touch go to that object again; each event bubbles from it to the
    /// top. If the object has left the stage meanwhile, the event still bubbles through
    /// those of its former ancestors that remain. Moves and ends of touches that never
    /// began are dropped.
    void deliverTouches();
    /// The per-frame step before drawing: deliver touches, then advance the animator.
    void step(float seconds);

    /// The shared animator of frame clips.
    Animator& animator() { return m_animator; }

private:
    struct QueuedTouch {
        TouchPhase phase;
        float x;
        float y;
        int id;
    };
    struct ActiveTouch {
        std::weak_ptr<DisplayObject> target;
        // Where the touch began, target first: if the target leaves the stage, later phases
        // still reach the ancestors that remain.
        std::vector<std::weak_ptr<DisplayObject>> path;
        float lastX;
        float lastY;
    };
    void deliver(const QueuedTouch& touch);
    std::vector<DisplayObjectPtr> laterPhasePath(const ActiveTouch& touch);
    void attach(Container& top);

    float m_width;
    float m_height;
    ContainerPtr m_root;
    ContainerPtr m_overlay;
    int m_windowWidth;
    int m_windowHeight;
    Viewport m_viewport;
    std::vector<QueuedTouch> m_queue;
    std::map<int, ActiveTouch> m_active;
    Animator m_animator;
};

} // namespace platform
