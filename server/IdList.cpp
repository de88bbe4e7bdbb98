/*
 * Reads, merges and writes comma-separated id lists. Parse turns text into an ordered set, which
 * drops duplicates, and Write turns a set back into text. Join passes both lists through those
 * two, and JoinBannerParts does so for each "|" group.
 */
#include "IdList.h"

#include <charconv>
#include <vector>

namespace {

constexpr int kBannerTableSize = 255;

// Gives at least one piece: an empty text yields one empty piece, and a separator at either end
// yields an empty piece there.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) {
            return pieces;
        }
        start = at + 1;
    }
}

} // namespace

std::set<int> IdList::Parse(std::string_view text, int size) {
    std::set<int> ids;
    for (std::string_view piece : split(text, ',')) {
        int id = -1;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // The piece before the comma in ",1" is empty and is skipped; "7x" fails because end stops
        // at the "x".
        if (!piece.empty() && ec == std::errc() && end == piece.data() + piece.size() && id >= 0 &&
            id < size) {
            ids.insert(id);
        }
    }
    return ids;
}

std::string IdList::Write(const std::set<int>& ids) {
    std::string text;
    for (int id : ids) {
        // {0, 1, 2} becomes "0,1,2" and {1, 2} becomes ",1,2".
        if (id != 0) {
            text += ',';
        }
        text += std::to_string(id);
    }
    return text;
}

std::string IdList::Join(std::string_view stored, std::string_view uploaded, int size) {
    std::set<int> ids = Parse(stored, size);
    ids.merge(Parse(uploaded, size));
    return Write(ids);
}

std::string IdList::JoinBannerParts(std::string_view stored, std::string_view uploaded) {
    const std::vector<std::string_view> mine = split(stored, '|');
    const std::vector<std::string_view> theirs = split(uploaded, '|');
    if (theirs.size() != 4) {
        return std::string(stored);
    }
    std::string joined;
    for (std::size_t i = 0; i < 4; ++i) {
        if (i > 0) {
            joined += '|';
        }
        // Groups absent from the stored text count as empty: "0,1|0" joined with "2|3|,4|0" gives
        // "0,1,2|0,3|,4|0".
        joined += Join(i < mine.size() ? mine[i] : std::string_view(), theirs[i], kBannerTableSize);
    }
    return joined;
}
