#pragma once

namespace platform {

/// How an object's pixels combine with what lies below. `Auto` takes the parent's mode.
enum class BlendMode { Auto, Normal, Add };

} // namespace platform
