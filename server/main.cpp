// fletchwyn-server: the game server, one process on one thread. Prints where it listens as
// its first line, then serves until SIGINT or SIGTERM.

#include "GameServer.h"
#include "OpenFilesLimit.h"
#include "PlayerStore.h"
#include "ReplayCore.h"
#include "ReplayScript.h"
#include "ServerCore.h"
#include "ServerOptions.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

namespace {

// The signal handler writes only this: sig_atomic_t is a type it may set at any moment, and
// volatile makes the main loop read it anew each turn.
volatile std::sig_atomic_t g_stop = 0;

void onSignal(int) {
    g_stop = 1;
}

void logLine(const std::string& line) {
    std::cerr << "fletchwyn-server: " << line << "\n";
}

// Never runs backwards, so a replay's sleeps are not disturbed when the system time is set;
// wallClockMs can jump but gives a real date for logins.
std::int64_t steadyClockMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t wallClockMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

int main(int argc, char** argv) {
    ServerOptions options;
    std::string error;
    if (!ServerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::cerr << "fletchwyn-server: " << error << "\n" << ServerOptions::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << ServerOptions::Usage();
        return 0;
    }
    std::unique_ptr<ConnectionHandler> handler;
    PlayerStore store;
    if (options.replay.empty()) {
        if (!store.Open(options.db, error)) {
            logLine(error);
            return 1;
        }
        handler = std::make_unique<ServerCore>(
            store, wallClockMs, steadyClockMs, logLine,
            BattleSettings{options.seed, options.botAfterMs, options.botHits});
    } else {
        std::ifstream file(options.replay, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        ReplayScript script;
        if (!file || !ReplayScript::Parse(text.str(), script, error)) {
            logLine("cannot use the replay script " + options.replay + ": " +
                    (error.empty() ? std::string("it cannot be read") : error));
            return 1;
        }
        handler = std::make_unique<ReplayCore>(std::move(script), steadyClockMs);
    }
    GameServer server(*handler, logLine);
    std::string note;
    server.SetMaxConnections(OpenFilesLimit::Fit(options.maxConnections, note));
    if (!note.empty()) {
        logLine(note);
    }
    server.SetFragment(options.fragment);
    if (!server.Listen(options.host, options.port, error)) {
        logLine(error);
        return 1;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGPIPE, SIG_IGN);
    std::cout << "listening on " << server.Address() << std::endl;
    // A replay's sleeps and fragments want short turns.
    const int turn = options.replay.empty() ? 100 : 5;
    while (g_stop == 0) {
        server.Step(turn);
    }
    // Changes a busy store refused in the last turns get one more try.
    if (!handler->Commit()) {
        logLine("stopped with changes the store did not take");
        return 1;
    }
    logLine("stopped");
    return 0;
}
