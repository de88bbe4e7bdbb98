#pragma once

#include "platform/display/TexturePage.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The texture store: loads folders of atlas pages (ATLAS_FORMAT.md) a few pages per frame and
/// looks pictures up by name. Every report (progress, error, restored) is delivered from
/// `pump()`, which the application calls once per frame, so reports always arrive between
/// frames and never inside another callback.
class TextureStore {
public:
    using ProgressHandler = std::function<void(double fraction)>;
    using ErrorHandler = std::function<void(const std::string& message)>;
    using RestoredHandler = std::function<void()>;

    /// A standalone picture read from one file, or what went wrong.
    struct BitmapResult {
        PicturePtr picture;
        std::string error;
    };

    TextureStore() = default;
    ~TextureStore() { *m_alive = false; }
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    /// Called with the loaded fraction, 0..1, after each pump that loaded pages; the last report
    /// is exactly 1. A folder that cannot be listed, and a page that cannot be read, count as
    /// done (after an error report), so loading always ends.
    void onProgress(ProgressHandler handler) { m_onProgress = std::move(handler); }
    /// Called with a message naming the file for every folder or page that cannot be read.
    void onError(ErrorHandler handler) { m_onError = std::move(handler); }
    /// Called on the pump after `restore()`.
    void onRestored(RestoredHandler handler) { m_onRestored = std::move(handler); }

    /// How many page files one pump reads (at least 1; default 2).
    void setPagesPerPump(int pages);

    /// Queues every `*.json` description of `folder`, in ascending file-name order.
    void enqueueFolder(const std::string& folder);
    /// Reads the next few pages and delivers the pending reports.
    void pump();

    /// True while queued pages remain unread.
    bool loading() const { return m_done < m_total; }
    /// Loaded fraction of everything queued so far (1 when nothing is queued).
    double progress() const;

    /// The picture with exactly this name, or none.
    PicturePtr getPicture(std::string_view name) const;
    /// Every picture whose name begins with `prefix`, in ascending name order.
    std::vector<PicturePtr> getPictures(std::string_view prefix) const;
    /// Every page loaded so far.
    const std::vector<std::shared_ptr<TexturePage>>& pages() const { return m_pages; }
    /// Every error reported so far.
    const std::vector<std::string>& errors() const { return m_errors; }

    /// After a lost GPU context: marks every page for upload again (the renderer re-uploads on
    /// its next use) and reports "restored" on the next pump.
    void restore();

    /// Reads one picture file whole into a standalone picture (the preloader's plain bitmaps).
    static BitmapResult loadBitmap(const std::string& path);

private:
    void listFolder(const std::string& folder);
    void loadPage(const std::string& descriptionPath);
    void reportError(std::string message);

    ProgressHandler m_onProgress;
    ErrorHandler m_onError;
    RestoredHandler m_onRestored;
    int m_pagesPerPump = 2;

    std::deque<std::string> m_descriptions;
    std::size_t m_total = 0;
    std::size_t m_done = 0;

    std::vector<std::shared_ptr<TexturePage>> m_pages;
    std::map<std::string, PicturePtr, std::less<>> m_pictures;

    std::vector<std::string> m_pendingErrors;
    std::vector<std::string> m_errors;
    bool m_progressPending = false;
    bool m_restorePending = false;
    // Lets pump() notice that a handler destroyed the store, and stop touching it.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace platform
