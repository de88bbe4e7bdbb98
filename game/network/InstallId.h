#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class KeyValueObject;
}

/// The online id of an install whose games service is unusable: 32 lower-case hex
/// characters, the form of the digest a signed-in player logs in with, made once and kept in
/// the services settings under `KEY`. Each such install is thus a player of its own on the
/// server rather than one shared record.
class InstallId {
public:
    InstallId() = delete;

    static constexpr const char* KEY = "gameServer.installId";
    static constexpr std::size_t LENGTH = 32;

    /// The kept id; when none is kept (or the kept one is not 32 lower-case hex characters)
    /// a new one from `make` (none: the system's entropy source), stored at once. Without a
    /// settings object the new id holds for this run. Lines for the log go to `log`.
    static std::string Load(platform::KeyValueObject* settings, std::vector<std::string>& log,
                            const std::function<std::string()>& make = {});
    /// True for exactly 32 characters of 0-9 and a-f.
    static bool IsWellFormed(std::string_view id);
};
