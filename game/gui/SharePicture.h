#pragma once

#include "platform/display/Bitmap.h"

#include <string>

/// Writes a share picture into the device's documents folder and hands it to the device's
/// sharing, as both share presses do.
class SharePicture {
public:
    static constexpr int JPEG_QUALITY = 80;

    SharePicture() = delete;

    /// Encodes `picture` as JPEG into `fileName` of the documents folder. The file is
    /// written under a temporary name and renamed, so the earlier file stays until the new
    /// one is whole. Then, only while the games service is usable, the file is shared with
    /// `text` as its title and its message. An empty picture (its maker logs why) writes
    /// nothing; a failed write logs one line; neither shares. True when the file was written.
    static bool WriteAndShare(const platform::Bitmap& picture, const std::string& fileName,
                              const std::string& text);
};
