#include "platform/app/Runtime.h"

#include "platform/display/DisplayChanges.h"
#include "platform/display/Stage.h"
#include "platform/display/Viewport.h"
#include "platform/render/BitmapIo.h"
#include "platform/render/Renderer.h"
#include "platform/util/Random.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>

namespace platform {

namespace {

// The stage is this wide on any screen; only its height is worked out from the screen's shape.
constexpr int stageWidth = 960;
constexpr int activeFrameRate = 60;

std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The upper-case ASCII code of a key, or 0 for keys that have none.
int keyCodeOf(SDL_Keycode key) {
    // SDL's letter keycodes are the lower-case ASCII codes, so `c` gives 'A' + 2 = 'C'.
    if (key >= SDLK_a && key <= SDLK_z) {
        return 'A' + (key - SDLK_a);
    }
    // Leaves out the space (32), control keys such as Return and Escape, and Delete (127). SDL's
    // codes for keys without a character, such as the arrows, lie far above this range.
    if (key > 32 && key < 127) {
        return key;
    }
    return 0;
}

} // namespace

// The two clocks get stand-by values here and are replaced in `start`. The touch callback holds
// `this`, so the object must stay at its address.
Runtime::Runtime(RuntimeOptions options)
    : m_options(std::move(options)), m_clock(m_options.fixedDt, 0),
      m_wallClock(m_options.fixedDt, 0), m_pacer(activeFrameRate),
      m_touches([this](TouchPhase phase, float x, float y, int id) {
          // The stage exists only after `start`; a touch reported earlier is dropped.
          if (m_stage) {
              m_stage->queueTouch(phase, x, y, id);
          }
      }) {
    for (const ScreenshotRequest& shot : m_options.screenshots) {
        m_screenshots.emplace(shot.frame, shot.path);
    }
}

// Each step tests its own member, because `openVideo` may have failed halfway and left some of
// them unset.
Runtime::~Runtime() {
    // The stage's pictures and the renderer's textures go before the SDL renderer they use.
    m_renderer.reset();
    m_stage.reset();
    if (m_sdlRenderer != nullptr) {
        SDL_DestroyRenderer(m_sdlRenderer);
    }
    // The software renderer draws into this surface, so the surface may go only after the
    // renderer.
    if (m_surface != nullptr) {
        SDL_FreeSurface(m_surface);
    }
    if (m_window != nullptr) {
        SDL_DestroyWindow(m_window);
    }
    if (m_sdlReady) {
        SDL_Quit();
    }
}

// Reads SDL's high-resolution counter, which has nothing to do with the date. The frequency does
// not change while the program runs, so one reading is kept: at 10,000,000 ticks a second, 10,000
// ticks make one millisecond.
double Runtime::nowMs() const {
    static const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    return static_cast<double>(SDL_GetPerformanceCounter()) / ticksPerMs;
}

// Returns 0 on success, 2 for a bad input script and 1 when the video cannot be opened. The script
// is read first, so a mistake in it is reported before a window appears.
int Runtime::start(std::string& error) {
    // A given seed makes the shared random numbers repeat from run to run; otherwise the time of
    // day picks one.
    m_seed = m_options.seed ? *m_options.seed : clockSeed();
    Random::shared().reseed(m_seed);

    if (!m_options.inputFile.empty()) {
        m_script = InputScript::load(m_options.inputFile, error);
        if (!error.empty()) {
            return 2;
        }
    }
    if (!openVideo(error)) {
        return 1;
    }
    // Comes after `openVideo`, which sets the screen size used here and makes the SDL renderer
    // used below.
    m_stage = std::make_unique<Stage>(
        static_cast<float>(stageWidth),
        static_cast<float>(stageHeightFor(stageWidth, m_screenWidth, m_screenHeight)));
    m_renderer = std::make_unique<Renderer>(m_sdlRenderer);
    updateViewport();
    // The clocks are set last, so that in real time the opening of the window does not count as
    // application time.
    m_clock = FrameClock(m_options.fixedDt, nowMs());
    m_wallClock =
        WallClock(m_options.fixedDt, WallClock::systemMilliseconds(),
                  m_options.wallClockMs ? static_cast<double>(*m_options.wallClockMs) : -1.0);
    return 0;
}

bool Runtime::openVideo(std::string& error) {
    // SDL reads the driver hints while it starts, so they must be set before `SDL_Init`.
    if (m_options.headless) {
        // Offscreen drawing with SDL's software renderer: the same pixels on every machine.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    // A real finger must not also arrive as a synthetic mouse press (two touches for one).
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (!m_options.headless) {
            error = std::string("cannot start the video system: ") + SDL_GetError() +
                    " (--headless runs without a display)";
            return false;
        }
        // Headless drawing needs no video driver at all; events alone will do.
        if (SDL_Init(SDL_INIT_EVENTS) != 0) {
            error = std::string("cannot start SDL: ") + SDL_GetError();
            return false;
        }
    }
    // Set before the remaining steps, so that the destructor shuts SDL down even if one of them
    // fails.
    m_sdlReady = true;
    m_screenWidth = m_options.width;
    m_screenHeight = m_options.height;

    if (m_options.headless) {
        // ARGB8888: the format SDL's software renderer has fast blitters for.
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, m_screenWidth, m_screenHeight, 32,
                                                   SDL_PIXELFORMAT_ARGB8888);
        // A missing surface skips the call, which keeps SDL's message about the surface for the
        // error below.
        m_sdlRenderer = m_surface != nullptr ? SDL_CreateSoftwareRenderer(m_surface) : nullptr;
        if (m_sdlRenderer == nullptr) {
            error = std::string("cannot make the offscreen picture: ") + SDL_GetError();
            return false;
        }
        return true;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // Only a warning: the program can run on such a driver, but nobody would see the window.
    if (driver != nullptr &&
        (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
        std::cerr << "fletchwyn: no display found; the window is not visible (video driver '"
                  << driver << "')\n";
    }
    m_window = SDL_CreateWindow("Fletchwyn", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                m_screenWidth, m_screenHeight, SDL_WINDOW_RESIZABLE);
    if (m_window == nullptr) {
        error = std::string("cannot open the window: ") + SDL_GetError() +
                " (--headless runs without a display)";
        return false;
    }
    // No vsync: the frame pacer alone decides the rate, whatever the display's refresh rate.
    m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
    // Without a usable graphics driver the window is drawn by the processor instead; only when
    // both fail is it an error.
    if (m_sdlRenderer == nullptr) {
        m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (m_sdlRenderer == nullptr) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return false;
    }
    return true;
}

// Needs `m_stage`. The renderer's output size is in pixels and can be larger than the window's own
// size on a high-density display, so it is preferred.
void Runtime::updateViewport() {
    int width = m_screenWidth;
    int height = m_screenHeight;
    if (m_sdlRenderer != nullptr &&
        SDL_GetRendererOutputSize(m_sdlRenderer, &width, &height) != 0) {
        // Put back to the size asked for, whatever the failed call left in the two variables.
        width = m_screenWidth;
        height = m_screenHeight;
    }
    m_stage->setWindowSize(width, height);
}

// Mouse positions come in window units, while touches travel in pixels. With a window 960 units
// wide and an output of 1920 pixels, x = 100 becomes 100 * 1920 / 960 = 200. Without a window the
// position stays as it is.
void Runtime::toPixels(float& x, float& y) const {
    if (m_window == nullptr) {
        return;
    }
    int windowW = 0;
    int windowH = 0;
    SDL_GetWindowSize(m_window, &windowW, &windowH);
    if (windowW > 0 && windowH > 0) {
        x *= static_cast<float>(m_stage->windowWidth()) / static_cast<float>(windowW);
        y *= static_cast<float>(m_stage->windowHeight()) / static_cast<float>(windowH);
    }
}

void Runtime::addFrameHandler(Handler handler) {
    m_handlers.frame.push_back(std::move(handler));
}
void Runtime::addActivateHandler(Handler handler) {
    m_handlers.activate.push_back(std::move(handler));
}
void Runtime::addDeactivateHandler(Handler handler) {
    m_handlers.deactivate.push_back(std::move(handler));
}
void Runtime::addKeyDownHandler(KeyHandler handler) {
    m_handlers.keyDown.push_back(std::move(handler));
}
void Runtime::addContextLostHandler(Handler handler) {
    m_handlers.contextLost.push_back(std::move(handler));
}

void Runtime::setFrameRate(int framesPerSecond) {
    m_pacer.setFrameRate(framesPerSecond);
}

void Runtime::quit(int exitCode) {
    m_finished = true;
    // The highest code wins: a failed screenshot has set 1, and the `quit(0)` at the frame limit
    // must not hide it.
    m_exitCode = std::max(m_exitCode, exitCode);
}

void Runtime::raise(const std::vector<Handler>& handlers) {
    // A copy: a handler may add handlers while the list is walked.
    const std::vector<Handler> snapshot = handlers;
    // A handler added during this walk is first called at the next raise.
    for (const Handler& handler : snapshot) {
        handler();
    }
}

void Runtime::applyActivity(WindowActivity::Signal signal) {
    // Handlers run only when `apply` answers true, and `active()` is read after it, so the new
    // state picks the list.
    if (!m_activity.apply(signal)) {
        return;
    }
    raise(m_activity.active() ? m_handlers.activate : m_handlers.deactivate);
}

void Runtime::raiseContextLost() {
    m_redrawNeeded = true;
    m_renderer->onContextLost();
    raise(m_handlers.contextLost);
}

void Runtime::raiseKey(int keyCode) {
    const KeyDown key{keyCode, static_cast<char>(keyCode)};
    // Copied for the same reason as in `raise`, which cannot serve here because key handlers take
    // an argument.
    const std::vector<KeyHandler> snapshot = m_handlers.keyDown;
    for (const KeyHandler& handler : snapshot) {
        handler(key);
    }
}

void Runtime::handleWindowEvent(const SDL_Event& event) {
    using Signal = WindowActivity::Signal;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        applyActivity(Signal::FocusLost);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        applyActivity(Signal::FocusGained);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        applyActivity(Signal::Minimized);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        applyActivity(Signal::Restored);
        m_redrawNeeded = true;
        break;
    case SDL_WINDOWEVENT_HIDDEN:
        applyActivity(Signal::Hidden);
        break;
    case SDL_WINDOWEVENT_SHOWN:
        applyActivity(Signal::Shown);
        m_redrawNeeded = true;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        updateViewport();
        m_redrawNeeded = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        // The window system lost what was shown: show it again.
        m_redrawNeeded = true;
        break;
    default:
        break;
    }
}

void Runtime::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        quit(0);
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        applyActivity(WindowActivity::Signal::Hidden);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        applyActivity(WindowActivity::Signal::Shown);
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // Both resets take the same path, although SDL reports a targets reset when only the
        // contents of render targets are lost.
        raiseContextLost();
        break;
    case SDL_KEYDOWN:
        // A held key sends repeats; only the first press counts.
        if (event.key.repeat == 0) {
            const int code = keyCodeOf(event.key.keysym.sym);
            if (code != 0) {
                raiseKey(code);
            }
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Presses that SDL makes up from a finger are skipped here too, since the finger events
        // below already bring that touch.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
            float x = static_cast<float>(event.button.x);
            float y = static_cast<float>(event.button.y);
            toPixels(x, y);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                m_touches.mouseDown(x, y);
            } else {
                m_touches.mouseUp(x, y);
            }
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            float x = static_cast<float>(event.motion.x);
            float y = static_cast<float>(event.motion.y);
            toPixels(x, y);
            // No button is tested, so movement without a press is passed on as well.
            m_touches.mouseMove(x, y);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions come normalised to the window, 0..1.
        const float x = event.tfinger.x * static_cast<float>(m_stage->windowWidth());
        // Scaling by the size in pixels makes `toPixels` unnecessary: 0.5 in a height of 720 gives
        // 360.
        const float y = event.tfinger.y * static_cast<float>(m_stage->windowHeight());
        // The id keeps several fingers apart, while the mouse is a single pointer.
        const std::int64_t finger = event.tfinger.fingerId;
        if (event.type == SDL_FINGERDOWN) {
            m_touches.fingerDown(finger, x, y);
        } else if (event.type == SDL_FINGERMOTION) {
            m_touches.fingerMove(finger, x, y);
        } else {
            m_touches.fingerUp(finger, x, y);
        }
        break;
    }
    default:
        break;
    }
}

