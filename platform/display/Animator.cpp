#include "platform/display/Animator.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Animator::add(std::shared_ptr<Animatable> object) {
    if (object && !contains(*object)) {
        m_objects.push_back(std::move(object));
    }
}

void Animator::remove(const Animatable& object) {
    for (auto it = m_objects.begin(); it != m_objects.end(); ++it) {
        if (it->get() == &object) {
            if (m_depth > 0) {
                it->reset(); // an advance is walking the list: only clear the slot
            } else {
                m_objects.erase(it);
            }
            return;
        }
    }
}

bool Animator::contains(const Animatable& object) const {
    return std::any_of(m_objects.begin(), m_objects.end(),
                       [&](const auto& slot) { return slot.get() == &object; });
}

void Animator::clear() {
    if (m_depth == 0) {
        m_objects.clear();
        return;
    }
    for (auto& slot : m_objects) {
        slot.reset();
    }
}

int Animator::size() const {
    return static_cast<int>(std::count_if(m_objects.begin(), m_objects.end(),
                                          [](const auto& s) { return s != nullptr; }));
}

void Animator::advance(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        seconds = 0;
    }
    ++m_depth;
    // Objects added during this walk sit past `count` and wait for the next advance.
    const std::size_t count = m_objects.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Hold the object: its own callback may remove it and drop the last reference.
        const std::shared_ptr<Animatable> object = m_objects[i];
        if (object) {
            object->advanceTime(seconds);
        }
    }
    --m_depth;
    if (m_depth == 0) {
        m_objects.erase(std::remove(m_objects.begin(), m_objects.end(), nullptr), m_objects.end());
    }
}

} // namespace platform
