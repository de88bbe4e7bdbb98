// The hub's local save: a first run, a restore after a restart, a damaged or half-wrong
// file, and the upload that every sending save queues.

#include "gameplay/BaseSeat.h"
#include "gameplay/City.h"
#include "gameplay/Game.h"
#include "gameplay/GameSave.h"
#include "gameplay/LocalSave.h"
#include "gameplay/PlayerBaner.h"
#include "gameplay/SeatGrid.h"
#include "gui/Events/FreeTry.h"
#include "gui/Events/PresentEvent.h"
#include "gui/IngameGUI.h"
#include "gui/MultiplayerGUI.h"
#include "network/GameOnlineSaveHooks.h"
#include "network/Net.h"
#include "network/NetSendBuffer.h"
#include "network/OnlineSave.h"
#include "network/codec/PacketTypes.h"
#include "sounds/SoundManager.h"

#include "platform/audio/FakeSoundEffects.h"
#include "platform/display/Container.h"
#include "platform/storage/KeyValueObject.h"
#include "platform/storage/Storage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

/// One queued save packet, read back field by field.
struct SavePacket {
    // The fields stand in the order they have in the packet body, with the widths they have there,
    // so the crystals' four bytes can't be mistaken for part of the coins.
    std::uint32_t version = 0;
    std::string chars;
    std::string pets;
    std::int32_t coins = 0;
    std::int32_t crystals = 0;
    std::int16_t best = 0;
};

// A cursor over a byte vector. Numbers are read high byte first, and each read moves the position
// on, so the order of the calls has to match the layout of the packet.
class Bytes {
public:
    explicit Bytes(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}
    bool AtEnd() const { return m_at >= m_bytes.size(); }
    // Shifts the earlier bytes up by eight bits for each new one: the bytes 0x01 0x02 give 0x0102,
    // which is 258. The value holds 32 bits, so count may be at most 4. Signed fields come back
    // unsigned and are cast by the caller. Running past the end throws from at() and fails the
    // test.
    std::uint32_t Read(int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            value = (value << 8) | m_bytes.at(m_at++);
        }
        return value;
    }
    std::string Text() {
        // The two-byte length has to be read before the iterators are formed, because Read moves
        // m_at to the first character. "0,1" is stored as the length 3 followed by its three
        // characters.
        const std::size_t length = Read(2);
        std::string text(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at),
                         m_bytes.begin() + static_cast<std::ptrdiff_t>(m_at + length));
        m_at += length;
        return text;
    }

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

/// Every save packet queued, in order; fails the test on any other packet.
std::vector<SavePacket> QueuedSaves() {
    // Works on the bytes the send buffer hands out. Tests call this more than once in a row and
    // rely on the queue staying as it was, so a test that wants to see just its own packets clears
    // the buffer first.
    std::vector<SavePacket> saves;
    Bytes in(Net::GetSendBuffer().getMessage());
    while (!in.AtEnd()) {
        const auto type = static_cast<std::int16_t>(in.Read(2));
        const std::uint32_t length = in.Read(2);
        // The body of another packet type has an unknown layout here, so reading on would take its
        // bytes for the next header. The saves read so far are returned along with the failure.
        if (type != PacketTypes::SAVE_GAME) {
            ADD_FAILURE() << "unexpected packet " << type;
            return saves;
        }
        SavePacket p;
        p.version = in.Read(4);
        p.chars = in.Text();
        p.pets = in.Text();
        p.coins = static_cast<std::int32_t>(in.Read(4));
        p.crystals = static_cast<std::int32_t>(in.Read(4));
        p.best = static_cast<std::int16_t>(in.Read(2));
        // The length counts the body without the four header bytes. For the first run, with "0,1"
        // and "0", it is 4 + 2 + 3 + 2 + 1 + 4 + 4 + 2 = 22.
        EXPECT_EQ(length, 4u + 2u + p.chars.size() + 2u + p.pets.size() + 4u + 4u + 2u);
        saves.push_back(p);
    }
    return saves;
}

