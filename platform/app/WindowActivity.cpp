/*
 * Keeps three independent window conditions and reports a signal only if it flips their combined
 * result: when FocusLost comes first it returns true, and a Minimized right after it returns
 * false.
 */
#include "platform/app/WindowActivity.h"

namespace platform {

bool WindowActivity::apply(Signal signal) {
    const bool before = active();
    switch (signal) {
    case Signal::FocusLost:
        m_focused = false;
        break;
    case Signal::FocusGained:
        m_focused = true;
        break;
    case Signal::Minimized:
        m_minimized = true;
        break;
    case Signal::Restored:
        m_minimized = false;
        break;
    case Signal::Hidden:
        m_hidden = true;
        break;
    case Signal::Shown:
        m_hidden = false;
        break;
    }
    return active() != before;
}

} // namespace platform
