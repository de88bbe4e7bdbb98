#include "gameplay/Trail.h"

#include <algorithm>
#include <cmath>

namespace {

float channel(std::uint32_t rgb, int shift) {
    return static_cast<float>((rgb >> shift) & 0xFFu);
}

bool finite(float x, float y) {
    return std::isfinite(x) && std::isfinite(y);
}

} // namespace

Trail::Trail(platform::PicturePtr picture, float x, float y, int length, std::uint32_t headColor,
             std::uint32_t tailColor, float headAlpha, float tailAlpha, float headWidth,
             float tailWidth)
    : platform::Mesh(std::move(picture)), m_colors{headColor, tailColor},
      m_alphas{headAlpha, tailAlpha}, m_sizes{headWidth, tailWidth} {
    if (!finite(x, y)) {
        x = 0;
        y = 0;
    }
    const int dots =
        std::max(MIN_DOTS, static_cast<int>(static_cast<float>(length) / SEGMENT_SIZE));
    m_oldPosVec.assign(static_cast<std::size_t>(dots), platform::Point{x, y});
    m_popPrcVec.resize(static_cast<std::size_t>(dots));
    for (int i = 0; i < dots; ++i) {
        m_popPrcVec[static_cast<std::size_t>(i)] =
            static_cast<float>(i) / static_cast<float>(dots - 1);
    }
    m_oldPos = {x, y};
    m_newPos = {x, y};
    const int vertexCount = 2 * dots - 2;
    vertices().resize(static_cast<std::size_t>(vertexCount));
    setTriangleStrip(vertexCount);
    // The ribbon's opacity comes from its vertex alphas and the picture alone.
    setInheritsAlpha(false);
    BuildColors();
    BuildPositions();
}

void Trail::UpdatePos(float x, float y) {
    if (finite(x, y)) {
        m_newPos = {x, y};
    }
}

void Trail::Update(double dt) {
    if (m_oldPosVec.empty()) {
        return;
    }
    time1 += dt;
    const float dx = m_newPos.x - m_oldPos.x;
    const float dy = m_newPos.y - m_oldPos.y;
    const bool moved = dx * dx + dy * dy > SEGMENT_SIZE * SEGMENT_SIZE;
    const bool due = time1 > m_waitTime;
    if (!moved && !due) {
        return;
    }
    // A refresh forced by movement leaves the clock running.
    if (due) {
        time1 = 0;
    }
    // Once a head standing still has been taken as often as the history is long, every point
    // is that head and another refresh would build the same ribbon again.
    const bool still = m_newPos.x == m_oldPos.x && m_newPos.y == m_oldPos.y;
    m_stillRefreshes = still ? m_stillRefreshes + 1 : 0;
    if (m_stillRefreshes > m_oldPosVec.size()) {
        return;
    }
    for (std::size_t i = m_oldPosVec.size() - 1; i > 0; --i) {
        m_oldPosVec[i] = m_oldPosVec[i - 1];
    }
    m_oldPosVec[0] = m_newPos;
    BuildPositions();
    m_oldPos = m_newPos;
}

void Trail::Destroy() {
    removeFromParent();
    vertices().clear();
    indices().clear();
    m_oldPosVec.clear();
    m_popPrcVec.clear();
    setPicture(nullptr);
}

void Trail::BuildColors() {
    const std::size_t dots = m_oldPosVec.size();
    for (std::size_t i = 1; i < dots; ++i) {
        const float f = m_popPrcVec[i];
        const auto mix = [&](int shift) {
            const float head = channel(m_colors[0], shift);
            const float tail = channel(m_colors[1], shift);
            return std::trunc(head + (tail - head) * f) / 255.0f;
        };
        const float r = mix(16);
        const float g = mix(8);
        const float b = mix(0);
        const float a = m_alphas[0] + (m_alphas[1] - m_alphas[0]) * f;
        // The length of the ribbon runs down the upper half of the picture.
        const float v = static_cast<float>(i - 1) / static_cast<float>(dots - 1) / 2.0f;
        platform::MeshVertex& left = vertices()[2 * (i - 1)];
        platform::MeshVertex& right = vertices()[2 * (i - 1) + 1];
        left.u = 1;
        left.v = v;
        right.u = 0;
        right.v = v;
        for (platform::MeshVertex* vertex : {&left, &right}) {
            vertex->r = r;
            vertex->g = g;
            vertex->b = b;
            vertex->a = a;
        }
    }
}

void Trail::BuildPositions() {
    const std::size_t dots = m_oldPosVec.size();
    platform::Point dir = m_headDir;
    for (std::size_t i = 1; i < dots; ++i) {
        const platform::Point& ahead = m_oldPosVec[i - 1];
        const platform::Point& p = m_oldPosVec[i];
        const float dx = ahead.x - p.x;
        const float dy = ahead.y - p.y;
        const float len = std::sqrt(dx * dx + dy * dy);
        // A segment of no length keeps the direction of the one before it.
        if (len > 1e-4f && std::isfinite(len)) {
            dir = {dx / len, dy / len};
        }
        if (i == 1) {
            m_headDir = dir;
        }
        const float f = m_popPrcVec[i];
        const float half = (m_sizes[0] + (m_sizes[1] - m_sizes[0]) * f) / 2.0f;
        // On screen (y down) the normal 90 degrees counter-clockwise of (x, y) is (y, -x).
        platform::MeshVertex& left = vertices()[2 * (i - 1)];
        platform::MeshVertex& right = vertices()[2 * (i - 1) + 1];
        left.x = p.x + dir.y * half;
        left.y = p.y - dir.x * half;
        right.x = p.x - dir.y * half;
        right.y = p.y + dir.x * half;
    }
}