// Runs the real hub on a data folder of the test's own. Start() plays the part of a program launch
// and can be called again on the same folder, so whatever the second hub knows has come from the
// file or from class-wide values. ResetStatics() takes the latter out of play.
class SaveGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep test programs running side by side out of each
        // other's folders.
        m_dir = std::filesystem::temp_directory_path() /
                ("fletchwyn-savegame-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by a run that ended early would otherwise turn a first run into a restore.
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        // The fake sound effects are in place before ResetStatics() sets the mute, and TearDown()
        // shuts the manager down after its own reset for the same reason.
        SoundManager::Init(m_sounds);
        ResetStatics();
    }
    void TearDown() override {
        // The hub goes first, while its storage still exists. GameSave then lets go of its raw
        // pointer before the storage is freed, and the folder is deleted last.
        m_game.reset();
        GameSave::SetStorage(nullptr);
        m_storage.reset();
        std::filesystem::remove_all(m_dir);
        ResetStatics();
        SoundManager::Shutdown();
    }

    /// The class-wide values a fresh process starts with.
    static void ResetStatics() {
        // These values outlive a Game object. Left alone, they would still hold what was set
        // before a restart, and a restore test would pass even if loading skipped them. A newly
        // saved class-wide value needs its first-run value here too.
        Net::ClearSendBuffer();
        FreeTry::ResetVars();
        SoundManager::SetMutedSFX(false);
        PresentEvent::SetShownLastTime(0);
        PresentEvent::SetDelayLvl(0);
        MultiplayerGUI::SetHolderId(0);
        MultiplayerGUI::SetDecoFrame(1);
        MultiplayerGUI::SetIconFrame(0);
        MultiplayerGUI::SetOuterFrame(3);
        MultiplayerGUI::SetMyRank(0);
        PlayerBaner::SetOuterColor(0xFD564D);
        PlayerBaner::SetIconColor(0xFF9483);
        PlayerBaner::SetBgDecoColor(0xFE9042);
        PlayerBaner::SetBgColor(0xFFFCFB);
    }

    /// Starts the program afresh on the test's data folder: a new storage, a new hub.
    Game& Start() {
        // Destroys the hub of the previous start, so a Game reference from before this call must
        // not be used afterwards. The send buffer and the other class-wide values are left as they
        // are; a test that needs them fresh calls ResetStatics() first.
        m_game.reset();
        m_storage = std::make_unique<platform::Storage>(m_dir);
        // The storage has to be set before init(), which loads the save and counts the visit.
        GameSave::SetStorage(m_storage.get());
        m_root = std::make_shared<platform::Container>();
        m_game = std::make_unique<Game>();
        m_game->init(*m_root);
        return *m_game;
    }
    // Belongs to the current storage. Start() replaces that storage, so fetch the object again
    // after a restart instead of keeping an old reference.
    platform::KeyValueObject& Save() { return *m_storage->open(LocalSave::SAVE_NAME); }

    std::filesystem::path m_dir;
    platform::FakeSoundEffects m_sounds;
    std::unique_ptr<platform::Storage> m_storage;
    std::shared_ptr<platform::Container> m_root;
    std::unique_ptr<Game> m_game;
};

TEST_F(SaveGameTest, FirstRunWritesTheDefaultsAndUploadsVersionOne) {
    Game& game = Start();
    platform::KeyValueObject& save = Save();
    // Guards the set of keys as a whole: a key added to the save or dropped from it has to be
    // reflected here, and in EveryStoredKeyIsRestored.
    EXPECT_EQ(save.keys().size(), 39u);
    EXPECT_EQ(save.getInt("visits"), 1);
    EXPECT_EQ(save.getUInt("m_saveVersion"), 1u);
    // The stadium has a version of its own, which the first run's upload leaves at 0 while the
    // save's version goes to 1.
    EXPECT_EQ(save.getUInt("m_citySaveVersion"), 0u);
    EXPECT_EQ(save.getIntList("openedChars"), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(save.getIntList("openedPets"), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(save.getInt("selectedCharacter"), 1);
    EXPECT_EQ(save.getInt("petSkinId"), 0);
    EXPECT_EQ(save.getRealList("seatsVec"), (std::vector<double>{1, 400, 350}));
    EXPECT_EQ(save.getBool("m_showAllPresentNotifications"), true);
    EXPECT_EQ(save.getBool("m_inTutorial"), true);
    EXPECT_EQ(save.getInt("m_cityLvl"), 1);
    // Four lists of opened banner parts, separated by bars; the first holds the outers and the
    // last the holders.
    EXPECT_EQ(game.GetOpenedBannerParts(), "0,1,2,3|0,1,2,3|0,1,2,3|0");
    SaveData firstRun;
    // A default SaveData describes a first run before its upload, so the version is the one field
    // to adjust.
    firstRun.m_saveVersion = 1;
    EXPECT_EQ(LocalSave(m_storage->open(LocalSave::SAVE_NAME)).Read(), firstRun)
        << "the first run writes exactly the first-run values";

    const std::vector<SavePacket> sent = QueuedSaves();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].version, 1u);
    EXPECT_EQ(sent[0].chars, "0,1");
    EXPECT_EQ(sent[0].pets, "0");
    EXPECT_EQ(sent[0].coins, 0);
}

