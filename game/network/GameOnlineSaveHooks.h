#pragma once

#include "network/OnlineSaveHooks.h"

class Game;

/// The login reply's merge acting on the running game: the hub, its stadium and seat grid,
/// the banner statics and the online menu's statics.
class GameOnlineSaveHooks : public OnlineSaveHooks {
public:
    explicit GameOnlineSaveHooks(Game& game) : m_game(game) {}

    void SetBannerLook(const BannerLook& look) override;
    std::uint32_t GetCitySaveVersion() override;
    void SetCitySaveVersion(std::uint32_t version) override;
    void CloseBuildingScreen() override;
    void DestroySeats() override;
    void CreateSeats(const StadiumSeatList& list) override;
    /// While online play runs the level is stored under the arena look, which stays.
    void SetCityLevel(int level) override;
    void SetGridLevel(int level) override;
    void RecalcHolders() override;
    void NewSeatVisitors() override;
    void SaveGame() override;
    void SetTutorialShown() override;
    int GetTopScore() override;
    void SetTopScore(int score) override;
    std::uint32_t GetSaveVersion() override;
    void SetSaveVersion(std::uint32_t version) override;
    void LoadCoins(int coins) override;
    void LoadCrystals(int crystals) override;
    void LoadChars(const std::string& list) override;
    void LoadPets(const std::string& list) override;
    void LoadBannerParts(const std::string& list) override;
    void SetMyRank(int rank) override;
    void OnlineSaveMerged() override;

private:
    /// Seats hidden for online play stay hidden whatever the grid made.
    void KeepSeatsHidden();

    Game& m_game;
};
