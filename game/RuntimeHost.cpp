#include "RuntimeHost.h"

#include "platform/app/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

platform::Stage& RuntimeHost::stage() {
    return m_runtime.stage();
}

int RuntimeHost::screenWidth() const {
    return m_runtime.screenWidth();
}

int RuntimeHost::screenHeight() const {
    return m_runtime.screenHeight();
}

double RuntimeHost::milliseconds() const {
    return m_runtime.milliseconds();
}

double RuntimeHost::wallMilliseconds() const {
    return m_runtime.wallMilliseconds();
}

void RuntimeHost::setFrameRate(int framesPerSecond) {
    m_runtime.setFrameRate(framesPerSecond);
}

void RuntimeHost::render() {
    m_runtime.render();
}

platform::Bitmap RuntimeHost::renderPicture() {
    platform::Stage& stage = m_runtime.stage();
    // Draws into a bitmap through the renderer, sized by the stage's window size and not by
    // screenWidth() and screenHeight().
    return m_runtime.renderer().renderToBitmap(stage, stage.windowWidth(), stage.windowHeight());
}

void RuntimeHost::preparePage(const std::shared_ptr<platform::TexturePage>& page) {
    m_runtime.renderer().prepare(page);
}

void RuntimeHost::quit(int exitCode) {
    m_runtime.quit(exitCode);
}

void RuntimeHost::addFrameHandler(Handler handler) {
    m_runtime.addFrameHandler(std::move(handler));
}

void RuntimeHost::addActivateHandler(Handler handler) {
    m_runtime.addActivateHandler(std::move(handler));
}

void RuntimeHost::addDeactivateHandler(Handler handler) {
    m_runtime.addDeactivateHandler(std::move(handler));
}

void RuntimeHost::addKeyDownHandler(KeyHandler handler) {
    // The runtime reports a whole key event, but the host's handler takes only the key code. The
    // handler is moved into the lambda because it has to outlive this call.
    m_runtime.addKeyDownHandler(
        [handler = std::move(handler)](const platform::KeyDown& key) { handler(key.code); });
}

void RuntimeHost::addContextLostHandler(Handler handler) {
    m_runtime.addContextLostHandler(std::move(handler));
}
