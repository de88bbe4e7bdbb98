// The server program and the game program on this machine: a round's save reaches the
// store, two games count each other online, and hostile replay scripts leave the game
// running.

#include "e2e/ProgramRun.h"
#include "e2e/ServerProcess.h"

#include "PlayerStore.h"

#include "platform/services/Md5.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

fs::path scratch() {
    return e2e::scratchFolder("server");
}

// A data folder signed in as `player`, with a local save past its tutorial holding `coins`.
fs::path signedInData(const std::string& name, const std::string& player, int coins) {
    const fs::path data = scratch() / name;
    fs::remove_all(data);
    fs::create_directories(data);
    // This run has to come first: the folder was just emptied, and the save and settings files
    // edited below are the ones it leaves there.
    EXPECT_EQ(e2e::runProgram("--headless --fixed-dt --frames 200 --size 240x135 --data-dir '" +
                                  data.string() + "'",
                              "/dev/null", data / "first-err.txt")
                  .exitCode,
              0);
    const fs::path saveFile = data / "Fletchwyn_1.02.json";
    nlohmann::json save = nlohmann::json::parse(e2e::readText(saveFile));
    // Replaces just the `value` of each entry and keeps the rest of the file as the program wrote
    // it.
    save["values"]["m_totalCoins"]["value"] = coins;
    save["values"]["m_inTutorial"]["value"] = false;
    save["values"]["m_tutorialShown"]["value"] = true;
    save["values"]["m_tutorialExited"]["value"] = true;
    std::ofstream(saveFile) << save.dump();
    const fs::path settingsFile = data / "Fletchwyn_services.json";
    nlohmann::json settings = nlohmann::json::parse(e2e::readText(settingsFile));
    // The id goes in as plain text; the store is later asked for its MD5 digest, not for the id
    // itself.
    settings["values"]["gamesService.playerId"]["value"] = player;
    settings["values"]["gamesService.signedIn"]["value"] = true;
    std::ofstream(settingsFile) << settings.dump();
    return data;
}

// Script, output and errors all go into `data`, so two games can run at once as long as their
// folders and dump paths differ. The state dump is of the last frame: 900 frames dump frame 899.
e2e::RunResult runGame(const fs::path& data, const std::string& server, const std::string& input,
                       int frames, const fs::path& dump) {
    const fs::path script = data / "input.txt";
    std::ofstream(script) << input;
    return e2e::runProgram("--headless --size 240x135 --seed 2 --frames " + std::to_string(frames) +
                               " --data-dir '" + data.string() + "' --server " + server +
                               " --input '" + script.string() + "' --dump " +
                               std::to_string(frames - 1) + ":'" + dump.string() + "'",
                           data / "out.txt", data / "err.txt");
}

