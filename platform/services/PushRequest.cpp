/*
 * Converts notification requests between JSON text and a struct, and checks them on the way in.
 * `parse` goes through the fields in a fixed order and stops at the first problem, returning its
 * description in place of the request. Neither bad syntax nor a field of the wrong type throws, as
 * each type is tested before the value is read.
 */
#include "platform/services/PushRequest.h"

#include <nlohmann/json.hpp>
#include <regex>

namespace platform {

bool PushRequest::isDueTime(std::string_view text) {
    // Built once, on the first call, as compiling a regex is costly. Only the shape is checked:
    // `Mon Jan 5 9:05:00 GMT+0200 2026` matches, a one-digit minute does not, and the weekday is
    // not compared with the date.
    static const std::regex form("(Mon|Tue|Wed|Thu|Fri|Sat|Sun) "
                                 "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                                 "(0?[1-9]|[12][0-9]|3[01]) "
                                 "([01]?[0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9] "
                                 "GMT[+-][0-9]{4} [0-9]{4}");
    return std::regex_match(text.begin(), text.end(), form);
}

std::string PushRequest::toJson() const {
    const nlohmann::json doc{{"app_id", appId},
                             {"contents", contents},
                             {"include_player_ids", playerIds},
                             {"send_after", sendAfter}};
    // The `replace` handler substitutes invalid UTF-8, on which the default handler would throw.
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::variant<PushRequest, std::string> PushRequest::parse(std::string_view jsonText) {
    using nlohmann::json;
    // The last argument turns exceptions off; a syntax error gives a discarded value instead.
    const json doc = json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
    if (doc.is_discarded()) {
        return std::string("not valid JSON");
    }
    if (!doc.is_object()) {
        return std::string("not a JSON object");
    }
    PushRequest request;

    const auto appId = doc.find("app_id");
    // The order matters: `get_ref` throws on a value that is not a string, so `is_string` has to
    // come first.
    if (appId == doc.end() || !appId->is_string() || appId->get_ref<const std::string&>().empty()) {
        return std::string("app_id must be a non-empty text");
    }
    request.appId = appId->get<std::string>();

    const auto contents = doc.find("contents");
    if (contents == doc.end() || !contents->is_object()) {
        return std::string("contents must be an object of texts by language");
    }
    for (const auto& [language, text] : contents->items()) {
        if (!text.is_string()) {
            return "contents." + language + " must be a text";
        }
        request.contents.emplace(language, text.get<std::string>());
    }
    // Further languages are kept, but these three must be present. An empty text counts as
    // present.
    for (const char* language : {"en", "ru", "ua"}) {
        if (!request.contents.contains(language)) {
            return std::string("contents has no text for ") + language;
        }
    }

    const auto ids = doc.find("include_player_ids");
    // An empty list is refused, while an empty string inside the list passes.
    if (ids == doc.end() || !ids->is_array() || ids->empty()) {
        return std::string("include_player_ids must be a list of recipients");
    }
    for (const auto& id : *ids) {
        if (!id.is_string()) {
            return std::string("include_player_ids must hold texts");
        }
        request.playerIds.push_back(id.get<std::string>());
    }

    const auto sendAfter = doc.find("send_after");
    if (sendAfter == doc.end() || !sendAfter->is_string()) {
        return std::string("send_after must be a text");
    }
    request.sendAfter = sendAfter->get<std::string>();
    if (!isDueTime(request.sendAfter)) {
        return "send_after \"" + request.sendAfter + "\" is not a due time";
    }
    return request;
}

} // namespace platform
