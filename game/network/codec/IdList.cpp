#include "network/codec/IdList.h"

#include <algorithm>
#include <charconv>

namespace {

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

// A piece that is exactly a whole decimal number (optional '-') that fits an int.
bool ParseId(std::string_view piece, int& id) {
    if (piece.empty()) {
        return false;
    }
    const char* end = piece.data() + piece.size();
    const auto [ptr, ec] = std::from_chars(piece.data(), end, id);
    return ec == std::errc() && ptr == end;
}

} // namespace

IdList::Parsed IdList::Parse(std::string_view text, int size) {
    Parsed parsed;
    for (std::string_view piece : Split(text, ',')) {
        int id = 0;
        if (ParseId(piece, id) && id >= 0 && id < size) {
            parsed.ids.push_back(id);
        } else if (!piece.empty()) {
            ++parsed.skipped;
        }
    }
    std::sort(parsed.ids.begin(), parsed.ids.end());
    parsed.ids.erase(std::unique(parsed.ids.begin(), parsed.ids.end()), parsed.ids.end());
    return parsed;
}

std::string IdList::Write(std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::string text;
    for (int id : ids) {
        if (id != 0) {
            text += ',';
        }
        text += std::to_string(id);
    }
    return text;
}

std::string IdList::Join(std::string_view stored, std::string_view uploaded, int size) {
    std::vector<int> ids = Parse(stored, size).ids;
    const std::vector<int> more = Parse(uploaded, size).ids;
    ids.insert(ids.end(), more.begin(), more.end());
    return Write(std::move(ids));
}

std::optional<std::array<std::string_view, IdList::BANNER_GROUPS>>
IdList::SplitBannerParts(std::string_view text) {
    const std::vector<std::string_view> pieces = Split(text, '|');
    if (pieces.size() != BANNER_GROUPS) {
        return std::nullopt;
    }
    std::array<std::string_view, BANNER_GROUPS> groups;
    std::copy(pieces.begin(), pieces.end(), groups.begin());
    return groups;
}

std::string IdList::WriteBannerParts(const std::array<std::string, BANNER_GROUPS>& lists) {
    std::string text;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (i > 0) {
            text += '|';
        }
        text += lists[i];
    }
    return text;
}

std::string IdList::JoinBannerParts(std::string_view stored, std::string_view uploaded) {
    const auto theirs = SplitBannerParts(uploaded);
    if (!theirs) {
        return std::string(stored);
    }
    const std::vector<std::string_view> mine = Split(stored, '|');
    std::array<std::string, BANNER_GROUPS> joined;
    for (std::size_t i = 0; i < BANNER_GROUPS; ++i) {
        joined[i] =
            Join(i < mine.size() ? mine[i] : std::string_view(), (*theirs)[i], BANNER_TABLE_SIZE);
    }
    return WriteBannerParts(joined);
}
