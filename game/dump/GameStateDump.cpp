#include "dump/GameStateDump.h"

#include "Scaffold_Mobile.h"
#include "dump/BanerDump.h"
#include "dump/BuildingDump.h"
#include "dump/LayoutDump.h"
#include "dump/LotteryDump.h"
#include "dump/MultiplayerDump.h"
#include "dump/NetStateDump.h"
#include "dump/PetStateDump.h"
#include "dump/PresentDump.h"
#include "dump/SaveStateDump.h"
#include "dump/SelectionDump.h"
#include "dump/ServicesDump.h"
#include "dump/SettingsDump.h"
#include "dump/StadiumDump.h"
#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gameplay/PhysObject.h"
#include "gameplay/Players/BasePlayer.h"
#include "gameplay/Target.h"
#include "gui/BaseGUI.h"
#include "gui/ScoresGUI.h"
#include "sounds/SoundManager.h"

#include "platform/display/Button.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>

namespace {

constexpr std::string_view kFlag = "--dump";

// Reads "FRAME:PATH"; false when either part is missing or the frame is not a number.
bool parseRequest(std::string_view text, std::uint64_t& frame, std::string& path) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 >= text.size()) {
        return false;
    }
    const std::string_view number = text.substr(0, colon);
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), frame);
    if (ec != std::errc() || end != number.data() + number.size()) {
        return false;
    }
    path = std::string(text.substr(colon + 1));
    return true;
}

// Takes touches: neither it nor any container above it refuses them, and a button is enabled.
bool TakesTouches(const platform::DisplayObject& object) {
    if (const auto* button = dynamic_cast<const platform::Button*>(&object);
        button != nullptr && !button->enabled()) {
        return false;
    }
    for (const platform::DisplayObject* at = &object; at != nullptr; at = at->parent()) {
        if (!at->touchable()) {
            return false;
        }
    }
    return true;
}

// Whether a touch at `middle` (stage units) lands on `button` itself: not on a prompt's veil,
// a stand-in screen or anything else drawn over it that takes the touch instead.
bool TouchLandsOn(const platform::DisplayObject& button, platform::Point middle) {
    platform::Stage* stage = button.stage();
    if (stage == nullptr) {
        return false;
    }
    const platform::DisplayObjectPtr hit = stage->hitTest(middle);
    for (const platform::DisplayObject* at = hit.get(); at != nullptr; at = at->parent()) {
        if (at == &button) {
            return true;
        }
    }
    return false;
}

// Whether the middle of `box` (stage units) lies on the stage.
bool OnStage(const platform::Rect& box) {
    const float x = box.x + box.w / 2;
    const float y = box.y + box.h / 2;
    return x >= 0 && y >= 0 && x <= static_cast<float>(Scaffold_Mobile::GetStageWidth()) &&
           y <= static_cast<float>(Scaffold_Mobile::GetStageHeight());
}

// Every named button shown on a shown screen: its middle in stage units.
nlohmann::json Buttons(const Game& game) {
    // In the first frames of the field the preloader still covers the stage: nothing under it
    // is there to be tapped yet.
    const Scaffold_Mobile* application = Scaffold_Mobile::Instance();
    const bool covered = application != nullptr && application->IsPreloaderShown();
    nlohmann::json buttons = nlohmann::json::object();
    for (const auto& screen : game.GetGUIs()) {
        if (!screen->GetContainer().shownOnStage()) {
            continue;
        }
        for (const BaseGUI::NamedButton& named : screen->GetNamedButtons()) {
            const auto button = named.button.lock();
            if (!button || !button->shownOnStage()) {
                continue;
            }
            const platform::Rect box = button->bounds(nullptr);
            // A button waiting off the stage (one that slides in later) cannot be tapped yet.
            if (!OnStage(box)) {
                continue;
            }
            const platform::Point middle{box.x + box.w / 2, box.y + box.h / 2};
            buttons[named.name] = {
                {"x", middle.x},
                {"y", middle.y},
                {"enabled", !covered && TakesTouches(*button) && TouchLandsOn(*button, middle)}};
        }
    }
    return buttons;
}

nlohmann::json CurrentTarget(const Game& game) {
    const Target* target = game.GetCurrTarget();
    if (target == nullptr) {
        return nullptr;
    }
    const platform::Point at = target->GetCurrPos();
    return {{"x", at.x}, {"y", at.y}, {"height", target->GetRingHeight()}};
}

nlohmann::json Aim(const Game& game) {
    const BasePlayer* player = game.GetPlayer();
    if (player == nullptr || !player->IsInAim() || player->GetWeapon() == nullptr) {
        return nullptr;
    }
    // The held arrow sits in the bow box: where the shot starts.
    const b2Vec2 bow = player->GetWeapon()->GetPos();
    return {{"angle", player->GetAngle()}, {"bow", {bow.x * Consts::P30, bow.y * Consts::P30}}};
}

} // namespace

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
            value = args[++i];
        } else if (arg.rfind(std::string(kFlag) + "=", 0) == 0) {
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
        m_requests.emplace(frame, std::move(path));
    }
    args = std::move(rest);
    return true;
}