TEST_F(SaveGameTest, RestartRestoresWhatWasPlayedAndUploadsNothing) {
    Game& game = Start();
    game.IncTotalCoins(1234);
    game.IncCrystals(56);
    game.OpenChar(7);
    game.OpenPet(3);
    game.OpenOuter(200);
    game.OpenHolder(4);
    // Character 0 is the random one: the choice itself stays 0, while the character in play is
    // drawn from the opened ones.
    game.SetSkin(0);
    game.SelectPet(3);
    game.SetTopScore(41);
    game.SetTutorialShown();
    game.TakeFirstPrize();
    game.InverseShowAllPresentNotifications();
    game.GetCity()->SetLvl(3);
    game.GetSeatGrid()->SetLevel(3);
    // Called for its effect: passing true raises the stadium's version, so the restart has a value
    // other than 0 to bring back.
    game.GetCitySaveVersion(true);
    Game::IncLocalGames();
    Game::IncOnlineGames();
    game.PresentNotificationShown();
    SoundManager::SetMutedSFX(true);
    PresentEvent::SetShownLastTime(1.6e12);
    PresentEvent::SetDelayLvl(2);
    MultiplayerGUI::SetHolderId(4);
    MultiplayerGUI::SetMyRank(12);
    PlayerBaner::SetBgColor(0x0A0B0C);
    game.SaveGame(true);
    // Taken after the save, so that it includes the version this save raised from 1 to 2.
    const SaveData before = GameSave::Gather(game);
    EXPECT_EQ(before.m_saveVersion, 2u);

    // Leaves the file as the one source of the old values. It also empties the send buffer of the
    // two uploads made so far, so the check below sees just what loading queues.
    ResetStatics();
    Game& again = Start();
    EXPECT_TRUE(QueuedSaves().empty()) << "loading uploads nothing";
    EXPECT_EQ(GameSave::Gather(again), before);
    EXPECT_EQ(Save().getInt("visits"), 2);
    EXPECT_EQ(again.GetPlayerSkinForSelectCharMenu(), 0);
    const int pick = again.GetPlayerSkin();
    // The opened characters are 0, 1 and 7, and the random entry 0 can't be drawn itself. Both
    // remaining results are right, so the test must not expect a particular one.
    EXPECT_TRUE(pick == 1 || pick == 7) << "a new random pick among the opened: " << pick;
    EXPECT_EQ(again.GetPetSkin(), 3);
    EXPECT_EQ(Game::GetOldTopScore(), 41);
    EXPECT_EQ(again.GetCity()->GetLevel(), 3);
    EXPECT_EQ(again.GetSeatGrid()->GetLevel(), 3);
}

