/*
 * Keeps one opened flag per id in a table whose size is set at construction. Ids outside it read
 * as closed and cannot be opened.
 */
#include "gameplay/UnlockTable.h"

#include <algorithm>

UnlockTable::UnlockTable(std::size_t size) : m_flags(size, false) {}

bool UnlockTable::IsOpened(int id) const {
    return InRange(id) && m_flags[static_cast<std::size_t>(id)];
}

bool UnlockTable::Open(int id) {
    if (!InRange(id)) {
        return false;
    }
    m_flags[static_cast<std::size_t>(id)] = true;
    return true;
}

int UnlockTable::CountOpened(int first, int last) const {
    int count = 0;
    // Both ends are clamped to the table, and `first` above `last` counts nothing.
    for (int id = std::max(first, 0); id <= last && id < Size(); ++id) {
        count += m_flags[static_cast<std::size_t>(id)] ? 1 : 0;
    }
    return count;
}

std::vector<int> UnlockTable::OpenedIds() const {
    std::vector<int> ids;
    for (int id = 0; id < Size(); ++id) {
        if (m_flags[static_cast<std::size_t>(id)]) {
            ids.push_back(id);
        }
    }
    return ids;
}

void UnlockTable::ReplaceFlags(const std::vector<bool>& stored) {
    const std::size_t reach = std::min(stored.size(), m_flags.size());
    // Clearing first closes ids that a shorter stored list does not cover; entries beyond the
    // table's size are dropped.
    std::fill(m_flags.begin(), m_flags.end(), false);
    std::copy(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(reach), m_flags.begin());
}
