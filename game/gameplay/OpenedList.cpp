/*
 * Turns unlock tables into id lists and back. Writing walks a table's opened ids; reading splits
 * the text, checks each piece with ParseId and opens what passes. The banner forms wrap four such
 * lists with an outer "|" split before the "," split.
 */
#include "gameplay/OpenedList.h"

#include "gameplay/UnlockTable.h"

#include <charconv>
#include <vector>

namespace {

// The pieces are views into `text`, so they must not outlive it. Empty pieces are kept: ",3" gives
// "" and "3", and an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

} // namespace

std::string OpenedList::Write(const UnlockTable& table) {
    std::string text;
    for (int id : table.OpenedIds()) {
        if (id != 0) {
            text += ',';
        }
        text += std::to_string(id);
    }
    return text;
}

std::string OpenedList::WriteBannerParts(const std::array<const UnlockTable*, 4>& tables) {
    std::string text;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (i > 0) {
            text += '|';
        }
        text += Write(*tables[i]);
    }
    return text;
}

bool OpenedList::ParseId(std::string_view piece, int& id) {
    if (piece.empty()) {
        return false;
    }
    // "12x" parses 12 but stops before the end, so it fails; `id` has then been changed and counts
    // only on true.
    const char* end = piece.data() + piece.size();
    const auto [ptr, ec] = std::from_chars(piece.data(), end, id);
    return ec == std::errc() && ptr == end;
}

int OpenedList::Read(std::string_view text, UnlockTable& table) {
    int skipped = 0;
    for (std::string_view piece : Split(text, ',')) {
        int id = 0;
        if (!ParseId(piece, id) || !table.Open(id)) {
            // The writer leaves an empty piece before a list whose entry 0 is clear; it
            // names no id, so it is not counted as damage.
            skipped += piece.empty() ? 0 : 1;
        }
    }
    return skipped;
}

bool OpenedList::ReadBannerParts(std::string_view text, const std::array<UnlockTable*, 4>& tables) {
    const std::vector<std::string_view> groups = Split(text, '|');
    // The count is checked before a table is touched. Four empty lists, "|||", still pass.
    if (groups.size() != tables.size()) {
        return false;
    }
    for (std::size_t i = 0; i < tables.size(); ++i) {
        Read(groups[i], *tables[i]);
    }
    return true;
}
