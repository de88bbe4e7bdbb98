#pragma once

// A posted push request as the push service reads it; a text it refuses fails the test.

#include "platform/services/PushRequest.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

inline platform::PushRequest ParsedPush(const std::string& text) {
    auto parsed = platform::PushRequest::parse(text);
    if (const auto* why = std::get_if<std::string>(&parsed)) {
        ADD_FAILURE() << *why << " in " << text;
        return {};
    }
    return std::get<platform::PushRequest>(parsed);
}
