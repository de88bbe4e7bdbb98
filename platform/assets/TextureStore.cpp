#include "platform/assets/TextureStore.h"

#include "platform/assets/AtlasDescription.h"
#include "platform/assets/ImageFile.h"
#include "platform/util/RegularFile.h"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace platform {

namespace {

// A description larger than this is not one we made; refuse it before reading it whole.
constexpr std::size_t maxDescriptionBytes = 16u << 20;

bool readWholeFile(const std::string& path, std::string& text, std::string& error) {
    auto file = RegularFile::read(path, maxDescriptionBytes);
    if (file.status != RegularFile::Status::Ok) {
        error = path + ": cannot read the description (" + file.error + ")";
        return false;
    }
    text = std::move(file.bytes);
    return true;
}

} // namespace

void TextureStore::setPagesPerPump(int pages) {
    // With zero or fewer pages per pump the queue would never drain.
    m_pagesPerPump = std::max(1, pages);
}

double TextureStore::progress() const {
    // Avoids dividing zero by zero; a store with nothing queued counts as complete.
    if (m_total == 0) {
        return 1.0;
    }
    return static_cast<double>(m_done) / static_cast<double>(m_total);
}

void TextureStore::enqueueFolder(const std::string& folder) {
    listFolder(folder);
    // Set even if the listing failed or found nothing, so such a folder still leads to a progress
    // report.
    m_progressPending = true;
}

void TextureStore::listFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        reportError(folder + ": no such texture folder");
        return;
    }
    std::vector<std::string> found;
    fs::directory_iterator it(folder, ec);
    const fs::directory_iterator end;
    for (; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        std::error_code typeError;
        if (path.extension() != ".json") {
            continue;
        }
        if (it->is_regular_file(typeError)) {
            found.push_back(path.string());
        } else if (struct stat info{}; ::stat(path.c_str(), &info) == 0) {
            // A description that is not a plain file would leave its pictures missing unsaid.
            reportError(RegularFile::kindError(path, info.st_mode));
        }
    }
    if (ec) {
        reportError(folder + ": cannot list the texture folder (" + ec.message() + ")");
        return;
    }
    std::sort(found.begin(), found.end());
    m_descriptions.insert(m_descriptions.end(), found.begin(), found.end());
    m_total += found.size();
}

void TextureStore::reportError(std::string message) {
    // One copy stays in the lasting list behind errors(); the other waits for the next pump to
    // deliver it.
    m_errors.push_back(message);
    m_pendingErrors.push_back(std::move(message));
}

void TextureStore::loadPage(const std::string& descriptionPath) {
    std::string error;
    std::string text;
    if (!readWholeFile(descriptionPath, text, error)) {
        reportError(error);
        return;
    }
    const auto description = AtlasDescription::parse(text, descriptionPath, error);
    if (!description) {
        reportError(error);
        return;
    }
    const std::filesystem::path imagePath =
        std::filesystem::path(descriptionPath).parent_path() / description->image;
    const auto page = ImageFile::decode(imagePath.string(), description->image, error);
    if (!page) {
        reportError(descriptionPath + ": page " + error);
        return;
    }
    // Regions can be compared with the page only now that it is decoded. A misfit drops the page
    // before any of its pictures is registered.
    if (!description->fitsPage(page->width(), page->height(), descriptionPath, error)) {
        reportError(error);
        return;
    }
    // Names are unique across the folder; check all before adding any, so a bad page is
    // left out whole.
    for (const auto& entry : description->entries) {
        if (m_pictures.count(entry.name) != 0) {
            reportError(descriptionPath + ": picture '" + entry.name +
                        "' is already given by another page");
            return;
        }
    }
    for (const auto& entry : description->entries) {
        auto picture = std::make_shared<Picture>();
        picture->name = entry.name;
        picture->page = page;
        picture->region = entry.region;
        picture->frame = entry.frame;
        m_pictures.emplace(entry.name, std::move(picture));
    }
    m_pages.push_back(page);
}

void TextureStore::pump() {
    for (int i = 0; i < m_pagesPerPump && !m_descriptions.empty(); ++i) {
        const std::string path = m_descriptions.front();
        m_descriptions.pop_front();
        loadPage(path);
        // Failed pages count too, otherwise the fraction could not reach 1 after an error.
        ++m_done;
        m_progressPending = true;
    }

    // Take the reports out first: a handler may queue more work or even drop the store.
    std::vector<std::string> errors;
    errors.swap(m_pendingErrors);
    const bool reportProgress = m_progressPending;
    // Computed before any handler runs, so work that an error handler queues does not change the
    // value about to be reported.
    const double fraction = progress();
    m_progressPending = false;
    const bool reportRestored = m_restorePending;
    m_restorePending = false;
    // This copy keeps the flag in existence after the store is gone. The destructor sets it to
    // false, so it must be tested before each use of a member once a handler has run.
    const std::shared_ptr<bool> alive = m_alive;

    for (const std::string& message : errors) {
        if (!*alive) {
            return;
        }
        // Runs a copy of the handler, because the handler may replace itself or destroy the store,
        // and with it the stored function, while it is running.
        if (auto handler = m_onError) {
            handler(message);
        }
    }
    if (reportProgress && *alive) {
        if (auto handler = m_onProgress) {
            handler(fraction);
        }
    }
    if (reportRestored && *alive) {
        if (auto handler = m_onRestored) {
            handler();
        }
    }
}

PicturePtr TextureStore::getPicture(std::string_view name) const {
    const auto it = m_pictures.find(name);
    return it == m_pictures.end() ? nullptr : it->second;
}

std::vector<PicturePtr> TextureStore::getPictures(std::string_view prefix) const {
    std::vector<PicturePtr> result;
    // Names with a common prefix are neighbours in the sorted map, so the walk starts at the first
    // candidate and stops at the first name that differs. An empty prefix yields every picture.
    for (auto it = m_pictures.lower_bound(prefix);
         it != m_pictures.end() && std::string_view(it->first).substr(0, prefix.size()) == prefix;
         ++it) {
        result.push_back(it->second);
    }
    return result;
}

void TextureStore::restore() {
    for (const auto& page : m_pages) {
        page->invalidate();
    }
    // A flag rather than a count: several restores before the next pump give one report.
    m_restorePending = true;
}

// Works at once and outside the store: the picture enters neither the map nor the page list, so
// getPicture does not find it. Its region and frame both cover the whole page.
TextureStore::BitmapResult TextureStore::loadBitmap(const std::string& path) {
    BitmapResult result;
    const std::string name = std::filesystem::path(path).filename().string();
    const auto page = ImageFile::decode(path, name, result.error);
    if (!page) {
        return result;
    }
    auto picture = std::make_shared<Picture>();
    picture->name = name;
    picture->page = page;
    picture->region = {0, 0, page->width(), page->height()};
    picture->frame = picture->region;
    result.picture = std::move(picture);
    return result;
}

} // namespace platform
