#pragma once

#include "AppHost.h"

namespace platform {
// A forward declaration is enough for a reference, so users of this header do not pull in the
// runtime's own.
class Runtime;
}

/// The application's host on the platform's runtime (window or headless).
class RuntimeHost : public AppHost {
public:
    explicit RuntimeHost(platform::Runtime& runtime) : m_runtime(runtime) {}

    platform::Stage& stage() override;
    int screenWidth() const override;
    int screenHeight() const override;
    double milliseconds() const override;
    double wallMilliseconds() const override;
    void setFrameRate(int framesPerSecond) override;
    void render() override;
    platform::Bitmap renderPicture() override;
    void preparePage(const std::shared_ptr<platform::TexturePage>& page) override;
    void quit(int exitCode) override;
    void addFrameHandler(Handler handler) override;
    void addActivateHandler(Handler handler) override;
    void addDeactivateHandler(Handler handler) override;
    void addKeyDownHandler(KeyHandler handler) override;
    void addContextLostHandler(Handler handler) override;

private:
    // Not owned: the runtime must outlive this host.
    platform::Runtime& m_runtime;
};
