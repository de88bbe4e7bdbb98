#pragma once

#include "gameplay/BaseGameObject.h"
#include "gameplay/LocalSave.h"
#include "gameplay/PostStepQueue.h"
#include "gameplay/SkinChoice.h"
#include "gameplay/UnlockTables.h"
#include "gameplay/Wallet.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayObject.h"

#include <box2d/b2_world.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class BaseGUI;
class BasePet;
class BasePlayer;
class BuildingGUI;
class City;
class ContactListener;
class FieldBackdrop;
class GameFieldHooks;
class GameRoundHooks;
class GameCamera;
class HighscoresGUI;
class IngameGUI;
class LoginGUI;
class LotteryGUI;
class MultiplayerGUI;
class NetPlayers;
class GameNetPlayHooks;
class PresentGUI;
class RoundTargets;
class ScoresGUI;
class SeatGrid;
class SelectCharacterGUI;
class SettingsGUI;
class Target;
class TextManager;
namespace platform {
class TouchEvent;
}

/// The hub of round play and the single round controller. The display root makes the one
/// instance once loading has finished and calls `init`; everything else reaches it through
/// `Self`. It owns the physics world, the field objects and the open screens, the local
/// character, the round counters, the wallet and the unlock tables.
///
/// Nothing is freed inside its own callback: field objects and screens are marked dead and
/// dropped by the frame's passes, and screens closed all at once are kept until the start
/// of the next frame, so a button may start a round (which closes its own screen) from its
/// handler.
class Game {
public:
    /// The menu ids of `CreateMenu`.
    static constexpr int MENU_INGAME = 1;
    static constexpr int MENU_SCORES = 2;
    static constexpr int MENU_BUILDING = 3;
    static constexpr int MENU_SKINS = 4;
    static constexpr int MENU_LOTTERY = 5;
    static constexpr int MENU_PRESENT = 6;
    static constexpr int MENU_LOGIN = 7;
    static constexpr int MENU_SETTINGS = 8;
    static constexpr int MENU_LANGUAGES = 9;
    static constexpr int MENU_CREDITS = 10;
    static constexpr int MENU_GREAT_SCORE = 11;
    static constexpr int MENU_PRESENT_NOTIFICATION = 12;
    static constexpr int MENU_LOGIN_TO_SAVE = 13;
    static constexpr int MENU_MULTIPLAYER = 14;
    static constexpr int MENU_HIGHSCORES = 15;
    static constexpr int MENU_TUTORIAL = 16;
    static constexpr int MENU_CONFIRM_BANER_PART_PURCHASE = 17;
    static constexpr int MENU_SERVER_IS_OFFLINE = 18;

    /// The play mode of the current round.
    static constexpr int LOCAL_PLAY = 1;
    static constexpr int ONLINE_PLAY = 2;
    /// The field mode: touches aim and the hit window counts down; or stadium building.
    static constexpr int GAME_MODE = 1;
    static constexpr int BUILDING_MODE = 2;

    /// One physics step per frame, whatever the frame time.
    static constexpr float m_timeStep = 1.0f / 30.0f;
    static constexpr int m_velocityIterations = 10;
    static constexpr int m_positionIterations = 10;
    /// Gravity in metres per second squared, y downwards on screen.
    static constexpr float GRAVITY_Y = 10.0f;

