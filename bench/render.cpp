// Two scenes at 960x540, each drawn through the display list and the Renderer against the
// same scene drawn by bare SDL calls, in this process:
// - 2,000 unscaled pictures from two atlas pages, against one SDL_RenderCopy per picture;
// - the mix a game frame draws: full-screen opaque quads (sky, grass, soil), scaled and
//   rotated pictures, text, a translucent full-screen quad (a screen's dimming) and buttons
//   with labels over it, against SDL_RenderFillRectF per quad and SDL_RenderCopyF (or
//   SDL_RenderCopyExF when rotated) per picture and text.
// First on a software renderer (runs on any machine), then, where the machine offers one, on
// an accelerated renderer of a hidden window (SDL_VIDEODRIVER=offscreen gives one headless).
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureFormat.h"
#include "platform/render/TtfFontLibrary.h"

#include "BareScene.h"
#include "RatioReporter.h"
#include <SDL.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;
constexpr int kPictures = 2000;
constexpr int kPageSide = 256;
constexpr int kCell = 32;

// A page of 8x8 cells of 32 px, each cell a different colour with a soft alpha edge.
std::shared_ptr<TexturePage> makePage(const std::string& name, std::uint8_t tint) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(kPageSide * kPageSide) * 4);
    for (int y = 0; y < kPageSide; ++y) {
        for (int x = 0; x < kPageSide; ++x) {
            std::uint8_t* p = &px[static_cast<std::size_t>(y * kPageSide + x) * 4];
            const int cx = x % kCell;
            const int cy = y % kCell;
            const bool edge = cx < 2 || cy < 2 || cx >= kCell - 2 || cy >= kCell - 2;
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = tint;
            p[3] = edge ? 96 : 255;
        }
    }
    return std::make_shared<TexturePage>(name, kPageSide, kPageSide, std::move(px));
}

struct Sprite {
    int page;
    PixelRect region;
    int x;
    int y;
};

// The same scene for both runs: picture i comes from page 0 for the first half (one layer)
// and page 1 for the second, at fixed pseudo-random places.
std::vector<Sprite> makeScene() {
    std::vector<Sprite> scene;
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    const int cells = kPageSide / kCell;
    for (int i = 0; i < kPictures; ++i) {
        const int cell = static_cast<int>(next() % static_cast<std::uint32_t>(cells * cells));
        scene.push_back({i < kPictures / 2 ? 0 : 1,
                         {(cell % cells) * kCell, (cell / cells) * kCell, kCell, kCell},
                         static_cast<int>(next() % (kWidth - kCell)),
                         static_cast<int>(next() % (kHeight - kCell))});
    }
    return scene;
}

