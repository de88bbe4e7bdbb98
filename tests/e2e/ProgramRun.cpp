#include "e2e/ProgramRun.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace e2e {

namespace fs = std::filesystem;

const std::string& programPath() {
    static const std::string program = std::string(FLETCHWYN_BIN_DIR) + "/game/fletchwyn";
    return program;
}

fs::path scratchFolder(const std::string& kind) {
    // Calls with the same kind share one folder, and files from earlier calls stay in it.
    const fs::path dir =
        fs::temp_directory_path() / ("fletchwyn-" + kind + "-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

void copyAppFolder(const fs::path& folder) {
    // Without this, the copy would fail on files already there.
    fs::remove_all(folder);
    fs::copy(FLETCHWYN_APP_DIR, folder, fs::copy_options::recursive);
}

std::string readText(const fs::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

nlohmann::json readJson(const fs::path& path) {
    return nlohmann::json::parse(readText(path), nullptr, false);
}

RunResult runProgram(const std::string& args, const fs::path& out, const fs::path& err) {
    const std::string command =
        "'" + programPath() + "' " + args + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    RunResult result;
    // system() gives a wait status: on Linux an exit code of 3 arrives as 768, which WEXITSTATUS
    // turns back into 3.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readText(out);
    result.err = readText(err);
    return result;
}

std::string startPastTheFirstHit(const fs::path& data) {
    fs::create_directories(data);
    const RunResult first =
        runProgram("--headless --fixed-dt --frames 150 --data-dir '" + data.string() + "'",
                   "/dev/null", data.parent_path() / "first-start.txt");
    if (first.exitCode != 0) {
        return "the first start failed: " + first.err;
    }
    return setSavedValue(data, "m_inTutorial", false);
}

std::string setSavedValue(const fs::path& data, const std::string& key,
                          const nlohmann::json& value) {
    const fs::path file = data / "Fletchwyn_1.02.json";
    nlohmann::json save = nlohmann::json::parse(readText(file), nullptr, false);
    // The object check comes first because indexing a discarded value by key throws; a missing
    // "values" becomes null, which contains no key.
    if (!save.is_object() || !save["values"].contains(key)) {
        return "no " + key + " in the save " + file.string();
    }
    save["values"][key]["value"] = value;
    std::ofstream(file) << save.dump();
    return {};
}

std::string setSavedValues(const fs::path& data,
                           std::initializer_list<std::pair<const char*, nlohmann::json>> values) {
    for (const auto& [key, value] : values) {
        if (std::string error = setSavedValue(data, key, value); !error.empty()) {
            return error;
        }
    }
    return {};
}

void writeGamesServiceSettings(const fs::path& data, const std::string& playerId,
                               const std::string& displayName, bool signedIn) {
    const nlohmann::json settings = {
        {"format", 1},
        {"values",
         {{"gamesService.playerId", {{"type", "string"}, {"value", playerId}}},
          {"gamesService.displayName", {{"type", "string"}, {"value", displayName}}},
          {"gamesService.signedIn", {{"type", "bool"}, {"value", signedIn}}}}}};
    fs::create_directories(data);
    std::ofstream(data / "Fletchwyn_services.json") << settings.dump();
}

std::string startSignedInPlayer(const fs::path& data, const std::string& playerId,
                                const std::string& displayName, int coins, int crystals) {
    fs::remove_all(data);
    std::string error = startPastTheFirstHit(data);
    if (error.empty()) {
        error = setSavedValues(data, {{"m_tutorialShown", true},
                                      {"m_tutorialExited", true},
                                      {"m_totalCoins", coins},
                                      {"m_totalCrystals", crystals}});
    }
    writeGamesServiceSettings(data, playerId, displayName);
    return error;
}

std::vector<nlohmann::json> pushOutbox(const fs::path& data) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(data / "services" / "push_outbox.jsonl");
    // A missing outbox gives an empty list.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    return lines;
}

} // namespace e2e