void Runtime::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        handleEvent(event);
    }
}

void Runtime::applyScripted(const ScriptedEvent& event) {
    using Kind = ScriptedEvent::Kind;
    // Script positions are in stage units; touches travel in window pixels like real ones.
    const Point window = m_stage->viewport().stageToWindow(
        {static_cast<float>(event.x), static_cast<float>(event.y)});
    switch (event.kind) {
    case Kind::Down:
        // Scripted touches go in as the mouse, so a script plays one pointer and follows the same
        // path as a real press.
        m_touches.mouseDown(window.x, window.y);
        break;
    case Kind::Move:
        m_touches.mouseMove(window.x, window.y);
        break;
    case Kind::Up:
        m_touches.mouseUp(window.x, window.y);
        break;
    case Kind::Key:
        // Through unsigned char, so that the code cannot turn negative where char is signed.
        raiseKey(static_cast<unsigned char>(event.key));
        break;
    case Kind::Deactivate:
        // Sent as a focus signal, so that a script passes through the same activity rules as a
        // real window.
        applyActivity(WindowActivity::Signal::FocusLost);
        break;
    case Kind::Activate:
        applyActivity(WindowActivity::Signal::FocusGained);
        break;
    case Kind::ContextLost:
        raiseContextLost();
        break;
    case Kind::Clock:
        // The script counts in seconds, the clock in milliseconds: -2.5 moves it back by 2500.
        m_wallClock.move(event.seconds * 1000.0);
        break;
    }
}