    /// The target position factor at a round's start.
    static constexpr double INIT_DIFFICULTY_POS = 0.7;
    /// The difficulty step every new target takes.
    static constexpr double DIFFICULTY_STEP = 0.03;
    /// The character skin of a round that has none on the field (the building mode).
    static constexpr int NO_CHARACTER = -1;
    /// The games service's identifiers of the eleven achievements (settings of the service),
    /// with the local flag index each is tied to in the comment.
    static constexpr const char* ACH_1 = "fletchwyn_first_hit";        // 0: a first hit
    static constexpr const char* ACH_2 = "fletchwyn_score_10";         // 1: a score of 10
    static constexpr const char* ACH_3 = "fletchwyn_score_20";         // 2: a score of 20
    static constexpr const char* ACH_4 = "fletchwyn_new_character";    // 3: lottery character
    static constexpr const char* ACH_5 = "fletchwyn_new_pet";          // 4: lottery pet
    static constexpr const char* ACH_6 = "fletchwyn_stadium_upgraded"; // 5: an upgrade
    static constexpr const char* ACH_7 = "fletchwyn_stadium_builder";  // 6: +1 per upgrade
    static constexpr const char* ACH_8 = "fletchwyn_first_seat";       // 7: a seat placed
    static constexpr const char* ACH_9 = "fletchwyn_all_seat_kinds";   // 8: five seat kinds
    static constexpr const char* ACH_10 = "fletchwyn_battle_ranked";   // 9: a rank change
    static constexpr const char* ACH_11 = "fletchwyn_battle_won";      // 10: a battle won
    /// The text key of the return reminder's body.
    static constexpr const char* RETURN_TO_APP_TEXT = "24_hours_back";
    /// Entries of each banner-part unlock table.
    static constexpr int MAX_BANNER_PART_COUNT = UnlockTables::MAX_BANNER_PART_COUNT;

    /// The frame's outside services, replaceable so that tests can record the frame's order.
    struct FrameServices {
        std::function<void(double)> sound;
        std::function<void(double)> network;
        std::function<void()> texts;
    };

    /// Becomes `Self`; builds the unlock tables and starts localised names.
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// The single hub, or none before the display root has made it.
    static Game* Self() { return m_self; }

    /// Builds the world, the drawing layers (as a child of `root`), the ground, the stadium
    /// and its seat grid, hooks the touch handler on `root` and starts the first local round.
    void init(platform::Container& root);
    /// The frame, in its fixed order: sound; network; one world step; the local character;
    /// the pet; the field objects; the open screens; a new target if asked; the coins of the shot
    /// shown; in the field mode the pending touch and the hit window; the online end-of-flight
    /// report; localised texts.
    void Update(double dt);

    /// Takes ownership of a field object; every field object calls it as it is made. Objects
    /// added during the pass over the list are reached in the same pass.
    void AddObject(BaseGameObject* object);
    const std::vector<std::unique_ptr<BaseGameObject>>& GetObjects() const { return m_objects; }

    /// While true every touch on the field is ignored (a lost context being rebuilt).
    static void SetIgnoreTap(bool ignore) { m_ignoreTap = ignore; }
    /// The live camera, or none before `init`.
    GameCamera* GetCamera() const { return m_cam.get(); }
    City* GetCity() const { return m_city.get(); }
    SeatGrid* GetSeatGrid() const { return m_seatGrid.get(); }
    /// The local character; none in the building mode.
    BasePlayer* GetPlayer() const { return m_player.get(); }
    /// The local pet; none for no pet and in the building mode.
    BasePet* GetPet() const { return m_pet.get(); }
    /// Makes `pet` the local pet in place of the current one, which is destroyed; tests put a
    /// probe on the field this way.
    void SetPet(std::unique_ptr<BasePet> pet);
    /// Whether the local character is aiming.
    bool IsPlayerInAim() const;
    /// The live arrows and targets on the field.
    int GetLiveArrowCount() const;
    int GetLiveTargetCount() const;

    /// Seconds of frame time since the hub started.
    static double GetLocalWorkTime() { return m_workTime; }

    /// Runs a change to the world now, or right after the step when the world is stepping.
    void RunAfterStep(std::function<void()> change);
    void SetFrameServices(FrameServices services) { m_services = std::move(services); }