TEST_F(SaveGameTest, EveryStoredKeyIsRestored) {
    // Run for its storage; the values this first start writes are replaced below.
    Start();
    // A save in which every key differs from its first-run value.
    SaveData stored;
    stored.m_totalCoins = 999;
    stored.m_totalCrystals = 12;
    stored.m_cityLvl = 5;
    stored.openedChars = {0, 1, 2, 30};
    stored.openedPets = {0, 1, 5};
    // Eleven entries make 10 the last index, which is the one checked after the restart.
    stored.m_achievementsOpened = std::vector<bool>(11, true);
    stored.seatsVec = {1, 250, 150, 2, 300, 150};
    stored.m_topScore = 77;
    stored.banerHolderId = 3;
    stored.banerBgDecoId = 4;
    stored.banerIconId = 5;
    stored.banerOuterId = 6;
    stored.my_rank = 8;
    stored.banerOuterColor = 0x111111;
    stored.banerIconColor = 0x222222;
    stored.banerBgDecoColor = 0x333333;
    stored.banerBgColor = 0x444444;
    stored.m_tutorialShown = true;
    stored.m_tutorialExited = true;
    stored.m_outersOpened = std::vector<bool>(255, true);
    stored.m_iconsOpened = SaveData::PartsUpTo(10);
    stored.m_bgDecoOpened = SaveData::PartsUpTo(0);
    stored.m_holdersOpened = SaveData::PartsUpTo(2);
    stored.m_returnToAppLastSend = 1.5e12;
    stored.mutedSFX = true;
    stored.selectedCharacter = 2;
    stored.petSkinId = 5;
    stored.presentLastTime = 1.4e12;
    stored.presentDelayLvl = 1;
    stored.m_inTutorial = false;
    stored.m_firstPrizeTaken = true;
    stored.m_loginNotificationShown = true;
    stored.m_presentNotificationShown = true;
    stored.m_showAllPresentNotifications = false;
    stored.m_localGamesPlayed = 40;
    stored.m_onlineGamesPlayed = 4;
    stored.m_saveVersion = 33;
    stored.m_citySaveVersion = 21;
    stored.visits = 6;
    {
        LocalSave save(m_storage->open(LocalSave::SAVE_NAME));
        save.Write(stored);
        // The visit count has its own write, separate from the rest of the save.
        save.WriteVisits(stored.visits);
        ASSERT_TRUE(save.Store());
    }
    ResetStatics();
    Game& again = Start();
    SaveData restored = GameSave::Gather(again);
    // The count is taken from the file rather than from the gathered data. If the key is missing,
    // 0 can't match the expected 7.
    restored.visits = Save().getInt("visits").value_or(0);
    SaveData expected = stored;
    // The start itself counts as a visit, so the stored 6 becomes 7. Everything else must come
    // back unchanged.
    expected.visits = 7;
    EXPECT_EQ(restored, expected);
    EXPECT_TRUE(again.IsAchievementOpened(10));
    EXPECT_EQ(again.GetPlayerSkin(), 2);
    EXPECT_EQ(again.GetPetSkin(), 5);
    EXPECT_TRUE(QueuedSaves().empty());
}

TEST_F(SaveGameTest, CountsAndSumsAtTheirLimitsStayThereOnTheHudAndInTheSave) {
    constexpr int top = std::numeric_limits<int>::max();
    SaveData stored;
    // Leaves room for 50 more coins, so the 1000 earned below would pass the limit by 950.
    stored.m_totalCoins = top - 50;
    stored.m_tutorialShown = true;
    stored.m_tutorialExited = true;
    stored.m_inTutorial = false;
    stored.m_localGamesPlayed = top;
    stored.m_onlineGamesPlayed = top;
    stored.m_saveVersion = std::numeric_limits<std::uint32_t>::max();
    Start();
    {
        LocalSave save(m_storage->open(LocalSave::SAVE_NAME));
        save.Write(stored);
        ASSERT_TRUE(save.Store());
    }
    ResetStatics();
    Game& game = Start();
    // These are coins of the round, not yet in the wallet. The counter on screen adds the two and
    // is the first sum that could overflow.
    game.IncCoins(1000, 0);
    game.Update(1.0 / 60); // shown at this frame's end, drawn by the next
    game.Update(1.0 / 60);
    ASSERT_NE(game.GetIngameGUI(), nullptr);
    EXPECT_EQ(game.GetIngameGUI()->GetCoinsText()->text(), std::to_string(top))
        << "the HUD's counter: wallet and shown coins";

    // Moves the round's coins into the wallet and counts a local game, which puts two more values
    // that are at or near their limit to the test.
    game.End();
    Game::IncOnlineGames();
    EXPECT_EQ(game.GetTotalCoins(), top);
    EXPECT_EQ(Game::GetLocalGames(), top);
    EXPECT_EQ(Game::GetOnlineGames(), top);
    const SaveData saved = GameSave::Gather(game);
    EXPECT_EQ(saved.m_localGamesPlayed, top);
    EXPECT_EQ(saved.m_saveVersion, std::numeric_limits<std::uint32_t>::max())
        << "a version that wrapped to 0 would lose to every older save";
}

