#include "platform/render/TtfFontLibrary.h"

#include "platform/display/FixedFontLibrary.h"
#include "platform/util/RegularFile.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <sys/stat.h>
#include <vector>

namespace platform {

namespace {

// Keeps SDL_ttf initialised while any library or font still needs it.
class TtfSession {
public:
    TtfSession() : m_ready(TTF_Init() == 0) {}
    ~TtfSession() {
        // TTF_Init and TTF_Quit are counted in pairs, so a failed start must not be answered with
        // a quit.
        if (m_ready) {
            TTF_Quit();
        }
    }
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;
    bool ready() const { return m_ready; }

private:
    bool m_ready;
};

// The static pointer is weak, so the session ends with its last holder and the next call starts a
// new one.
std::shared_ptr<TtfSession> session() {
    static std::weak_ptr<TtfSession> current;
    auto s = current.lock();
    if (!s) {
        s = std::make_shared<TtfSession>();
        current = s;
    }
    return s;
}

using FontBytes = std::shared_ptr<const std::vector<char>>;

class TtfFont : public Font {
public:
    TtfFont(std::shared_ptr<TtfSession> ttf, FontBytes bytes, TTF_Font* font)
        : m_ttf(std::move(ttf)), m_bytes(std::move(bytes)), m_font(font) {}
    // Runs before the members are destroyed, so the bytes and the session are still there when the
    // face closes.
    ~TtfFont() override { TTF_CloseFont(m_font); }
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    float ascent() const override { return static_cast<float>(TTF_FontAscent(m_font)); }
    // SDL_ttf gives the descent as a negative offset from the baseline: -5 becomes 5.
    float descent() const override { return static_cast<float>(-TTF_FontDescent(m_font)); }
    float lineHeight() const override {
        return static_cast<float>(std::max(TTF_FontLineSkip(m_font), TTF_FontHeight(m_font)));
    }
    float measure(std::string_view text) const override {
        if (text.empty()) {
            return 0;
        }
        int w = 0;
        int h = 0;
        // A string_view need not end in a zero, which SDL_ttf relies on, hence the copy.
        const std::string zeroEnded(text);
        return TTF_SizeUTF8(m_font, zeroEnded.c_str(), &w, &h) == 0 ? static_cast<float>(w) : 0;
    }
    Coverage render(std::string_view text) const override {
        if (text.empty()) {
            return {};
        }
        const std::string zeroEnded(text);
        SDL_Surface* drawn =
            TTF_RenderUTF8_Blended(m_font, zeroEnded.c_str(), {255, 255, 255, 255});
        if (!drawn) {
            return {};
        }
        // The blended text carries its coverage in alpha. ARGB8888 puts alpha in the top eight
        // bits of the 32-bit value whatever the byte order, so 0x80FFFFFF >> 24 gives 128.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(drawn);
        if (!argb) {
            return {};
        }
        Coverage c;
        c.width = argb->w;
        c.height = argb->h;
        c.alpha.resize(static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height));
        SDL_LockSurface(argb);
        for (int y = 0; y < c.height; ++y) {
            // Rows are pitch bytes apart, which may be more than width * 4.
            const auto* row = static_cast<const std::uint8_t*>(argb->pixels) +
                              static_cast<std::ptrdiff_t>(y) * argb->pitch;
            for (int x = 0; x < c.width; ++x) {
                std::uint32_t pixel = 0;
                SDL_memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
                c.alpha[static_cast<std::size_t>(y * c.width + x)] =
                    static_cast<std::uint8_t>(pixel >> 24);
            }
        }
        SDL_UnlockSurface(argb);
        SDL_FreeSurface(argb);
        return c;
    }

private:
    std::shared_ptr<TtfSession> m_ttf;
    FontBytes m_bytes; // SDL_ttf reads the face from this memory for the font's whole life
    TTF_Font* m_font;
};

// A face file larger than this is not a font we ship.
constexpr std::size_t kMaxFaceBytes = 64u << 20;

FontBytes readFile(const std::string& path) {
    auto file = RegularFile::read(path, kMaxFaceBytes);
    if (file.status != RegularFile::Status::Ok) {
        SDL_Log("font '%s' cannot be read: %s", path.c_str(), file.error.c_str());
        return nullptr;
    }
    if (file.bytes.empty()) {
        SDL_Log("font '%s' cannot be read: the file is empty", path.c_str());
        return nullptr;
    }
    return std::make_shared<std::vector<char>>(file.bytes.begin(), file.bytes.end());
}

// Open fonts kept per library; beyond this many, fonts no one else holds are closed.
constexpr std::size_t kMaxOpenFonts = 64;
constexpr int kMaxPixelSize = 1000;

} // namespace

