#include "platform/display/Stage.h"

#include <cmath>

namespace platform {

Stage::Stage(float width, float height)
    : m_width(width), m_height(height), m_root(std::make_shared<Container>()),
      m_overlay(std::make_shared<Container>()), m_windowWidth(static_cast<int>(width)),
      m_windowHeight(static_cast<int>(height)) {
    attach(*m_root);
    attach(*m_overlay);
    setWindowSize(m_windowWidth, m_windowHeight);
}

// Other owners may keep these containers alive longer than the stage, so their back pointers must
// be cleared.
Stage::~Stage() {
    m_root->m_stage = nullptr;
    m_overlay->m_stage = nullptr;
}

void Stage::attach(Container& top) {
    top.m_stage = this;
}

void Stage::setSize(float width, float height) {
    m_width = width;
    m_height = height;
    // The viewport depends on both stage and window size, so it is recomputed when either changes.
    setWindowSize(m_windowWidth, m_windowHeight);
}

void Stage::setRoot(ContainerPtr root) {
    if (!root || root == m_root) {
        return;
    }
    m_active.clear();
    m_root->m_stage = nullptr;
    root->removeFromParent();
    m_root = std::move(root);
    attach(*m_root);
    DisplayChanges::mark();
}

void Stage::setWindowSize(int windowWidth, int windowHeight) {
    m_windowWidth = windowWidth;
    m_windowHeight = windowHeight;
    DisplayChanges::mark();
    m_viewport = showAllViewport(m_width, m_height, windowWidth, windowHeight);
}

void Stage::queueTouch(TouchPhase phase, float windowX, float windowY, int id) {
    const Point p = m_viewport.windowToStage({windowX, windowY});
    queueStageTouch(phase, p.x, p.y, id);
}

void Stage::queueStageTouch(TouchPhase phase, float stageX, float stageY, int id) {
    if (!std::isfinite(stageX) || !std::isfinite(stageY)) {
        return;
    }
    m_queue.push_back({phase, stageX, stageY, id});
}

// Tries the overlay first, so it takes touches ahead of the root. The point is moved into each
// container's own space by undoing its matrix. A miss falls back to the root, which thus also
// hears touches on empty areas.
DisplayObjectPtr Stage::hitTest(Point p) {
    for (const ContainerPtr& top : {m_overlay, m_root}) {
        if (auto hit = top->hitTest(top->localMatrix().inverted().apply(p))) {
            return hit;
        }
    }
    return m_root;
}

void Stage::deliverTouches() {
    // Touches queued by handlers wait for the next frame.
    std::vector<QueuedTouch> queue;
    // Swapping leaves m_queue empty, so handlers can queue touches without disturbing this loop.
    queue.swap(m_queue);
    for (const QueuedTouch& touch : queue) {
        deliver(touch);
    }
}

void Stage::step(float seconds) {
    // Touches go first, so an animation started by a handler already advances in this step.
    deliverTouches();
    m_animator.advance(seconds);
}

namespace {

// The node and its current ancestors, each held for the dispatch.
void appendChain(std::vector<DisplayObjectPtr>& path, DisplayObject* from) {
    for (DisplayObject* node = from; node; node = node->parent()) {
        if (auto owned = node->weak_from_this().lock()) {
            path.push_back(std::move(owned));
        }
    }
}

} // namespace

// Chooses who hears a move or end. A target still on this stage brings its present ancestors. One
// that was taken off but is still alive comes first, followed by the nearest node of the original
// path that is still here, with its ancestors: if a button leaves its panel mid-touch, the path is
// button, panel, root. If nothing of the path remains, the root stands in.
std::vector<DisplayObjectPtr> Stage::laterPhasePath(const ActiveTouch& touch) {
    std::vector<DisplayObjectPtr> path;
    const DisplayObjectPtr target = touch.target.lock();
    if (target && target->stage() == this) {
        appendChain(path, target.get());
        return path;
    }
    if (target) {
        path.push_back(target);
    }
    for (const auto& weak : touch.path) {
        const DisplayObjectPtr node = weak.lock();
        if (node && node->stage() == this) {
            appendChain(path, node.get());
            return path;
        }
    }
    path.push_back(m_root);
    return path;
}

void Stage::deliver(const QueuedTouch& touch) {
    TouchEvent event;
    event.phase = touch.phase;
    event.id = touch.id;
    event.stageX = touch.x;
    event.stageY = touch.y;
    // The path is fixed before any handler runs and holds every node on it, so handlers may
    // remove or dispose nodes (their own included) safely.
    std::vector<DisplayObjectPtr> path;
    if (touch.phase == TouchPhase::Began) {
        event.previousX = touch.x;
        event.previousY = touch.y;
        appendChain(path, hitTest({touch.x, touch.y}).get());
        ActiveTouch& active = m_active[touch.id];
        // Clears what an earlier touch with the same id may have left if it never ended.
        active = {};
        for (const DisplayObjectPtr& node : path) {
            // Kept as weak references, so a remembered touch doesn't prolong the life of removed
            // nodes.
            active.path.push_back(node);
        }
        active.target = path.empty() ? nullptr : path.front();
        active.lastX = touch.x;
        active.lastY = touch.y;
    } else {
        const auto it = m_active.find(touch.id);
        // A phase without a known Began is dropped.
        if (it == m_active.end()) {
            return;
        }
        // The last position must be read before it is overwritten below.
        event.previousX = it->second.lastX;
        event.previousY = it->second.lastY;
        it->second.lastX = touch.x;
        it->second.lastY = touch.y;
        path = laterPhasePath(it->second);
        if (touch.phase == TouchPhase::Ended) {
            // Erased once the path is built, and before handlers run; the loop below uses nothing
            // from m_active, so a handler may call setRoot(), which clears it.
            m_active.erase(it);
        }
    }
    if (path.empty()) {
        return;
    }
    event.target = path.front();
    for (const DisplayObjectPtr& node : path) {
        // An earlier handler on the path may have disposed this node.
        if (node->disposed()) {
            continue;
        }
        node->dispatchTouch(event);
        if (event.stopped()) {
            break;
        }
    }
}

} // namespace platform