    // Screens.
    /// Opens the screen of that id above the open ones (closing none) and returns it; an id
    /// outside 1 to 18 opens nothing. `arg`: the selection screen's page; the scores screen's
    /// round coins (what the round's end moved into the wallet).
    BaseGUI* CreateMenu(int id, int arg = 0);
    /// Appends a made screen under that id, as `CreateMenu` does.
    BaseGUI* AddMenu(std::unique_ptr<BaseGUI> screen, int id);
    /// The first open screen of that id, else none.
    BaseGUI* GetMenu(int id) const;
    /// The menu ids of the open screens, in order of opening.
    std::vector<int> GetMenuIds() const;
    /// The open screens, in order of opening (the order of `GetMenuIds`).
    const std::vector<std::unique_ptr<BaseGUI>>& GetGUIs() const { return m_guis; }
    IngameGUI* GetIngameGUI() const;
    ScoresGUI* GetScoresGUI() const;
    SelectCharacterGUI* GetSelectCharacterGUI() const;
    LotteryGUI* GetLoteryGUI() const;
    PresentGUI* GetPresentGUI() const;
    SettingsGUI* GetSettingsGUI() const;
    LoginGUI* GetLoginGUI() const;
    MultiplayerGUI* GetMultiplayerGUI() const;
    HighscoresGUI* GetHighscoresGUI() const;
    BuildingGUI* GetBuildingGUI() const { return m_buildingGUI; }
    /// Forgets the building screen; its own `Destroy` calls it.
    void NullBuildingGui() { m_buildingGUI = nullptr; }
    /// Once per install, while the games service is usable and the player is not signed in:
    /// opens the sign-in-to-keep prompt and answers true.
    bool TryCreateLoginToSave();
    void PresentNotificationShown() { m_presentNotificationShown = true; }
    bool IsPresentNotificationShown() const { return m_presentNotificationShown; }

    // Touches and the tutorial gate.
    /// The touch handler on the display root.
    void reportTouch(platform::TouchEvent& event);
    void ResetTouchBegan() { m_needTouchBegan = false; }
    bool GetNeedTouchBegan() const { return m_needTouchBegan; }
    /// Whether the round's first aiming touch has come.
    bool GetGameStarted() const { return m_gameStarted; }
    /// The tutorial screen's play button: touches aim from now on; saved without upload.
    void ExitFromTutorial();
    /// The player's first target hit ever ends the in-tutorial state.
    void EndTutorial();
    bool GetInTutorial() const { return m_inTutorial; }
    bool GetTutorialShown() const { return m_tutorialShown; }
    bool GetTutorialExited() const { return m_tutorialExited; }
    /// Counts the tutorial as shown, exited and over (an adopted online save).
    void SetTutorialShown();

    // The round.
    /// Starts a round in the field: the character and pet of the choice, the HUD, `NewGame`.
    /// The two further numbers change nothing.
    void GameMode_(int playMode, int unused1 = 1, int unused2 = 1);
    /// Resets the round's counters and, in local play, makes the first target and seats the
    /// visitors.
    void NewGame(int playMode);
    /// A local round's first miss; a second call for the same round changes nothing.
    void End();
    /// Enters stadium building: the HUD and the building screen, no character.
    void BuildingMode();
    /// Closes every open screen at once, in order of opening.
    void DestroyAllGUIs();
    /// Marks arrows dead: the newest that is stuck or at rest (never one in flight), or all
    /// of them with `all` or in online play.
    void DestroyAllArrows(bool all = false);
    void SetCanShoot(bool canShoot) { m_canShoot = canShoot; }
    /// At each shot of the local character: the HUD's coin gain starts again from 0.
    void NewArrow();
    bool GetCanShoot() const { return m_canShoot; }
    bool GetInEndGame() const { return m_inEndGame; }
    int GetMode() const { return m_mode; }
    int GetPlayMode() const { return m_playMode; }
    int GetCurrScore() const { return m_score; }
    /// Raises the score by one target hit.
    void IncScore();
    /// The hit-window part of a counted hit: the chain grows, the timer visitors count a
    /// follow-up hit, the window restarts; the hit-counting visitors count too.
    void ArrowHit();
    void ResetHitCounter() { m_timerHitCounter = 0; }
    double GetTimerEventTimeLeft() const { return m_timerEventTimeLeft; }
    int GetTimerHitCounter() const { return m_timerHitCounter; }
    bool AnyTimerEvents() const { return m_anyTimerEvents; }
    void SetAnyTimerEvent() { m_anyTimerEvents = true; }
    /// The larger of the stored best and the running round's score.
    int GetTopScore() const;
    static int GetOldTopScore() { return m_oldTopScore; }
    void UpdateTopScore();
    void SetTopScore(int score) { m_topScore = score; }
    static int GetLocalGames() { return m_localGamesPlayed; }
    /// Counts a finished local round; the count stops at int's largest value.
    static void IncLocalGames();
    /// Both games counters back to 0 (a first run).
    static void ResetGamesCount();

