#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// How a keyed value moves towards the next key.
enum class Tween { Linear, Step, EaseInOut };

/// The tween of a format name ("linear", "step", "easeInOut"), or none for an unknown name.
std::optional<Tween> tweenFromName(std::string_view name);

/// The eased share of the way to the next key at linear progress `p` in [0, 1].
double tweenProgress(Tween tween, double p);

} // namespace platform
