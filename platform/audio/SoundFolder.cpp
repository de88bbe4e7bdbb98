/*
 * Lists the regular .wav files directly inside a folder, keyed by file name without extension.
 */
#include "platform/audio/SoundFolder.h"

#include <system_error>

namespace platform {

std::map<std::string, std::filesystem::path> listSoundFiles(const std::filesystem::path& folder) {
    std::map<std::string, std::filesystem::path> files;
    std::error_code ec;
    // With the error_code overloads a missing folder does not throw: the loop never starts and the
    // map stays empty.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const auto& path = it->path();
        if (path.extension() == ".wav" && it->is_regular_file(ec)) {
            files.emplace(path.stem().string(), path);
        }
    }
    return files;
}

} // namespace platform
