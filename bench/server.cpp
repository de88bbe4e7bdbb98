// The game server under load, against a bare poll() server that answers canned frames of the
// same sizes, in the same run: sessions per second and LOGIN and session latencies (p50, p99)
// for 1, 10, 100 and 500 clients at once, a session being LOGIN + SAVE_GAME +
// GET_SCORES_TABLE on a new connection, with the store on disk. Then, with 100,000 stored
// players, the time of one table page and of one GET_MY_SCORES through the server's core.
#include "BarePollServer.h"
#include "LoadClients.h"

#include "GameServer.h"
#include "PlayerStore.h"
#include "ServerCore.h"

#include "network/codec/ServerPackets.h"

#include <benchmark/benchmark.h>

#include <map>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// Sessions per client and iteration: about 500 sessions an iteration at every size.
std::size_t sessionsPerClient(std::size_t clients) {
    return std::max<std::size_t>(1, 500 / clients);
}

std::int64_t steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// A scratch folder of this process, removed at its end.
const fs::path& scratch() {
    static const struct Folder {
        Folder()
            : path(fs::temp_directory_path() /
                   ("fletchwyn-bench-server-" + std::to_string(::getpid()))) {
            fs::remove_all(path);
            fs::create_directories(path);
        }
        ~Folder() { fs::remove_all(path); }
        fs::path path;
    } folder;
    return folder.path;
}

/// The real server on a store on disk, its loop on its own thread.
class ServerThread {
public:
    explicit ServerThread(const std::string& db) {
        std::string error;
        if (!m_store.Open(db, error) || !m_server.Listen("127.0.0.1", 0, error)) {
            std::fprintf(stderr, "server: %s\n", error.c_str());
            std::abort();
        }
        m_thread = std::thread([this] {
            while (!m_stop) {
                m_server.Step(5);
            }
        });
    }
    ~ServerThread() {
        m_stop = true;
        m_thread.join();
    }
    std::uint16_t Port() const { return m_server.Port(); }

private:
    PlayerStore m_store;
    ServerCore m_core{m_store, [] { return std::int64_t{0}; }, steadyMs, [](const std::string&) {}};
    GameServer m_server{m_core, [](const std::string&) {}};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

void report(benchmark::State& state, LoadClients& clients, std::size_t sessions) {
    state.counters["sessions/s"] =
        benchmark::Counter(static_cast<double>(sessions), benchmark::Counter::kIsRate);
    state.counters["login_p50_ms"] = clients.LoginMs(0.5);
    state.counters["login_p99_ms"] = clients.LoginMs(0.99);
    state.counters["session_p50_ms"] = clients.SessionMs(0.5);
    state.counters["session_p99_ms"] = clients.SessionMs(0.99);
    state.counters["refused"] = static_cast<double>(clients.Refused());
}

template <typename Server> void runLoad(benchmark::State& state, Server& server) {
    const auto count = static_cast<std::size_t>(state.range(0));
    LoadClients clients(server.Port(), count);
    clients.Run(1); // every client's first login makes its record
    LoadClients measured(server.Port(), count);
    std::size_t sessions = 0;
    for (auto _ : state) {
        measured.Run(sessionsPerClient(count));
        sessions += count * sessionsPerClient(count);
    }
    report(state, measured, sessions);
}

void BM_GameServer(benchmark::State& state) {
    static int run = 0;
    const fs::path db = scratch() / ("load-" + std::to_string(run++) + ".sqlite");
    ServerThread server(db.string());
    runLoad(state, server);
}

void BM_BareServer(benchmark::State& state) {
    // The real replies of this load: a fresh player's save and a table of "Load client" rows.
    PlayerRecord record;
    LoginReply login;
    login.chars = record.chars + ",4";
    login.pets = record.chars.substr(0, 1) + "2";
    login.bannerParts = record.bannerParts;
    ScoresTableReply table;
    for (ScoreRow& row : table.rows) {
        row = {"Load client", 30};
    }
    BarePollServer server(login.encode().bytes(), table.encode().bytes());
    runLoad(state, server);
}

/// A store of 100,000 players with spread scores, made once, and a core on it with one
/// logged-in connection.
class LargeStore {
public:
    static constexpr int PLAYERS = 100'000;

