/*
 * Opens named objects and decides what becomes of the files behind them. `open` returns an object
 * it already holds, or else turns the name into a file name, builds the object, loads it and
 * remembers it. Loading first clears a leftover temporary file, then reads and parses. A file that
 * is refused is renamed aside so a new one can take its place, while one that cannot be read stays
 * put and blocks writing. One hooks instance is shared with each object opened here.
 */
#include "platform/storage/Storage.h"

#include "platform/storage/KeyValueFile.h"
#include "platform/util/RegularFile.h"

#include <SDL_log.h>
#include <chrono>
#include <ctime>
#include <system_error>

namespace platform {

namespace {

// Plain ASCII ranges keep the result independent of the locale. '%' is not in the set, so it is
// escaped too and distinct names give distinct results: "A" stays "A", while "%41" becomes
// "%2541".
bool keptAsIs(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// Uses UTC and whole seconds, so two calls within one second give the same text; `moveAside`
// handles that clash.
std::string timestampNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

} // namespace

Storage::Storage(std::filesystem::path folder)
    : m_folder(std::move(folder)), m_hooks(std::make_shared<KeyValueObject::WriteHooks>()) {
    // The error code overload keeps a failure from throwing: the storage is still built, and a
    // folder that already exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
    if (ec) {
        SDL_Log("storage: cannot create the folder %s: %s", m_folder.c_str(), ec.message().c_str());
    }
}

// The limit applies before escaping, so 64 bytes can grow to 64 * 3 + 5 = 197 characters. For
// example, "a/b" becomes "a%2Fb.json".
std::optional<std::string> Storage::fileNameFor(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes) {
        return std::nullopt;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : name) {
        // Where `char` is signed, a byte such as 0xE9 would be negative and index outside `kHex`;
        // as unsigned it gives "%E9".
        const auto c = static_cast<unsigned char>(ch);
        if (keptAsIs(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    // A trailing ".json" keeps "." and ".." from ever being the whole file name.
    return out + ".json";
}

std::shared_ptr<KeyValueObject> Storage::open(const std::string& name) {
    // A repeated open does not read the file again, so changes not yet flushed stay visible to
    // every holder.
    if (const auto it = m_objects.find(name); it != m_objects.end()) {
        return it->second;
    }
    const auto fileName = fileNameFor(name);
    if (!fileName) {
        SDL_Log("storage: refused the object name \"%s\" (empty or longer than %zu bytes)",
                name.c_str(), kMaxNameBytes);
        return nullptr;
    }
    auto object = std::make_shared<KeyValueObject>(name, m_folder / *fileName, m_hooks);
    load(*object);
    m_objects.emplace(name, object);
    return object;
}

void Storage::simulateKillBeforeRename(bool on) {
    m_hooks->stop = on ? AtomicFile::StopPoint::BeforeRename : AtomicFile::StopPoint::None;
}

void Storage::load(KeyValueObject& object) {
    const auto& path = object.path();
    // Runs even when the object file turns out to be missing, since a first write that was cut
    // short leaves only its temporary file.
    removeUnfinishedWrite(object);

    auto file = RegularFile::read(path, kMaxFileBytes);
    switch (file.status) {
    case RegularFile::Status::Missing:
        // The object keeps its initial state: new, empty and writable.
        return;
    case RegularFile::Status::NotRegular:
    case RegularFile::Status::Failed:
        // Nothing was read, so nothing says the file is damaged: it stays as it is.
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "storage %s: %s; the file is left as it is, the object starts empty and "
                     "is not written this session",
                     object.name().c_str(), file.error.c_str());
        object.markUnavailable(file.error);
        return;
    case RegularFile::Status::Ok:
    // A file that is too large skips parsing and takes the damaged path below, with `file.error`
    // as the reason.
    case RegularFile::Status::TooLarge:
        break;
    }
    std::string reason = file.error;
    if (file.status == RegularFile::Status::Ok) {
        auto parsed = KeyValueFile::read(file.bytes);
        if (auto* values = std::get_if<StorageValues>(&parsed)) {
            object.loaded(std::move(*values));
            return;
        }
        reason = std::get<KeyValueFile::Error>(parsed).reason;
    }

    std::string moveError;
    // The rename has to be settled before `markDamaged`, because its outcome decides whether the
    // object may be written.
    const auto aside = moveAside(path, moveError);
    if (aside) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "storage %s: the file %s is damaged (%s); it was moved to %s and the "
                     "object starts empty",
                     object.name().c_str(), path.c_str(), reason.c_str(), aside->c_str());
        object.markDamaged(reason, *aside, {});
    } else {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "storage %s: the file %s is damaged (%s) and could not be moved aside "
                     "(%s); it is left as it is and the object is not written this session",
                     object.name().c_str(), path.c_str(), reason.c_str(), moveError.c_str());
        object.markDamaged(reason, {}, moveError);
    }
}

void Storage::removeUnfinishedWrite(const KeyValueObject& object) {
    // A temporary file (or an empty folder) left by a write that never reached its rename
    // holds nothing the object file does not: the old version is the one that counts.
    const auto tmp = AtomicFile::temporaryPath(object.path());
    std::error_code ec;
    if (std::filesystem::remove(tmp, ec)) {
        SDL_Log("storage %s: removed an unfinished write", object.name().c_str());
        return;
    }
    // A second error code keeps the removal error in `ec` for the log line. `symlink_status` does
    // not follow links, so a dangling link still counts as in the way.
    std::error_code typeError;
    if (ec && std::filesystem::symlink_status(tmp, typeError).type() !=
                  std::filesystem::file_type::not_found) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                     "storage %s: %s is in the way of every save and cannot be removed (%s)",
                     object.name().c_str(), tmp.c_str(), ec.message().c_str());
    }
}

std::optional<std::filesystem::path> Storage::moveAside(const std::filesystem::path& path,
                                                        std::string& error) const {
    const std::string base = path.string() + ".corrupt-" + timestampNow();
    // The first try has no suffix; if that name is taken, "-2" follows, up to "-999".
    for (int n = 1; n < 1000; ++n) {
        const std::filesystem::path target = n == 1 ? base : base + "-" + std::to_string(n);
        std::error_code ec;
        // A POSIX rename silently replaces an existing file, so this check keeps earlier copies
        // from being lost.
        if (std::filesystem::exists(target, ec)) {
            continue;
        }
        std::filesystem::rename(path, target, ec);
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
        return target;
    }
    error = "no free name for the moved-aside copy";
    return std::nullopt;
}

} // namespace platform
