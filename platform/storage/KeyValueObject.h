#pragma once

#include "platform/storage/AtomicFile.h"
#include "platform/storage/StorageValue.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// One named key-value object, kept in one file. Values are read and written in
/// memory; `flush` stores the whole object atomically.
///
/// Every getter checks the kind: a key holding a value of another kind reads as
/// absent (and `typeOf` tells what it holds), so a caller falls back per key.
class KeyValueObject {
public:
    /// How opening found the object's file.
    enum class OpenState {
        New,         ///< there was no file: nothing has been stored under this name yet
        Loaded,      ///< the file was read
        Damaged,     ///< the file was read but is not a valid object file; it was moved aside
        Unavailable, ///< the file could not be opened or read (permission, I/O error) or is
                     ///< not a plain file; it is left where it is and never written over
    };

    /// Shared with the `Storage` that opened the object: test hooks for writes.
    struct WriteHooks {
        AtomicFile::StopPoint stop = AtomicFile::StopPoint::None;
    };

    KeyValueObject(std::string name, std::filesystem::path path,
                   std::shared_ptr<const WriteHooks> hooks);

    /// The name the object was opened by.
    const std::string& name() const { return m_name; }
    /// The file the object is stored in.
    const std::filesystem::path& path() const { return m_path; }

    OpenState openState() const { return m_openState; }
    /// True when an existing file gave no values (damaged or unavailable). The object then
    /// starts empty and that file is never written over.
    bool isUnreadable() const {
        return m_openState == OpenState::Damaged || m_openState == OpenState::Unavailable;
    }
    /// Where a damaged file was moved; empty when nothing was moved.
    const std::filesystem::path& movedAsidePath() const { return m_movedAside; }
    /// Why a damaged file could not be moved aside; empty when it was moved or not damaged.
    const std::string& moveAsideError() const { return m_moveAsideError; }
    /// Why the file gave no values; empty unless unreadable.
    const std::string& unreadableReason() const { return m_unreadableReason; }
    /// False when a flush would write over a file that gave no values and is still in place.
    bool isWritable() const { return m_writable; }

    /// True when the key holds a value of any kind.
    bool has(const std::string& key) const;
    /// The kind of value the key holds, or none for an absent key.
    std::optional<ValueType> typeOf(const std::string& key) const;
    /// Every key, in key order.
    std::vector<std::string> keys() const;

    std::optional<std::int32_t> getInt(const std::string& key) const;
    std::optional<std::uint32_t> getUInt(const std::string& key) const;
    std::optional<double> getReal(const std::string& key) const;
    std::optional<bool> getBool(const std::string& key) const;
    std::optional<std::string> getString(const std::string& key) const;
    std::optional<std::vector<std::int32_t>> getIntList(const std::string& key) const;
    std::optional<std::vector<std::uint32_t>> getUIntList(const std::string& key) const;
    std::optional<std::vector<double>> getRealList(const std::string& key) const;
    std::optional<std::vector<bool>> getBoolList(const std::string& key) const;
    std::optional<std::vector<std::string>> getStringList(const std::string& key) const;

    void setInt(const std::string& key, std::int32_t value);
    void setUInt(const std::string& key, std::uint32_t value);
    void setReal(const std::string& key, double value);
    void setBool(const std::string& key, bool value);
    void setString(const std::string& key, std::string value);
    void setIntList(const std::string& key, std::vector<std::int32_t> value);
    void setUIntList(const std::string& key, std::vector<std::uint32_t> value);
    void setRealList(const std::string& key, std::vector<double> value);
    void setBoolList(const std::string& key, std::vector<bool> value);
    void setStringList(const std::string& key, std::vector<std::string> value);

    /// Removes one key.
    void remove(const std::string& key);
    /// Removes every key.
    void clear();

    /// Stores the whole object atomically. True when the file now holds every value;
    /// false (with a log line) when it could not be written, the previous file then
    /// being left as it was. A flush with nothing changed writes nothing; an object that is
    /// not writable fails quietly (opening logged why).
    bool flush();
    /// True when values were changed since the last successful flush.
    bool isDirty() const { return m_dirty; }

    /// Used by `Storage` when it opens the object.
    void loaded(StorageValues values);
    /// The file was read but refused. `movedAside` is where it went, or empty with
    /// `moveError` saying why it stayed (the object is then never written).
    void markDamaged(std::string reason, std::filesystem::path movedAside, std::string moveError);
    /// The file could not be read; it stays where it is and the object is never written.
    void markUnavailable(std::string reason);

private:
    template <typename T> std::optional<T> get(const std::string& key) const;
    void put(const std::string& key, StorageValue value);

    std::string m_name;
    std::filesystem::path m_path;
    std::shared_ptr<const WriteHooks> m_hooks;
    StorageValues m_values;
    OpenState m_openState = OpenState::New;
    std::filesystem::path m_movedAside;
    std::string m_moveAsideError;
    std::string m_unreadableReason;
    bool m_dirty = false;
    // False when an unreadable file is still in place: writing would destroy it.
    bool m_writable = true;
};

} // namespace platform
