#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class KeyValueObject;
}

/// Where the game server is: the keys `gameServer.host` and `gameServer.port` of the settings
/// object (written back when missing), or `HOST:PORT` given for one run. An empty host never
/// connects.
struct GameServerAddress {
    static constexpr const char* HOST_KEY = "gameServer.host";
    static constexpr const char* PORT_KEY = "gameServer.port";
    static constexpr const char* DEFAULT_HOST = "127.0.0.1";
    static constexpr std::uint16_t SERVER_PORT = 16567;

    std::string host = DEFAULT_HOST;
    std::uint16_t port = SERVER_PORT;

    /// The address from `settings` (none: the defaults), then from `override` when it is not
    /// empty. A port that is no number in 1-65535 falls back to the default; each fallback
    /// adds a line to `log`.
    static GameServerAddress Load(platform::KeyValueObject* settings, const std::string& override,
                                  std::vector<std::string>& log);
    /// Splits "HOST:PORT" (the last colon); false when there is no colon.
    static bool Split(const std::string& text, std::string& host, std::string& port);
};