    // Targets and difficulty.
    /// Asks for the next target; the frame makes it after the screens.
    void NeedNewTarget();
    /// The next local target (perhaps with a gold or invisible one): one difficulty step,
    /// and the newest arrow goes.
    void NewTarget();
    void IncDifficulty();
    /// A server's target: the aim ends without a shot, every arrow goes.
    void NewOnlineTarget(platform::Point pos, double ringHeight, double corePrc);
    // Online battles (`NetPlayers`).
    /// A battle room accepted while searching: the opponent's character (and its pet for skins
    /// above 1) beside the player's, the arena look with both banners, the online round, and
    /// shooting blocked until the first target has come down.
    void StartOnlinePlay(int skin, int petSkin);
    /// The opponent replays a relayed shot at `angle` degrees, once per target and only with an
    /// opponent on the field; false when the shot was dropped.
    bool NetPlayersShoot(double angle);
    /// Removes the opponent's character and pet.
    void DestroyNetPlayers();
    /// The opponent on the field and the end-of-flight report's state.
    const NetPlayers& GetNetPlayers() const { return *m_netPlayers; }
    /// Where the current target is, for the arrows' miss test; without a target x is 250 and
    /// y and height are the last target's (0 and 1 before any).
    double GetCurrTargetX() const;
    double GetCurrTargetY() const;
    double GetCurrTargetHeight() const;
    /// The live normal target, or none.
    Target* GetCurrTarget() const;
    /// Drops the extra target, if any, and forgets it.
    void HideGoldTarget();
    void HideInvisTarget();
    /// Every live target removes its record marker.
    void HideRecordTextOnTargets();
    double GetDifficultySize() const;
    double GetDifficultyPos() const;
    void IncGoldTargetChance(int percent);
    void IncInvisTargetChance(int percent);
    int GetGoldTargetChance() const;
    int GetInvisTargetChance() const;

    // Hits.
    /// A critical hit: one more in the run, 50 round coins, the critical visitors count it.
    /// Returns the run's new length.
    int ArrowCriticalHit();
    /// The run of critical hits starts again.
    void ResetCriticalHit();
    void GoldTargetHit();
    void InvisTargetHit();
    /// The debug hit: in a running local round, the current normal target, if it has not been
    /// sent up yet, is hit and sent up (one more on the score) and the hit hooks run (the
    /// first-hit achievement, the visitor counters, the hit window); no coins. Otherwise
    /// nothing.
    void FakeTargetHit();
    /// A visitor's payout: a coin pop-up near (`x`, `y`) px after `delay` seconds.
    void GiveGold(double x, double y, int amount, int visitorType, double delay = 0);
    /// The end of a local round: every live chest pays its share of score × 100 coins.
    void ActivateFailVisitors();
    int GetCriticalHitCounter() const { return m_criticalHitCounter; }

    // Wallet (the logic is `Wallet`'s). Round coins join the wallet at a local round's end.
    /// Credits round coins to a visitor type's slot; shown at the end of the frame; an open
    /// HUD pops the amount.
    void IncCoins(int coins, int type);
    /// Credits the wallet at once (a seat refund, a battle's coins); no HUD pop.
    void IncTotalCoins(int amount) { m_wallet.IncTotalCoins(amount); }
    void SetTotalCoins(int value) { m_wallet.SetTotalCoins(value); }
    /// Pays when the wallet covers the price; otherwise false and nothing changes.
    bool DecCoins(int price) { return m_wallet.DecCoins(price); }
    bool DecCrystals(int price) { return m_wallet.DecCrystals(price); }
    /// Adds crystals to the balance at once; an open HUD's counter pops to `peakScale` (0:
    /// its default peak), also for an amount of 0.
    void IncCrystals(int amount = 1, double peakScale = 0);
    void SetTotalCrystals(int value) { m_wallet.SetTotalCrystals(value); }
    int GetTotalCoins() const { return m_wallet.GetTotalCoins(); }
    int GetTotalCrystals() const { return m_wallet.GetTotalCrystals(); }
    int GetCrystalsCount() const { return m_wallet.GetTotalCrystals(); }
    int GetSessionCoins() const { return m_wallet.GetSessionCoins(); }
    int GetVisibleCoins() const { return m_wallet.GetVisibleCoins(); }
    /// What the HUD's coin counter shows: the wallet and the shown round coins, saturated.
    int GetShownWallet() const { return m_wallet.GetShownWallet(); }
    int GetVisitorProfit(int type) const { return m_wallet.GetVisitorProfit(type); }
    void ResetSessionVisitorsProfits() { m_wallet.ResetSessionVisitorsProfits(); }

