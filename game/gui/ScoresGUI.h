#pragma once

#include "gui/PlaceholderGUI.h"

#include <string>

/// The screen after every round. Until its offer strips exist it shows the round's score and
/// the best score, a play button that starts the next local round, a building button and a
/// share button.
class ScoresGUI : public PlaceholderGUI {
public:
    /// Where the stand-in share button is centred across the stage.
    static constexpr float SHARE_BUTTON_X = 220;

    ScoresGUI();

    /// Starts the next local round (which closes every screen, this one included).
    void StartPlay();
    void Update(double dt) override;
    /// Shares the square picture of the character with the round's score: written as the
    /// share-icon file and, while the games service is usable, shared with the score text;
    /// the release sound plays in every case.
    static void ShareScore();

protected:
    void OnButton() override;

private:
    /// The share text: score, "in", "#Fletchwyn.", "my_top_is" and the best score.
    static std::string GetShareText(int score, int topScore);

    bool m_shown = false;
};
