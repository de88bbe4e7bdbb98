#pragma once

/// Counts the frame time a running battle goes without a word from the server (a target, a
/// relayed shot or the result), as the LOGIN reply is timed: past the limit the battle is lost.
class BattleWatchdog {
public:
    /// Seconds of silence that end a battle; the server's own limit per target is 30 s.
    static constexpr double SILENCE_LIMIT = 60;

    /// A room accepted or a battle packet taken: the count starts again.
    void Arm() {
        m_armed = true;
        m_silence = 0;
    }
    void Disarm() { m_armed = false; }
    bool IsArmed() const { return m_armed; }
    /// Counts `dt` while armed and `running`; a battle no longer running disarms it. True once,
    /// in the frame the limit passes (it is then disarmed).
    bool Update(double dt, bool running);

private:
    bool m_armed = false;
    double m_silence = 0;
};
