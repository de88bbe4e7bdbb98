#include "gameplay/GameSave.h"

#include "AppEnvironment.h"
#include "Scaffold_Mobile.h"
#include "gameplay/City.h"
#include "gameplay/Game.h"
#include "gameplay/LocalSave.h"
#include "gameplay/OpenedList.h"
#include "gameplay/PlayerBaner.h"
#include "gameplay/Seat1.h"
#include "gameplay/SeatGrid.h"
#include "gui/Events/FreeTry.h"
#include "gui/Events/PresentEvent.h"
#include "gui/MultiplayerGUI.h"
#include "network/Net.h"
#include "sounds/SoundManager.h"

#include "gameplay/utils/Saturating.h"
#include "platform/storage/Storage.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// When set, it takes precedence over the environment's storage. It is borrowed, so whoever sets it
// must keep it alive.
platform::Storage* s_storage = nullptr;

platform::Storage* SaveStorage() {
    if (s_storage != nullptr) {
        return s_storage;
    }
    const AppEnvironment* env = Scaffold_Mobile::Environment();
    return env != nullptr ? &env->storage : nullptr;
}

// The separator goes in only once there is text: "a" and "b" give "a, b", and an empty list gives
// an empty string.
std::string Joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) {
        text += (text.empty() ? "" : ", ") + key;
    }
    return text;
}

} // namespace

// Null switches back to the environment's storage.
void GameSave::SetStorage(platform::Storage* storage) {
    s_storage = storage;
}

// No storage at all and a failed open both come back as an empty optional, so callers have one
// case to handle.
std::optional<LocalSave> GameSave::Open() {
    platform::Storage* storage = SaveStorage();
    if (storage == nullptr) {
        return std::nullopt;
    }
    auto object = storage->open(LocalSave::SAVE_NAME);
    if (!object) {
        return std::nullopt;
    }
    return LocalSave(std::move(object));
}

bool GameSave::IsStorable() {
    const std::optional<LocalSave> save = Open();
    return save && save->IsStorable();
}

// Changes nothing in the game. Part of the state is class-wide, in Game, MultiplayerGUI,
// PlayerBaner and others, and is read from there and not from the given game.
SaveData GameSave::Gather(const Game& game) {
    SaveData d;
    d.m_totalCoins = game.m_wallet.GetTotalCoins();
    d.m_totalCrystals = game.m_wallet.GetTotalCrystals();
    // Without a city the lowest level, 1, is saved, as the field needs some value.
    d.m_cityLvl = game.m_city ? game.m_city->GetLevel() : 1;
    d.openedChars = game.m_unlocks.m_charsOpened.OpenedIds();
    d.openedPets = game.m_unlocks.m_petsOpened.OpenedIds();
    d.m_achievementsOpened = game.m_achievementsOpened;
    d.seatsVec = game.m_seatGrid ? game.m_seatGrid->GetSaveData() : StadiumSeatList{};
    d.m_topScore = Game::m_topScore;
    d.banerHolderId = MultiplayerGUI::GetHolderId();
    d.banerBgDecoId = MultiplayerGUI::GetDecoFrame();
    d.banerIconId = MultiplayerGUI::GetIconFrame();
    d.banerOuterId = MultiplayerGUI::GetOuterFrame();
    d.my_rank = MultiplayerGUI::GetMyRank();
    d.banerOuterColor = PlayerBaner::GetOuterColor();
    d.banerIconColor = PlayerBaner::GetIconColor();
    d.banerBgDecoColor = PlayerBaner::GetBgDecoColor();
    d.banerBgColor = PlayerBaner::GetBgColor();
    d.m_tutorialShown = game.m_tutorialShown;
    d.m_tutorialExited = game.m_tutorialExited;
    d.m_outersOpened = game.m_unlocks.m_outersOpened.Flags();
    d.m_iconsOpened = game.m_unlocks.m_iconsOpened.Flags();
    d.m_bgDecoOpened = game.m_unlocks.m_bgDecoOpened.Flags();
    d.m_holdersOpened = game.m_unlocks.m_holdersOpened.Flags();
    d.m_returnToAppLastSend = Game::m_returnToAppLastSend;
    d.mutedSFX = SoundManager::GetMutedSFX();
    // While a free try runs, the choice it replaced is what the player keeps.
    const int preTryId = FreeTry::GetPreTryId();
    // Character and pet are tested separately, so trying out one still saves the other from the
    // current menu choice.
    const int preTryPetId = FreeTry::GetPreTryPetId();
    d.selectedCharacter = preTryId != FreeTry::NO_FREE_TRY_ID
                              ? preTryId
                              : game.m_skins.GetPlayerSkinForSelectCharMenu();
    d.petSkinId = preTryPetId != FreeTry::NO_FREE_TRY_ID
                      ? preTryPetId
                      : game.m_skins.GetPetSkinForSelectCharMenu();
    d.presentLastTime = PresentEvent::GetShownLastTime();
    d.presentDelayLvl = PresentEvent::GetDelayLvl();
    d.m_inTutorial = game.m_inTutorial;
    d.m_firstPrizeTaken = game.m_firstPrizeTaken;
    d.m_loginNotificationShown = game.m_loginNotificationShown;
    d.m_presentNotificationShown = game.m_presentNotificationShown;
    d.m_showAllPresentNotifications = game.m_showAllPresentNotifications;
    d.m_localGamesPlayed = Game::m_localGamesPlayed;
    d.m_onlineGamesPlayed = Game::m_onlineGamesPlayed;
    d.m_saveVersion = game.m_saveVersion;
    d.m_citySaveVersion = game.m_citySaveVersion;
    return d;
}

