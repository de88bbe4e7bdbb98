#pragma once

#include <memory>
#include <vector>

namespace platform {

/// Something advanced by frame time.
class Animatable {
public:
    virtual ~Animatable() = default;
    /// Moves the object on by `seconds`.
    virtual void advanceTime(float seconds) = 0;
};

/// Advances a list of animatables each frame. Adding or removing (even the object being
/// advanced) is safe during `advance`: removed objects are not advanced again, added ones
/// start with the next advance.
class Animator {
public:
    /// No effect when already added.
    void add(std::shared_ptr<Animatable> object);
    void remove(const Animatable& object);
    bool contains(const Animatable& object) const;
    void clear();
    int size() const;
    /// Advances every object by `seconds` (negative counts as 0).
    void advance(float seconds);

private:
    std::vector<std::shared_ptr<Animatable>> m_objects; // null slots are removed entries
    int m_depth = 0;
};

} // namespace platform