// Where a run draws: a software renderer on a plain surface (runs anywhere), or an
// accelerated renderer on a hidden window when the machine offers one.
class Target {
public:
    explicit Target(bool accelerated) {
        if (!accelerated) {
            // The headless window's format.
            m_surface =
                SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
            m_renderer = m_surface ? SDL_CreateSoftwareRenderer(m_surface) : nullptr;
            return;
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return;
        }
        m_video = true;
        m_window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        m_renderer =
            m_window ? SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    ~Target() {
        if (m_renderer) {
            SDL_DestroyRenderer(m_renderer);
        }
        if (m_window) {
            SDL_DestroyWindow(m_window);
        }
        if (m_surface) {
            SDL_FreeSurface(m_surface);
        }
        if (m_video) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    SDL_Renderer* renderer() const { return m_renderer; }
    /// The SDL renderer's name and, for a window, the video driver's.
    std::string name() const {
        SDL_RendererInfo info;
        std::string text = SDL_GetRendererInfo(m_renderer, &info) == 0 ? info.name : "?";
        if (m_window) {
            text += std::string(" on ") + SDL_GetCurrentVideoDriver();
        }
        return text;
    }
    /// Waits until the frame is really drawn (an accelerated renderer works asynchronously).
    void finish() const {
        std::uint32_t pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(m_renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
    }

private:
    SDL_Surface* m_surface = nullptr;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    bool m_video = false;
};

void BM_BareRenderCopy(benchmark::State& state, bool accelerated) {
    Target target(accelerated);
    if (!target.renderer()) {
        state.SkipWithError("no such renderer here");
        return;
    }
    const std::shared_ptr<TexturePage> pages[2] = {makePage("a", 40), makePage("b", 200)};
    // In the renderer's fast format, as the Renderer makes them.
    const std::uint32_t format = textureFormatFor(target.renderer());
    SDL_Texture* textures[2];
    for (int i = 0; i < 2; ++i) {
        std::vector<std::uint8_t> pixels(pages[i]->pixels().size());
        SDL_ConvertPixels(kPageSide, kPageSide, SDL_PIXELFORMAT_RGBA32, pages[i]->pixels().data(),
                          kPageSide * 4, format, pixels.data(), kPageSide * 4);
        textures[i] = SDL_CreateTexture(target.renderer(), format, SDL_TEXTUREACCESS_STATIC,
                                        kPageSide, kPageSide);
        SDL_UpdateTexture(textures[i], nullptr, pixels.data(), kPageSide * 4);
        SDL_SetTextureBlendMode(textures[i], SDL_BLENDMODE_BLEND);
    }
    const std::vector<Sprite> scene = makeScene();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(target.renderer(), 0, 0, 0, 255);
        SDL_RenderClear(target.renderer());
        for (const Sprite& s : scene) {
            const SDL_Rect src{s.region.x, s.region.y, s.region.w, s.region.h};
            const SDL_Rect dst{s.x, s.y, s.region.w, s.region.h};
            SDL_RenderCopy(target.renderer(), textures[s.page], &src, &dst);
        }
        target.finish();
    }
    for (SDL_Texture* t : textures) {
        SDL_DestroyTexture(t);
    }
    state.counters["draw_calls"] = kPictures;
}

void BM_DisplayList(benchmark::State& state, bool accelerated) {
    Target target(accelerated);
    if (!target.renderer()) {
        state.SkipWithError("no such renderer here");
        return;
    }
    const std::shared_ptr<TexturePage> pages[2] = {makePage("a", 40), makePage("b", 200)};
    Stage stage(kWidth, kHeight);
    for (const Sprite& s : makeScene()) {
        auto picture = std::make_shared<Picture>();
        picture->page = pages[s.page];
        picture->region = s.region;
        picture->frame = {0, 0, s.region.w, s.region.h};
        auto image = std::make_shared<Image>(picture);
        image->setPosition(static_cast<float>(s.x), static_cast<float>(s.y));
        stage.root().addChild(image);
    }
    Renderer renderer(target.renderer());
    for (auto _ : state) {
        renderer.render(stage);
        target.finish();
    }
    state.counters["draw_calls"] = renderer.stats().drawCalls;
}

// The frame mix: sky, grass and soil; 40 pictures scaled and 40 scaled and rotated; six text
// fields; a dimming layer at 80 %; two buttons and their labels over it.
void buildFrameMix(Stage& stage, const std::shared_ptr<TexturePage>& page) {
    auto quad = [&stage](float x, float y, float w, float h, std::uint32_t rgb, float alpha) {
        auto q = std::make_shared<Quad>(w, h, rgb);
        q->setPosition(x, y);
        q->setAlpha(alpha);
        stage.root().addChild(q);
    };
    auto text = [&stage](float x, float y, const std::string& words, int size) {
        auto field =
            std::make_shared<TextField>(400.0f, 80.0f, words, "Arial", size, 0xFFFFFF, true);
        field->setPosition(x, y);
        stage.root().addChild(field);
    };
    quad(0, 0, kWidth, kHeight, 0xBFE6FF, 1);
    quad(0, 440, kWidth, 14, 0x5DAE4A, 1);
    quad(0, 454, kWidth, 86, 0x8A5A33, 1);
    std::uint32_t seed = 777;
    auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
    };
    const int cells = kPageSide / kCell;
    for (int i = 0; i < 80; ++i) {
        const int cell = next(cells * cells);
        auto picture = std::make_shared<Picture>();
        picture->page = page;
        picture->region = {(cell % cells) * kCell, (cell / cells) * kCell, kCell, kCell};
        picture->frame = {0, 0, kCell, kCell};
        auto image = std::make_shared<Image>(picture);
        image->setPosition(static_cast<float>(40 + next(kWidth - 80)),
                           static_cast<float>(40 + next(kHeight - 80)));
        image->setScale(0.6f + static_cast<float>(next(120)) / 100.0f);
        if (i % 2 == 1) {
            image->setRotation(static_cast<float>(next(628)) / 100.0f);
        }
        stage.root().addChild(image);
    }
    for (int i = 0; i < 4; ++i) {
        text(20.0f + 230.0f * static_cast<float>(i), 20, std::to_string(1234 * (i + 1)), 40);
    }
    quad(0, 0, kWidth, kHeight, 0x1B2A3A, 0.8f);
    text(280, 120, "Scores", 56);
    text(280, 210, "Score 12  TOP 40", 30);
    quad(360, 343, 240, 70, 0x3A9A40, 1);
    quad(620, 343, 240, 70, 0x3A9A40, 1);
    text(380, 355, "Play", 30);
    text(640, 355, "Building", 30);
}

std::shared_ptr<TtfFontLibrary> benchFonts() {
    auto fonts = std::make_shared<TtfFontLibrary>();
    fonts->addFace("Arial", true, "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf");
    return fonts;
}

// Builds the frame mix on the chosen renderer and times `draw(target, stage)` per frame.
template <typename Draw> void timeFrameMix(benchmark::State& state, bool accelerated, Draw draw) {
    Target target(accelerated);
    if (!target.renderer()) {
        state.SkipWithError("no such renderer here");
        return;
    }
    setFontLibrary(benchFonts());
    {
        Stage stage(kWidth, kHeight);
        buildFrameMix(stage, makePage("a", 40));
        draw(target, stage);
    }
    state.SetLabel(target.name());
    setFontLibrary(nullptr);
}

void BM_BareFrameMix(benchmark::State& state, bool accelerated) {
    timeFrameMix(state, accelerated, [&state](const Target& target, Stage& stage) {
        BareScene scene(stage, kWidth, kHeight);
        scene.upload(target.renderer());
        for (auto _ : state) {
            scene.draw(target.renderer());
            target.finish();
        }
        state.counters["fills"] = scene.count(0);
        state.counters["copies"] = scene.count(1);
    });
}

void BM_FrameMix(benchmark::State& state, bool accelerated) {
    timeFrameMix(state, accelerated, [&state](const Target& target, Stage& stage) {
        Renderer renderer(target.renderer());
        for (auto _ : state) {
            renderer.render(stage);
            target.finish();
        }
        state.counters["draw_calls"] = renderer.stats().drawCalls;
    });
}

BENCHMARK_CAPTURE(BM_BareRenderCopy, software, false)->Apply(repeatedInMs);
BENCHMARK_CAPTURE(BM_DisplayList, software, false)->Apply(repeatedInMs);
BENCHMARK_CAPTURE(BM_BareFrameMix, software, false)->Apply(repeatedInMs);
BENCHMARK_CAPTURE(BM_FrameMix, software, false)->Apply(repeatedInMs);
BENCHMARK_CAPTURE(BM_BareRenderCopy, accelerated, true)->Apply(repeatedInMs);
BENCHMARK_CAPTURE(BM_DisplayList, accelerated, true)->Apply(repeatedInMs);
BENCHMARK_CAPTURE(BM_BareFrameMix, accelerated, true)->Apply(repeatedInMs);
BENCHMARK_CAPTURE(BM_FrameMix, accelerated, true)->Apply(repeatedInMs);

} // namespace

int main(int argc, char** argv) {
    return RatioReporter::runMain(argc, argv,
                                  {{"BM_DisplayList/software", "BM_BareRenderCopy/software",
                                    "display list / bare SDL_RenderCopy, software renderer"},
                                   {"BM_FrameMix/software", "BM_BareFrameMix/software",
                                    "frame mix, display list / bare SDL, software renderer"},
                                   {"BM_DisplayList/accelerated", "BM_BareRenderCopy/accelerated",
                                    "display list / bare SDL_RenderCopy, accelerated renderer"},
                                   {"BM_FrameMix/accelerated", "BM_BareFrameMix/accelerated",
                                    "frame mix, display list / bare SDL, accelerated renderer"}});
}