// Follows one round's coins and save version from the game's local save through the upload into
// the server's database, and compares the two ends.
TEST(ServerProgram, ARoundsUploadIsStoredWithItsRaisedVersion) {
    const fs::path db = scratch() / "round.sqlite";
    // Without a database left from an earlier run, the row found at the end can only come from
    // this one.
    fs::remove(db);
    // Port 0 lets the system pick a free port, so the game has to be given Address() and not this
    // argument.
    e2e::ServerProcess server({"--listen", "127.0.0.1:0", "--db", db.string()});
    ASSERT_FALSE(server.Address().empty());
    const fs::path data = signedInData("round", "round-player", 500);
    // One shot that misses ends the round, which saves and uploads.
    const e2e::RunResult run = runGame(data, server.Address(), "200 down 700 200\n270 up 700 200\n",
                                       900, data / "state.json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The server is ended before the test opens its database file. Exit code 0 also shows that it
    // handled SIGTERM, as a process killed by the signal would give -1 here.
    EXPECT_EQ(server.Stop(), 0);

    const nlohmann::json save = nlohmann::json::parse(e2e::readText(data / "Fletchwyn_1.02.json"));
    const nlohmann::json state = nlohmann::json::parse(e2e::readText(data / "state.json"));
    EXPECT_EQ(state["net"]["loginReplies"], 1) << state.dump();
    EXPECT_GE(state["net"]["sent"]["SAVE_GAME"], 1) << state.dump();
    PlayerStore store;
    std::string error;
    ASSERT_TRUE(store.Open(db.string(), error)) << error;
    const auto row = store.Load(platform::md5Hex("round-player"));
    ASSERT_TRUE(row);
    // Compared with the save and not with 500, because the round itself may add coins; the 500 put
    // in beforehand is just the lower bound.
    EXPECT_EQ(row->coins, save["values"]["m_totalCoins"]["value"].get<int>());
    EXPECT_GE(row->coins, 500);
    EXPECT_EQ(row->saveVersion, save["values"]["m_saveVersion"]["value"].get<unsigned>());
    EXPECT_GE(row->saveVersion, 1u);
}

// Runs two signed-in games at the same time against one server and expects both to show a count of
// two. The data folders are prepared one after the other, before either game connects.
TEST(ServerProgram, TwoGamesSeeTwoPlayersOnline) {
    // `:memory:` is SQLite's name for a database without a file, so nothing is left to remove.
    e2e::ServerProcess server({"--listen", "127.0.0.1:0", "--db", ":memory:"});
    ASSERT_FALSE(server.Address().empty());
    const fs::path first = signedInData("first", "first-player", 0);
    const fs::path second = signedInData("second", "second-player", 0);
    // Each opens the online menu (the HUD's bottom-left button) at 7 s, well after both have
    // logged in, and reads the count at 11 s.
    const std::string input = "420 down 60 470\n421 up 60 470\n";
    e2e::RunResult a;
    // One game runs on a second thread because runGame returns only when its game has ended; one
    // after the other, they would never be online together.
    std::thread other([&] { a = runGame(first, server.Address(), input, 660, first / "s.json"); });
    const e2e::RunResult b = runGame(second, server.Address(), input, 660, second / "s.json");
    // The join comes before the assertions: `a` is written by the thread, and an ASSERT that
    // returned with the thread still joinable would end the whole test program.
    other.join();
    ASSERT_EQ(a.exitCode, 0) << a.err;
    ASSERT_EQ(b.exitCode, 0) << b.err;
    for (const fs::path& data : {first, second}) {
        const nlohmann::json state = nlohmann::json::parse(e2e::readText(data / "s.json"));
        EXPECT_EQ(state["online"]["playersOnline"], 2) << state.dump();
    }
}

TEST(ServerProgram, ExitCodesForABadCommandLineAndAStoreItCannotOpen) {
    const auto exitCode = [](const std::string& args) {
        // Only the program path is quoted, so the shell splits `args` into separate arguments.
        const std::string command = "'" + std::string(FLETCHWYN_BIN_DIR) +
                                    "/server/fletchwyn-server' " + args + " >/dev/null 2>&1";
        // std::system gives a wait status, not the exit code: on Linux an exit with 2 arrives as
        // 512, hence the macros.
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // Code 2 stands for a command line the server rejects, 1 for a proper one whose database or
    // replay script cannot be opened. The last two cases pass a valid --listen so that the path is
    // what fails.
    EXPECT_EQ(exitCode("--listen nowhere"), 2);
    EXPECT_EQ(exitCode("--frobnicate 1"), 2);
    EXPECT_EQ(exitCode("--db /nonexistent-folder/x.sqlite --listen 127.0.0.1:0"), 1);
    EXPECT_EQ(exitCode("--replay /nonexistent-script --listen 127.0.0.1:0"), 1);
}

TEST(ServerProgram, ADamagedForeignOrLockedStoreExitsOneNamingTheFileAndWhy) {
    const fs::path folder = scratch() / "stores";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const auto refused = [&](const fs::path& db) {
        const fs::path err = folder / "err.txt";
        const std::string command = "'" + std::string(FLETCHWYN_BIN_DIR) +
                                    "/server/fletchwyn-server' --listen 127.0.0.1:0 --db '" +
                                    db.string() + "' >/dev/null 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << db;
        return e2e::readText(err);
    };

    const fs::path damaged = folder / "damaged.sqlite";
    {
        PlayerStore store;
        std::string error;
        ASSERT_TRUE(store.Open(damaged.string(), error)) << error;
        ASSERT_TRUE(store.Begin());
        for (int i = 0; i < 2000; ++i) {
            PlayerRecord record;
            record.id = platform::md5Hex(std::to_string(i));
            record.name = "Player " + std::to_string(i);
            ASSERT_TRUE(store.Save(record));
        }
        ASSERT_TRUE(store.Commit());
    }
    {
        std::fstream file(damaged, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4096 * 12 + 64);
        const std::string junk(2000, '\x3C');
        file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    const std::string damagedErr = refused(damaged);
    EXPECT_NE(damagedErr.find(damaged.string()), std::string::npos) << damagedErr;

    const fs::path foreign = folder / "foreign.sqlite";
    SQLite::Database(foreign.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        .exec("CREATE TABLE players (id TEXT, score INTEGER)");
    const std::string foreignErr = refused(foreign);
    EXPECT_NE(foreignErr.find(foreign.string()), std::string::npos) << foreignErr;
    EXPECT_NE(foreignErr.find("lacks the columns this server needs"), std::string::npos)
        << foreignErr;

    const fs::path shared = folder / "shared.sqlite";
    e2e::ServerProcess first({"--listen", "127.0.0.1:0", "--db", shared.string()});
    ASSERT_FALSE(first.Address().empty());
    const std::string secondErr = refused(shared);
    EXPECT_NE(secondErr.find("is in use by another server (process "), std::string::npos)
        << secondErr;
    EXPECT_EQ(first.Stop(), 0);
}

// Each bad reply, played by the server's replay mode after a good LOGIN reply: the game
// (this build's, so the sanitizer build's in that suite) keeps running to its last frame.
TEST(ServerProgram, HostileRepliesLeaveTheGameRunning) {
    const std::string login =
        "00 0A 00 33 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 03 00 00 FF FC FB 00 FE "
        "90 42 00 FF 94 83 00 FD 56 4D 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00\n";
    // Each entry is a label for failure messages and the replay lines that follow the LOGIN reply.
    const std::pair<const char*, std::string> scripts[] = {
        {"negative length", "00 1E FF FF 00 00 00 01\n"},
        {"unknown type between two good packets",
         "00 1E 00 04 00 00 00 01\n00 4D 00 02 AB CD\n00 1E 00 04 00 00 00 02\n"},
        {"count past the body", "00 69 00 03 00 09 61\n"},
        {"invalid UTF-8", "00 69 00 09 00 02 C3 28 01 00 00 00 00\n"},
        {"NaN and infinity", "00 68 00 0C 00 01 00 02 7F C0 00 00 7F 80 00 00\n"},
        {"close right after a reply", "00 1E 00 04 00 00 00 01\nclose\n"},
    };
    // Numbers the script and data folder of each case and picks its --fragment value: cases 0, 2
    // and 4 use 1, cases 1, 3 and 5 use 64.
    int index = 0;
    for (const auto& [what, bytes] : scripts) {
        SCOPED_TRACE(what);
        const fs::path script = scratch() / ("replay-" + std::to_string(index) + ".txt");
        std::ofstream(script) << "on LOGIN\n" << login << bytes;
        // A new server for each case, stopped by its destructor at the end of the pass, so no case
        // sees another's connection.
        e2e::ServerProcess server({"--listen", "127.0.0.1:0", "--replay", script.string(),
                                   "--fragment", index % 2 == 0 ? "1" : "64"});
        ASSERT_FALSE(server.Address().empty());
        const fs::path data = signedInData("replay-" + std::to_string(index), "hostile", 0);
        const e2e::RunResult run = runGame(data, server.Address(), "", 180, data / "state.json");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // The dump of frame 179 shows that the game was still working at its end. One login reply
        // in it shows that the game had reached the server, so a run that never connected cannot
        // pass.
        const nlohmann::json state = nlohmann::json::parse(e2e::readText(data / "state.json"));
        EXPECT_EQ(state["net"]["loginReplies"], 1) << state.dump();
        ++index;
    }
}

} // namespace