    // Unlock tables (`UnlockTables`); ids outside a table are ignored and read as locked.
    bool IsCharOpened(int id) const { return m_unlocks.m_charsOpened.IsOpened(id); }
    bool HaveChar(int id) const { return IsCharOpened(id); }
    bool IsPetOpened(int id) const { return m_unlocks.m_petsOpened.IsOpened(id); }
    bool HavePet(int id) const { return IsPetOpened(id); }
    int GetNumCharsOpened() const { return m_unlocks.GetNumCharsOpened(); }
    int GetNumPetsOpened() const { return m_unlocks.GetNumPetsOpened(); }
    /// Opens the character and tells an open selection screen.
    void OpenChar(int id);
    void OpenPet(int id);
    std::vector<int> GetOpenedChars() const { return m_unlocks.m_charsOpened.OpenedIds(); }
    std::vector<int> GetOpenedPets() const { return m_unlocks.m_petsOpened.OpenedIds(); }
    bool IsOuterOpened(int id) const { return m_unlocks.m_outersOpened.IsOpened(id); }
    bool IsIconOpened(int id) const { return m_unlocks.m_iconsOpened.IsOpened(id); }
    bool IsBgDecoOpened(int id) const { return m_unlocks.m_bgDecoOpened.IsOpened(id); }
    bool IsHolderOpened(int id) const { return m_unlocks.m_holdersOpened.IsOpened(id); }
    /// Open a banner part; the answer is always false and no screen is told.
    bool OpenOuter(int id);
    bool OpenIcon(int id);
    bool OpenBgDeco(int id);
    bool OpenHolder(int id);
    /// The opened-id text of one table, and the four banner texts joined by "|".
    static std::string GetStrVec(const UnlockTable& table);
    std::string GetOpenedBannerParts() const { return m_unlocks.GetOpenedBannerParts(); }
    /// The readers of the server's save: lists are joined in, never closing anything.
    static void LoadCharsFromOnlineSave(const std::string& list);
    static void LoadPetsFromOnlineSave(const std::string& list);
    static void LoadOpenedBanerPartsFromOnlineSave(const std::string& list);
    static void LoadCoinsFromOnlineSave(int coins);
    static void LoadCrystalsFromOnlineSave(int crystals);

    // Skin choice (`SkinChoice`): random entries are drawn among the opened ids.
    /// Chooses a character (ids 0 to 30 only); the random entry draws a pick first.
    void SetSkin(int id) { m_skins.SetSkin(id); }
    /// Chooses a pet (ids 0 to 10 only); the random entry draws a pick.
    void SelectPet(int id) { m_skins.SelectPet(id); }
    /// The chosen character or pet; for a random choice the pick drawn for the next round.
    int GetPlayerSkin() const { return m_skins.GetPlayerSkin(); }
    int GetPetSkin() const { return m_skins.GetPetSkin(); }
    int GetPlayerSkinForSelectCharMenu() const { return m_skins.GetPlayerSkinForSelectCharMenu(); }
    int GetPetSkinForSelectCharMenu() const { return m_skins.GetPetSkinForSelectCharMenu(); }
    int GetPlayerSkinOrPrevRandomSkin() const { return m_skins.GetPlayerSkinOrPrevRandomSkin(); }
    int GetPetSkinOrPrevRandomSkin() const { return m_skins.GetPetSkinOrPrevRandomSkin(); }
    int GetPrevRandomPlayerSkin() const { return m_skins.GetPrevRandomPlayerSkin(); }
    int GetPrevRandomPetSkin() const { return m_skins.GetPrevRandomPetSkin(); }
    /// The skin of the character and the pet the round plays (`NO_CHARACTER` and 0 for none).
    int GetPlayedSkin() const { return m_playedSkin; }
    int GetPlayedPetSkin() const { return m_playedPetSkin; }
    void NextRandomSkin() { m_skins.NextRandomSkin(); }
    void NextRandomPetSkin() { m_skins.NextRandomPetSkin(); }
    int GetRandomOpenedCharId() const { return m_skins.GetRandomOpenedCharId(); }
    int GetRandomOpenedPetId() const { return m_skins.GetRandomOpenedPetId(); }
    /// Three locked ids for the free-try offer, or none when fewer are locked.
    std::vector<int> GetNotOpenedCharIds() const { return m_skins.GetNotOpenedCharIds(); }
    std::vector<int> GetNotOpenedPetIds() const { return m_skins.GetNotOpenedPetIds(); }
    /// Makes the next `GameMode_` end the free try.
    void ResetFreeTryVarsOnNextGame() { m_skins.ResetFreeTryVarsOnNextGame(); }

