#pragma once

// An application object on fakes: a host whose clock and events the test drives, fake
// outside services, a fresh storage folder and the generated application folder (or a
// copy of it that a test breaks on purpose).

#include "AppHost.h"
#include "Scaffold_Mobile.h"

#include "platform/audio/FakeSoundEffects.h"
#include "platform/display/Stage.h"
#include "platform/display/Viewport.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/services/FakeGamesService.h"
#include "platform/services/FakePushService.h"
#include "platform/services/FakeRewardedVideo.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingRatingPrompt.h"
#include "platform/services/ServiceSet.h"
#include "platform/storage/Storage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

/// The runtime as the application object sees it, driven by hand.
class FakeHost : public AppHost {
public:
    FakeHost(int screenWidth = 960, int screenHeight = 540)
        : m_screenWidth(screenWidth), m_screenHeight(screenHeight),
          m_stage(960.0f,
                  static_cast<float>(platform::stageHeightFor(960, screenWidth, screenHeight))) {
        m_stage.setWindowSize(screenWidth, screenHeight);
    }

    platform::Stage& stage() override { return m_stage; }
    int screenWidth() const override { return m_screenWidth; }
    int screenHeight() const override { return m_screenHeight; }
    double milliseconds() const override { return m_ms; }
    double wallMilliseconds() const override { return m_wallMs; }
    void setFrameRate(int framesPerSecond) override { m_frameRate = framesPerSecond; }
    void render() override { ++m_renders; }
    /// Real pixels from a software renderer, at the window's present size; none while
    /// `SetPicturesFail` holds.
    platform::Bitmap renderPicture() override {
        if (m_picturesFail) {
            return {};
        }
        if (!m_pictures) {
            m_pictures = std::make_unique<platform::OffscreenRenderer>();
        }
        return m_pictures->renderToBitmap(m_stage, m_stage.windowWidth(), m_stage.windowHeight());
    }
    void SetPicturesFail(bool fail) { m_picturesFail = fail; }
    void quit(int exitCode) override {
        m_quit = true;
        m_exitCode = std::max(m_exitCode, exitCode);
    }
    void addFrameHandler(Handler handler) override { m_frame.push_back(std::move(handler)); }
    void addActivateHandler(Handler handler) override { m_activate.push_back(std::move(handler)); }
    void addDeactivateHandler(Handler handler) override {
        m_deactivate.push_back(std::move(handler));
    }
    void addKeyDownHandler(KeyHandler handler) override { m_keys.push_back(std::move(handler)); }
    void addContextLostHandler(Handler handler) override {
        m_contextLost.push_back(std::move(handler));
    }

    /// Runs one frame that starts `ms` milliseconds after the previous one.
    void Frame(double ms = 1000.0 / 60.0) {
        m_ms += ms;
        for (const auto& handler : m_frame) {
            handler();
        }
    }
    /// Sets the wall clock (ms since 1970) that the next frames read.
    void SetWallClock(double ms) { m_wallMs = ms; }
    void Frames(int count, double ms = 1000.0 / 60.0) {
        for (int i = 0; i < count; ++i) {
            Frame(ms);
        }
    }
    void Activate() { Raise(m_activate); }
    void Deactivate() { Raise(m_deactivate); }
    void LoseContext() { Raise(m_contextLost); }
    void Key(int code) {
        for (const auto& handler : m_keys) {
            handler(code);
        }
    }

    int frameRate() const { return m_frameRate; }
    int renders() const { return m_renders; }
    bool quitAsked() const { return m_quit; }
    int exitCode() const { return m_exitCode; }

private:
    static void Raise(const std::vector<Handler>& handlers) {
        for (const auto& handler : handlers) {
            handler();
        }
    }

    int m_screenWidth;
    int m_screenHeight;
    platform::Stage m_stage;
    double m_ms = 0;
    double m_wallMs = 1.5e12; // 2017-07-14
    int m_frameRate = 60;
    int m_renders = 0;
    bool m_quit = false;
    int m_exitCode = 0;
    std::vector<Handler> m_frame;
    std::vector<Handler> m_activate;
    std::vector<Handler> m_deactivate;
    std::vector<KeyHandler> m_keys;
    std::vector<Handler> m_contextLost;
    std::unique_ptr<platform::OffscreenRenderer> m_pictures;
    bool m_picturesFail = false;
};

/// The generated application folder of the build.
inline std::filesystem::path generatedAppFolder() {
    return FLETCHWYN_APP_DIR;
}

/// A fixture owning everything an application object runs on; `Start()` makes it.
class ScaffoldTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = std::filesystem::path(::testing::TempDir()) /
                   ("scaffold-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" +
                    info->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder / "data");
        m_storage = std::make_unique<platform::Storage>(m_folder / "data");
    }
    void TearDown() override {
        m_app.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }

    /// Starts the application object on a screen of that size.
    Scaffold_Mobile& Start(int screenWidth = 960, int screenHeight = 540) {
        m_host = std::make_unique<FakeHost>(screenWidth, screenHeight);
        m_app = std::make_unique<Scaffold_Mobile>(
            AppEnvironment{*m_host, *m_storage, m_services.set, m_sounds, m_appFolder, false,
                           DocumentsFolder(), m_gameServer, m_debugKeys});
        return *m_app;
    }

    /// Runs 1/60-s frames until `done` holds, at most `limit` frames; false if it never did.
    bool RunUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            m_host->Frame();
        }
        return done();
    }
    /// One phase of a touch at a stage point, delivered in a frame of its own.
    void Touch(platform::TouchPhase phase, float x, float y) {
        m_host->stage().queueStageTouch(phase, x, y, 0);
        m_host->Frame();
    }
    /// A tap on the middle of a display object: down and up in two frames.
    void TapOn(const platform::DisplayObject& object) {
        const platform::Rect box = object.bounds(nullptr);
        Touch(platform::TouchPhase::Began, box.x + box.w / 2, box.y + box.h / 2);
        Touch(platform::TouchPhase::Ended, box.x + box.w / 2, box.y + box.h / 2);
    }
    /// Runs until the preloader has handed over to the game and left.
    void RunToField() {
        ASSERT_TRUE(RunUntil([this] {
            return m_app->IsGameCreated() && !m_app->IsPreloaderShown();
        })) << m_app->GetDebugLog().Text();
    }

    /// Where the application writes its shared pictures.
    std::filesystem::path DocumentsFolder() const { return m_folder / "documents"; }

    /// Copies the generated application folder into the test's folder (to break it).
    std::filesystem::path CopyAppFolder() {
        const auto copy = m_folder / "app";
        std::filesystem::copy(generatedAppFolder(), copy, std::filesystem::copy_options::recursive);
        m_appFolder = copy;
        return copy;
    }

    std::filesystem::path m_folder;
    std::filesystem::path m_appFolder = generatedAppFolder();
    /// The game server's HOST:PORT; empty: the settings' address.
    std::string m_gameServer;
    /// Whether keys G, C and T act, as in a debug build.
    bool m_debugKeys = false;
    std::unique_ptr<platform::Storage> m_storage;
    platform::FakeServices m_services;
    platform::FakeSoundEffects m_sounds;
    std::unique_ptr<FakeHost> m_host;
    std::unique_ptr<Scaffold_Mobile> m_app;
};
