// The player store on disk: its checks when it opens, its lock, its migration in place, and
// uploads that meet a store another program holds busy.

#include "RawClient.h"

#include "GameServer.h"
#include "PlayerStore.h"
#include "ServerCore.h"

#include "network/codec/ClientPackets.h"
#include "network/codec/PacketTypes.h"
#include "network/codec/ServerPackets.h"

#include "platform/services/Md5.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class PlayerStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() /
                   ("fletchwyn-store-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_path = (m_folder / "players.sqlite").string();
    }
    void TearDown() override { fs::remove_all(m_folder); }

    static PlayerRecord Record(const std::string& who, std::int64_t best) {
        PlayerRecord record;
        record.id = platform::md5Hex(who);
        record.name = who;
        record.bestScore = best;
        record.coins = best * 10;
        record.seats = {{1, 2, 3}, {4, -5, 6}};
        return record;
    }

    fs::path m_folder;
    std::string m_path;
};

TEST_F(PlayerStoreTest, ADamagedStoreAndAForeignPlayersTableAreRefusedWithTheReason) {
    {
        PlayerStore store;
        std::string error;
        ASSERT_TRUE(store.Open(m_path, error)) << error;
        ASSERT_TRUE(store.Begin());
        for (int i = 0; i < 2000; ++i) {
            ASSERT_TRUE(store.Save(Record("p" + std::to_string(i), i)));
        }
        ASSERT_TRUE(store.Commit());
    }
    // Flip the bytes of a page in the middle of the table.
    {
        SQLite::Database db(m_path, SQLite::OPEN_READWRITE);
        db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    {
        std::fstream file(m_path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4096 * 20 + 100);
        const std::string junk(3000, '\x5A');
        file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    PlayerStore damaged;
    std::string error;
    EXPECT_FALSE(damaged.Open(m_path, error));
    EXPECT_NE(error.find(m_path), std::string::npos) << error;
    EXPECT_TRUE(error.find("integrity check") != std::string::npos ||
                error.find("malformed") != std::string::npos)
        << error;

    const std::string foreign = (m_folder / "foreign.sqlite").string();
    {
        SQLite::Database db(foreign, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE players (id TEXT PRIMARY KEY, name TEXT, rank INTEGER)");
        db.exec("INSERT INTO players VALUES ('x', 'y', 1)");
    }
    PlayerStore other;
    EXPECT_FALSE(other.Open(foreign, error));
    EXPECT_NE(error.find(foreign), std::string::npos) << error;
    EXPECT_NE(error.find("lacks the columns this server needs: save_version, coins"),
              std::string::npos)
        << error;
}

TEST_F(PlayerStoreTest, ASecondOpenerOfOneStoreIsRefusedWithTheHoldersProcess) {
    PlayerStore first;
    std::string error;
    ASSERT_TRUE(first.Open(m_path, error)) << error;
    PlayerStore second;
    EXPECT_FALSE(second.Open(m_path, error));
    EXPECT_NE(
        error.find("is in use by another server (process " + std::to_string(::getpid()) + ")"),
        std::string::npos)
        << error;
}

/// A store as the first server made it: no indexes, no battles, user_version 1; with
/// `version` 2, the score indexes of the second.
void MakeOldStore(const std::string& path, int version) {
    SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("CREATE TABLE players (id TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL "
            "DEFAULT '', save_version INTEGER NOT NULL DEFAULT 0, coins INTEGER NOT NULL "
            "DEFAULT 0, crystals INTEGER NOT NULL DEFAULT 0, best_score INTEGER NOT NULL "
            "DEFAULT 0, chars TEXT NOT NULL DEFAULT ',1', pets TEXT NOT NULL DEFAULT '', "
            "banner_parts TEXT NOT NULL DEFAULT '0,1,2,3|0,1,2,3|0,1,2,3|0', deco INTEGER "
            "NOT NULL DEFAULT 1, icon INTEGER NOT NULL DEFAULT 0, outer INTEGER NOT NULL "
            "DEFAULT 3, holder INTEGER NOT NULL DEFAULT 0, bg_color INTEGER NOT NULL DEFAULT "
            "16776443, deco_color INTEGER NOT NULL DEFAULT 16683074, icon_color INTEGER NOT "
            "NULL DEFAULT 16749699, outer_color INTEGER NOT NULL DEFAULT 16602701, "
            "stadium_version INTEGER NOT NULL DEFAULT 0, stadium_level INTEGER NOT NULL "
            "DEFAULT 1, seats TEXT NOT NULL DEFAULT '', rank INTEGER NOT NULL DEFAULT 0, "
            "pvp_score INTEGER NOT NULL DEFAULT 0, online_games INTEGER NOT NULL DEFAULT 0, "
            "local_games INTEGER NOT NULL DEFAULT 0, last_login INTEGER NOT NULL DEFAULT 0)");
    SQLite::Transaction rows(db);
    for (int i = 0; i < 300; ++i) {
        db.exec("INSERT INTO players (id, name, best_score, seats, last_login) VALUES ('" +
                platform::md5Hex("old" + std::to_string(i)) + "', 'Old " + std::to_string(i) +
                "', " + std::to_string(i % 37) + ", '1,10,20,5,30,40', " +
                std::to_string(1000 + i) + ")");
    }
    rows.commit();
    if (version >= 2) {
        db.exec("CREATE INDEX players_by_rank ON players (rank DESC, id)");
        db.exec("CREATE INDEX players_by_pvp_score ON players (pvp_score DESC, id)");
        db.exec("CREATE INDEX players_by_best_score ON players (best_score DESC, id)");
    }
    db.exec("PRAGMA user_version = " + std::to_string(version));
}

TEST_F(PlayerStoreTest, AVersionOneStoreIsMigratedInPlaceAndKeepsEveryRow) {
    MakeOldStore(m_path, 1);
    PlayerStore store;
    std::string error;
    ASSERT_TRUE(store.Open(m_path, error)) << error;
    for (int i = 0; i < 300; ++i) {
        const auto row = store.Load(platform::md5Hex("old" + std::to_string(i)));
        ASSERT_TRUE(row) << i;
        EXPECT_EQ(row->name, "Old " + std::to_string(i));
        EXPECT_EQ(row->bestScore, i % 37);
        EXPECT_EQ(row->lastLogin, 1000 + i);
        EXPECT_EQ(row->seats, (std::vector<SeatEntry>{{1, 10, 20}, {5, 30, 40}}));
    }
    // Nine players hold 36, the best: 37 is first, 36 is tenth... positions from the rows.
    EXPECT_EQ(store.Position(PlayerStore::Table::BestScore, 36), 1);
    EXPECT_EQ(store.Position(PlayerStore::Table::BestScore, 35), 9);
    const auto page = store.Rows(PlayerStore::Table::BestScore, 0, 10);
    ASSERT_EQ(page.size(), 10u);
    EXPECT_EQ(page[0].value, 36);
    EXPECT_EQ(page[9].value, 35);

    SQLite::Database check(m_path, SQLite::OPEN_READONLY);
    EXPECT_EQ(check.execAndGet("PRAGMA user_version").getInt(), PlayerStore::SCHEMA_VERSION);
    EXPECT_EQ(check.execAndGet("SELECT COUNT(*) FROM players").getInt(), 300);
    SQLite::Statement plan(check, "EXPLAIN QUERY PLAN SELECT name, pvp_score FROM players "
                                  "ORDER BY pvp_score DESC, id ASC LIMIT 10 OFFSET 0");
    ASSERT_TRUE(plan.executeStep());
    EXPECT_NE(plan.getColumn(3).getString().find("players_by_pvp_score"), std::string::npos);
}

TEST_F(PlayerStoreTest, VersionOneAndTwoStoresGainTheBattlesTable) {
    for (int version : {1, 2}) {
        SCOPED_TRACE("version " + std::to_string(version));
        const std::string path = (m_folder / ("v" + std::to_string(version))).string();
        MakeOldStore(path, version);
        const BattleRecord battle{41,
                                  3,
                                  platform::md5Hex("old1"),
                                  platform::md5Hex("old2"),
                                  platform::md5Hex("old2"),
                                  4,
                                  1'000'000,
                                  1'060'000};
        {
            PlayerStore store;
            std::string error;
            ASSERT_TRUE(store.Open(path, error)) << error;
            EXPECT_EQ(store.LastBattleId(), 0);
            EXPECT_FALSE(store.LoadBattle(41));
            ASSERT_TRUE(store.SaveBattle(battle)) << store.LastError();
        }
        PlayerStore store;
        std::string error;
        ASSERT_TRUE(store.Open(path, error)) << error;
        EXPECT_EQ(store.LastBattleId(), 41);
        EXPECT_EQ(store.LoadBattle(41), battle);
        EXPECT_TRUE(store.Load(platform::md5Hex("old299")));
        SQLite::Database check(path, SQLite::OPEN_READONLY);
        EXPECT_EQ(check.execAndGet("PRAGMA user_version").getInt(), 3);
        EXPECT_EQ(check.execAndGet("SELECT COUNT(*) FROM players").getInt(), 300);
    }
}

TEST_F(PlayerStoreTest, AnUploadThatMeetsABusyStoreIsKeptAndStoredOnceItIsFree) {
    std::vector<std::string> log;
    PlayerStore store;
    std::string error;
    ASSERT_TRUE(store.Open(m_path, error)) << error;
    ServerCore core(
        store, [] { return std::int64_t{1}; }, [] { return std::int64_t{0}; },
        [&](const std::string& line) { log.push_back(line); });
    GameServer server(core, [&](const std::string& line) { log.push_back(line); });
    ASSERT_TRUE(server.Listen("127.0.0.1", 0, error)) << error;
    const std::string id = platform::md5Hex("busy");
    RawClient client(server.Port());
    client.Send(LoginRequest{1, 0, 0, id, "Ann"}.encode());
    for (int i = 0; i < 20 && client.replies.replies.empty(); ++i) {
        server.Step(1);
        client.Poll();
    }
    ASSERT_EQ(client.replies.replies.size(), 1u);

    // Another program takes the write lock.
    SQLite::Database holder(m_path, SQLite::OPEN_READWRITE);
    holder.exec("BEGIN IMMEDIATE");
    client.Send(SaveGameRequest{4, ",3", "", 321, 2, 9}.encode());
    client.Send(PacketWriter(PacketTypes::GET_ONLINE));
    for (int i = 0; i < 3; ++i) {
        server.Step(1);
        client.Poll();
    }
    // Nothing is answered while the upload before the query is not in the store.
    EXPECT_EQ(client.replies.replies.size(), 1u);
    EXPECT_EQ(core.Uncommitted(), 1u);
    EXPECT_EQ(holder.execAndGet("SELECT coins FROM players WHERE id = '" + id + "'").getInt(), 0);
    holder.exec("COMMIT");

    for (int i = 0; i < 20 && client.replies.replies.size() < 2; ++i) {
        server.Step(1);
        client.Poll();
    }
    EXPECT_EQ(client.replies.replies.size(), 2u);
    EXPECT_EQ(core.Uncommitted(), 0u);
    EXPECT_EQ(holder.execAndGet("SELECT coins FROM players WHERE id = '" + id + "'").getInt(), 321);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) {
                                return line.find("changed records are kept") != std::string::npos;
                            }),
              1);
}