void Runtime::waitUntilDue() {
    // A fixed-step headless run is a simulation: it runs as fast as it can.
    if (m_options.headless && m_options.fixedDt) {
        return;
    }
    // Asks the pacer again after each sleep, because input can end the sleep early. A quit that
    // arrives meanwhile ends the loop.
    while (!m_finished) {
        const double wait = m_pacer.waitBefore(nowMs());
        if (wait <= 0) {
            return;
        }
        // Rounded up to whole milliseconds: 16.67 becomes 17, and 0.3 becomes 1 instead of a zero
        // wait that would spin. The lateness does not add up, as the pacer keeps its grid while a
        // frame is less than one interval late.
        const int timeout = std::max(1, static_cast<int>(std::ceil(wait)));
        if (m_options.headless) {
            // No window and no devices: nothing can arrive to wake for, so sleep the whole
            // wait (SDL would poll its dummy drivers every millisecond instead).
            SDL_Delay(static_cast<Uint32>(timeout));
            continue;
        }
        // Sleeps in the video driver until input arrives or the frame is due; what arrives
        // is handled before the frame, between frames.
        if (SDL_WaitEventTimeout(nullptr, timeout) != 0) {
            pollEvents();
        }
    }
}

void Runtime::runOneFrame() {
    // Scripted events come before the clocks move on, so this frame's handlers already see their
    // effect.
    for (const ScriptedEvent& event : m_script.eventsAt(m_frameIndex)) {
        applyScripted(event);
    }
    // One reading serves the pacer and the frame clock, so both agree on when the frame began.
    const double now = nowMs();
    m_pacer.frameStarted(now);
    m_clock.beginFrame(now);
    m_wallClock.beginFrame(WallClock::systemMilliseconds());
    m_renderedThisFrame = false;
    raise(m_handlers.frame);
    // `render` sets the flag when a handler draws. If none did, a frame with a screenshot asked
    // for is drawn here, so that the picture is still taken.
    if (!m_renderedThisFrame && m_screenshots.count(m_frameIndex) != 0) {
        render();
    }
    // Moves on only after drawing, since `takeScreenshots` looks up its requests by the current
    // index. With a limit of 3, frames 0, 1 and 2 run, and the index reaching 3 ends the run.
    ++m_frameIndex;
    if (m_options.frames && m_frameIndex >= *m_options.frames) {
        quit(0);
    }
}

