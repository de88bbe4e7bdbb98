/*
 * Hands out queued numbers in the order given and turns to the shared random source once the queue
 * is empty; a queued number does not advance that source. The queue is static, so leftovers remain
 * until drawn or cleared.
 */
#include "gameplay/utils/UniformDraws.h"

#include "platform/util/Random.h"

#include <algorithm>
#include <cmath>

std::deque<double> UniformDraws::s_queued;

double UniformDraws::Next() {
    if (s_queued.empty()) {
        return platform::Random::shared().uniformReal();
    }
    const double next = s_queued.front();
    s_queued.pop_front();
    return next;
}

void UniformDraws::Queue(std::initializer_list<double> numbers) {
    for (const double n : numbers) {
        // Just below 1, so that an id drawn from it stays inside its range.
        s_queued.push_back(std::isfinite(n) ? std::clamp(n, 0.0, std::nextafter(1.0, 0.0)) : 0.0);
    }
}

void UniformDraws::Clear() {
    s_queued.clear();
}

int UniformDraws::Pending() {
    return static_cast<int>(s_queued.size());
}
