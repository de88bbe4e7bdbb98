// Reading the server's lists of opened ids must never crash or open an id outside its
// table, whatever the text.
#include "gameplay/OpenedList.h"
#include "gameplay/UnlockTables.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    UnlockTables tables;
    OpenedList::Read(text, tables.m_charsOpened);
    OpenedList::Read(text, tables.m_petsOpened);
    OpenedList::ReadBannerParts(text, tables.BannerTables());
    // Whatever was opened writes back to a text that reads to the same table.
    UnlockTable copy(static_cast<std::size_t>(tables.m_charsOpened.Size()));
    OpenedList::Read(OpenedList::Write(tables.m_charsOpened), copy);
    if (copy.Flags() != tables.m_charsOpened.Flags()) {
        std::abort();
    }
    return 0;
}