TEST_F(PlayerStoreTest, CommitsReachTheStoreFileItselfWithinASecond) {
    PlayerStore store;
    std::string error;
    ASSERT_TRUE(store.Open(m_path, error)) << error;
    std::int64_t steady = 0;
    ServerCore core(
        store, [] { return std::int64_t{1}; }, [&] { return steady; }, [](const std::string&) {});
    const ServerCore::ConnectionId id = core.Open();
    const std::string player = platform::md5Hex("synced");
    core.Receive(id, LoginRequest{1, 0, 0, player, "Ann"}.encode().bytes());
    core.Receive(id, SaveGameRequest{2, "", "", 77, 0, 0}.encode().bytes());
    ASSERT_TRUE(core.Work(id));
    ASSERT_TRUE(core.Commit());
    // The store file alone, without its write-ahead log, as a power cut could leave it.
    const auto coinsInFileAlone = [&]() -> std::int64_t {
        const fs::path copy = m_folder / "copy.sqlite";
        fs::copy_file(m_path, copy, fs::copy_options::overwrite_existing);
        PlayerStore alone;
        std::string openError;
        EXPECT_TRUE(alone.Open(copy.string(), openError)) << openError;
        const auto row = alone.Load(player);
        return row ? row->coins : -1;
    };
    core.Tick();
    EXPECT_EQ(coinsInFileAlone(), -1);
    steady = ServerCore::SYNC_INTERVAL_MS;
    core.Tick();
    EXPECT_EQ(coinsInFileAlone(), 77);
}

} // namespace
