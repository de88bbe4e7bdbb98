#include "dump/BanerDump.h"

#include "gameplay/City.h"
#include "gameplay/Game.h"
#include "gameplay/PlayerBaner.h"
#include "gui/MultiplayerGUI.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace {

nlohmann::json Frame(const platform::MovieClipPtr& clip) {
    return clip ? nlohmann::json(clip->currentFrame()) : nlohmann::json(nullptr);
}

nlohmann::json Baner(const PlayerBaner& baner) {
    const auto& name = baner.GetNameText();
    return {{"deco", Frame(baner.GetBgDeco())},    {"icon", Frame(baner.GetIcon())},
            {"outer", Frame(baner.GetOuter())},    {"holder", baner.GetHolderName()},
            {"rank", baner.GetRankText()->text()}, {"name", name->visible() ? name->text() : ""},
            {"scale", baner.GetSprite()->scaleX()}};
}

} // namespace

void BanerDump::AddTo(nlohmann::json& state, const Game* game) {
    if (game == nullptr) {
        state["banners"] = nullptr;
        return;
    }
    nlohmann::json banners = nlohmann::json::array();
    std::vector<const PlayerBaner*> shown;
    if (const MultiplayerGUI* menu = game->GetMultiplayerGUI()) {
        shown.push_back(menu->GetBaner());
    }
    if (const City* city = game->GetCity()) {
        shown.push_back(city->GetBaner1());
        shown.push_back(city->GetBaner2());
    }
    for (const PlayerBaner* baner : shown) {
        if (baner != nullptr && !baner->IsDestroyed()) {
            banners.push_back(Baner(*baner));
        }
    }
    state["banners"] = banners;
}
