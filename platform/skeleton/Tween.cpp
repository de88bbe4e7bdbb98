/*
 * Matches tween names exactly, case included, and shapes the progress between keys.
 */
#include "platform/skeleton/Tween.h"

namespace platform {

std::optional<Tween> tweenFromName(std::string_view name) {
    if (name == "linear") {
        return Tween::Linear;
    }
    if (name == "step") {
        return Tween::Step;
    }
    if (name == "easeInOut") {
        return Tween::EaseInOut;
    }
    return std::nullopt;
}

double tweenProgress(Tween tween, double p) {
    switch (tween) {
    case Tween::Step:
        // Holds the earlier key's value, even at p = 1.
        return 0;
    case Tween::EaseInOut:
        // Starts and ends with zero slope: 0.25 gives 0.15625, 0.5 gives 0.5.
        return p * p * (3 - 2 * p);
    case Tween::Linear:
        break;
    }
    return p;
}

} // namespace platform
