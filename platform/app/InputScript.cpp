/*
 * Turns a text of timed input events into a list sorted by frame, and finds the events due before
 * a given frame. `load` reads a file and hands its text to `parse`, which cuts it into lines,
 * drops comments, splits the rest into words and lets `readEvent` check them. The first bad line
 * ends the reading with an empty script and a message; an empty `error` means success. `eventsAt`
 * uses a binary search, so it depends on the sort that `parse` does last.
 */
#include "platform/app/InputScript.h"

#include "platform/util/TextNumbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

// About 3,000 years: further than any date the wall clock can show.
constexpr double maxClockMoveSeconds = 1e11;

// The words are views into the text behind `line` and are good only as long as that text.
// `readEvent` turns them into numbers and characters, so no event keeps a view.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        // The cast is needed because `std::isspace` is undefined for a negative char, which a byte
        // above 127 can be. A carriage return counts as space, so CR LF line ends do no harm.
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])) != 0) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])) == 0) {
            ++i;
        }
        // After trailing spaces `start` is already at the end of the line; without this test an
        // empty word would be added.
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

// The word in single quotes. (Built by appending: GCC 12 misreports "'" + std::string(...)
// under -O2 as an overlapping copy.)
std::string quoted(std::string_view word) {
    std::string text(1, '\'');
    text.append(word);
    text.push_back('\'');
    return text;
}

// Reads one line's words into `event`; returns what was wrong, or an empty text.
std::string readEvent(const std::vector<std::string_view>& words, ScriptedEvent& event) {
    // `words` must hold at least one word; `parse` skips blank lines before it calls.
    const auto frame = parseUnsigned(words[0]);
    if (!frame) {
        return quoted(words[0]) + " is not a frame number";
    }
    event.frame = *frame;
    if (words.size() < 2) {
        return "an event name must follow the frame number";
    }
    const std::string_view name = words[1];
    // The size test above keeps this unsigned subtraction from wrapping round.
    const std::size_t args = words.size() - 2;
    if (name == "down" || name == "move" || name == "up") {
        event.kind = name == "down"   ? ScriptedEvent::Kind::Down
                     : name == "move" ? ScriptedEvent::Kind::Move
                                      : ScriptedEvent::Kind::Up;
        if (args != 2) {
            return quoted(name) + " expects X Y";
        }
        const auto x = parseFiniteReal(words[2]);
        const auto y = parseFiniteReal(words[3]);
        if (!x || !y) {
            return quoted(name) + " expects X Y as numbers";
        }
        event.x = *x;
        event.y = *y;
        return {};
    }
    if (name == "key") {
        if (args != 1 || words[2].size() != 1 ||
            std::isalnum(static_cast<unsigned char>(words[2][0])) == 0) {
            return "'key' expects one letter or digit";
        }
        event.kind = ScriptedEvent::Kind::Key;
        // Upper case, to match the codes that the runtime gives to real letter keys.
        event.key = static_cast<char>(std::toupper(static_cast<unsigned char>(words[2][0])));
        return {};
    }
    if (name == "deactivate" || name == "activate" || name == "context-lost") {
        event.kind = name == "deactivate" ? ScriptedEvent::Kind::Deactivate
                     : name == "activate" ? ScriptedEvent::Kind::Activate
                                          : ScriptedEvent::Kind::ContextLost;
        if (args != 0) {
            return quoted(name) + " takes nothing after it";
        }
        return {};
    }
    if (name == "clock") {
        event.kind = ScriptedEvent::Kind::Clock;
        // A leading '+' reads as "forward".
        std::string_view number = args == 1 ? words[2] : std::string_view();
        // `+5` becomes `5`. `+-5` keeps its plus, so that taking it off cannot turn the word into
        // a valid -5.
        if (number.size() > 1 && number.front() == '+' && number[1] != '-') {
            number.remove_prefix(1);
        }
        const auto seconds = parseFiniteReal(number);
        // With a wrong number of words `number` is empty, and the test on `args` refuses the line
        // whatever the parser made of it.
        if (args != 1 || !seconds || std::fabs(*seconds) > maxClockMoveSeconds) {
            return "'clock' expects SECONDS, a number of seconds to move the wall clock by "
                   "(negative: back), at most " +
                   std::to_string(static_cast<long long>(maxClockMoveSeconds)) + " either way";
        }
        event.seconds = *seconds;
        return {};
    }
    return "unknown event " + quoted(name) +
           " (down, move, up, key, deactivate, activate, context-lost, clock)";
}

} // namespace

InputScript InputScript::parse(std::string_view text, std::string_view sourceName,
                               std::string& error) {
    error.clear();
    InputScript script;
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        // The last line may lack a line break: `find` then gives npos and `min` brings it down to
        // the text's size. For the text `ab`, `end` is 2 and `pos` becomes 3, which stops the
        // loop.
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        // Cut before splitting, so `5 up 1 2 # end` has four words and a line with only a comment
        // has none.
        line = line.substr(0, std::min(line.find('#'), line.size()));
        const auto words = splitWords(line);
        if (words.empty()) {
            continue;
        }
        ScriptedEvent event;
        event.line = lineNumber;
        const std::string problem = readEvent(words, event);
        if (!problem.empty()) {
            error = std::string(sourceName) + ":" + std::to_string(lineNumber) + ": " + problem;
            return {};
        }
        script.m_events.push_back(event);
    }
    // The sort must be stable: a down and an up in the same frame would otherwise be free to
    // change places.
    std::stable_sort(
        script.m_events.begin(), script.m_events.end(),
        [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.frame < b.frame; });
    return script;
}

InputScript InputScript::load(const std::string& path, std::string& error) {
    // A folder opens as a stream that reads as empty: say so rather than run no events. (A
    // pipe is fine: `--input <(generate-script)` reads one.)
    std::error_code ec;
    // This form reports through `ec` and does not throw. A path that does not exist gives false
    // and is reported by the open below.
    if (std::filesystem::is_directory(path, ec)) {
        error = path + ": is a folder, not an input script";
        return {};
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot open the input script";
        return {};
    }
    std::ostringstream text;
    // An empty file gives an empty text, which `parse` accepts as a script without events.
    text << file.rdbuf();
    if (file.bad()) {
        error = path + ": cannot read the input script";
        return {};
    }
    return parse(text.str(), path, error);
}

// The span points into `m_events`, so it is good only while this script lives unchanged. With
// events at frames 2, 5, 5 and 9, frame 5 gives the second and third; frame 3 stops at the first 5
// and gives an empty span.
std::span<const ScriptedEvent> InputScript::eventsAt(std::uint64_t frame) const {
    const auto first = std::lower_bound(
        m_events.begin(), m_events.end(), frame,
        [](const ScriptedEvent& event, std::uint64_t f) { return event.frame < f; });
    auto last = first;
    while (last != m_events.end() && last->frame == frame) {
        ++last;
    }
    return {first, last};
}

} // namespace platform