TEST_F(SaveGameTest, SendingSaveRaisesTheVersionByOneAndQueuesItsBytes) {
    Game& game = Start();
    // Drops the first run's upload, so the packets counted below come from this test's own saves.
    Net::ClearSendBuffer();
    // A save with false is local: however often it runs, it neither raises the version nor queues
    // a packet.
    game.SaveGame(false);
    game.SaveGame(false);
    EXPECT_EQ(game.GetSaveVersion(), 1u);
    EXPECT_TRUE(QueuedSaves().empty());

    game.OpenChar(30);
    game.OpenPet(10);
    // More than 65535, so the amount comes through whole just because coins take four bytes in the
    // packet.
    game.IncTotalCoins(70000);
    game.IncCrystals(9);
    // Fits the local save's int but not the packet's signed 16 bits, whose largest value is 32767.
    game.SetTopScore(40000);
    game.SaveGame(true);
    EXPECT_EQ(game.GetSaveVersion(), 2u);
    EXPECT_EQ(Save().getUInt("m_saveVersion"), 2u);
    const std::vector<SavePacket> sent = QueuedSaves();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].version, 2u);
    EXPECT_EQ(sent[0].chars, "0,1,30");
    EXPECT_EQ(sent[0].pets, "0,10");
    EXPECT_EQ(sent[0].coins, 70000);
    EXPECT_EQ(sent[0].crystals, 9);
    EXPECT_EQ(sent[0].best, 32767) << "saturated, not wrapped";
    EXPECT_EQ(Save().getInt("m_topScore"), 40000) << "the local save keeps the full score";
}

TEST_F(SaveGameTest, StadiumVersionRaisedByItsPacketIsStoredByTheNextSave) {
    Game& game = Start();
    // With true the call raises the version first and returns the new one, here 0 to 1. The raise
    // lives in memory until a save writes it, and a local save is enough for that.
    EXPECT_EQ(game.GetCitySaveVersion(true), 1u);
    game.SaveGame(false);
    EXPECT_EQ(Save().getUInt("m_citySaveVersion"), 1u);
}

TEST_F(SaveGameTest, FreeTryStoresTheChoiceItReplaced) {
    Game& game = Start();
    game.SetSkin(1);
    // The trial changes the character in play to 12, but the save must go on naming 1. Otherwise a
    // restart during the trial would keep a character that was never opened.
    FreeTry::StartTry(FreeTry::CHAR, 12);
    EXPECT_EQ(game.GetPlayerSkin(), 12);
    game.SaveGame(false);
    EXPECT_EQ(Save().getInt("selectedCharacter"), 1);

    Game& again = Start();
    EXPECT_EQ(again.GetPlayerSkin(), 1);
}

TEST_F(SaveGameTest, DamagedFileStartsAfreshKeepsTheFileAndHoldsUploads) {
    // Cut off in the middle of an entry, so the text can't be parsed as JSON and no single value
    // can be rescued from it.
    const std::string damaged = "{\"format\": 1, \"values\": {\"m_totalCoins\": {\"type\"";
    // Has to be written before Start(), which reads it. The temporary stream closes at the end of
    // this statement, so the bytes are in the file by then.
    std::ofstream(m_dir / "Fletchwyn_1.02.json") << damaged;

    Game& game = Start();
    platform::KeyValueObject& save = Save();
    ASSERT_TRUE(save.isUnreadable());
    std::ifstream kept(save.movedAsidePath());
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}), damaged);
    EXPECT_TRUE(game.IsCharOpened(1));
    EXPECT_EQ(game.GetPlayerSkin(), 1);
    EXPECT_EQ(save.getInt("visits"), 1) << "the fresh start is kept locally";
    EXPECT_TRUE(QueuedSaves().empty()) << "never uploaded over the player's online save";

    game.IncTotalCoins(300);
    game.SaveGame(true);
    EXPECT_TRUE(QueuedSaves().empty());
    // A held save still writes locally but doesn't raise the version, so the rebuilt data can't
    // come to look newer than the online save.
    EXPECT_EQ(game.GetSaveVersion(), 0u);

    // Still held after a restart, until the server's save has been merged in.
    Game& again = Start();
    again.SaveGame(true);
    EXPECT_TRUE(QueuedSaves().empty());
    EXPECT_EQ(again.GetTotalCoins(), 300);
    // Taking over a version from the server ends the hold. The next sending save raises 9 to 10.
    again.SetSaveVersion(9);
    again.SaveGame(true);
    const std::vector<SavePacket> sent = QueuedSaves();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].version, 10u);
}