bool GameStateDump::FitsInFrames(std::uint64_t frames, std::string& error) const {
    if (m_requests.empty() || m_requests.rbegin()->first < frames) {
        return true;
    }
    error = "--dump at frame " + std::to_string(m_requests.rbegin()->first) +
            " would never be written: --frames " + std::to_string(frames) + " runs frames 0.." +
            std::to_string(frames - 1);
    return false;
}

bool GameStateDump::AfterFrame(std::uint64_t frame, const Game* game, std::string& error) const {
    const auto [first, last] = m_requests.equal_range(frame);
    if (first == last) {
        return true;
    }
    const std::string text = ToJson(game);
    bool ok = true;
    for (auto it = first; it != last; ++it) {
        std::ofstream file(it->second, std::ios::binary | std::ios::trunc);
        file << text << '\n';
        if (!file) {
            error = "cannot write the state dump " + it->second;
            ok = false;
        }
    }
    return ok;
}

std::string GameStateDump::ToJson(const Game* game) {
    nlohmann::json state;
    state["wallClock"] = Scaffold_Mobile::GetWallTime();
    state["sounds"] = SoundManager::GetPlayCounts();
    if (game == nullptr) {
        for (const char* key : {"mode",     "score",   "bestScore",       "roundCoins",   "coins",
                                "crystals", "screens", "screensVisible",  "character",    "pet",
                                "arrows",   "targets", "shootingAllowed", "inAim",        "buttons",
                                "target",   "aim",     "strips",          "oldBestScore", "time"}) {
            state[key] = nullptr;
        }
        for (const char* key :
             {"achievements", "localGames", "onlineGames", "returnToAppLastSend"}) {
            state[key] = nullptr;
        }
        AddPetStateFields(state, nullptr);
        StadiumDump::AddTo(state, nullptr);
        SaveStateDump::AddTo(state, nullptr);
        BuildingDump::AddTo(state, nullptr);
        NetStateDump::Add(state);
        BanerDump::AddTo(state, nullptr);
        MultiplayerDump::AddTo(state, nullptr);
        ServicesDump::AddTo(state);
        LotteryDump::AddTo(state, nullptr);
        SelectionDump::AddTo(state, nullptr);
        SettingsDump::AddTo(state, nullptr);
        PresentDump::AddTo(state, nullptr);
        LayoutDump::AddTo(state, nullptr);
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
    nlohmann::json visible = nlohmann::json::array();
    for (const auto& screen : game->GetGUIs()) {
        visible.push_back(screen->GetContainer().shownOnStage());
    }
    state["screensVisible"] = std::move(visible);
    state["character"] = game->GetPlayedSkin();
    state["pet"] = game->GetPlayedPetSkin();
    state["arrows"] = game->GetLiveArrowCount();
    state["targets"] = game->GetLiveTargetCount();
    state["shootingAllowed"] = game->GetCanShoot();
    state["inAim"] = game->IsPlayerInAim();
    state["buttons"] = Buttons(*game);
    state["target"] = CurrentTarget(*game);
    state["aim"] = Aim(*game);
    AddPetStateFields(state, game);
    StadiumDump::AddTo(state, game);
    SaveStateDump::AddTo(state, game);
    BuildingDump::AddTo(state, game);
    NetStateDump::Add(state);
    // The scores screen's strips in their order; empty without the screen.
    nlohmann::json strips = nlohmann::json::array();
    if (const ScoresGUI* scores = game->GetScoresGUI()) {
        for (const BaseEventPtr& strip : scores->GetEvents()) {
            strips.push_back(
                {{"kind", BaseEvent::KindName(strip->GetKind())}, {"text", strip->GetText()}});
        }
    }
    state["strips"] = std::move(strips);
    state["oldBestScore"] = Game::GetOldTopScore();
    state["time"] = Scaffold_Mobile::GetTime();
    BanerDump::AddTo(state, game);
    MultiplayerDump::AddTo(state, game);
    state["achievements"] = game->GetAchievementsOpened();
    state["localGames"] = Game::GetLocalGames();
    state["onlineGames"] = Game::GetOnlineGames();
    state["returnToAppLastSend"] = Game::GetReturnToAppLastSend();
    ServicesDump::AddTo(state);
    LotteryDump::AddTo(state, game);
    SelectionDump::AddTo(state, game);
    SettingsDump::AddTo(state, game);
    PresentDump::AddTo(state, game);
    LayoutDump::AddTo(state, game);
    return state.dump();
}
