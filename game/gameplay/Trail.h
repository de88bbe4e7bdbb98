#pragma once

#include "platform/display/Geometry.h"
#include "platform/display/Mesh.h"

#include <array>
#include <cstdint>
#include <vector>

/// A ribbon along the recent path of a moving point: a textured, coloured triangle strip
/// whose width, colour and alpha run from the head to the tail. It keeps a history of head
/// positions and refreshes it at a fixed interval or when the head has moved far enough.
/// The owner adds it to a layer and calls `Update` every frame; it is no field object.
class Trail : public platform::Mesh {
public:
    /// Spacing in px that the number of points is based on, and the head movement that forces
    /// a refresh.
    static constexpr float SEGMENT_SIZE = 5.0f;
    /// Fewest points that still give one pair of triangles.
    static constexpr int MIN_DOTS = 3;

    /// A ribbon of `length` px lying collapsed on (x, y). Colours are 0xRRGGBB; widths in px.
    /// A length below 15 px still keeps three points.
    Trail(platform::PicturePtr picture, float x, float y, int length, std::uint32_t headColor,
          std::uint32_t tailColor, float headAlpha, float tailAlpha, float headWidth,
          float tailWidth);

    /// The head position that the next refresh takes. Non-finite positions are ignored.
    void UpdatePos(float x, float y);
    /// Counts frame time and refreshes the path when due.
    void Update(double dt);
    /// Sets the refresh interval in seconds.
    void SetWaitTime(double seconds) { m_waitTime = seconds; }
    /// Takes the ribbon off its parent and frees its geometry; the picture stays in the store.
    void Destroy();

    /// Number of points in the path history.
    int DotsCount() const { return static_cast<int>(m_oldPosVec.size()); }
    /// The point history, head first.
    const std::vector<platform::Point>& Points() const { return m_oldPosVec; }

private:
    void BuildColors();
    void BuildPositions();

    std::array<std::uint32_t, 2> m_colors;
    std::array<float, 2> m_alphas;
    std::array<float, 2> m_sizes;
    std::vector<platform::Point> m_oldPosVec;
    std::vector<float> m_popPrcVec;
    double m_waitTime = 0.03;
    platform::Point m_oldPos;
    platform::Point m_newPos;
    // Direction of the head segment at the last refresh, for a head that has not moved.
    platform::Point m_headDir{1, 0};
    double time1 = 0;
    // Refreshes in a row that took a head that had not moved.
    std::size_t m_stillRefreshes = 0;
};
