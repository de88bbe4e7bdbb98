#pragma once

#include <cstddef>
#include <vector>

/// One unlock table: a flag per id from 0 to size − 1. Flags are only ever set, never
/// cleared; an id outside the table is ignored by `Open` and reads as not opened, which is
/// what keeps ids from the server's lists and from the save inside the table.
class UnlockTable {
public:
    /// A table of `size` clear flags.
    explicit UnlockTable(std::size_t size);

    /// The number of ids the table holds.
    int Size() const { return static_cast<int>(m_flags.size()); }
    /// True when `id` lies inside the table.
    bool InRange(int id) const { return id >= 0 && id < Size(); }
    /// The flag of `id`; false outside the table.
    bool IsOpened(int id) const;
    /// Sets the flag of `id`; returns false (and changes nothing) outside the table.
    bool Open(int id);
    /// Set flags among ids `first` to `last`, both included.
    int CountOpened(int first, int last) const;
    /// The ids of the set flags in ascending order.
    std::vector<int> OpenedIds() const;
    /// The flags, entry for entry.
    const std::vector<bool>& Flags() const { return m_flags; }
    /// Replaces every flag by the stored list, entry for entry: the list is read only as far
    /// as the table reaches, and entries the list does not reach are clear.
    void ReplaceFlags(const std::vector<bool>& stored);

private:
    std::vector<bool> m_flags;
};