TEST_F(SaveGameTest, WrongValuesFallBackOneByOne) {
    Game& game = Start();
    game.IncTotalCoins(500);
    game.OpenChar(4);
    game.SaveGame(false);
    platform::KeyValueObject& save = Save();
    // One fault of each kind: a string for a number, a level below 1, an unknown character, a list
    // with two bad ids, and a seat whose first number is 9. The 500 coins and character 4 show
    // that the good values around them survive.
    save.setString("m_totalCrystals", "many");
    save.setInt("m_cityLvl", 0);
    save.setInt("selectedCharacter", 99);
    save.setIntList("openedChars", {0, 1, 4, 31, -2});
    save.setRealList("seatsVec", {1, 400, 350, 9, 0, 0});
    // The next Start() opens a new storage, which sees these changes only if they are in the file.
    ASSERT_TRUE(save.flush());

    Game& again = Start();
    EXPECT_EQ(again.GetTotalCoins(), 500);
    EXPECT_EQ(again.GetTotalCrystals(), 0);
    EXPECT_EQ(again.GetCity()->GetLevel(), 1);
    EXPECT_EQ(again.GetPlayerSkinForSelectCharMenu(), 1);
    EXPECT_TRUE(again.IsCharOpened(4));
    EXPECT_EQ(again.GetSeatGrid()->GetSaveData(), (StadiumSeatList{1, 400, 350}));
}

TEST_F(SaveGameTest, DamagedSeatListLoadsItsValidSeatsAndTheNextSaveHoldsExactlyThem) {
    Start().SaveGame(false);
    std::vector<double> stored = {1, 400, 350, 0,  1, 1, 2, 300, 250,
                                  7, 0,   0,   -1, 5, 5, 1, 600, 5000};
    std::vector<double> valid = {1, 400, 350, 2, 300, 250, 1, 600, 5000};
    for (int i = 0; i < 120; ++i) {
        const std::vector<double> seat = {1, 200.0 + 50 * (i % 15), 100.0 + 50 * (i / 15 % 6)};
        stored.insert(stored.end(), seat.begin(), seat.end());
        if (i < 87) {
            valid.insert(valid.end(), seat.begin(), seat.end());
        }
    }
    stored.insert(stored.end(), {3, 250});
    Save().setRealList("seatsVec", stored);
    Save().setInt("m_cityLvl", 9);
    ASSERT_TRUE(Save().flush());

    Game& again = Start();
    EXPECT_EQ(again.GetCity()->GetLevel(), 5) << "a level above 5 is held to the nearer end";
    EXPECT_EQ(again.GetSeatGrid()->GetLevel(), 5);
    again.SaveGame(false);
    EXPECT_EQ(Save().getRealList("seatsVec"), valid);
}

TEST_F(SaveGameTest, AWholeNumberSeatListLoadsAndOneOfNoNumbersIsNeverWrittenOver) {
    Start().SaveGame(false);
    Save().setIntList("seatsVec", {2, 300, 250, 1, 400, 350});
    ASSERT_TRUE(Save().flush());
    EXPECT_EQ(Start().GetSeatGrid()->GetSaveData(), (StadiumSeatList{2, 300, 250, 1, 400, 350}));

    Save().setString("seatsVec", "2 300 250");
    ASSERT_TRUE(Save().flush());
    Game& again = Start();
    again.IncTotalCoins(70);
    again.SaveGame(true); // as leaving the building screen does
    EXPECT_EQ(Save().getString("seatsVec"), "2 300 250");
    EXPECT_EQ(Save().getInt("m_totalCoins"), 70) << "the rest of the save goes on";
}

/// The game's merge hooks, noting what the save file holds after each of its writes.
class WriteNotingHooks : public GameOnlineSaveHooks {
public:
    WriteNotingHooks(Game& game, platform::Storage& storage)
        : GameOnlineSaveHooks(game), m_storage(storage) {}
    // The real save runs first, so the values noted are those it has just written. The storage
    // must be the one GameSave uses.
    void SaveGame() override {
        GameOnlineSaveHooks::SaveGame();
        platform::KeyValueObject& save = *m_storage.open(LocalSave::SAVE_NAME);
        Write write;
        // Each fallback differs from what the tests expect, so a missing key shows up as a failure
        // rather than as a match.
        write.shown = save.getBool("m_tutorialShown").value_or(false);
        write.exited = save.getBool("m_tutorialExited").value_or(false);
        write.inTutorial = save.getBool("m_inTutorial").value_or(true);
        write.coins = save.getInt("m_totalCoins").value_or(-1);
        write.cityLvl = save.getInt("m_cityLvl").value_or(-1);
        write.seats = save.getRealList("seatsVec").value_or(std::vector<double>{});
        writes.push_back(write);
    }
    struct Write {
        bool shown = false;
        bool exited = false;
        bool inTutorial = true;
        int coins = -1;
        int cityLvl = -1;
        std::vector<double> seats;
    };
    std::vector<Write> writes;

private:
    // Not owned. The hooks must be gone before the next Start() replaces the storage.
    platform::Storage& m_storage;
};

