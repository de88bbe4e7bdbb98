// The runtime's translation of SDL's events, fed through SDL's own queue.

#include "platform/app/Runtime.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

void pushWindow(Uint8 what) {
    // SDL copies the event into its queue, so a local one is enough. The braces zero the fields
    // that are not set below; the other helpers rely on both points too.
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
}

void pushKey(SDL_Keycode key, Uint8 repeat) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    SDL_PushEvent(&event);
}

// SDL marks mouse events that it makes up from touches with SDL_TOUCH_MOUSEID in `which`; the
// default of 0 stands for an ordinary mouse.
void pushButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    event.button.which = which;
    SDL_PushEvent(&event);
}

void pushMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}

// Unlike mouse positions, finger positions are fractions of the window from 0 to 1.
void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
}

void pushType(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

} // namespace

TEST(RuntimeSdlEvents, BecomeRuntimeEventsAndTouchesBeforeTheNextFrame) {
    RuntimeOptions options;
    options.headless = true;
    options.fixedDt = true;
    Runtime runtime(options);
    std::string error;
    ASSERT_EQ(runtime.start(error), 0) << error;

    std::vector<std::string> log;
    // The pad covers the whole stage, so a hover, a right click or a finger's echo that wrongly
    // became a touch would show up in the log.
    auto pad = std::make_shared<Quad>(960.0f, 540.0f);
    pad->addTouchListener([&](TouchEvent& event) {
        const char* phase = event.phase == TouchPhase::Began   ? "began"
                            : event.phase == TouchPhase::Moved ? "moved"
                                                               : "ended";
        // The ids are the runtime's own: the mouse logs as 0, and SDL's finger 77 as 1.
        log.push_back(std::string(phase) + " " + std::to_string(event.id) + " " +
                      std::to_string(std::lround(event.stageX)) + "," +
                      std::to_string(std::lround(event.stageY)));
    });
    runtime.stage().root().addChild(pad);
    runtime.addKeyDownHandler(
        [&](const KeyDown& key) { log.push_back("key " + std::to_string(key.code)); });
    runtime.addDeactivateHandler([&] { log.push_back("deactivate"); });
    runtime.addActivateHandler([&] { log.push_back("activate"); });
    runtime.addContextLostHandler([&] { log.push_back("context-lost"); });
    runtime.addFrameHandler([&] {
        log.push_back("frame");
        // A step of zero seconds still delivers the waiting touches, which is why they follow
        // "frame" in the log.
        runtime.stage().step(0);
    });

    pushKey(SDLK_l, 0);
    pushKey(SDLK_l, 1);  // auto-repeat: not a new press
    pushKey(SDLK_F1, 0); // no letter
    // Losing the focus and being minimised give a single deactivate. Regaining the focus is not
    // enough while the window is minimised, so the one activate comes with the restore.
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED); // still minimised
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    // Each kind of reset reports a lost context of its own, hence two entries.
    pushType(SDL_RENDER_DEVICE_RESET);
    pushType(SDL_RENDER_TARGETS_RESET);
    pushMotion(5, 5); // hover
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 7, 7);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 9, 9, SDL_TOUCH_MOUSEID); // a finger's echo
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
    pushMotion(110, 120);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 111, 121);
    // On the 960x540 stage 0.5, 0.5 becomes 480,270, and 0.25, 0.5 becomes 240,270.
    pushFinger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    pushFinger(SDL_FINGERUP, 77, 0.25f, 0.5f);

    ASSERT_TRUE(runtime.runFrame());
    const std::vector<std::string> expected = {
        "key 76",
        "deactivate",
        "activate",
        "context-lost",
        "context-lost",
        "frame",
        // Touches wait in the stage's queue until the frame's step delivers them.
        "began 0 100,100",
        "moved 0 110,120",
        "ended 0 111,121",
        "began 1 480,270",
        "ended 1 240,270",
    };
    EXPECT_EQ(log, expected);

    pushType(SDL_QUIT);
    // The quit is seen before a frame starts, so the index stays at 1, and run() then returns 0
    // without another frame.
    EXPECT_FALSE(runtime.runFrame());
    EXPECT_EQ(runtime.run(), 0);
    EXPECT_EQ(runtime.frameIndex(), 1u);
}
