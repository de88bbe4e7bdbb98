/*
 * Reports failed file operations as std::runtime_error with the path in the text, so callers
 * handle no error codes. JSON output goes through the plain text writer and shares its check.
 */
#include "output/FileOutput.h"

#include <fstream>
#include <stdexcept>

namespace content::files {

void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so a failed open, a short write and a disk that fills up late
    // all leave the stream failed for the single test below.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void writeJson(const std::filesystem::path& path, const nlohmann::json& json) {
    writeText(path, json.dump(1) + "\n");
}

void writePng(const std::filesystem::path& path, cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path.string() + ": " +
                                 cairo_status_to_string(status));
    }
}

void copyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        throw std::runtime_error("cannot copy " + from.string() + " to " + to.string() + ": " +
                                 ec.message());
    }
}

void freshFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    // A folder that does not exist yet is no error for remove_all, so the first run passes too. A
    // failed removal stops here, before stale files could mix with new ones.
    std::filesystem::remove_all(dir, ec);
    if (ec) {
        throw std::runtime_error("cannot clear " + dir.string() + ": " + ec.message());
    }
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        throw std::runtime_error("cannot make " + dir.string() + ": " + ec.message());
    }
}

} // namespace content::files
