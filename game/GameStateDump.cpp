#include "GameStateDump.h"

#include "NetStateDump.h"
#include "PetStateDump.h"
#include "StadiumDump.h"
#include "gameplay/Game.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>

namespace {

constexpr std::string_view kFlag = "--dump";

// Reads "FRAME:PATH"; false when either part is missing or the frame is not a number.
bool parseRequest(std::string_view text, std::uint64_t& frame, std::string& path) {
    // The first colon splits the request, so the path may contain colons: "12:C:/a.json" gives
    // frame 12 and path "C:/a.json".
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 >= text.size()) {
        return false;
    }
    const std::string_view number = text.substr(0, colon);
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), frame);
    // For an unsigned number from_chars accepts no sign or leading space, and it reports overflow
    // through `ec`. Comparing `end` with the end of the digits refuses trailing characters, as in
    // "12x:out.json".
    if (ec != std::errc() || end != number.data() + number.size()) {
        return false;
    }
    path = std::string(text.substr(colon + 1));
    return true;
}

} // namespace

// Unrelated arguments are collected in a second list that replaces `args` only on success. After a
// failure `args` is unchanged, but requests accepted before the malformed one remain in the map.
bool GameStateDump::TakeArguments(std::vector<std::string>& args, std::string& error) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string value;
        if (arg == kFlag) {
            if (i + 1 >= args.size()) {
                error = "--dump needs FRAME:PATH";
                return false;
            }
            // Takes the following argument as the value whatever it looks like and steps over it,
            // so it does not end up in `rest`.
            value = args[++i];
        } else if (arg.rfind(std::string(kFlag) + "=", 0) == 0) {
            // Skips the flag and the equals sign: for "--dump=5:a.json" that is 6 + 1 characters,
            // leaving "5:a.json".
            value = arg.substr(kFlag.size() + 1);
        } else {
            rest.push_back(arg);
            continue;
        }
        std::uint64_t frame = 0;
        std::string path;
        if (!parseRequest(value, frame, path)) {
            error = "--dump needs FRAME:PATH, not '" + value + "'";
            return false;
        }
        // A multimap keeps several requests for the same frame, so one frame can be written to
        // more than one file.
        m_requests.emplace(frame, std::move(path));
    }
    args = std::move(rest);
    return true;
}

bool GameStateDump::AfterFrame(std::uint64_t frame, const Game* game, std::string& error) const {
    const auto [first, last] = m_requests.equal_range(frame);
    // A frame without requests ends here, before the costly step of building the state.
    if (first == last) {
        return true;
    }
    // The text is built once, so the files of this frame hold the same state.
    const std::string text = ToJson(game);
    bool ok = true;
    for (auto it = first; it != last; ++it) {
        // An existing file at that path is emptied and replaced, not appended to.
        std::ofstream file(it->second, std::ios::binary | std::ios::trunc);
        file << text << '\n';
        // A failed open is caught here too, because the stream stays in its failed state through
        // the write.
        if (!file) {
            error = "cannot write the state dump " + it->second;
            // The loop goes on after a failure so that the remaining files are still attempted;
            // `error` then names the last one that failed.
            ok = false;
        }
    }
    return ok;
}

std::string GameStateDump::ToJson(const Game* game) {
    nlohmann::json state;
    if (game == nullptr) {
        for (const char* key :
             {"mode", "score", "bestScore", "roundCoins", "coins", "crystals", "screens",
              "character", "pet", "arrows", "targets", "shootingAllowed", "inAim"}) {
            state[key] = nullptr;
        }
        AddPetStateFields(state, nullptr);
        StadiumDump::AddTo(state, nullptr);
        NetStateDump::Add(state);
        return state.dump();
    }
    if (game->GetMode() == Game::BUILDING_MODE) {
        state["mode"] = "building";
    } else {
        state["mode"] = game->GetPlayMode() == Game::ONLINE_PLAY ? "online" : "local";
    }
    state["score"] = game->GetCurrScore();
    state["bestScore"] = game->GetTopScore();
    state["roundCoins"] = game->GetSessionCoins();
    state["coins"] = game->GetTotalCoins();
    state["crystals"] = game->GetTotalCrystals();
    state["screens"] = game->GetMenuIds();
    state["character"] = game->GetPlayedSkin();
    state["pet"] = game->GetPlayedPetSkin();
    state["arrows"] = game->GetLiveArrowCount();
    state["targets"] = game->GetLiveTargetCount();
    state["shootingAllowed"] = game->GetCanShoot();
    state["inAim"] = game->IsPlayerInAim();
    AddPetStateFields(state, game);
    StadiumDump::AddTo(state, game);
    NetStateDump::Add(state);
    return state.dump();
}
