#include "dump/SettingsDump.h"

#include "TextLocalized/TextManager.h"
#include "gameplay/Game.h"
#include "sounds/SoundManager.h"

#include <nlohmann/json.hpp>

void SettingsDump::AddTo(nlohmann::json& state, const Game* game) {
    state["muted"] = SoundManager::GetMutedSFX();
    state["language"] = TextManager::getCurrLanguage();
    if (game == nullptr) {
        state["reminders"] = nullptr;
        return;
    }
    state["reminders"] = game->GetShowAllPresentNotifications();
}
