#pragma once

#include "gameplay/PlayerBaner.h"
#include "gui/PlaceholderGUI.h"
#include "network/BattleResultPlayerStats.h"

#include <memory>

/// The online menu, and the class-wide online state that the rest of the game reads: whether
/// an online battle runs, the player's rank and banner frames, and both battle participants.
/// Until the full menu exists the screen hides the HUD and blocks shooting while it is open,
/// asks the server how many players are online and shows the answer, shows the player's banner
/// (the chosen frames, rank and colours, without the name), and its Play button leads to the
/// sign-in prompt, the server-offline notice or a new local round. Its Search button starts a
/// ranked battle search; its Back button leaves the menu and ends online play.
class MultiplayerGUI : public PlaceholderGUI {
public:
    MultiplayerGUI();
    void Destroy() override;

    /// True from the start of a battle until the player leaves the online menu.
    static bool IsInOnlineGame() { return m_inOnlinegGame; }
    static void SetInOnlineGame() { m_inOnlinegGame = true; }
    static void ExitOnlineGame() { m_inOnlinegGame = false; }

    /// Whether matchmaking was started and not yet stopped.
    static bool _IsInFindingGame() { return m_inFindingGame; }
    static void StartFindingGame() { m_inFindingGame = true; }
    /// Clears the in-search flag: Stop, an accepted room, the connection's close handling and
    /// leaving the online menu.
    static void StopFindingGame() { m_inFindingGame = false; }
    /// Keeps the two battle ids of the loaded room.
    static void SetBattleIDs(int firstId, int secondId);
    static int GetBattleId1() { return m_battleId_1; }
    static int GetBattleId2() { return m_battleId_2; }
    /// Forgets the kept ids: the battle is over, and a late result is none of ours.
    static void ClearBattleIDs() { SetBattleIDs(NO_BATTLE_ID, NO_BATTLE_ID); }
    /// True while the ids of a loaded room are kept.
    static bool HasBattleIDs() {
        return m_battleId_1 != NO_BATTLE_ID && m_battleId_2 != NO_BATTLE_ID;
    }
    /// True when both ids are the kept ones and a room was kept (a result of this battle).
    static bool CheckBattleIDs(int firstId, int secondId);
    /// Adds the player's rank change of the last result to the rank, held inside 32 bits.
    static void UpdateMyRank();
    /// Shows the number of players online.
    void UpdateOnline(int count);
    int GetOnlineCount() const { return m_onlineCount; }
    /// Tints the banner preview again with the player's own colours.
    void UpdateBanerImage();
    /// Rebuild the character and pet previews from the current choice; the menu shows no
    /// previews yet, so there is nothing to rebuild.
    void CreatePlayer() {}
    void CreatePet() {}
    /// The banner preview; none once the screen is destroyed.
    const PlayerBaner* GetBaner() const { return m_baner.get(); }

    static BattleResultPlayerStats& GetPlayer1Stats() { return m_player1Stats; }
    static BattleResultPlayerStats& GetPlayer2Stats() { return m_player2Stats; }

    static int GetMyRank() { return m_myRank; }
    static void SetMyRank(int rank) { m_myRank = rank; }
    static int GetDecoFrame() { return m_banerBgDecoFrame; }
    static void SetDecoFrame(int frame) { m_banerBgDecoFrame = frame; }
    static int GetIconFrame() { return m_banerIconFrame; }
    static void SetIconFrame(int frame) { m_banerIconFrame = frame; }
    static int GetOuterFrame() { return m_banerOuterFrame; }
    static void SetOuterFrame(int frame) { m_banerOuterFrame = frame; }
    /// The holder id is kept by the banner picture.
    static int GetHolderId();
    static void SetHolderId(int id);

    /// Search: (signed in and connected, as for Play) sets the in-search flag and queues a
    /// ranked battle search with the character and pet of the choice; once only.
    void Search();
    /// Back: cancels a running search, ends online play (the opponent, the arena look and the
    /// kept battle go) and closes the menu.
    void Back();

protected:
    /// Play: not signed in opens the sign-in prompt, not connected the server-offline notice;
    /// otherwise a new local round.
    void OnButton() override;

private:
    static constexpr int NO_BATTLE_ID = -1;
    /// Where the banner preview hangs: right of the centre, a quarter down the stage.
    static constexpr float BANER_OFFSET_X = 230;
    static constexpr float BANER_TOP = 0.25f;
    /// Where the Back button's middle lies (top left), and the Search button's right of it.
    static constexpr float BACK_X = 20 + BUTTON_WIDTH / 2;
    static constexpr float TOP_BUTTONS_Y = 15 + BUTTON_HEIGHT / 2;
    static constexpr float SEARCH_X = BACK_X + BUTTON_WIDTH + 20;

    void CreateBaner();
    /// Opens the sign-in prompt or the server-offline notice and answers false when online play
    /// cannot start now.
    bool CanPlayOnline();

    int m_onlineCount = -1;
    std::unique_ptr<PlayerBaner> m_baner;

    static bool m_inFindingGame;
    static bool m_inOnlinegGame;
    static BattleResultPlayerStats m_player1Stats;
    static BattleResultPlayerStats m_player2Stats;
    static int m_myRank;
    static int m_banerBgDecoFrame;
    static int m_banerIconFrame;
    static int m_banerOuterFrame;
    static int m_battleId_1;
    static int m_battleId_2;
};
