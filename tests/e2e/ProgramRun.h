#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

/// Starts the built game program as a child process, as a shell would, and reads back what it
/// wrote.
namespace e2e {

/// The game program of this build.
const std::string& programPath();

/// A folder of this test process's own in the temporary folder: fletchwyn-<kind>-<pid>.
std::filesystem::path scratchFolder(const std::string& kind);

/// A fresh copy of the built application folder at `folder`, for a test that takes a piece of
/// it away or puts something odd in its place.
void copyAppFolder(const std::filesystem::path& folder);

/// The whole file as text; empty when it cannot be read.
std::string readText(const std::filesystem::path& path);
/// The file read as JSON (a state dump, a save); a discarded value when it cannot be parsed.
nlohmann::json readJson(const std::filesystem::path& path);

struct RunResult {
    int exitCode = -1; // -1 when the program did not end by itself
    std::string out;
    std::string err;
};

/// Runs the program with `args` (quoted as the shell wants them), its standard output sent to
/// `out` and its errors to `err`, and reads both back.
RunResult runProgram(const std::string& args, const std::filesystem::path& out,
                     const std::filesystem::path& err);

/// Starts the program once on the data folder `data`, so that it writes its first save, and
/// then marks that save past the player's first target hit (the tutorial state over), as a
/// player who has hit a target once would have it. Empty on success, else what went wrong.
std::string startPastTheFirstHit(const std::filesystem::path& data);

/// Sets one stored value of the save in the data folder `data` (as a player's progress would
/// have it); empty on success, else what went wrong.
std::string setSavedValue(const std::filesystem::path& data, const std::string& key,
                          const nlohmann::json& value);

/// Sets several stored values of the save in `data`, in order; empty on success, else what
/// went wrong first.
std::string setSavedValues(const std::filesystem::path& data,
                           std::initializer_list<std::pair<const char*, nlohmann::json>> values);

/// Writes the games service's settings into `data`: the player `playerId` shown as
/// `displayName`, signed in or not, as the desktop stand-in of the service keeps them.
void writeGamesServiceSettings(const std::filesystem::path& data, const std::string& playerId,
                               const std::string& displayName, bool signedIn = true);

/// Makes `data` anew as the folder of a player past the tutorial, holding `coins` and
/// `crystals`, signed in to the games service as `playerId` shown as `displayName`. Empty on
/// success, else what went wrong.
std::string startSignedInPlayer(const std::filesystem::path& data, const std::string& playerId,
                                const std::string& displayName, int coins, int crystals);

/// The lines of the push outbox in the data folder `data`, each read as JSON, oldest first.
std::vector<nlohmann::json> pushOutbox(const std::filesystem::path& data);

} // namespace e2e