// Writes the local save in any case, and uploads only if asked to and no hold is on. A refused
// upload is not queued here; a later call with send set has to make it.
void GameSave::SaveGame(Game& game, bool send) {
    std::optional<LocalSave> save = Open();
    if (!save) {
        Scaffold_Mobile::LogS("no storage: the game is not saved");
        return;
    }
    const bool upload = send && !game.m_holdUploads;
    if (send && !upload) {
        Scaffold_Mobile::LogS("save kept locally; uploads wait for the online save");
    }
    if (upload) {
        // The version counts uploads, not saves, and must rise before Gather() so that the stored
        // copy and the message agree. From version 4, an upload puts 5 in both, while a local save
        // leaves 4.
        SaturatedIncrement(game.m_saveVersion);
    }
    const SaveData d = Gather(game);
    save->Write(d);
    // The local copy is stored before anything is sent, so the server is not told of a version
    // that was never put in storage.
    save->Store();
    if (upload) {
        // The message carries unlocks, money, score, game counts and version; seats, city and
        // banner are not in it.
        Net::sendSaveGame(OpenedList::Write(game.m_unlocks.m_charsOpened),
                          OpenedList::Write(game.m_unlocks.m_petsOpened), d.m_totalCoins,
                          d.m_totalCrystals, LocalSave::ScoreForServer(d.m_topScore),
                          d.m_localGamesPlayed, d.m_onlineGamesPlayed, d.m_saveVersion);
    }
}

// Sets only what a new player needs to differ from a freshly built game; the wallet, top score and
// city level are not touched here.
void GameSave::FirstRun(Game& game) {
    game.m_unlocks.OpenFirstRun();
    game.m_firstPrizeTaken = false;
    game.m_loginNotificationShown = false;
    game.m_presentNotificationShown = false;
    game.m_showAllPresentNotifications = true;
    game.m_saveVersion = 0;
    game.m_citySaveVersion = 0;
    Game::ResetGamesCount();
    game.m_skins.RestoreChoice(SkinChoice::HORSE_SKIN, SkinChoice::NO_PET_SKIN);
    if (game.m_seatGrid) {
        const platform::Point origin = game.m_seatGrid->GetPos();
        auto seat = std::make_unique<Seat1>();
        // Seats take field positions, so the grid's origin is added to place this one a single
        // cell in along both axes. With an origin of (100, 40) and cells of 10, it would stand at
        // (110, 50).
        seat->SetPos(origin.x + BaseSeat::CELL_SIZE, origin.y + BaseSeat::CELL_SIZE);
        game.m_seatGrid->AddSeat(std::move(seat));
    }
}

