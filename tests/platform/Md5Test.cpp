/*
 * Checks MD5 digests against known values and checks that quoting a string for JSON gives text a
 * JSON parser reads back, even when the input is not valid UTF-8.
 */
#include "platform/services/Md5.h"
#include "platform/services/JsonText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(Md5Test, DigestsOfKnownTextsAreLowerCaseHex) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"Привіт", "566418e2843546333d1d9a1e4ba96a78"}, // the UTF-8 bytes are digested
        {"aitla_davbjw020_qi", "152cb1110400f0b8ae5607f4f912288b"},
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(platform::md5Hex(text), digest) << text;
    }
}

TEST(Md5Test, JsonQuoteEscapesAndSurvivesBadUtf8) {
    EXPECT_EQ(platform::jsonQuote("plain"), "\"plain\"");
    EXPECT_EQ(platform::jsonQuote("a\"b\\c\n\t"), R"("a\"b\\c\n\t")");
    EXPECT_EQ(platform::jsonQuote(std::string("\x01", 1)), R"("\u0001")");
    EXPECT_EQ(platform::jsonQuote("Привіт"), "\"Привіт\"");
    // Whatever goes in, what comes out reads back as one JSON string.
    const std::string broken = "ok\xff\xfe";
    const auto quoted = platform::jsonQuote(broken);
    // With exceptions turned off a failed parse gives a discarded value, for which is_string is
    // false, so the next check catches it.
    const auto parsed = nlohmann::json::parse(quoted, nullptr, false);
    ASSERT_TRUE(parsed.is_string());
    // Only the valid start is compared; what the two bad bytes turn into is left open.
    EXPECT_EQ(parsed.get<std::string>().substr(0, 2), "ok");
    EXPECT_EQ(nlohmann::json::parse(platform::jsonQuote("a\"b")).get<std::string>(), "a\"b");
}

} // namespace
