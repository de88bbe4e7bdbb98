/*
 * Keeps one object's values in an in-memory map and writes them out only when `flush` serialises
 * the whole map into its file. The typed getters go through one template that checks the stored
 * kind, and the typed setters through `put`, which marks the object dirty only on a real change.
 * After construction `loaded`, `markDamaged` or `markUnavailable` records how opening went; with
 * none of them called the object stays new. That outcome and the dirty flag together decide
 * whether `flush` writes, does nothing or refuses.
 */
#include "platform/storage/KeyValueObject.h"

#include "platform/storage/KeyValueFile.h"

#include <SDL_log.h>

namespace platform {

// `hooks` must not be null, since `flush` dereferences it unchecked. It is shared rather than
// copied so that a change made by the owner reaches objects that are already open.
KeyValueObject::KeyValueObject(std::string name, std::filesystem::path path,
                               std::shared_ptr<const WriteHooks> hooks)
    : m_name(std::move(name)), m_path(std::move(path)), m_hooks(std::move(hooks)) {}

bool KeyValueObject::has(const std::string& key) const {
    return m_values.contains(key);
}

std::optional<ValueType> KeyValueObject::typeOf(const std::string& key) const {
    const auto it = m_values.find(key);
    if (it == m_values.end()) {
        return std::nullopt;
    }
    // The qualifier is needed: inside the class, the member of the same name hides the free
    // function.
    return platform::typeOf(it->second);
}

std::vector<std::string> KeyValueObject::keys() const {
    std::vector<std::string> out;
    out.reserve(m_values.size());
    for (const auto& entry : m_values) {
        out.push_back(entry.first);
    }
    return out;
}

// Kinds are matched exactly and never converted: after `setInt("n", 5)`, `getReal("n")` logs a
// line and gives none. An absent key gives none without logging, so callers can probe for optional
// keys quietly.
template <typename T> std::optional<T> KeyValueObject::get(const std::string& key) const {
    const auto it = m_values.find(key);
    if (it == m_values.end()) {
        return std::nullopt;
    }
    if (const T* value = std::get_if<T>(&it->second)) {
        return *value;
    }
    SDL_Log("storage %s: key \"%s\" holds a %s, not the kind asked for", m_name.c_str(),
            key.c_str(), std::string(typeName(platform::typeOf(it->second))).c_str());
    return std::nullopt;
}

std::optional<std::int32_t> KeyValueObject::getInt(const std::string& key) const {
    return get<std::int32_t>(key);
}
std::optional<std::uint32_t> KeyValueObject::getUInt(const std::string& key) const {
    return get<std::uint32_t>(key);
}
std::optional<double> KeyValueObject::getReal(const std::string& key) const {
    return get<double>(key);
}
std::optional<bool> KeyValueObject::getBool(const std::string& key) const {
    return get<bool>(key);
}
std::optional<std::string> KeyValueObject::getString(const std::string& key) const {
    return get<std::string>(key);
}
std::optional<std::vector<std::int32_t>> KeyValueObject::getIntList(const std::string& key) const {
    return get<std::vector<std::int32_t>>(key);
}
std::optional<std::vector<std::uint32_t>>
KeyValueObject::getUIntList(const std::string& key) const {
    return get<std::vector<std::uint32_t>>(key);
}
std::optional<std::vector<double>> KeyValueObject::getRealList(const std::string& key) const {
    return get<std::vector<double>>(key);
}
std::optional<std::vector<bool>> KeyValueObject::getBoolList(const std::string& key) const {
    return get<std::vector<bool>>(key);
}
std::optional<std::vector<std::string>>
KeyValueObject::getStringList(const std::string& key) const {
    return get<std::vector<std::string>>(key);
}

// Equality covers the kind as well as the content, so a signed 1 replaced by an unsigned 1 counts
// as a change. A NaN never equals itself, so storing one again marks the object dirty each time.
void KeyValueObject::put(const std::string& key, StorageValue value) {
    auto it = m_values.find(key);
    if (it != m_values.end() && it->second == value) {
        return;
    }
    m_values.insert_or_assign(key, std::move(value));
    m_dirty = true;
}

void KeyValueObject::setInt(const std::string& key, std::int32_t value) {
    // Naming the alternative in each setter fixes the stored kind explicitly instead of leaving it
    // to implicit conversion.
    put(key, StorageValue{std::in_place_type<std::int32_t>, value});
}
void KeyValueObject::setUInt(const std::string& key, std::uint32_t value) {
    put(key, StorageValue{std::in_place_type<std::uint32_t>, value});
}
void KeyValueObject::setReal(const std::string& key, double value) {
    put(key, StorageValue{std::in_place_type<double>, value});
}
void KeyValueObject::setBool(const std::string& key, bool value) {
    put(key, StorageValue{std::in_place_type<bool>, value});
}
void KeyValueObject::setString(const std::string& key, std::string value) {
    put(key, StorageValue{std::in_place_type<std::string>, std::move(value)});
}
void KeyValueObject::setIntList(const std::string& key, std::vector<std::int32_t> value) {
    put(key, StorageValue{std::in_place_type<std::vector<std::int32_t>>, std::move(value)});
}
void KeyValueObject::setUIntList(const std::string& key, std::vector<std::uint32_t> value) {
    put(key, StorageValue{std::in_place_type<std::vector<std::uint32_t>>, std::move(value)});
}
void KeyValueObject::setRealList(const std::string& key, std::vector<double> value) {
    put(key, StorageValue{std::in_place_type<std::vector<double>>, std::move(value)});
}
void KeyValueObject::setBoolList(const std::string& key, std::vector<bool> value) {
    put(key, StorageValue{std::in_place_type<std::vector<bool>>, std::move(value)});
}
void KeyValueObject::setStringList(const std::string& key, std::vector<std::string> value) {
    put(key, StorageValue{std::in_place_type<std::vector<std::string>>, std::move(value)});
}

void KeyValueObject::remove(const std::string& key) {
    // Removing an absent key leaves the object clean, so it causes no write.
    if (m_values.erase(key) > 0) {
        m_dirty = true;
    }
}

void KeyValueObject::clear() {
    if (!m_values.empty()) {
        m_values.clear();
        m_dirty = true;
    }
}

bool KeyValueObject::flush() {
    // Tested before writability, so an unwritable object with no changes still reports success. A
    // new object that was never changed creates no file.
    if (!m_dirty) {
        return true;
    }
    if (!m_writable) {
        // Opening said so in its log line; a flush of every frame must not repeat it.
        return false;
    }
    std::string error;
    if (!AtomicFile::write(m_path, KeyValueFile::write(m_values), error, m_hooks->stop)) {
        SDL_Log("storage %s: not written: %s", m_name.c_str(), error.c_str());
        // The dirty flag stays set here, so the next flush tries again with the values then in
        // memory.
        return false;
    }
    m_dirty = false;
    return true;
}

void KeyValueObject::loaded(StorageValues values) {
    // Assigned directly rather than through `put`, because values that came from the file must not
    // count as changes.
    m_values = std::move(values);
    m_openState = OpenState::Loaded;
    m_dirty = false;
}

void KeyValueObject::markDamaged(std::string reason, std::filesystem::path movedAside,
                                 std::string moveError) {
    m_values.clear();
    m_openState = OpenState::Damaged;
    m_unreadableReason = std::move(reason);
    // Must come before `movedAside` is moved from below. A non-empty path means the old file has
    // left `m_path`, so a later flush may create a fresh one there.
    m_writable = !movedAside.empty();
    m_movedAside = std::move(movedAside);
    m_moveAsideError = std::move(moveError);
    m_dirty = false;
}

void KeyValueObject::markUnavailable(std::string reason) {
    m_values.clear();
    m_openState = OpenState::Unavailable;
    m_unreadableReason = std::move(reason);
    m_writable = false;
    // Later setters can still make the object dirty; `flush` then returns false and the values
    // live only in memory.
    m_dirty = false;
}

} // namespace platform
