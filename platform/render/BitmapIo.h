#pragma once

#include "platform/display/Bitmap.h"

#include <string>

namespace platform {

/// Writes the bitmap as PNG. On failure returns false and, if given, fills `error`.
bool savePng(const Bitmap& bitmap, const std::string& path, std::string* error = nullptr);
/// Writes the bitmap as JPEG with quality 0..100 (clamped); alpha is dropped.
bool saveJpeg(const Bitmap& bitmap, const std::string& path, int quality,
              std::string* error = nullptr);
/// Encodes the bitmap as JPEG with quality 0..100 (clamped) into `bytes`; alpha is dropped.
/// On failure returns false and, if given, fills `error`.
bool encodeJpeg(const Bitmap& bitmap, int quality, std::string& bytes,
                std::string* error = nullptr);

} // namespace platform
