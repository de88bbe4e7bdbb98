#pragma once

#include <array>
#include <string>
#include <string_view>

class UnlockTable;

/// An unlock table in the text form in which it travels to and from the game server (the
/// codec's `IdList`): the ids of the set flags, ascending, each after a "," except id 0. The
/// four banner-part tables travel as four such texts joined by "|".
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
    /// non-empty pieces skipped, for the log.
    static int Read(std::string_view text, UnlockTable& table);
    /// With exactly four "|" groups reads them into the four tables in order and returns
    /// true; any other text opens nothing and returns false.
    static bool ReadBannerParts(std::string_view text, const std::array<UnlockTable*, 4>& tables);
};
