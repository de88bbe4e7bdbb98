#pragma once

#include "platform/app/FrameClock.h"
#include "platform/app/FramePacer.h"
#include "platform/app/InputScript.h"
#include "platform/app/RuntimeOptions.h"
#include "platform/app/TouchTranslator.h"
#include "platform/app/WallClock.h"
#include "platform/app/WindowActivity.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;

namespace platform {

class Renderer;
class Stage;

/// A key pressed: `code` is the key's upper-case ASCII code ('L' is 76), `letter` the same
/// character.
struct KeyDown {
    int code = 0;
    char letter = 0;
};

/// The application's host: opens the window (or, headless, an offscreen software-rendered
/// picture), owns the stage and its renderer, drives the frame event at the frame rate
/// (60 per second at most), and raises activation, deactivation, key-down and context-lost
/// events. Every handler runs on the one thread, between frames or as the frame event,
/// never from inside another callback.
///
/// The application registers its handlers and calls `run()`. Each frame, its frame handler
/// reads `milliseconds()`, calls the stage's step (`stage().step(seconds)`) and then
/// `render()` itself, so it decides what happens before and after. `render()` presents the
/// picture at once, taking any screenshot asked for of that frame just before; a frame whose
/// handler drew nothing is drawn for its screenshot after the handler returns. A frame whose
/// picture cannot have changed (the display list's dirty mark has not moved, and nothing
/// asked for a redraw: a new context, an exposed or resized window) is neither drawn nor
/// presented; its screenshot is the picture already there.
class Runtime {
public:
    using Handler = std::function<void()>;
    using KeyHandler = std::function<void(const KeyDown&)>;

    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Seeds the shared random source, reads the input script, opens the window or the
    /// headless picture and makes the stage. 0 when ready; otherwise the exit code (2 for a
    /// bad input script, 1 when no window can be opened) with `error` saying why.
    int start(std::string& error);

    /// Runs frames until the window closes, `quit()` is called or the `--frames` count is
    /// reached; returns the exit code (0, or 1 when a screenshot could not be written).
    int run();
    /// Handles the events that are waiting, waits until the next frame is due and runs it.
    /// False once the runtime has finished (the window closed, quit, or the frame count).
    bool runFrame();
    /// Ends `run()` after the current frame with `exitCode`.
    void quit(int exitCode = 0);

    /// The frame event. Handlers run in the order added.
    void addFrameHandler(Handler handler);
    void addActivateHandler(Handler handler);
    void addDeactivateHandler(Handler handler);
    void addKeyDownHandler(KeyHandler handler);
    /// Raised after the renderer has dropped its textures (GPU context lost and recreated).
    void addContextLostHandler(Handler handler);

    /// Frames per second (the application sets 4 while inactive, 60 while active).
    void setFrameRate(int framesPerSecond);
    int frameRate() const { return m_pacer.frameRate(); }
    /// True unless the window is unfocused, minimised or hidden (or a script deactivated it).
    bool active() const { return m_activity.active(); }

    /// Milliseconds since start, as of the current frame's start (0 before the first frame).
    double milliseconds() const { return m_clock.milliseconds(); }
    /// The wall clock (milliseconds since 1970) as of the current frame's start; before the
    /// first frame, its start value. See WallClock and `--wall-clock`.
    double wallMilliseconds() const { return m_wallClock.milliseconds(); }
    /// The number of the frame running now, or of the next one between frames (from 0).
    std::uint64_t frameIndex() const { return m_frameIndex; }

    /// Draws the stage into this frame's picture and presents it (called by the frame handler),
    /// unless the picture would be the same as the last one drawn.
    void render();
    /// Frames drawn and presented so far, and frames whose unchanged picture was kept.
    std::uint64_t framesDrawn() const { return m_framesDrawn; }
    std::uint64_t framesKept() const { return m_framesKept; }

    Stage& stage() { return *m_stage; }
    Renderer& renderer() { return *m_renderer; }
    const RuntimeOptions& options() const { return m_options; }
    /// The seed the shared random source started from.
    std::uint64_t seed() const { return m_seed; }
    /// The size of the window (or headless picture) when it opened, in pixels.
    int screenWidth() const { return m_screenWidth; }
    int screenHeight() const { return m_screenHeight; }
    bool headless() const { return m_options.headless; }

private:
    struct Handlers {
        std::vector<Handler> frame;
        std::vector<Handler> activate;
        std::vector<Handler> deactivate;
        std::vector<KeyHandler> keyDown;
        std::vector<Handler> contextLost;
    };

    bool openVideo(std::string& error);
    void pollEvents();
    void handleEvent(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void applyActivity(WindowActivity::Signal signal);
    void applyScripted(const ScriptedEvent& event);
    void raiseContextLost();
    void raiseKey(int keyCode);
    void waitUntilDue();
    void runOneFrame();
    void takeScreenshots();
    void updateViewport();
    /// Window point (SDL's units) to renderer output pixels.
    void toPixels(float& x, float& y) const;
    double nowMs() const;
    static void raise(const std::vector<Handler>& handlers);

    RuntimeOptions m_options;
    InputScript m_script;
    std::multimap<std::uint64_t, std::string> m_screenshots;
    Handlers m_handlers;

    FrameClock m_clock;
    WallClock m_wallClock;
    FramePacer m_pacer;
    WindowActivity m_activity;
    TouchTranslator m_touches;

    bool m_sdlReady = false;
    SDL_Window* m_window = nullptr;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_sdlRenderer = nullptr;
    std::unique_ptr<Stage> m_stage;
    std::unique_ptr<Renderer> m_renderer;

    std::uint64_t m_seed = 0;
    std::uint64_t m_frameIndex = 0;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    bool m_renderedThisFrame = false;
    // The dirty mark as of the last frame drawn; a redraw is asked for until the first one.
    std::uint64_t m_drawnChanges = 0;
    bool m_redrawNeeded = true;
    std::uint64_t m_framesDrawn = 0;
    std::uint64_t m_framesKept = 0;
    bool m_finished = false;
    int m_exitCode = 0;
};

} // namespace platform
