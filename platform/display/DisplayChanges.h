#pragma once

#include <cstdint>
#include <utility>

namespace platform {

/// The display list's dirty mark: a count raised by every change to what it would draw (an
/// object moved, turned, scaled, faded, shown, hidden, tinted or given another picture, text or
/// shape; a child added, removed or reordered; a clip showing another frame). The runtime
/// draws and presents a frame only when the count has moved since the last one it drew, so an
/// unchanging screen costs nothing to show. One count serves every display list in the
/// process: a change off the stage can only cause a redraw that was not needed.
class DisplayChanges {
public:
    static void mark() { ++s_count; }
    static std::uint64_t count() { return s_count; }

    /// Sets `field` to `value`, marking a change only when it differs.
    template <class T, class V> static void assign(T& field, V&& value) {
        if (!(field == value)) {
            field = std::forward<V>(value);
            mark();
        }
    }

private:
    static inline std::uint64_t s_count = 0;
};

} // namespace platform