    // The local save (`GameSave`, `LocalSave`).
    static constexpr const char* SAVE_NAME = LocalSave::SAVE_NAME;
    /// Writes the local save; with `send` raises the save version and queues the upload.
    void SaveGame(bool send);
    /// Restores the save at start-up, or makes a first run's.
    void LoadGame();
    /// Rebuilds the stadium's seats from the local save when one was written.
    void CreateSeatsFromSave();
    std::uint32_t GetSaveVersion() const { return m_saveVersion; }
    /// The server's higher save version adopted; uploads held after a damaged save resume.
    void SetSaveVersion(std::uint32_t version);
    /// With `raise` the stadium version grows by one first (the stadium packet).
    std::uint32_t GetCitySaveVersion(bool raise);
    std::uint32_t GetCitySaveVersion() const { return m_citySaveVersion; }
    void SetCitySaveVersion(std::uint32_t version) { m_citySaveVersion = version; }
    /// The login reply has been merged: a save rebuilt after damage may be uploaded again.
    void OnlineSaveMerged() { m_holdUploads = false; }
    /// True while uploads wait for the server's save (after a damaged local save).
    bool AreUploadsHeld() const { return m_holdUploads; }
    bool GetFirstPrizeTaken() const { return m_firstPrizeTaken; }
    void TakeFirstPrize() { m_firstPrizeTaken = true; }
    bool GetShowAllPresentNotifications() const { return m_showAllPresentNotifications; }
    void SetShowAllPresentNotifications(bool show) { m_showAllPresentNotifications = show; }
    void InverseShowAllPresentNotifications() {
        m_showAllPresentNotifications = !m_showAllPresentNotifications;
    }
    // Achievements and the return reminder.
    /// Unlocks (`steps` 0) or advances by `steps` the achievement `id` tied to flag `index`,
    /// only while the games service is usable and the player signed in, and never once the
    /// flag is set; an unlock sets the flag, an advance never does. An index outside 0 to 10
    /// or negative steps do nothing.
    void OpenAchievement(const std::string& id, int index, int steps = 0);
    /// Local achievement flag 0 to 10; false outside.
    bool IsAchievementOpened(int index) const;
    const std::vector<bool>& GetAchievementsOpened() const { return m_achievementsOpened; }
    /// Seconds from one return reminder to the next: 24 hours.
    static double GetDelay() { return 24.0 * 60 * 60; }
    /// `GetDelay` less the seconds since the last reminder was scheduled (wall clock);
    /// negative once more than 24 hours have passed.
    static double GetTimeToNotification();
    /// Schedules the return reminder 24 hours ahead when the last one was scheduled more
    /// than 24 hours ago or ahead (a clock set back), while the games service is usable; the
    /// time stamp is saved at once, and a post that fails is not tried again.
    static void addReturnToAppNotification();
    /// Wall-clock ms at which the last return reminder was scheduled; 0 for never.
    static double GetReturnToAppLastSend() { return m_returnToAppLastSend; }
    static int GetOnlineGames() { return m_onlineGamesPlayed; }
    static void IncOnlineGames();
    /// The player's places as the server last reported them (−1 until then): rank position,
    /// battle-score position, battle score, single-player position.
    static void UpdateMyScoresPos(int rankPos, int pvpScorePos, int pvpScore, int localScorePos);
    static int GetRankPos() { return m_rankPos; }
    static int GetPvPScorePos() { return m_pvpScorePos; }
    static int GetPvPScore() { return m_pvpScore; }
    static int GetLocalScorePos() { return m_localScorePos; }

