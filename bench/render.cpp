// A 960x540 frame of 2,000 pictures from two atlas pages, drawn through the display list and
// the Renderer, against the same pictures drawn by bare SDL_RenderCopy calls, in this process.
// First on a software renderer (runs on any machine), then, where the machine offers one, on
// an accelerated renderer of a hidden window (SDL_VIDEODRIVER=offscreen gives one headless).
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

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
            m_surface =
                SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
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
    SDL_Texture* textures[2];
    for (int i = 0; i < 2; ++i) {
        textures[i] = SDL_CreateTexture(target.renderer(), SDL_PIXELFORMAT_RGBA32,
                                        SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide);
        SDL_UpdateTexture(textures[i], nullptr, pages[i]->pixels().data(), kPageSide * 4);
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

// Medians of several repetitions: rendering on a shared machine is noisy.
BENCHMARK_CAPTURE(BM_BareRenderCopy, software, false)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(BM_DisplayList, software, false)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(BM_BareRenderCopy, accelerated, true)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly();
BENCHMARK_CAPTURE(BM_DisplayList, accelerated, true)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv) {
    return RatioReporter::runMain(argc, argv,
                                  {{"BM_DisplayList/software", "BM_BareRenderCopy/software",
                                    "display list / bare SDL_RenderCopy, software renderer"},
                                   {"BM_DisplayList/accelerated", "BM_BareRenderCopy/accelerated",
                                    "display list / bare SDL_RenderCopy, accelerated renderer"}});
}
