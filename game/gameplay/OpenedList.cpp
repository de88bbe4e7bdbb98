#include "gameplay/OpenedList.h"

#include "gameplay/UnlockTable.h"
#include "gameplay/UnlockTables.h"
#include "network/codec/IdList.h"

static_assert(IdList::BANNER_GROUPS == 4, "four banner-part tables travel in one text");
static_assert(IdList::BANNER_TABLE_SIZE == UnlockTables::MAX_BANNER_PART_COUNT,
              "the server bounds banner parts to the tables' size");

std::string OpenedList::Write(const UnlockTable& table) {
    return IdList::Write(table.OpenedIds());
}

std::string OpenedList::WriteBannerParts(const std::array<const UnlockTable*, 4>& tables) {
    std::array<std::string, IdList::BANNER_GROUPS> lists;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        lists[i] = Write(*tables[i]);
    }
    return IdList::WriteBannerParts(lists);
}

int OpenedList::Read(std::string_view text, UnlockTable& table) {
    const IdList::Parsed parsed = IdList::Parse(text, table.Size());
    for (int id : parsed.ids) {
        table.Open(id);
    }
    return parsed.skipped;
}

bool OpenedList::ReadBannerParts(std::string_view text, const std::array<UnlockTable*, 4>& tables) {
    const auto groups = IdList::SplitBannerParts(text);
    if (!groups) {
        return false;
    }
    for (std::size_t i = 0; i < tables.size(); ++i) {
        Read((*groups)[i], *tables[i]);
    }
    return true;
}
