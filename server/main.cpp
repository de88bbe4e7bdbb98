// fletchwyn-server: the game server, one process on one thread. Prints where it listens as
// its first line, then serves until SIGINT or SIGTERM.

#include "GameServer.h"
#include "PlayerStore.h"
#include "ServerCore.h"
#include "ServerOptions.h"

#include <chrono>
#include <csignal>
#include <iostream>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void onSignal(int) {
    g_stop = 1;
}

void log(const std::string& line) {
    std::cerr << "fletchwyn-server: " << line << "\n";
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
    PlayerStore store;
    if (!store.Open(options.db, error)) {
        log(error);
        return 1;
    }
    ServerCore core(store, wallClockMs, log);
    GameServer server(core, log);
    if (!server.Listen(options.host, options.port, error)) {
        log(error);
        return 1;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGPIPE, SIG_IGN);
    std::cout << "listening on " << server.Address() << std::endl;
    while (g_stop == 0) {
        server.Step(100);
    }
    log("stopped");
    return 0;
}
