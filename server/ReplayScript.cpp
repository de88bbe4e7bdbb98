/*
 * Turns script text into blocks of steps. Each line loses its comment, then its first word decides
 * how the rest is read, with hex bytes as the fallback. Steps go to the last block, so an `on`
 * line redirects those after it. The first bad line ends the parse, and blocks read before it stay
 * in `script`.
 */
#include "ReplayScript.h"

#include "network/codec/PacketDecoder.h"

#include <charconv>
#include <sstream>

namespace {

// A packet kind by its name (as the log writes it) or its number.
bool parseKind(const std::string& word, std::int16_t& type) {
    // The named kinds all lie below 200.
    for (int candidate = 0; candidate < 200; ++candidate) {
        const auto t = static_cast<std::int16_t>(candidate);
        if (PacketDecoder::KindName(t) == word) {
            type = t;
            return true;
        }
    }
    // No name matched, so the whole word must be a decimal number: `12x` fails, and the range
    // check keeps 40000 from wrapping to -25536 in the cast.
    int number = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (ec != std::errc() || end != word.data() + word.size() || number < -32768 ||
        number > 32767) {
        return false;
    }
    type = static_cast<std::int16_t>(number);
    return true;
}

// Starts with the word Parse has already taken and reads on to the end of the line. Every word
// must be exactly two hex digits: `0a ff` appends 10 and 255, while `a` or `0aff` fails.
bool parseHexLine(std::istringstream& words, std::string first, std::vector<std::uint8_t>& bytes) {
    std::string word = std::move(first);
    do {
        unsigned value = 0;
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
        if (word.size() != 2 || ec != std::errc() || end != word.data() + word.size()) {
            return false;
        }
        bytes.push_back(static_cast<std::uint8_t>(value));
    } while (words >> word);
    return true;
}

} // namespace

bool ReplayScript::Parse(const std::string& text, ReplayScript& script, std::string& error) {
    // Drops any earlier content; the block without a trigger is there from the start, so back() is
    // valid before the first `on`.
    script.blocks.assign(1, Block{});
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (const std::size_t hash = line.find('#'); hash != std::string::npos) {
            line.resize(hash);
        }
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) {
            continue;
        }
        const std::string where = "line " + std::to_string(number) + ": ";
        if (first == "on") {
            std::string kind;
            std::int16_t type = 0;
            if (!(words >> kind) || !parseKind(kind, type)) {
                error = where + "'on' expects a packet kind";
                return false;
            }
            script.blocks.push_back(Block{type, {}});
        } else if (first == "sleep") {
            Step step{Step::Kind::Sleep, {}, 0};
            if (!(words >> step.ms) || step.ms < 0) {
                error = where + "'sleep' expects milliseconds";
                return false;
            }
            script.blocks.back().steps.push_back(step);
        } else if (first == "close") {
            script.blocks.back().steps.push_back(Step{Step::Kind::Close, {}, 0});
        } else {
            Step step;
            if (!parseHexLine(words, first, step.bytes)) {
                error = where + "expects hex bytes, 'on KIND', 'sleep MS' or 'close'";
                return false;
            }
            script.blocks.back().steps.push_back(std::move(step));
        }
    }
    return true;
}
