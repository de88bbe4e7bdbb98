/*
 * Builds input scripts as text and runs the program on them as a child process. A tap on a named
 * button first needs its place, which comes from a probe: a shorter run of the script so far whose
 * state dump lists the shown buttons. Events therefore have to be added in playing order, since a
 * probe sees just those already in the script. Failures come back as assertion results that carry
 * the program's error output or the dump.
 */
#include "e2e/ScriptedTaps.h"

#include "e2e/ProgramRun.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace e2e {

namespace fs = std::filesystem;

ScriptedTaps::ScriptedTaps(fs::path folder, std::string args, fs::path startData)
    : m_folder(std::move(folder)), m_args(std::move(args)), m_startData(std::move(startData)) {}

void ScriptedTaps::Tap(int frame, const std::string& point, int hold) {
    m_script << frame << " down " << point << "\n" << frame + hold << " up " << point << "\n";
}

::testing::AssertionResult ScriptedTaps::TapButton(int frame, const std::string& name, int hold) {
    if (m_points.count(name) == 0) {
        // The counter gives each probe of this object its own folder; an earlier test run may have
        // left one of the same name, so it is emptied first.
        const fs::path probe = m_folder / ("probe-" + std::to_string(++m_probes));
        fs::remove_all(probe);
        fs::create_directories(probe);
        // The probe plays on a copy, so what it saves never reaches the data of the real run.
        if (!m_startData.empty()) {
            fs::copy(m_startData, probe / "data", fs::copy_options::recursive);
        }
        Write(probe / "script.txt");
        const fs::path dump = probe / "dump.json";
        // The dump is of the probe's last frame: a tap at frame 400 runs 400 frames and dumps
        // frame 399.
        const RunResult run = runProgram(
            m_args + " --frames " + std::to_string(frame) + " --data-dir '" +
                (probe / "data").string() + "' --input '" + (probe / "script.txt").string() +
                "' --dump " + std::to_string(frame - 1) + ":'" + dump.string() + "'",
            "/dev/null", probe / "stderr.txt");
        if (run.exitCode != 0) {
            return ::testing::AssertionFailure() << "probe run for " << name << ": " << run.err;
        }
        const nlohmann::json state = readJson(dump);
        if (!state.is_object() || !state["buttons"].is_object()) {
            return ::testing::AssertionFailure() << "probe dump for " << name << ": " << state;
        }
        // Keeps the places of all buttons shown, not just the wanted one, so a later tap on
        // another of them needs no probe and uses this layout.
        for (const auto& [shown, at] : state["buttons"].items()) {
            m_points[shown] =
                std::to_string(at["x"].get<double>()) + " " + std::to_string(at["y"].get<double>());
        }
        if (m_points.count(name) == 0) {
            return ::testing::AssertionFailure()
                   << name << " is not shown at frame " << frame - 1 << ": " << state["buttons"];
        }
    }
    Tap(frame, m_points[name], hold);
    return ::testing::AssertionSuccess();
}

void ScriptedTaps::Write(const fs::path& path) const {
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // run reads it.
    std::ofstream(path) << m_script.str();
}

::testing::AssertionResult LeaveTutorial(const fs::path& folder, const std::string& args,
                                         const fs::path& data) {
    ScriptedTaps taps(folder, args);
    taps.Tap(200, "700 200");
    if (auto found = taps.TapButton(400, "tutorial.play"); !found) {
        return found;
    }
    taps.Write(folder / "leave-tutorial.txt");
    // The 450 frames leave room after the tap at 400; this run, unlike the probe, works on `data`
    // itself.
    const RunResult run =
        runProgram(args + " --frames 450 --data-dir '" + data.string() + "' --input '" +
                       (folder / "leave-tutorial.txt").string() + "'",
                   "/dev/null", folder / "leave-tutorial-stderr.txt");
    if (run.exitCode != 0) {
        return ::testing::AssertionFailure() << "leaving the tutorial: " << run.err;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult RunScript(const std::string& args, const fs::path& data,
                                     const fs::path& script, int frames, const std::string& extra) {
    const RunResult run =
        runProgram(args + " --frames " + std::to_string(frames) + " --data-dir '" + data.string() +
                       "' --input '" + script.string() + "' " + extra,
                   "/dev/null", data.parent_path() / "stderr.txt");
    if (run.exitCode != 0) {
        return ::testing::AssertionFailure() << run.err;
    }
    return ::testing::AssertionSuccess();
}

} // namespace e2e