TtfFontLibrary::TtfFontLibrary(std::string fontsDir, std::string defaultFamily)
    : m_dir(std::move(fontsDir)), m_defaultFamily(std::move(defaultFamily)),
      m_fallback(std::make_shared<FixedFontLibrary>()) {}

TtfFontLibrary::~TtfFontLibrary() = default;

void TtfFontLibrary::addFace(const std::string& family, bool bold, std::string path) {
    m_faces[{family, bold}] = std::move(path);
}

std::string TtfFontLibrary::facePath(const std::string& family, bool bold) {
    if (const auto it = m_faces.find({family, bold}); it != m_faces.end()) {
        return it->second;
    }
    if (m_dir.empty() || family.empty() || family.find_first_of("/\\") != std::string::npos ||
        family.find("..") != std::string::npos) {
        return {};
    }
    const std::filesystem::path path =
        std::filesystem::path(m_dir) / (family + (bold ? "-Bold.ttf" : ".ttf"));
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (std::filesystem::is_regular_file(status)) {
        return path.string();
    }
    // Something that is not a face file stands in the face's place: say so once, then use
    // the next face as for a missing one.
    if (std::filesystem::exists(status) && m_refused.insert(path.string()).second) {
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0) {
            SDL_Log("font '%s' cannot be read: %s", path.c_str(),
                    RegularFile::kindError(path, info.st_mode).c_str());
        }
    }
    return {};
}

std::shared_ptr<const Font> TtfFontLibrary::font(const std::string& family, int pixelSize,
                                                 bool bold) {
    const int size = std::clamp(pixelSize, 1, kMaxPixelSize);
    // The face asked for, its regular weight (drawn bold by SDL_ttf), then the default family.
    std::string path = facePath(family, bold);
    bool synthesiseBold = false;
    if (path.empty() && bold) {
        path = facePath(family, false);
        synthesiseBold = !path.empty();
    }
    if (path.empty() && family != m_defaultFamily) {
        return font(m_defaultFamily, size, bold);
    }
    if (path.empty()) {
        return m_fallback->font(family, size, bold);
    }
    const auto key = std::make_tuple(path + (synthesiseBold ? "#bold" : ""), size);
    if (const auto it = m_open.find(key); it != m_open.end()) {
        return it->second;
    }
    auto ttf = session();
    FontBytes& bytes = m_files[path];
    if (!bytes && ttf->ready() && !m_refused.contains(path)) {
        bytes = readFile(path);
        if (!bytes) {
            m_refused.insert(path); // reported once by the read
        }
    }
    if (!bytes) {
        return m_fallback->font(family, size, bold);
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    TTF_Font* opened = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (!opened) {
        SDL_Log("font '%s' cannot be opened: %s", path.c_str(), SDL_GetError());
        return m_fallback->font(family, size, bold);
    }
    if (synthesiseBold) {
        TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
    }
    if (m_open.size() >= kMaxOpenFonts) {
        for (auto it = m_open.begin(); it != m_open.end();) {
            it = it->second.use_count() == 1 ? m_open.erase(it) : std::next(it);
        }
    }
    auto result = std::make_shared<TtfFont>(std::move(ttf), bytes, opened);
    m_open.emplace(key, result);
    return result;
}

} // namespace platform
