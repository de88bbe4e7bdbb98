// Reading lists of opened ids, the game's from the server and the server's from an upload,
// must never crash or open an id outside its table, whatever the text.
#include "gameplay/OpenedList.h"
#include "gameplay/UnlockTables.h"
#include "network/codec/IdList.h"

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
    // The server's union of a stored and an uploaded list holds only ids inside the table.
    for (int id : IdList::Parse(IdList::Join(text, text, 31), 1 << 30).ids) {
        if (id < 0 || id >= 31) {
            std::abort();
        }
    }
    IdList::JoinBannerParts(text, text);
    return 0;
}