void Runtime::render() {
    m_renderedThisFrame = true;
    // The headless picture keeps what was drawn into it; a window's back buffer is undefined
    // after a present, so there a screenshot needs the frame drawn again.
    const bool pictureKept = m_surface != nullptr || m_screenshots.count(m_frameIndex) == 0;
    if (!m_redrawNeeded && DisplayChanges::count() == m_drawnChanges && pictureKept) {
        ++m_framesKept;
        takeScreenshots();
        return;
    }
    m_redrawNeeded = false;
    ++m_framesDrawn;
    m_renderer->render(*m_stage);
    // Read after drawing: what the drawing itself caches (text rasters) is no change.
    m_drawnChanges = DisplayChanges::count();
    // Presented at once, so that what the frame handler does after drawing (loading, the
    // game's step) does not hold the picture back; screenshots read it just before.
    takeScreenshots();
    m_renderer->present();
}

void Runtime::takeScreenshots() {
    const auto [first, last] = m_screenshots.equal_range(m_frameIndex);
    // Reading pixels back is slow, so it is done only for a frame with a request; one reading then
    // serves all its paths.
    if (first == last) {
        return;
    }
    const Bitmap frame = m_renderer->readPixels();
    for (auto it = first; it != last; ++it) {
        std::string error;
        // A failure does not stop the run or the remaining files; it shows in the message and in
        // the exit code.
        if (frame.empty() || !savePng(frame, it->second, &error)) {
            std::cerr << "fletchwyn: screenshot of frame " << m_frameIndex << " to " << it->second
                      << " failed: " << (frame.empty() ? "no picture" : error) << "\n";
            m_exitCode = 1;
        }
    }
}

// Does one round of the loop and returns false once the run is over. A caller may use it in place
// of `run` to keep control between frames.
bool Runtime::runFrame() {
    if (m_finished || !m_stage) {
        return false;
    }
    pollEvents();
    waitUntilDue();
    // Input handled during the wait may have asked to quit; no further frame is started then.
    if (m_finished) {
        return false;
    }
    runOneFrame();
    return !m_finished;
}

int Runtime::run() {
    while (runFrame()) {
    }
    return m_exitCode;
}

} // namespace platform
