// Fletchwyn's program. Until the application object exists it shows a small scene that
// exercises the platform layer: an atlas picture, a frame clip, Cyrillic text and a button.

#include "platform/app/Runtime.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/TtfFontLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace platform;

constexpr std::uint32_t skyBlue = 0x95DCFF;
constexpr std::uint32_t sunset = 0xFFB070;

// Straight-alpha RGBA pixels drawn by hand into one page.
class PagePainter {
public:
    PagePainter(int width, int height)
        : m_width(width), m_height(height),
          m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

    void set(int x, int y, std::uint32_t rgb, std::uint8_t alpha = 255) {
        const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                                static_cast<std::size_t>(x)) *
                               4;
        m_pixels[at] = static_cast<std::uint8_t>(rgb >> 16);
        m_pixels[at + 1] = static_cast<std::uint8_t>(rgb >> 8);
        m_pixels[at + 2] = static_cast<std::uint8_t>(rgb);
        m_pixels[at + 3] = alpha;
    }

    // Fully transparent texels that carry `rgb`, so smoothing at a picture's edge blends
    // towards its own colour instead of towards black.
    void clear(const PixelRect& box, std::uint32_t rgb) {
        for (int y = 0; y < box.h; ++y) {
            for (int x = 0; x < box.w; ++x) {
                set(box.x + x, box.y + y, rgb, 0);
            }
        }
    }

    // Concentric rings of `colors` (innermost first) filling the circle inside `box`.
    void rings(const PixelRect& box, const std::vector<std::uint32_t>& colors) {
        clear(box, colors.back());
        const float centre = static_cast<float>(box.w) / 2.0f;
        for (int y = 0; y < box.h; ++y) {
            for (int x = 0; x < box.w; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - centre;
                const float dy = static_cast<float>(y) + 0.5f - centre;
                const float r = std::sqrt(dx * dx + dy * dy) / centre;
                if (r >= 1.0f) {
                    continue;
                }
                const auto ring = static_cast<std::size_t>(r * static_cast<float>(colors.size()));
                set(box.x + x, box.y + y, colors[std::min(ring, colors.size() - 1)]);
            }
        }
    }

    // A box with a darker four-pixel border, for the button's faces.
    void panel(const PixelRect& box, std::uint32_t fill, std::uint32_t border) {
        for (int y = 0; y < box.h; ++y) {
            for (int x = 0; x < box.w; ++x) {
                const bool edge = x < 4 || y < 4 || x >= box.w - 4 || y >= box.h - 4;
                set(box.x + x, box.y + y, edge ? border : fill);
            }
        }
    }

    std::shared_ptr<TexturePage> page(std::string name) {
        return std::make_shared<TexturePage>(std::move(name), m_width, m_height,
                                             std::move(m_pixels));
    }

private:
    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
};

PicturePtr pictureOf(const std::shared_ptr<TexturePage>& page, std::string name, PixelRect rect) {
    auto picture = std::make_shared<Picture>();
    picture->name = std::move(name);
    picture->page = page;
    picture->region = rect;
    picture->frame = {0, 0, rect.w, rect.h};
    return picture;
}

struct DemoPictures {
    PicturePtr target;
    std::vector<PicturePtr> spark;
    PicturePtr buttonUp;
    PicturePtr buttonDown;
};

// One in-memory atlas page with every picture the scene shows.
DemoPictures paintPictures() {
    PagePainter painter(512, 96);
    const PixelRect target{0, 0, 96, 96};
    painter.rings(target, {0xD02020, 0xFFFFFF, 0xD02020, 0xFFFFFF, 0xF0C020});
    const std::uint32_t sparkColors[] = {0xFFE040, 0xFFA020, 0xFF6020, 0xFFA020};
    std::vector<PixelRect> sparkRects;
    for (int i = 0; i < 4; ++i) {
        const PixelRect rect{96 + 32 * i, 0, 32, 32};
        const int inset = 12 - 4 * i;
        painter.clear(rect, sparkColors[i]);
        painter.rings({rect.x + std::max(0, inset), rect.y + std::max(0, inset),
                       32 - 2 * std::max(0, inset), 32 - 2 * std::max(0, inset)},
                      {sparkColors[i]});
        sparkRects.push_back(rect);
    }
    const PixelRect up{224, 0, 160, 48};
    const PixelRect down{224, 48, 160, 48};
    painter.panel(up, 0x3A9A40, 0x1E5E22);
    painter.panel(down, 0x206A26, 0x0E3A12);

    const auto page = painter.page("demo-page");
    DemoPictures pictures;
    pictures.target = pictureOf(page, "demo_target", target);
    for (std::size_t i = 0; i < sparkRects.size(); ++i) {
        pictures.spark.push_back(
            pictureOf(page, "demo_spark000" + std::to_string(i), sparkRects[i]));
    }
    pictures.buttonUp = pictureOf(page, "demo_button_up", up);
    pictures.buttonDown = pictureOf(page, "demo_button_down", down);
    return pictures;
}

