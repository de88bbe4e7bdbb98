#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/skeleton/Transform2D.h"

#include <memory>
#include <string>

namespace platform {

class Armature;

/// A bone of a live skeleton: its current transform, what its slot shows, and offsets that code
/// adds to the animated pose at every advance.
class Bone {
public:
    explicit Bone(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    /// The skeleton nested in a slot on this bone, or none.
    const std::shared_ptr<Armature>& childArmature() const { return m_child; }
    /// What a slot on this bone shows (the nested skeleton's display or the picture), or none.
    /// Its parent is the skeleton's display.
    const DisplayObjectPtr& display() const { return m_display; }

    /// The bone's current transform in its skeleton's space (skews and rotation in radians).
    const BoneTransform& global() const { return m_global; }
    const Matrix2D& globalMatrix() const { return m_matrix; }

    /// Radians added to the animated rotation at every advance.
    double rotationOffset() const { return m_rotationOffset; }
    void setRotationOffset(double radians) { m_rotationOffset = radians; }
    /// Units added to the animated position (in the parent bone's space) at every advance.
    double offsetX() const { return m_offsetX; }
    double offsetY() const { return m_offsetY; }
    void setPositionOffset(double x, double y);

private:
    friend class Armature;

    std::string m_name;
    std::shared_ptr<Armature> m_child;
    DisplayObjectPtr m_display;
    BoneTransform m_global;
    Matrix2D m_matrix;
    double m_rotationOffset = 0;
    double m_offsetX = 0;
    double m_offsetY = 0;
};

using BonePtr = std::shared_ptr<Bone>;

} // namespace platform
