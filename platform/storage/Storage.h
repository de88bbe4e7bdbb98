#pragma once

#include "platform/storage/KeyValueObject.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The key-value objects of one user data folder. Each object is one JSON file in
/// the folder, named after the object; the same name gives the same object for as
/// long as the storage lives.
class Storage {
public:
    /// Uses `folder` (created when missing) for every object.
    explicit Storage(std::filesystem::path folder);

    /// The object of that name, read from its file on the first open. None for a name
    /// that cannot be a file name (empty, or longer than `kMaxNameBytes`).
    std::shared_ptr<KeyValueObject> open(const std::string& name);

    /// The folder the objects live in.
    const std::filesystem::path& folder() const { return m_folder; }

    /// The file name an object name is stored under: letters, digits, '_', '-' and '.'
    /// stand as they are, every other byte as %XX, with ".json" appended, so no name
    /// can reach outside the folder. None for a name `open` refuses.
    static std::optional<std::string> fileNameFor(std::string_view name);

    /// Test hook: every later flush stops after writing its temporary file, as if the
    /// process were killed before the rename.
    void simulateKillBeforeRename(bool on);

    /// Object names longer than this are refused.
    static constexpr std::size_t kMaxNameBytes = 64;
    /// Files larger than this are not read (and are treated as damaged).
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

private:
    void load(KeyValueObject& object);
    void removeUnfinishedWrite(const KeyValueObject& object);
    std::optional<std::filesystem::path> moveAside(const std::filesystem::path& path,
                                                   std::string& error) const;

    std::filesystem::path m_folder;
    std::shared_ptr<KeyValueObject::WriteHooks> m_hooks;
    std::map<std::string, std::shared_ptr<KeyValueObject>> m_objects;
};

} // namespace platform