LoginReply ServerSave() {
    LoginReply reply;
    // Higher than the versions 1 and 0 of a fresh first run, so both the save and the stadium are
    // taken from the server unless a test lowers them.
    reply.saveVersion = 7;
    reply.stadiumVersion = 2;
    reply.chars = "0,1,5";
    reply.pets = "0,3";
    reply.bannerParts = "0,9|0|0|0,2";
    // Among these are the deco frame first, the holder fourth and the outer colour last, as the
    // checks after the merge show.
    reply.look = {4, 5, 6, 2, 0x102030, 0x405060, 0x708090, 0xA0B0C0};
    reply.coins = 1234;
    reply.crystals = 56;
    reply.rank = 77;
    reply.bestScore = 40;
    reply.stadiumLevel = 2;
    reply.seats = {{1, 400, 350}, {2, 250, 300}};
    return reply;
}

TEST_F(SaveGameTest, ServerSaveOfBothHigherVersionsIsWrittenTwiceEachWithTheTutorialMark) {
    Game& game = Start();
    Net::ClearSendBuffer();
    game.OpenChar(9);
    WriteNotingHooks hooks(game, *m_storage);
    OnlineSave::Merge(ServerSave(), hooks);

    // One write for the stadium and one for the rest. Each must be complete enough to start from,
    // since the program could be closed between the two.
    ASSERT_EQ(hooks.writes.size(), 2u);
    for (const auto& write : hooks.writes) {
        EXPECT_TRUE(write.shown && write.exited && !write.inTutorial);
        EXPECT_EQ(write.cityLvl, 2);
        EXPECT_EQ(write.seats, (std::vector<double>{1, 400, 350, 2, 250, 300}));
    }
    EXPECT_EQ(hooks.writes[0].coins, 0) << "the stadium's write comes before the wallet";
    EXPECT_EQ(hooks.writes[1].coins, 1234);
    EXPECT_EQ(game.GetTotalCrystals(), 56);
    // The server's version is taken as it is. Raising it here would make an unchanged save look
    // newer than its source.
    EXPECT_EQ(game.GetSaveVersion(), 7u);
    EXPECT_EQ(game.GetCitySaveVersion(false), 2u);
    EXPECT_EQ(game.GetCity()->GetLevel(), 2);
    EXPECT_FALSE(game.GetCity()->IsArenaLook());
    EXPECT_EQ(game.GetSeatGrid()->GetLevel(), 2);
    EXPECT_EQ(game.GetTopScore(), 40);
    EXPECT_TRUE(game.IsCharOpened(5));
    EXPECT_TRUE(game.IsCharOpened(9)) << "a local unlock the server lacks stays";
    EXPECT_TRUE(game.IsPetOpened(3));
    EXPECT_TRUE(game.IsOuterOpened(9));
    EXPECT_TRUE(game.IsHolderOpened(2));
    EXPECT_EQ(MultiplayerGUI::GetDecoFrame(), 4);
    EXPECT_EQ(MultiplayerGUI::GetHolderId(), 2);
    EXPECT_EQ(PlayerBaner::GetOuterColor(), 0xA0B0C0u);
    EXPECT_EQ(MultiplayerGUI::GetMyRank(), 77);
    EXPECT_TRUE(QueuedSaves().empty()) << "the merge uploads nothing";
}

