/*
 * Places a picture or a nested skeleton's display on a bone. The constructor computes the slot's
 * fixed local matrix once; update combines it with the bone's current matrix, and applyMatrix
 * splits the product into display properties. The slot data is held by reference, so it must
 * outlive the slot.
 */
#include "platform/skeleton/Slot.h"

#include "platform/display/Image.h"
#include "platform/skeleton/Armature.h"

#include <cmath>

namespace platform {

Slot::Slot(const SlotData& data, SlotContent content, double unitsPerPixel)
    : m_data(data), m_child(std::move(content.child)) {
    BonePose local;
    local.x = data.x;
    local.y = data.y;
    local.rotation = data.rotation;
    local.scaleX = data.scaleX;
    local.scaleY = data.scaleY;
    m_local = local.toMatrix();
    // Tests the member because `content.child` has been moved from. A child takes precedence over
    // a picture.
    if (m_child) {
        m_display = m_child->display();
    } else if (content.picture) {
        auto image = std::make_shared<Image>(content.picture);
        image->setPivot(static_cast<float>(data.pivotX * content.picture->width()),
                        static_cast<float>(data.pivotY * content.picture->height()));
        m_display = std::move(image);
        // Multiplied on the right, so pixels become units before the slot's own scale and rotation
        // apply. At 0.5 units per pixel, a 100-pixel width spans 50 units.
        Matrix2D toUnits;
        toUnits.a = unitsPerPixel;
        toUnits.d = unitsPerPixel;
        m_local = m_local * toUnits;
    }
}

void Slot::update(const Matrix2D& bone, bool visible, double alpha) {
    if (!m_display) {
        return;
    }
    applyMatrix(*m_display, bone * m_local);
    m_display->setVisible(visible);
    m_display->setAlpha(static_cast<float>(alpha));
}

void Slot::applyMatrix(DisplayObject& object, const Matrix2D& matrix) {
    // Orthogonal axes: rotation and (possibly mirrored) scale say it all. Otherwise the axes are
    // sheared and the display's skew angles carry the difference.
    const double dot = matrix.a * matrix.c + matrix.b * matrix.d;
    // Comparing with the product of the lengths makes the tolerance relative, so it tests the
    // angle between the axes whatever their scale.
    const double lengths = std::hypot(matrix.a, matrix.b) * std::hypot(matrix.c, matrix.d);
    if (std::fabs(dot) <= 1e-9 * (lengths + 1e-30)) {
        const DisplayParts parts = DisplayParts::fromMatrix(matrix);
        object.setPosition(static_cast<float>(parts.x), static_cast<float>(parts.y));
        object.setRotation(static_cast<float>(parts.rotation));
        // Clears skew that an earlier, sheared matrix may have left.
        object.setSkew(0, 0);
        object.setScaleX(static_cast<float>(parts.scaleX));
        object.setScaleY(static_cast<float>(parts.scaleY));
        return;
    }
    const BoneTransform parts = BoneTransform::fromMatrix(matrix);
    object.setPosition(static_cast<float>(parts.x), static_cast<float>(parts.y));
    // The skew angles already contain the whole rotation, so adding one would turn the object
    // twice.
    object.setRotation(0);
    object.setSkew(static_cast<float>(parts.skewX), static_cast<float>(parts.skewY));
    object.setScaleX(static_cast<float>(parts.scaleX));
    object.setScaleY(static_cast<float>(parts.scaleY));
}

} // namespace platform
