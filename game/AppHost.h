#pragma once

#include "platform/display/Bitmap.h"

#include <functional>
#include <memory>

namespace platform {
class Stage;
class TexturePage;
} // namespace platform

/// What the application object needs of the runtime that hosts it: the stage, the frame
/// event with its millisecond clock, activation, keys, the lost-context report, the frame
/// rate and the way out. The program hands it the real runtime; tests hand it a fake whose
/// clock and events they drive.
class AppHost {
public:
    using Handler = std::function<void()>;
    /// Receives the pressed key's upper-case ASCII code ('L' is 76).
    using KeyHandler = std::function<void(int keyCode)>;

    virtual ~AppHost() = default;

    virtual platform::Stage& stage() = 0;
    /// The screen (window) size in pixels when the application started.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    /// Milliseconds since the application started, as of the current frame's start.
    virtual double milliseconds() const = 0;
    /// The wall clock as of the current frame's start: milliseconds since 1970 (UTC), the
    /// system clock's or a simulated one (`--fixed-dt`, `--wall-clock`, script moves).
    virtual double wallMilliseconds() const = 0;
    virtual void setFrameRate(int framesPerSecond) = 0;
    /// Draws the stage into this frame's picture.
    virtual void render() = 0;
    /// Draws the whole stage once, fitted as the frame is, into a new picture of the
    /// screen's present size in pixels cleared opaque black; empty when it cannot be drawn.
    virtual platform::Bitmap renderPicture() = 0;
    /// Uploads a page that was just decoded, so no frame that later shows it pays for that
    /// (a host without a GPU copy ignores it).
    virtual void preparePage(const std::shared_ptr<platform::TexturePage>& /*page*/) {}
    /// Ends the application after the current frame with `exitCode`.
    virtual void quit(int exitCode) = 0;

    virtual void addFrameHandler(Handler handler) = 0;
    virtual void addActivateHandler(Handler handler) = 0;
    virtual void addDeactivateHandler(Handler handler) = 0;
    virtual void addKeyDownHandler(KeyHandler handler) = 0;
    /// Raised when the GPU context was lost and a new one made: textures must be rebuilt.
    virtual void addContextLostHandler(Handler handler) = 0;
};
