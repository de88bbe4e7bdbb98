#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The server's command line: `--listen HOST:PORT` (127.0.0.1:16567; port 0 picks one),
/// `--db PATH` (./fletchwyn-server.sqlite, or ":memory:"), `--seed N`, `--replay FILE` and
/// `--fragment N` (scripted answers for the client's tests), `--max-connections N` (4096),
/// `--bot-after SECONDS` and `--bot-hits PATTERN` (the practice bot, off by default).
struct ServerOptions {
    std::string host = "127.0.0.1";
    std::uint16_t port = 16567;
    std::string db = "./fletchwyn-server.sqlite";
    std::uint64_t seed = 0;
    std::string replay;
    std::size_t fragment = 0;
    std::size_t maxConnections = 4096;
    /// Milliseconds a searcher waits alone before the practice bot takes him; -1: never.
    std::int64_t botAfterMs = -1;
    std::string botHits = "hm";
    bool help = false;

    /// False with `error` set for a bad command line.
    static bool Parse(const std::vector<std::string>& args, ServerOptions& options,
                      std::string& error);
    static const char* Usage();
};
