#include "ScoreIndex.h"

#include <algorithm>

void ScoreIndex::Sort() {
    std::sort(m_values.begin(), m_values.end());
}

void ScoreIndex::Insert(std::int64_t value) {
    m_values.insert(std::upper_bound(m_values.begin(), m_values.end(), value), value);
}

void ScoreIndex::Replace(std::int64_t before, std::int64_t after) {
    if (before == after) {
        return;
    }
    const auto found = std::lower_bound(m_values.begin(), m_values.end(), before);
    if (found == m_values.end() || *found != before) {
        Insert(after);
        return;
    }
    // Shift the values between the old and the new place by one instead of erasing and
    // inserting, which would move the whole tail twice.
    if (after > before) {
        const auto to = std::upper_bound(found, m_values.end(), after);
        std::move(found + 1, to, found);
        *(to - 1) = after;
    } else {
        const auto to = std::lower_bound(m_values.begin(), found, after);
        std::move_backward(to, found, found + 1);
        *to = after;
    }
}

std::size_t ScoreIndex::Above(std::int64_t value) const {
    return static_cast<std::size_t>(m_values.end() -
                                    std::upper_bound(m_values.begin(), m_values.end(), value));
}
