/*
 * Shows progress by stretching a picture sideways from its left edge. Both containers are attached
 * before any picture is loaded, so a picture that fails to load leaves its container empty and
 * `ratio` still works.
 */
#include "gameplay/utils/ProgressBar.h"

#include "platform/assets/TextureStore.h"

#include <algorithm>
#include <cmath>
#include <memory>

ProgressBar::ProgressBar(const std::filesystem::path& appFolder)
    : m_bg(std::make_shared<platform::Container>()),
      m_fill(std::make_shared<platform::Container>()) {
    m_bg->setPosition(-offset, 0);
    m_fill->setPosition(-offset + 13, 13);
    addChild(m_bg);
    addChild(m_fill);
    if (auto image = Load(appFolder, BG_PICTURE)) {
        m_bg->addChild(image);
    }
    if (auto image = Load(appFolder, BAR_PICTURE)) {
        m_fill->addChild(image);
    }
    m_fill->setScaleX(0);
}

platform::ImagePtr ProgressBar::Load(const std::filesystem::path& appFolder, const char* file) {
    auto loaded = platform::TextureStore::loadBitmap((appFolder / file).string());
    if (!loaded.picture) {
        // The first failure is kept; a later one does not replace it.
        if (m_error.empty()) {
            m_error = loaded.error;
        }
        return nullptr;
    }
    auto image = std::make_shared<platform::Image>(loaded.picture);
    image->setSmoothing(true);
    return image;
}

void ProgressBar::ratio(double value) {
    // NaN is tested first because std::clamp would hand it through unchanged.
    m_ratio = std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
    m_fill->setScaleX(static_cast<float>(m_ratio));
}
