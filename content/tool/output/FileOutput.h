#pragma once

#include <nlohmann/json.hpp>

#include <cairo.h>

#include <filesystem>
#include <string>

namespace content {

/// The tool's file writes; every failure throws naming the file.
namespace files {

/// Writes the text to the file whole (the folder must exist).
void writeText(const std::filesystem::path& path, const std::string& text);
/// Writes JSON, indented by one space so that the files stay readable and diffable.
void writeJson(const std::filesystem::path& path, const nlohmann::json& json);
/// Writes an ARGB32 surface as a PNG; cairo stores it un-premultiplied (straight alpha).
void writePng(const std::filesystem::path& path, cairo_surface_t* surface);
/// Copies one file, replacing what is there.
void copyFile(const std::filesystem::path& from, const std::filesystem::path& to);
/// Makes the folder (and its parents) empty: removes what it held first.
void freshFolder(const std::filesystem::path& dir);

} // namespace files
} // namespace content
