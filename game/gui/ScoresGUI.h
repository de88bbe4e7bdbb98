#pragma once

#include "gui/PlaceholderGUI.h"

/// The screen after every round. Until its offer strips exist it shows the round's score and
/// the best score, a play button that starts the next local round and a building button.
class ScoresGUI : public PlaceholderGUI {
public:
    ScoresGUI();

    /// Starts the next local round (which closes every screen, this one included).
    void StartPlay();
    void Update(double dt) override;

protected:
    void OnButton() override;

private:
    bool m_shown = false;
};