std::shared_ptr<FontLibrary> makeFonts() {
    const std::filesystem::path appFonts = std::filesystem::path(FLETCHWYN_APP_DIR) / "fonts";
    std::error_code ec;
    if (std::filesystem::exists(appFonts / "Arial.ttf", ec)) {
        return std::make_shared<TtfFontLibrary>(appFonts.string());
    }
    auto fonts = std::make_shared<TtfFontLibrary>();
    const std::string system = "/usr/share/fonts/truetype/liberation2/";
    fonts->addFace("Arial", false, system + "LiberationSans-Regular.ttf");
    fonts->addFace("Arial", true, system + "LiberationSans-Bold.ttf");
    return fonts;
}

// The scene and the little state it reacts with.
class DemoScene {
public:
    explicit DemoScene(Runtime& runtime) : m_runtime(runtime) {}

    void build() {
        Stage& stage = m_runtime.stage();
        const DemoPictures pictures = paintPictures();
        const float width = stage.width();
        const float height = stage.height();

        m_background = std::make_shared<Quad>(width, height, skyBlue);
        stage.root().addChild(m_background);

        auto title = std::make_shared<TextField>(width, 80.0f, "Привет, лучник!", "Arial", 56,
                                                 0x12325A, true);
        title->setY(20);
        stage.root().addChild(title);

        auto target = std::make_shared<Image>(pictures.target);
        target->setPivot(48, 48);
        target->setPosition(300, height / 2);
        target->setScale(2);
        stage.root().addChild(target);

        auto clip = std::make_shared<MovieClip>(pictures.spark, 8.0f, true);
        clip->setPivot(16, 16);
        clip->setPosition(660, height / 2);
        clip->setScale(4);
        stage.root().addChild(clip);
        stage.animator().add(clip);

        m_status =
            std::make_shared<TextField>(width, 40.0f, "Выстрелов: 0", "Arial", 28, 0x12325A, false);
        m_status->setY(height - 150);
        stage.root().addChild(m_status);

        auto button = std::make_shared<Button>(pictures.buttonUp, pictures.buttonDown);
        button->setScaleWhenDown(0.95f);
        button->setPosition((width - 160) / 2, height - 100);
        button->label().setFormat("Arial", 24, 0xFFFFFF, true);
        button->label().setText("Стрелять");
        button->setOnTriggered([this](TouchEvent&) { shoot(); });
        stage.root().addChild(button);
    }

    void onKey(const KeyDown& key) {
        m_lastKey = std::string(1, key.letter);
        showStatus();
    }

    // The frame: the display list's step (touches, clips), then drawing.
    void frame() {
        const double now = m_runtime.milliseconds();
        const double seconds = std::min(0.1, (now - m_lastMs) / 1000.0);
        m_lastMs = now;
        m_runtime.stage().step(static_cast<float>(seconds));
        m_runtime.render();
    }

private:
    void shoot() {
        ++m_shots;
        m_background->setColor(m_shots % 2 == 1 ? sunset : skyBlue);
        showStatus();
    }

    void showStatus() {
        std::string text = "Выстрелов: " + std::to_string(m_shots);
        if (!m_lastKey.empty()) {
            text += "   Клавиша: " + m_lastKey;
        }
        m_status->setText(text);
    }

    Runtime& m_runtime;
    std::shared_ptr<Quad> m_background;
    std::shared_ptr<TextField> m_status;
    int m_shots = 0;
    std::string m_lastKey;
    double m_lastMs = 0;
};

} // namespace

int main(int argc, char** argv) {
    const OptionsParseResult parsed = parseRuntimeOptions(argc, argv);
    if (parsed.outcome == OptionsParseResult::Outcome::Help) {
        std::cout << parsed.message;
        return 0;
    }
    if (parsed.outcome == OptionsParseResult::Outcome::Error) {
        std::cerr << "fletchwyn: " << parsed.message << "\n";
        return parsed.exitCode();
    }

    Runtime runtime(parsed.options);
    std::string error;
    if (const int code = runtime.start(error); code != 0) {
        std::cerr << "fletchwyn: " << error << "\n";
        return code;
    }
    setFontLibrary(makeFonts());

    DemoScene scene(runtime);
    scene.build();
    runtime.addFrameHandler([&scene] { scene.frame(); });
    runtime.addKeyDownHandler([&scene](const KeyDown& key) { scene.onKey(key); });
    runtime.addActivateHandler([&runtime] { runtime.setFrameRate(60); });
    runtime.addDeactivateHandler([&runtime] { runtime.setFrameRate(4); });
    const int code = runtime.run();
    setFontLibrary(nullptr);
    return code;
}
