#include "ServerOptions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ServerOptionsTest, ThePracticeBotsFlags) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::int64_t botAfterMs;
        std::string botHits;
    };
    const Case cases[] = {
        {{}, true, -1, "hm"},
        {{"--bot-after", "0"}, true, 0, "hm"},
        {{"--bot-after", "2.5", "--bot-hits", "hhm"}, true, 2500, "hhm"},
        {{"--bot-after", "-1"}, false, -1, "hm"},
        {{"--bot-after", "soon"}, false, -1, "hm"},
        {{"--bot-after", "nan"}, false, -1, "hm"},
        {{"--bot-hits", "hx"}, false, -1, "hm"},
        {{"--bot-hits", ""}, false, -1, "hm"},
        {{"--bot-hits"}, false, -1, "hm"},
    };
    for (const Case& c : cases) {
        ServerOptions options;
        std::string error;
        const std::string line = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(ServerOptions::Parse(c.args, options, error), c.ok) << line << ": " << error;
        if (c.ok) {
            EXPECT_EQ(options.botAfterMs, c.botAfterMs) << line;
            EXPECT_EQ(options.botHits, c.botHits) << line;
        } else {
            EXPECT_NE(error.find("--bot-"), std::string::npos) << error;
        }
    }
    const std::string usage = ServerOptions::Usage();
    EXPECT_NE(usage.find("--bot-after SECONDS"), std::string::npos);
    EXPECT_NE(usage.find("--bot-hits PATTERN"), std::string::npos);
}

} // namespace
