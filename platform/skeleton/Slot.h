#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/TexturePage.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/Transform2D.h"

#include <memory>

namespace platform {

class Armature;

/// What a slot shows: a picture or a nested skeleton (or nothing, when a picture is missing).
struct SlotContent {
    PicturePtr picture;
    std::shared_ptr<Armature> child;
};

/// A slot of a live skeleton: places its display object on its bone every advance.
class Slot {
public:
    /// `unitsPerPixel` converts picture pixels into skeleton units (1 ÷ texture scale).
    Slot(const SlotData& data, SlotContent content, double unitsPerPixel);

    /// The picture or the nested skeleton's display; none when the slot shows nothing.
    const DisplayObjectPtr& display() const { return m_display; }
    const std::shared_ptr<Armature>& child() const { return m_child; }
    std::size_t bone() const { return m_data.bone; }

    /// Places the display on a bone with transform `bone`, with the slot's look.
    void update(const Matrix2D& bone, bool visible, double alpha);

    /// Puts `matrix` on `object` (position, rotation, scale, and skew only when it shears).
    static void applyMatrix(DisplayObject& object, const Matrix2D& matrix);

private:
    const SlotData& m_data;
    DisplayObjectPtr m_display;
    std::shared_ptr<Armature> m_child;
    Matrix2D m_local;
};

} // namespace platform
