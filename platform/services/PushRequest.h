#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// A scheduled notification request as the game posts it: JSON with `app_id`,
/// `contents` (the text by language: `en`, `ru` and `ua` at least), `include_player_ids`
/// (the recipients' push tokens) and `send_after` (the due time as
/// "Www Mmm d hh:mm:ss GMT+hhmm yyyy"). Other fields are allowed and kept.
struct PushRequest {
    std::string appId;
    std::map<std::string, std::string> contents;
    std::vector<std::string> playerIds;
    std::string sendAfter;

    /// The request read from JSON text, or why it is not one.
    static std::variant<PushRequest, std::string> parse(std::string_view jsonText);
    /// The request as JSON text, in the form `parse` reads.
    std::string toJson() const;
    /// True for a due time in the form above.
    static bool isDueTime(std::string_view text);
};

} // namespace platform