// Counterpart of Gather(), writing to the same live and class-wide places. The visit count is left
// to LoadGame().
void GameSave::Restore(Game& game, const SaveData& d) {
    game.m_saveVersion = d.m_saveVersion;
    game.m_citySaveVersion = d.m_citySaveVersion;
    game.m_wallet.SetTotalCoins(d.m_totalCoins);
    game.m_wallet.SetTotalCrystals(d.m_totalCrystals);
    Game::m_topScore = d.m_topScore;
    // Both bests start equal, as they are after End(), so the first round is measured against the
    // saved record.
    Game::m_oldTopScore = d.m_topScore;
    game.m_inTutorial = d.m_inTutorial;
    game.m_firstPrizeTaken = d.m_firstPrizeTaken;
    game.m_loginNotificationShown = d.m_loginNotificationShown;
    game.m_presentNotificationShown = d.m_presentNotificationShown;
    game.m_showAllPresentNotifications = d.m_showAllPresentNotifications;
    Game::m_returnToAppLastSend = d.m_returnToAppLastSend;
    game.m_unlocks.m_outersOpened.ReplaceFlags(d.m_outersOpened);
    game.m_unlocks.m_iconsOpened.ReplaceFlags(d.m_iconsOpened);
    game.m_unlocks.m_bgDecoOpened.ReplaceFlags(d.m_bgDecoOpened);
    game.m_unlocks.m_holdersOpened.ReplaceFlags(d.m_holdersOpened);
    game.m_tutorialShown = d.m_tutorialShown;
    game.m_tutorialExited = d.m_tutorialExited;
    SoundManager::SetMutedSFX(d.mutedSFX);
    Game::m_localGamesPlayed = d.m_localGamesPlayed;
    Game::m_onlineGamesPlayed = d.m_onlineGamesPlayed;
    MultiplayerGUI::SetHolderId(d.banerHolderId);
    MultiplayerGUI::SetDecoFrame(d.banerBgDecoId);
    MultiplayerGUI::SetIconFrame(d.banerIconId);
    MultiplayerGUI::SetOuterFrame(d.banerOuterId);
    MultiplayerGUI::SetMyRank(d.my_rank);
    PlayerBaner::SetOuterColor(d.banerOuterColor);
    PlayerBaner::SetIconColor(d.banerIconColor);
    PlayerBaner::SetBgDecoColor(d.banerBgDecoColor);
    PlayerBaner::SetBgColor(d.banerBgColor);
    // The flags come before the seats, whose adding asks for the all-kinds achievement
    // only while its flag is clear.
    for (std::size_t i = 0;
         i < game.m_achievementsOpened.size() && i < d.m_achievementsOpened.size(); ++i) {
        // The shorter list sets the limit: a save with 3 flags read into a game with 5 leaves the
        // last two as they were.
        game.m_achievementsOpened[i] = d.m_achievementsOpened[i];
    }
    if (game.m_city) {
        game.m_city->SetLvl(d.m_cityLvl);
    }
    if (game.m_seatGrid) {
        game.m_seatGrid->CreateFromData(d.seatsVec);
        // The grid takes its level from the city's saved level, so the two must be restored from
        // the same value.
        game.m_seatGrid->SetLevel(d.m_cityLvl);
    }
    game.m_skins.RestoreChoice(d.selectedCharacter, d.petSkinId);
    game.ResetTouchBegan();
    // Characters and pets are opened one id at a time through the game, unlike the banner parts
    // above, whose flags are replaced whole.
    for (int id : d.openedChars) {
        game.OpenChar(id);
    }
    for (int id : d.openedPets) {
        game.OpenPet(id);
    }
    PresentEvent::SetShownLastTime(d.presentLastTime);
    PresentEvent::SetDelayLvl(d.presentDelayLvl);
}

void GameSave::LoadGame(Game& game) {
    std::optional<LocalSave> save = Open();
    if (!save) {
        Scaffold_Mobile::LogS("no storage: the game starts without a save");
        return;
    }
    switch (save->GetFound()) {
    case LocalSave::Found::FirstRun:
        save->WriteVisits(1);
        FirstRun(game);
        SaveGame(game, true);
        break;
    case LocalSave::Found::Damaged:
        // Start afresh but keep the player's online progress safe: nothing is uploaded
        // until the server's save has been merged in.
        Scaffold_Mobile::LogS(save->DamageReport());
        game.m_holdUploads = true;
        save->WriteVisits(1);
        FirstRun(game);
        SaveGame(game, false);
        break;
    case LocalSave::Found::Stored: {
        std::vector<std::string> fellBack;
        std::vector<std::string> skippedSeats;
        const SaveData d = save->Read(&fellBack, &skippedSeats);
        if (!fellBack.empty()) {
            Scaffold_Mobile::LogS("save: first-run values used for " + Joined(fellBack));
        }
        for (const std::string& seat : skippedSeats) {
            Scaffold_Mobile::LogS("Seat list: " + seat +
                                  " skipped: not whole numbers within the field");
        }
        if (save->SeatsUnreadable()) {
            Scaffold_Mobile::LogS("Seat list: not a list of numbers; it is kept as it is and "
                                  "the stadium's seats are not saved");
        }
        // Version 0 after a first run means the save was rebuilt and never uploaded.
        game.m_holdUploads = d.m_saveVersion == 0;
        Restore(game, d);
        save->WriteVisits(d.visits + (d.visits < std::numeric_limits<std::int32_t>::max() ? 1 : 0));
        break;
    }
    }
    save->Store();
}

// Rebuilds only the seats from the save, leaving money, unlocks and the grid's level alone.
void GameSave::CreateSeatsFromSave(Game& game) {
    std::optional<LocalSave> save = Open();
    if (!save || !game.m_seatGrid) {
        return;
    }
    // Without a visit count no load has marked this save yet, so the grid keeps the seats it has.
    if (save->HasVisits()) {
        game.m_seatGrid->CreateFromData(save->ReadSeats());
    }
    save->Store();
}
