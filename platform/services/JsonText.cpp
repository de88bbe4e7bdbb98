/*
 * Leaves escaping to the JSON library, with invalid UTF-8 replaced instead of throwing.
 */
#include "platform/services/JsonText.h"

#include <nlohmann/json.hpp>

namespace platform {

std::string jsonQuote(std::string_view text) {
    return nlohmann::json(std::string(text))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace platform
