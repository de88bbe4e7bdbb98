/*
 * Builds the video panel from stage objects on the overlay and tears it down again. Opening
 * creates the whole tree and keeps pointers to just the parts that change later, the bar fill and
 * the count-down, which progress updates then resize and rewrite. The panel pointer doubles as the
 * open flag, so progress and close calls do nothing while it is null.
 */
#include "platform/services/DisplayVideoScreen.h"

#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform {

namespace {

constexpr std::uint32_t kPanelColour = 0x101418;
constexpr std::uint32_t kBarBackColour = 0x3A4048;
constexpr std::uint32_t kBarColour = 0xF2B233;
constexpr std::uint32_t kButtonColour = 0x5A6270;
constexpr std::uint32_t kTextColour = 0xFFFFFF;

} // namespace

DisplayVideoScreen::DisplayVideoScreen(Stage& stage) : m_stage(stage) {}

DisplayVideoScreen::~DisplayVideoScreen() {
    close();
}

void DisplayVideoScreen::open(std::function<void()> onCloseRequested) {
    // Dropping an earlier panel first keeps a second open from leaving two on the overlay.
    close();
    const float w = m_stage.width();
    const float h = m_stage.height();
    m_panel = std::make_shared<Container>();
    m_panel->setName("rewardedVideo");
    // The panel takes every touch, so nothing underneath reacts while the video runs.
    m_panel->addChild(std::make_shared<Quad>(w, h, kPanelColour));

    auto caption =
        std::make_shared<TextField>(w, 80, "Rewarded video", "Arial", 44, kTextColour, true);
    caption->setY(h * 0.5f - 120);
    m_panel->addChild(caption);

    m_barWidth = w * 0.6f;
    auto barBack = std::make_shared<Quad>(m_barWidth, 16, kBarBackColour);
    barBack->setPosition((w - m_barWidth) / 2, h * 0.5f);
    m_panel->addChild(barBack);
    // Starts at zero width and grows rightwards from the back bar's left edge.
    m_barFill = std::make_shared<Quad>(0, 16, kBarColour);
    m_barFill->setPosition(barBack->x(), barBack->y());
    m_panel->addChild(m_barFill);

    m_countdown = std::make_shared<TextField>(w, 50, "", "Arial", 28, kTextColour);
    m_countdown->setY(h * 0.5f + 40);
    m_panel->addChild(m_countdown);

    auto button = std::make_shared<Container>();
    button->setName("close");
    button->addChild(std::make_shared<Quad>(kButtonSize, kButtonSize, kButtonColour));
    button->addChild(
        std::make_shared<TextField>(kButtonSize, kButtonSize, "X", "Arial", 40, kTextColour, true));
    button->setPosition(w - kButtonSize - kMargin, kMargin);
    // Reacts when the touch ends, not when it begins; an empty callback is skipped, since calling
    // one would throw.
    button->addTouchListener([onCloseRequested](TouchEvent& event) {
        if (event.phase == TouchPhase::Ended && onCloseRequested) {
            onCloseRequested();
        }
    });
    m_panel->addChild(button);

    m_stage.overlay().addChild(m_panel);
}

void DisplayVideoScreen::setProgress(double fraction, double secondsLeft) {
    if (!m_panel) {
        return;
    }
    // Clamping lets NaN through, hence the finite test first.
    const double f = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    m_barFill->setSize(static_cast<float>(f) * m_barWidth, 16);
    // Rounds up, so 4.2 shows 5 and 0 appears only once no time is left.
    const int left =
        std::isfinite(secondsLeft) ? std::max(0, static_cast<int>(std::ceil(secondsLeft))) : 0;
    m_countdown->setText("Reward in " + std::to_string(left) + " s");
}

void DisplayVideoScreen::close() {
    if (m_panel) {
        m_panel->removeFromParent(true);
        m_panel.reset();
        m_barFill.reset();
        m_countdown.reset();
    }
}

// On a stage 1000 wide this gives x = 1000 - 16 - 36 = 948 and y = 16 + 36 = 52.
Point DisplayVideoScreen::closeButtonCentre() const {
    return {m_stage.width() - kMargin - kButtonSize / 2, kMargin + kButtonSize / 2};
}

} // namespace platform
