#pragma once

#include "platform/display/Container.h"
#include "platform/display/Image.h"

#include <filesystem>
#include <string>

/// The preloader's progress bar: a background picture and, 13 units right of and below its
/// corner, a fill picture whose horizontal scale is the ratio. The bar's origin is its
/// centre line: the background begins `offset` units to its left.
class ProgressBar : public platform::Container {
public:
    static constexpr float offset = 152.5f;
    static constexpr const char* BG_PICTURE = "preloader/preloader_bg.png";
    static constexpr const char* BAR_PICTURE = "preloader/preloader_bar.png";

    /// Reads both pictures from the application folder; `error()` names one that is missing.
    explicit ProgressBar(const std::filesystem::path& appFolder);

    /// Sets the ratio, clamped to 0..1 (not a number counts as 0).
    void ratio(double value);
    double ratio() const { return m_ratio; }

    /// Empty when both pictures loaded; otherwise what went wrong, naming the file.
    const std::string& error() const { return m_error; }

private:
    platform::ImagePtr Load(const std::filesystem::path& appFolder, const char* file);

    platform::ContainerPtr m_bg;
    platform::ContainerPtr m_fill;
    double m_ratio = 0;
    std::string m_error;
};