    static LargeStore& Get() {
        static LargeStore store;
        return store;
    }

    /// The bytes the core answers `request` with.
    std::size_t Ask(const std::vector<std::uint8_t>& request) {
        m_core.Receive(m_connection, request);
        m_core.Work(m_connection);
        m_core.Commit();
        std::vector<std::uint8_t>& out = m_core.Output(m_connection);
        const std::size_t size = out.size();
        out.clear();
        return size;
    }

private:
    LargeStore() {
        std::string error;
        const std::string db = (scratch() / "large.sqlite").string();
        if (!m_store.Open(db, error)) {
            std::fprintf(stderr, "store: %s\n", error.c_str());
            std::abort();
        }
        m_store.Begin();
        std::uint64_t seed = 12345;
        for (int i = 0; i < PLAYERS; ++i) {
            seed = seed * 6364136223846793005ull + 1442695040888963407ull;
            PlayerRecord record;
            record.id = platform::md5Hex("stored " + std::to_string(i));
            record.name = "Player " + std::to_string(i);
            record.bestScore = static_cast<std::int64_t>((seed >> 33) % 30000);
            record.rank = static_cast<std::int64_t>((seed >> 20) % 5000);
            record.pvpScore = static_cast<std::int64_t>((seed >> 40) % 8000);
            m_store.Save(record);
        }
        m_store.Commit();
        m_connection = m_core.Open();
        // A player in the middle of every table.
        Ask(LoginRequest{1, 0, 0, platform::md5Hex("stored 50000"), "Player"}.encode().bytes());
    }

    PlayerStore m_store;
    ServerCore m_core{m_store, [] { return std::int64_t{0}; }, steadyMs, [](const std::string&) {}};
    ConnectionHandler::ConnectionId m_connection = 0;
};

void BM_TablePage(benchmark::State& state) {
    LargeStore& store = LargeStore::Get();
    const auto request =
        ScoresTableRequest{static_cast<std::uint8_t>(state.range(0)), 90}.encode().bytes();
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.Ask(request));
    }
}

void BM_MyScores(benchmark::State& state) {
    LargeStore& store = LargeStore::Get();
    const auto request = PacketWriter(PacketTypes::GET_MY_SCORES).bytes();
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.Ask(request));
    }
}

void loadSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_GameServer)->Apply(loadSizes);
BENCHMARK(BM_BareServer)->Apply(loadSizes);
BENCHMARK(BM_TablePage)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MyScores)->Unit(benchmark::kMicrosecond);

/// The console report, and after it per client count the game server's sessions per second
/// over the bare server's and its p99 LOGIN latency over the bare one's.
class LoadReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (!run.error_occurred && run.counters.count("sessions/s") != 0) {
                m_runs[run.benchmark_name()] = {run.counters.at("sessions/s").value,
                                                run.counters.at("login_p99_ms").value};
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* clients : {"1", "10", "100", "500"}) {
            const auto real = m_runs.find(std::string("BM_GameServer/") + clients + "/real_time");
            const auto bare = m_runs.find(std::string("BM_BareServer/") + clients + "/real_time");
            if (real != m_runs.end() && bare != m_runs.end() && bare->second.first > 0 &&
                bare->second.second > 0) {
                std::printf("ratio game server over bare server, %s clients: %.2fx sessions/s, "
                            "%.2fx p99 LOGIN latency\n",
                            clients, real->second.first / bare->second.first,
                            real->second.second / bare->second.second);
            }
        }
    }

private:
    std::map<std::string, std::pair<double, double>> m_runs;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    LoadReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
