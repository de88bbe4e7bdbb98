#pragma once

// The whole program in this process, built as main() builds it: the runtime (headless, so
// SDL's software renderer draws into a 960 x 540 picture), the fonts, storage in a scratch
// folder, the desktop services, silent sounds and the application object on the generated
// content. Each `frame()` is one real frame: the display list's step, the drawing and its
// present, the skeleton clock and the game's update.
#include "AppEnvironment.h"
#include "RuntimeHost.h"
#include "Scaffold_Mobile.h"

#include "platform/app/Runtime.h"
#include "platform/audio/OpenSoundEffects.h"
#include "platform/render/TtfFontLibrary.h"
#include "platform/services/ServiceSet.h"
#include "platform/storage/Storage.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class GameProgram {
public:
    /// `fixedDt`: every frame counts 1/60 s and none waits (a simulation); otherwise frames
    /// follow the real clock at 60 per second, as a player's do.
    GameProgram(bool fixedDt, std::uint64_t seed)
        : m_folder(std::filesystem::temp_directory_path() /
                   ("fletchwyn-bench-" + std::to_string(::getpid()))),
          m_runtime(options(fixedDt, seed, m_folder)) {}
    ~GameProgram() {
        m_app.reset();
        m_host.reset();
        m_sounds.reset();
        m_services.reset();
        m_storage.reset();
        platform::setFontLibrary(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    GameProgram(const GameProgram&) = delete;
    GameProgram& operator=(const GameProgram&) = delete;

    /// Opens the headless picture and starts the application object; the error when the
    /// runtime cannot start.
    std::string start() {
        std::string error;
        if (m_runtime.start(error) != 0) {
            return error.empty() ? "the runtime did not start" : error;
        }
        const std::filesystem::path appDir = FLETCHWYN_APP_DIR;
        platform::setFontLibrary(
            std::make_shared<platform::TtfFontLibrary>((appDir / "fonts").string()));
        m_storage.emplace(m_folder / "data");
        m_services.emplace(platform::ServiceSet::desktop(*m_storage, &m_runtime.stage()));
        m_sounds = platform::openSoundEffects(appDir / "sounds", false);
        m_host = std::make_unique<RuntimeHost>(m_runtime);
        m_app = std::make_unique<Scaffold_Mobile>(
            AppEnvironment{.host = *m_host,
                           .storage = *m_storage,
                           .services = *m_services,
                           .sounds = *m_sounds,
                           .appFolder = appDir,
                           .logToStderr = false,
                           .documentsFolder = m_folder / "documents",
                           .gameServer = {}});
        return {};
    }

    /// Runs one frame; false once the program has ended (it failed).
    bool frame() { return m_runtime.runFrame(); }
    /// Runs frames until the preloader has left and the field shows; false if it never did.
    bool runToField(int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (m_app->IsGameCreated() && !m_app->IsPreloaderShown()) {
                return true;
            }
            if (!frame()) {
                return false;
            }
        }
        return false;
    }

    platform::Runtime& runtime() { return m_runtime; }
    Scaffold_Mobile& app() { return *m_app; }

private:
    static platform::RuntimeOptions options(bool fixedDt, std::uint64_t seed,
                                            const std::filesystem::path& folder) {
        platform::RuntimeOptions o;
        o.headless = true;
        o.fixedDt = fixedDt;
        o.seed = seed;
        o.dataDir = (folder / "data").string();
        return o;
    }

    std::filesystem::path m_folder;
    platform::Runtime m_runtime;
    std::optional<platform::Storage> m_storage;
    std::optional<platform::ServiceSet> m_services;
    std::unique_ptr<platform::SoundEffects> m_sounds;
    std::unique_ptr<RuntimeHost> m_host;
    std::unique_ptr<Scaffold_Mobile> m_app;
};
