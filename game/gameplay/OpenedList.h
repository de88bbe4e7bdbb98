#pragma once

#include <array>
#include <string>
#include <string_view>

class UnlockTable;

/// The text form in which an unlock table travels to and from the game server: the ids of
/// the set flags in ascending decimal, each preceded by "," except id 0, which is written
/// bare (so a table whose entry 0 is clear begins with ","). The four banner-part tables
/// travel as four such texts joined by "|": outers, icons, background decorations, holders.
class OpenedList {
public:
    OpenedList() = delete;

    /// The table's text: flags 0, 3 and 7 give "0,3,7"; 3 and 7 alone give ",3,7".
    static std::string Write(const UnlockTable& table);
    /// The four banner tables' texts joined by "|".
    static std::string WriteBannerParts(const std::array<const UnlockTable*, 4>& tables);

    /// Opens every id the text lists. Only pieces that are whole decimal numbers inside the
    /// table count: empty, non-numeric and out-of-range pieces are skipped. Nothing is ever
    /// closed, so the table becomes the union of itself and the list. Returns the number of
    /// pieces skipped, for the log.
    static int Read(std::string_view text, UnlockTable& table);
    /// With exactly four "|" groups reads them into the four tables in order and returns
    /// true; any other text opens nothing and returns false.
    static bool ReadBannerParts(std::string_view text, const std::array<UnlockTable*, 4>& tables);

    /// Reads a piece that is exactly a whole decimal number (optional '-') into `id`;
    /// false for anything else, including a number too large for an int.
    static bool ParseId(std::string_view piece, int& id);
};
