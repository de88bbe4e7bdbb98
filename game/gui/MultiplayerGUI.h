#pragma once

#include "gameplay/PlayerBaner.h"
#include "gui/BaseGUI.h"
#include "gui/MultiplayerModeButton.h"
#include "network/BattleResultPlayerStats.h"

#include "platform/display/Button.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/skeleton/Armature.h"

#include <array>
#include <memory>
#include <string>

class BasePet;
class BasePlayer;

/// The online menu, and the class-wide online state that the rest of the game reads: whether
/// an online battle runs, the player's rank and banner frames, and both battle participants.
/// The menu opens over a running local round: the player picks ranked play or a crystal bet,
/// starts and stops matchmaking, changes character or pet, opens the highscores and the banner
/// editors, and leaves online play with Back. While it is open the HUD is hidden, shooting is
/// blocked and the crystal balance is drawn on top.
class MultiplayerGUI : public BaseGUI {
public:
    /// Screen modes.
    static constexpr int NONE = 0;
    static constexpr int SElECT_MODE = 1;
    static constexpr int CHANGE_BANER = 2;
    static constexpr int CHANGE_BANER_COLOR = 3;
    /// Seconds between Play and the search going out; Stop within it sends no search.
    static constexpr double FIND_GAME_DELAY = 0.3;
    static constexpr int MODE_COUNT = 4;
    /// The pictures' scale, and the mode column's spacing and lowest top above the bottom.
    static constexpr float PICTURE_SCALE = 0.5f;
    static constexpr float MODE_SPACING = 95;
    static constexpr float LOWEST_MODE_TOP = 105;
    /// The crystal counter's holder sits this much higher than the HUD's counter.
    static constexpr float CRYSTALS_RAISE = 69;
    /// The previews fade at this many units of opacity per second.
    static constexpr double FADE_SPEED = 4;
    static constexpr float DOTS_FPS = 24;
    static constexpr float DOT_SPACING = 30;

    /// Search states of one menu, as the dump names them.
    enum class SearchState { Idle, Waiting, Searching };

    MultiplayerGUI();
    ~MultiplayerGUI() override;
    void Destroy() override;
    void Update(double dt) override;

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

    /// The chosen battle mode (ranked or a bet), kept for the whole run.
    static int GetMode() { return m_mode; }
    static void SetMode(int mode) { m_mode = mode; }
    /// Lowers the chosen bet to one the crystal balance reaches, step by step.
    static void CheckModeAvaible();
    /// Leaves online play: ends a running search at the server, shows the HUD's hand, drops
    /// the online state, the arena banners and the opponent, and draws the stadium again.
    static void ExitMultiplayerMode();

    /// Switches the screen mode.
    void UpdateGUIMode(int mode);
    int GetGUIMode() const { return m_guiMode; }
    /// Shows the number of players online.
    void UpdateOnline(int count);
    int GetOnlineCount() const { return m_onlineCount; }
    /// Tints the banner preview again with the player's own colours.
    void UpdateBanerImage();
    /// Rebuild the character and pet previews from the current choice.
    void CreatePlayer();
    void CreatePet();
    /// The banner preview; none once the screen is destroyed.
    const PlayerBaner* GetBaner() const { return m_baner.get(); }

    /// Chooses battle mode `mode`: its button shows selected and the marker moves beside it.
    void UpdateMode(int mode);
    /// Disables the bet buttons the balance does not reach; it never enables one.
    void UpdateEnoughCrystals();
    /// Play's release: the sign-in prompt, the server-offline notice, or the search.
    void Play();
    /// Stop's release: the search ends and the menu is idle again.
    void Stop();
    /// Back's release: leaves an editor, or online play and the menu.
    void Back();
    SearchState GetSearchState() const;
    bool IsModeEnabled(int mode) const;
    const MultiplayerModeButton* GetModeButton(int mode) const;
    /// The previews' opacity (1 in the mode choice, fading to 0 elsewhere).
    float GetPreviewAlpha() const;
    bool HasPetPreview() const { return m_pet != nullptr; }
    bool HasPlayerPreview() const { return m_player != nullptr; }
    bool NeedsNewGameOnExit() const { return m_needNewGameOnExit; }
    const platform::ButtonPtr& GetPlayButton() const { return m_playB; }
    const platform::ButtonPtr& GetStopButton() const { return m_stopB; }
    const platform::ButtonPtr& GetBackButton() const { return m_backB; }
    const platform::ContainerPtr& GetSearchPanel() const { return m_searchPanel; }
    const platform::TextFieldPtr& GetCaption() const { return m_caption; }
    const platform::TextFieldPtr& GetOnlineText() const { return m_onlineText; }
    const platform::ContainerPtr& GetModeGroup() const { return m_modeGroup; }
    const platform::MovieClipPtr& GetMarker() const { return m_marker; }
    const platform::ImagePtr& GetMarkerLocked() const { return m_markerLocked; }
    const std::array<platform::MovieClipPtr, 3>& GetDots() const { return m_dots; }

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

private:
    static constexpr int NO_BATTLE_ID = -1;

    void BuildBackground();
    void BuildBanerGroup();
    void BuildCaption();
    void BuildModeGroup();
    void BuildBottomButtons();
    void BuildSearchPanel();
    /// The four battle-mode buttons, in a column at the left edge.
    void BuildModeButtons();
    void NameButtons();
    /// Shows the idle look (Play, marker, change buttons) or the search look.
    void ShowSearching(bool searching);
    /// The delayed search: counts down and sends the search once.
    void UpdateFindGame(double dt);
    /// The previews fade in the mode choice and out elsewhere.
    void FadePreviews(double dt);
    void DestroyPreviews();
    /// Moves a preview's skeleton into the banner group at `x` of its floor.
    void ShowPreview(const platform::ArmaturePtr& arm, float x, float scale);
    void OpenSkins(int page);
    void OpenHighscores();
    /// Back in the parts editor or the painter: the mode choice again, saved and sent.
    void LeaveEditor();

    int m_guiMode = SElECT_MODE;
    double m_findGameDelay = 0;
    bool m_needFindGame = false;
    bool m_needNewGameOnExit = false;
    bool m_destroyed = false;
    /// The search look is shown (Play was pressed and no Stop came yet).
    bool m_searchShown = false;
    int m_onlineCount = -1;
    float m_previewAlpha = 1;

    std::unique_ptr<BasePlayer> m_player;
    std::unique_ptr<BasePet> m_pet;
    std::unique_ptr<PlayerBaner> m_baner;
    std::array<std::unique_ptr<MultiplayerModeButton>, MODE_COUNT> m_modeButtons;

    platform::ImagePtr m_bg;
    platform::ContainerPtr m_banerGroup;
    platform::ButtonPtr m_backB;
    platform::ImagePtr m_captionBg;
    platform::TextFieldPtr m_caption;
    platform::TextFieldPtr m_onlineText;
    platform::ContainerPtr m_modeGroup;
    platform::MovieClipPtr m_marker;
    platform::ImagePtr m_markerLocked;
    platform::ButtonPtr m_playB;
    platform::ButtonPtr m_stopB;
    platform::ButtonPtr m_highscoresB;
    platform::ButtonPtr m_skinB;
    platform::ButtonPtr m_petB;
    platform::ButtonPtr m_flagB;
    platform::ButtonPtr m_flagColorB;
    platform::ContainerPtr m_searchPanel;
    std::array<platform::MovieClipPtr, 3> m_dots;
    platform::ContainerPtr m_crystalsHolder;
    bool m_crystalsLent = false;

    static int m_mode;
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
