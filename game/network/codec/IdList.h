#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The text form in which lists of opened ids travel between the game and the server: the
/// ids in ascending decimal, each after a "," except id 0, which is written bare (so a list
/// without id 0 begins with ","). The four banner-part lists travel as four such texts joined
/// by "|": outers, icons, background decorations, holders.
class IdList {
public:
    IdList() = delete;

    /// The number of "|" groups of a banner-part text.
    static constexpr std::size_t BANNER_GROUPS = 4;
    /// Ids of each banner-part table lie in 0 to 254.
    static constexpr int BANNER_TABLE_SIZE = 255;

    /// What a list text names inside a table of `size` ids.
    struct Parsed {
        /// The ids, ascending, each once.
        std::vector<int> ids;
        /// Non-empty pieces that are not whole decimal numbers in 0 to `size` − 1. Empty
        /// pieces (the writer's lead "," of a list without id 0) name no id and are not
        /// counted.
        int skipped = 0;
    };

    /// Reads the ids of `text` that lie in 0 to `size` − 1.
    static Parsed Parse(std::string_view text, int size);
    /// The text of `ids` (any order; repeats are written once).
    static std::string Write(std::vector<int> ids);
    /// The union of two list texts, bounded to a table of `size` ids.
    static std::string Join(std::string_view stored, std::string_view uploaded, int size);

    /// The four groups of a banner-part text; none unless it has exactly four.
    static std::optional<std::array<std::string_view, BANNER_GROUPS>>
    SplitBannerParts(std::string_view text);
    /// The four list texts joined by "|".
    static std::string WriteBannerParts(const std::array<std::string, BANNER_GROUPS>& lists);
    /// The union of two banner-part texts, group by group. An upload that is not four groups
    /// leaves the stored text as it is; a stored text short of groups counts the missing ones
    /// as empty.
    static std::string JoinBannerParts(std::string_view stored, std::string_view uploaded);
};
