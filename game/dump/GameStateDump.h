#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Game;

/// A window into the game for tests: at the end of the frames asked for, the game's state is
/// written as one JSON object to a file (`--dump FRAME:PATH`, which may be given several
/// times). Fields are only ever added, never removed or renamed.
class GameStateDump {
public:
    /// Takes every `--dump FRAME:PATH` (or `--dump=FRAME:PATH`) out of `args`, keeping the
    /// rest in order. False, with `error` set, for a malformed request.
    bool TakeArguments(std::vector<std::string>& args, std::string& error);
    bool Empty() const { return m_requests.empty(); }
    /// False, with `error` set, when a dump is asked for at a frame a run of `frames` frames
    /// (0 .. frames-1) never reaches.
    bool FitsInFrames(std::uint64_t frames, std::string& error) const;

    /// Writes the dumps asked for at `frame`; false, with `error` set, when a file could not
    /// be written.
    bool AfterFrame(std::uint64_t frame, const Game* game, std::string& error) const;

    /// The state as JSON text; `null` fields for a game that does not exist yet.
    static std::string ToJson(const Game* game);

private:
    std::multimap<std::uint64_t, std::string> m_requests;
};
