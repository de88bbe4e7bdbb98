#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One scripted event: what happens before the frame numbered `frame` (counted from 0).
struct ScriptedEvent {
    enum class Kind { Down, Move, Up, Key, Deactivate, Activate, ContextLost, Clock };
    std::uint64_t frame = 0;
    Kind kind = Kind::Down;
    /// Touch position in stage units (Down, Move, Up).
    double x = 0;
    double y = 0;
    /// The key's letter, upper case (Key).
    char key = 0;
    /// How far the wall clock moves, in seconds; negative moves it back (Clock).
    double seconds = 0;
    /// Line of the script the event came from, for diagnostics.
    int line = 0;
};

/// Scripted touches and keys by frame, read from a text with one event a line:
/// `FRAME down X Y`, `FRAME move X Y`, `FRAME up X Y`, `FRAME key LETTER`, `FRAME deactivate`,
/// `FRAME activate`, `FRAME context-lost`, `FRAME clock SECONDS`. `#` starts a comment; blank lines
/// are allowed.
class InputScript {
public:
    /// An empty script.
    InputScript() = default;

    /// Reads `text`; on a malformed line `error` names `sourceName` and the line number and the
    /// script returned is empty.
    static InputScript parse(std::string_view text, std::string_view sourceName,
                             std::string& error);
    /// Reads a file; a file that cannot be read is an error naming it.
    static InputScript load(const std::string& path, std::string& error);

    /// All events in frame order (events of one frame keep their order in the text).
    const std::vector<ScriptedEvent>& events() const { return m_events; }
    /// The events to apply before frame `frame`.
    std::span<const ScriptedEvent> eventsAt(std::uint64_t frame) const;

private:
    std::vector<ScriptedEvent> m_events;
};

} // namespace platform
