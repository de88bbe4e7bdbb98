#pragma once

#include "gameplay/StadiumSeatList.h"
#include "network/codec/BannerLook.h"

#include <cstdint>
#include <string>

/// What the login reply's merge reads and changes in the game, one call per step, so that
/// tests can record the order of the calls. `GameOnlineSaveHooks` is the game's own.
class OnlineSaveHooks {
public:
    virtual ~OnlineSaveHooks() = default;

    /// The player's banner frames, holder and colours take the server's.
    virtual void SetBannerLook(const BannerLook& look) = 0;
    /// The local stadium version, not raised.
    virtual std::uint32_t GetCitySaveVersion() = 0;
    virtual void SetCitySaveVersion(std::uint32_t version) = 0;
    /// Closes an open building screen without its uploads, so no seat of the old stadium is
    /// held.
    virtual void CloseBuildingScreen() = 0;
    virtual void DestroySeats() = 0;
    virtual void CreateSeats(const StadiumSeatList& list) = 0;
    /// The stadium's level (`SetLvl` of `City`), then the grid's (`SetLevel`).
    virtual void SetCityLevel(int level) = 0;
    virtual void SetGridLevel(int level) = 0;
    virtual void RecalcHolders() = 0;
    /// Every seat gets a newly drawn visitor.
    virtual void NewSeatVisitors() = 0;
    /// The whole local save, written without upload.
    virtual void SaveGame() = 0;
    virtual void SetTutorialShown() = 0;
    virtual int GetTopScore() = 0;
    virtual void SetTopScore(int score) = 0;
    virtual std::uint32_t GetSaveVersion() = 0;
    virtual void SetSaveVersion(std::uint32_t version) = 0;
    virtual void LoadCoins(int coins) = 0;
    virtual void LoadCrystals(int crystals) = 0;
    virtual void LoadChars(const std::string& list) = 0;
    virtual void LoadPets(const std::string& list) = 0;
    virtual void LoadBannerParts(const std::string& list) = 0;
    virtual void SetMyRank(int rank) = 0;
    /// The merge is over: uploads held after a damaged local save resume.
    virtual void OnlineSaveMerged() = 0;
};
