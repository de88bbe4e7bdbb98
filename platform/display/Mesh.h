#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/TexturePage.h"

#include <vector>

namespace platform {

/// One corner of a mesh: position in the mesh's space, texture coordinates 0..1 across the
/// picture's rectangle, and a colour with alpha (each 0..1) multiplied into the picture.
struct MeshVertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

/// Textured, coloured triangles (e.g. a ribbon drawn as a triangle strip). Without a
/// picture the triangles are plain vertex colour.
class Mesh : public DisplayObject {
public:
    explicit Mesh(PicturePtr picture = nullptr);

    const PicturePtr& picture() const { return m_picture; }
    void setPicture(PicturePtr picture) { DisplayChanges::assign(m_picture, std::move(picture)); }
    bool smoothing() const { return m_smoothing; }
    void setSmoothing(bool smoothing) { DisplayChanges::assign(m_smoothing, smoothing); }

    /// Editable (taking them counts as a change); indices out of range are skipped when drawing.
    std::vector<MeshVertex>& vertices() {
        DisplayChanges::mark();
        return m_vertices;
    }
    const std::vector<MeshVertex>& vertices() const { return m_vertices; }
    /// Three indices per triangle.
    std::vector<int>& indices() {
        DisplayChanges::mark();
        return m_indices;
    }
    const std::vector<int>& indices() const { return m_indices; }
    /// Fills the indices with the strip (k, k+1, k+2) for every k over `vertexCount` corners.
    void setTriangleStrip(int vertexCount);

    /// When false the object's own and its parents' alphas are not applied: the opacity
    /// comes from the vertex alphas and the picture only.
    bool inheritsAlpha() const { return m_inheritsAlpha; }
    void setInheritsAlpha(bool inherits) { DisplayChanges::assign(m_inheritsAlpha, inherits); }

    /// The bounds of the vertex positions.
    Rect localBounds() const override;
    void accept(DisplayVisitor& visitor) override;

private:
    PicturePtr m_picture;
    bool m_smoothing = true;
    bool m_inheritsAlpha = true;
    std::vector<MeshVertex> m_vertices;
    std::vector<int> m_indices;
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace platform
