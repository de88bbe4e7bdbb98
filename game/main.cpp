// Fletchwyn's program: reads the command line, starts the runtime, makes the application
// object on the real (desktop stand-in) services and runs frames until the window closes.

#include "AppEnvironment.h"
#include "RuntimeHost.h"
#include "Scaffold_Mobile.h"
#include "dump/GameStateDump.h"
#include "gameplay/Game.h"

#include "platform/app/Runtime.h"
#include "platform/audio/OpenSoundEffects.h"
#include "platform/render/TtfFontLibrary.h"
#include "platform/services/ServiceSet.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/Storage.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* appDirFlag = "--app-dir";
constexpr const char* serverFlag = "--server";

// The user data folder when --data-dir is not given.
fs::path defaultDataFolder() {
    // An unset and an empty variable count the same, so a blank one cannot turn the folder into a
    // relative path. With HOME=/home/a and no XDG_DATA_HOME the result is
    // /home/a/.local/share/fletchwyn.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return fs::path(xdg) / "fletchwyn";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return fs::path(home) / ".local" / "share" / "fletchwyn";
    }
    return fs::current_path() / "fletchwyn-data";
}

// Takes every `FLAG VALUE` (or `FLAG=VALUE`) out of the arguments, the last one counting as
// with the runtime's own flags; the runtime reads the rest.
bool takeValueFlag(std::vector<std::string>& args, const std::string& flag, std::string& value,
                   std::string& error) {
    // The equals sign is part of the prefix: `--server=h:1` gives `h:1`, `--server=` gives an
    // empty value, and `--serverx` is left for the runtime's parser.
    const std::string prefix = flag + "=";
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == flag) {
            // A flag in last place has nothing to take. The caller's arguments stay as they were,
            // since they are replaced only after the whole loop has succeeded.
            if (i + 1 >= args.size()) {
                error = flag + " expects a value";
                return false;
            }
            // The increment steps over the value, so the loop does not look at it again as an
            // argument of its own. A repeated flag simply overwrites the earlier value.
            value = args[++i];
        } else if (arg.rfind(prefix, 0) == 0) {
            value = arg.substr(prefix.size());
        } else {
            rest.push_back(arg);
        }
    }
    args = std::move(rest);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string appDir = FLETCHWYN_APP_DIR;
    std::string gameServer;
    std::string flagError;
    if (!takeValueFlag(args, appDirFlag, appDir, flagError) ||
        !takeValueFlag(args, serverFlag, gameServer, flagError)) {
        std::cerr << "fletchwyn: " << flagError << "\n";
        return 2;
    }
    GameStateDump dump;
    std::string dumpArgsError;
    if (!dump.TakeArguments(args, dumpArgsError)) {
        std::cerr << "fletchwyn: " << dumpArgsError << "\n";
        return 2;
    }
    const platform::OptionsParseResult parsed = platform::parseRuntimeOptions(args);
    if (parsed.outcome == platform::OptionsParseResult::Outcome::Help) {
        // The game's own flags join the runtime's list, before its closing sentence.
        const std::string gameFlags =
            std::string("  ") + appDirFlag +
            " DIR         the application folder (textures, preloader, skeletons, sounds)\n"
            "  " +
            serverFlag +
            " HOST:PORT    the game server for this run (else the settings'\n"
            "                        gameServer keys)\n"
            "  --dump FRAME:PATH     write the game's state as JSON at the end of that frame\n"
            "                        (repeatable; FRAME must be below --frames): mode, score,\n"
            "                        bestScore, roundCoins, coins, crystals, screens (menu ids)\n"
            "                        and screensVisible (a flag each), character, pet, arrows,\n"
            "                        targets, shootingAllowed, inAim, wallClock (ms since\n"
            "                        1970), buttons (name -> {x, y, enabled} in stage units for\n"
            "                        every button shown, e.g. \"hud.skins\", \"scores.play\"),\n"
            "                        target ({x, y, height} in field pixels, or null) and aim\n"
            "                        ({angle in degrees, bow: [x, y] in field pixels}, or null)\n";
        std::string help = parsed.message;
        const std::size_t closing = help.find("\nA bad command line");
        help.insert(closing == std::string::npos ? help.size() : closing, gameFlags);
        std::cout << help;
        return 0;
    }
    if (parsed.outcome == platform::OptionsParseResult::Outcome::Error) {
        std::cerr << "fletchwyn: " << parsed.message << "\n";
        return parsed.exitCode();
    }
    if (parsed.options.frames && !dump.FitsInFrames(*parsed.options.frames, dumpArgsError)) {
        std::cerr << "fletchwyn: " << dumpArgsError << "\n";
        return 2;
    }

    // One copy of the game per data folder: a second one would lose the first one's saves.
    const fs::path dataFolder =
        parsed.options.dataDir.empty() ? defaultDataFolder() : fs::path(parsed.options.dataDir);
    platform::FolderLock dataLock;
    std::string lockMessage;
    switch (dataLock.acquire(dataFolder, lockMessage)) {
    case platform::FolderLock::Outcome::Locked:
        break;
    case platform::FolderLock::Outcome::InUse:
    case platform::FolderLock::Outcome::Refused:
        std::cerr << "fletchwyn: " << lockMessage << "\n";
        return 1;
    case platform::FolderLock::Outcome::Unlocked:
        std::cerr << "fletchwyn: " << lockMessage
                  << "; the data folder is read-only: running without the lock, saving nothing\n";
        break;
    }
    const fs::path fontsFolder = fs::path(appDir) / "fonts";
    if (std::error_code ec; !fs::is_directory(fontsFolder, ec)) {
        std::cerr << "fletchwyn: cannot load the fonts folder: " << fontsFolder.string()
                  << ": no such fonts folder\n";
        return 1;
    }

    platform::Runtime runtime(parsed.options);
    std::string error;
    if (const int code = runtime.start(error); code != 0) {
        std::cerr << "fletchwyn: " << error << "\n";
        return code;
    }
    platform::setFontLibrary(std::make_shared<platform::TtfFontLibrary>(fontsFolder.string()));

    int code = 0;
    {
        platform::Storage storage(dataFolder);
        platform::ServiceSet services = platform::ServiceSet::desktop(
            storage, &runtime.stage(), [&runtime] { return runtime.wallMilliseconds(); });
        const auto sounds =
            platform::openSoundEffects(fs::path(appDir) / "sounds", !parsed.options.headless);
        RuntimeHost host(runtime);
        Scaffold_Mobile application(
            AppEnvironment{host, storage, services, *sounds, appDir, parsed.options.log,
                           storage.folder() / "documents", gameServer, FLETCHWYN_DEBUG_KEYS != 0});
        // After the application's own frame handler: the state at the end of the frame.
        runtime.addFrameHandler([&runtime, &dump] {
            std::string dumpError;
            if (!dump.AfterFrame(runtime.frameIndex(), Game::Self(), dumpError)) {
                std::cerr << "fletchwyn: " << dumpError << "\n";
                runtime.quit(1);
            }
        });
        code = runtime.run();
    }
    platform::setFontLibrary(nullptr);
    return code;
}
