#pragma once

namespace platform {

/// Whether the application counts as active: its window focused, not minimised and not
/// hidden. Several window signals come for one change (a minimise also loses focus), so the
/// state is kept per condition and only a change of the whole is reported.
class WindowActivity {
public:
    enum class Signal { FocusLost, FocusGained, Minimized, Restored, Hidden, Shown };

    /// Applies a signal; true when the application became active or inactive by it.
    bool apply(Signal signal);
    bool active() const { return m_focused && !m_minimized && !m_hidden; }

private:
    bool m_focused = true;
    bool m_minimized = false;
    bool m_hidden = false;
};

} // namespace platform
