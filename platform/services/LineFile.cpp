#include "platform/services/LineFile.h"

#include <SDL_log.h>
#include <fstream>
#include <string>
#include <system_error>

namespace platform {

bool appendLine(const std::filesystem::path& path, std::string_view line) {
    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << line << '\n';
    out.flush();
    if (!out) {
        SDL_Log("cannot append to %s", path.c_str());
        return false;
    }
    return true;
}

} // namespace platform