    // Share pictures (`GameSharePictures.cpp`).
    /// Builds the square share picture: the field corner that frames the character, drawn
    /// from one render of the whole stage with the round's score on the share symbol; an
    /// empty picture (and a log line) when the stage cannot be drawn.
    void UpdateCharScreen();
    /// The picture of the last `UpdateCharScreen`; empty before the first.
    const platform::Bitmap& GetShareIcon() const { return m_shareIcon; }
    /// A new picture of the whole stage at the screen's size in pixels; empty (and a log
    /// line) when the stage cannot be drawn.
    platform::Bitmap GetScreenshoot() const;

    /// The physics world; characters, arrows and targets make their bodies in it.
    static std::unique_ptr<b2World> m_world;
    static bool m_ignoreTap;

private:
    void UpdateObjects(double dt);
    void UpdateGUIs(double dt);
    void UpdateHitWindow(double dt);
    void TouchBegan();
    /// Frees the screens closed since the last frame.
    void FreeClosedGUIs();
    // The local character and pet.
    void MakeActors(int playMode);
    /// Places the pet of the played pet id; only the real pets (2 to 10) are placed.
    void MakePet();
    void DestroyActors();
    void UpdateActors(double dt);
    void SetPlayerInAim(bool aim, bool shoot);

    // The save reads and writes the hub's state whole.
    friend class GameSave;

    static Game* m_self;
    static double m_workTime;
    static int m_topScore;
    static int m_oldTopScore;
    static int m_localGamesPlayed;
    static int m_onlineGamesPlayed;
    static double m_returnToAppLastSend;
    static int m_rankPos;
    static int m_pvpScorePos;
    static int m_pvpScore;
    static int m_localScorePos;

    platform::Container* m_rootSprite = nullptr;
    platform::ListenerId m_touchListener = 0;
    std::shared_ptr<GameCamera> m_cam;
    std::vector<std::unique_ptr<BaseGameObject>> m_objects;
    std::vector<std::unique_ptr<BaseGUI>> m_guis;
    std::vector<std::unique_ptr<BaseGUI>> m_closedGuis;
    BuildingGUI* m_buildingGUI = nullptr;
    PostStepQueue m_afterStep;
    std::unique_ptr<FieldBackdrop> m_backdrop;
    std::unique_ptr<City> m_city;
    std::unique_ptr<SeatGrid> m_seatGrid;
    FrameServices m_services;
    std::unique_ptr<GameRoundHooks> m_roundHooks;
    std::unique_ptr<GameFieldHooks> m_fieldHooks;
    std::unique_ptr<RoundTargets> m_targets;
    std::unique_ptr<GameNetPlayHooks> m_netHooks;
    std::unique_ptr<NetPlayers> m_netPlayers;
    std::unique_ptr<ContactListener> m_contactListener;
    std::unique_ptr<TextManager> m_texts;

    int m_mode = GAME_MODE;
    int m_playMode = LOCAL_PLAY;
    std::unique_ptr<BasePlayer> m_player;
    std::unique_ptr<BasePet> m_pet;
    int m_playedSkin = NO_CHARACTER;
    int m_playedPetSkin = 0;

    int m_score = 0;
    bool m_canShoot = true;
    bool m_inEndGame = false;
    bool m_gameStarted = false;
    bool m_needTouchBegan = false;

    double m_timerEventTimeLeft = 0;
    // The window expired and its counters were reset; set again by the next hit.
    bool m_hitWindowClosed = false;
    int m_timerHitCounter = 0;
    bool m_anyTimerEvents = false;
    int m_criticalHitCounter = 0;

    Wallet m_wallet;
    UnlockTables m_unlocks;
    SkinChoice m_skins;
    std::vector<bool> m_achievementsOpened;
    std::uint32_t m_saveVersion = 0;
    std::uint32_t m_citySaveVersion = 0;
    bool m_holdUploads = false;
    bool m_firstPrizeTaken = false;
    bool m_showAllPresentNotifications = true;

    bool m_tutorialShown = false;
    bool m_tutorialExited = false;
    bool m_inTutorial = true;
    bool m_loginNotificationShown = false;
    bool m_presentNotificationShown = false;
    platform::Bitmap m_shareIcon;
};
