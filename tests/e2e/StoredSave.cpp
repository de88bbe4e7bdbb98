/*
 * Wipes the given folder and writes a save through `LocalSave`; `Store` comes last, since its
 * result tells whether the save was stored.
 */
#include "e2e/StoredSave.h"

#include "gameplay/LocalSave.h"

#include "platform/storage/Storage.h"

namespace e2e {

bool storeSave(const std::filesystem::path& data, const SaveData& d) {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    platform::Storage storage(data);
    LocalSave save(storage.open(LocalSave::SAVE_NAME));
    save.Write(d);
    save.WriteVisits(1);
    return save.Store();
}

} // namespace e2e
