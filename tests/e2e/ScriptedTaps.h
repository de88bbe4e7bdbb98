#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

namespace e2e {

/// An input script built event by event, whose taps on stand-in screens go where the game
/// says their buttons are: `tapButton` runs the script so far (on a fresh data folder, with
/// the same flags) to the frame before the tap and reads the button's middle from the
/// `buttons` field of the state dump. A layout once read is kept for later taps of that name.
class ScriptedTaps {
public:
    /// `folder` holds the probe runs; `args` are the runs' own flags (seed, size, ...), without
    /// --frames, --input, --dump and --data-dir. Each probe starts on a copy of `startData`, the
    /// data folder the real run starts from (none: a first run's empty one).
    ScriptedTaps(std::filesystem::path folder, std::string args,
                 std::filesystem::path startData = {});

    /// A line as it is ("2100 key G").
    void Line(const std::string& text) { m_script << text << "\n"; }
    /// A touch down at the stage point "X Y" and up again `hold` frames later.
    void Tap(int frame, const std::string& point, int hold = 1);
    /// A tap on the named button ("scores.play"); fails when no such button is shown then.
    ::testing::AssertionResult TapButton(int frame, const std::string& name, int hold = 1);

    /// The next tap of that name reads its place again: for a button that moves.
    void Forget(const std::string& name) { m_points.erase(name); }

    std::string Text() const { return m_script.str(); }
    /// Writes the script to `path`.
    void Write(const std::filesystem::path& path) const;

private:
    std::filesystem::path m_folder;
    std::string m_args;
    std::filesystem::path m_startData;
    std::ostringstream m_script;
    std::map<std::string, std::string> m_points;
    int m_probes = 0;
};

/// Runs the program once (with `args`, probes in `folder`) on the new data folder `data`: the
/// first touch opens the how-to-play screen and its play button closes it, so that `data`
/// then holds the save of a player past the tutorial.
::testing::AssertionResult LeaveTutorial(const std::filesystem::path& folder,
                                         const std::string& args,
                                         const std::filesystem::path& data);

/// Runs the program with `args` for `frames` frames on the data folder `data` with the input
/// script `script` and the further flags `extra` (dumps, screenshots); its errors go to
/// stderr.txt beside `data`. Fails with them when the program does not end cleanly.
::testing::AssertionResult RunScript(const std::string& args, const std::filesystem::path& data,
                                     const std::filesystem::path& script, int frames,
                                     const std::string& extra);

} // namespace e2e
