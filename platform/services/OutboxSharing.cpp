#include "platform/services/OutboxSharing.h"

#include <SDL_log.h>
#include <cctype>
#include <cstdio>
#include <string_view>
#include <system_error>

namespace platform {

namespace {

// The picture's own extension when it is a plain short one; none otherwise.
std::string safeExtension(const std::filesystem::path& picture) {
    const std::string ext = picture.extension().string();
    // The size counts the dot, so one to five characters may follow it: `.jpeg` passes, `.backup`
    // does not. A refused extension leaves the copy with the bare stem as its name.
    if (ext.size() < 2 || ext.size() > 6) {
        return "";
    }
    for (std::size_t i = 1; i < ext.size(); ++i) {
        if (!std::isalnum(static_cast<unsigned char>(ext[i]))) {
            return "";
        }
    }
    return ext;
}

} // namespace

std::optional<std::int64_t> OutboxSharing::numberOf(const std::string& fileName) {
    constexpr std::string_view prefix = "share-";
    if (fileName.compare(0, prefix.size(), prefix) != 0) {
        return std::nullopt;
    }
    const std::size_t digitsEnd = fileName.find_first_not_of("0123456789", prefix.size());
    const std::size_t digits =
        (digitsEnd == std::string::npos ? fileName.size() : digitsEnd) - prefix.size();
    if (digits == 0 || digits > kMaxDigits ||
        (digitsEnd != std::string::npos && fileName[digitsEnd] != '.')) {
        return std::nullopt;
    }
    return std::stoll(fileName.substr(prefix.size(), digits));
}

std::string OutboxSharing::nextStem() const {
    std::int64_t highest = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(m_folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const auto number = numberOf(it->path().filename().string());
        if (number && *number > highest) {
            highest = *number;
        }
    }
    char stem[32];
    std::snprintf(stem, sizeof stem, "share-%04lld", static_cast<long long>(highest + 1));
    return stem;
}

bool OutboxSharing::writeText(const std::string& stem, const std::string& text) const {
    // "x": a file already there under this name is never written over.
    std::FILE* out = std::fopen((m_folder / (stem + ".txt")).c_str(), "wbx");
    if (out == nullptr) {
        return false;
    }
    const std::string line = text + '\n';
    const bool written = std::fwrite(line.data(), 1, line.size(), out) == line.size();
    return std::fclose(out) == 0 && written;
}

bool OutboxSharing::shareText(const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
    const std::string stem = nextStem();
    if (!writeText(stem, text)) {
        SDL_Log("share: cannot write to %s", m_folder.c_str());
        return false;
    }
    SDL_Log("share: text shared as %s.txt", stem.c_str());
    return true;
}

bool OutboxSharing::sharePicture(const std::filesystem::path& picture, const std::string& title,
                                 const std::string& message) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(picture, ec)) {
        SDL_Log("share: no picture at %s", picture.c_str());
        return false;
    }
    std::filesystem::create_directories(m_folder, ec);
    const std::string stem = nextStem();
    const auto copy = m_folder / (stem + safeExtension(picture));
    std::filesystem::copy_file(picture, copy, std::filesystem::copy_options::none, ec);
    if (ec) {
        SDL_Log("share: cannot copy %s: %s", picture.c_str(), ec.message().c_str());
        return false;
    }
    if (!writeText(stem, title == message ? title : title + "\n" + message)) {
        SDL_Log("share: cannot write to %s", m_folder.c_str());
        std::filesystem::remove(copy, ec);
        return false;
    }
    SDL_Log("share: picture shared as %s", copy.filename().c_str());
    return true;
}

} // namespace platform
