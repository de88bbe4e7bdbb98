#include "ServerOptions.h"

#include "PracticeBot.h"

#include <charconv>

namespace {

// Accepts only text that is a number from end to end and fits T: `80x`, ` 80` and `+80` fail, and
// so does `-1` for the unsigned types used here.
template <typename T> bool number(const std::string& text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

} // namespace

const char* ServerOptions::Usage() {
    return "usage: fletchwyn-server [--listen HOST:PORT] [--db PATH] [--seed N]\n"
           "                        [--max-connections N]\n"
           "                        [--bot-after SECONDS [--bot-hits PATTERN]]\n"
           "                        [--replay FILE [--fragment N]]\n"
           "  --listen HOST:PORT  where to listen (127.0.0.1:16567; port 0 picks a free one)\n"
           "  --db PATH           the player store (./fletchwyn-server.sqlite, or :memory:)\n"
           "  --seed N            the seed of the server's random choices\n"
           "  --max-connections N the most clients at once (4096; lowered to fit the\n"
           "                      open-files limit)\n"
           "  --bot-after SECONDS a searcher alone this long battles the practice bot\n"
           "                      (off unless given; 0 pairs him at once)\n"
           "  --bot-hits PATTERN  the bot's hits and misses per target, h and m, repeated\n"
           "                      (hm)\n"
           "  --replay FILE       answer every connection from a script instead of the store\n"
           "  --fragment N        in replay mode, write N bytes per loop turn\n";
}

bool ServerOptions::Parse(const std::vector<std::string>& args, ServerOptions& options,
                          std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--help" || flag == "-h") {
            options.help = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = flag == "--listen" || flag == "--db" || flag == "--seed" ||
                            flag == "--replay" || flag == "--fragment" ||
                            flag == "--max-connections" || flag == "--bot-after" ||
                            flag == "--bot-hits"
                        ? flag + " expects a value"
                        : "unknown flag " + flag;
            return false;
        }
        const std::string& value = args[++i];
        if (flag == "--listen") {
            const std::size_t colon = value.rfind(':');
            unsigned port = 0;
            if (colon == std::string::npos || colon == 0 ||
                !number(value.substr(colon + 1), port) || port > 65535) {
                error = "--listen expects HOST:PORT, not '" + value + "'";
                return false;
            }
            options.host = value.substr(0, colon);
            options.port = static_cast<std::uint16_t>(port);
        } else if (flag == "--db") {
            if (value.empty()) {
                error = "--db expects a path";
                return false;
            }
            options.db = value;
        } else if (flag == "--seed") {
            if (!number(value, options.seed)) {
                error = "--seed expects a number, not '" + value + "'";
                return false;
            }
        } else if (flag == "--replay") {
            options.replay = value;
        } else if (flag == "--fragment") {
            if (!number(value, options.fragment) || options.fragment == 0) {
                error = "--fragment expects a positive number, not '" + value + "'";
                return false;
            }
        } else if (flag == "--max-connections") {
            if (!number(value, options.maxConnections) || options.maxConnections == 0) {
                error = "--max-connections expects a positive number, not '" + value + "'";
                return false;
            }
        } else if (flag == "--bot-after") {
            double seconds = 0;
            if (!number(value, seconds) || !(seconds >= 0) || seconds > 86'400) {
                error = "--bot-after expects seconds from 0 to 86400, not '" + value + "'";
                return false;
            }
            options.botAfterMs = static_cast<std::int64_t>(seconds * 1000);
        } else if (flag == "--bot-hits") {
            if (!PracticeBot::ValidPattern(value)) {
                error = "--bot-hits expects letters h and m, not '" + value + "'";
                return false;
            }
            options.botHits = value;
        } else {
            error = "unknown flag " + flag;
            return false;
        }
    }
    return true;
}
