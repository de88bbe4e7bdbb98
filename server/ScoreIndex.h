#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// The values of one score column of every stored player, kept sorted in memory, so that a
/// player's position is a binary search instead of counting the rows above it.
class ScoreIndex {
public:
    void Clear() { m_values.clear(); }
    /// Adds values in any order; `Sort` must follow before the next query.
    void Append(std::int64_t value) { m_values.push_back(value); }
    void Sort();

    void Insert(std::int64_t value);
    /// Replaces one occurrence of `before` with `after`.
    void Replace(std::int64_t before, std::int64_t after);
    /// How many values are strictly above `value`.
    std::size_t Above(std::int64_t value) const;
    std::size_t Size() const { return m_values.size(); }

private:
    std::vector<std::int64_t> m_values; // ascending
};