TEST_F(SaveGameTest, ServerStadiumOutsideTheLevelsOrCutOffKeepsTheLocalOneAndItsVersion) {
    struct Case {
        int level;
        bool whole;
    };
    // All three rounds share one folder, so the stadium's version goes on from round to round:
    // local is 1, then 2, then 3.
    for (const Case c : {Case{0, true}, Case{6, true}, Case{2, false}}) {
        Game& game = Start();
        const std::uint32_t local = game.GetCitySaveVersion(true);
        game.SaveGame(false);
        LoginReply reply = ServerSave();
        // Newer than the local stadium, so the version alone would let it in and the refusal must
        // come from the level or the cut-off list.
        reply.stadiumVersion = local + 1;
        // Keeps the other half of the merge from writing, so an empty list of writes speaks for
        // the stadium alone.
        reply.saveVersion = 0;
        reply.stadiumLevel = static_cast<std::int8_t>(c.level);
        reply.seatsWhole = c.whole;
        WriteNotingHooks hooks(game, *m_storage);
        OnlineSave::Merge(reply, hooks);
        EXPECT_TRUE(hooks.writes.empty()) << c.level;
        EXPECT_EQ(game.GetCitySaveVersion(false), local) << c.level;
        EXPECT_EQ(game.GetCity()->GetLevel(), 1) << c.level;
        EXPECT_EQ(game.GetSeatGrid()->GetSaveData(), (StadiumSeatList{1, 400, 350})) << c.level;
    }
}

TEST_F(SaveGameTest, ServerStadiumDuringABattleKeepsTheArenaAndHiddenSeats) {
    Game& game = Start();
    // Sets up the state of a battle by hand: own seats hidden, arena look on, online flag set. The
    // merge has to respect all three.
    game.GetSeatGrid()->HideSeats();
    game.GetCity()->UpdateLvl(true);
    MultiplayerGUI::SetInOnlineGame();
    LoginReply reply = ServerSave();
    reply.stadiumLevel = 3;
    WriteNotingHooks hooks(game, *m_storage);
    OnlineSave::Merge(reply, hooks);
    // Cleared before the first check, because ResetStatics() does not touch this flag and a failed
    // ASSERT would leave it set for the tests that follow.
    MultiplayerGUI::ExitOnlineGame();

    EXPECT_TRUE(game.GetCity()->IsArenaLook());
    EXPECT_EQ(game.GetCity()->GetLevel(), 3) << "stored under the arena look";
    EXPECT_EQ(hooks.writes.at(0).cityLvl, 3);
    EXPECT_FALSE(game.GetSeatGrid()->IsShown());
    // The server's two seats have replaced the single first-run seat, and the new ones must be
    // created hidden as well.
    ASSERT_EQ(game.GetSeatGrid()->GetSeats().size(), 2u);
    for (const auto& seat : game.GetSeatGrid()->GetSeats()) {
        EXPECT_FALSE(seat->IsShown());
    }
    game.GetCity()->UpdateLvl(false);
    EXPECT_FALSE(game.GetCity()->IsArenaLook());
}

TEST_F(SaveGameTest, MergeAfterADamagedSaveReleasesTheHeldUploads) {
    std::ofstream(m_dir / "Fletchwyn_1.02.json") << "{\"format\": 1";
    Game& game = Start();
    ASSERT_TRUE(game.AreUploadsHeld());
    // Neither the save nor the stadium rebuilt from first-run values goes up while held.
    game.SaveGame(true);
    Net::sendSaveCity();
    // Looks at the raw queue, since a stadium packet is not something QueuedSaves() can read.
    EXPECT_TRUE(Net::GetSendBuffer().GetQueue().empty());
    LoginReply reply = ServerSave();
    // With both versions at 0 nothing on the server counts as newer. The hold must still end,
    // because it waits for a merge, not for a newer save.
    reply.saveVersion = 0;
    reply.stadiumVersion = 0;
    GameOnlineSaveHooks hooks(game);
    OnlineSave::Merge(reply, hooks);
    EXPECT_FALSE(game.AreUploadsHeld());
    EXPECT_TRUE(QueuedSaves().empty()) << "the merge itself sends nothing";
    game.SaveGame(true);
    ASSERT_EQ(QueuedSaves().size(), 1u);
    // Character 5 came from the server although its version was not higher: unlocks are joined
    // whichever side is newer.
    EXPECT_EQ(QueuedSaves()[0].chars, "0,1,5");
    // Removes the save packet, so the stadium's is the first and only one in the queue.
    Net::ClearSendBuffer();
    Net::sendSaveCity();
    ASSERT_EQ(Net::GetSendBuffer().GetQueue().size(), 1u);
    EXPECT_EQ(Net::GetSendBuffer().GetQueue()[0].type, PacketTypes::SAVE_STADIUM);
}

} // namespace
