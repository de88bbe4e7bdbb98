#pragma once

#include "platform/display/Container.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/services/VideoScreen.h"

#include <functional>

namespace platform {

class Stage;

/// The stand-in video on the stage's overlay: a dark full-stage panel that takes every
/// touch, a caption, a count-down, a progress bar and a close button at the top right.
/// The stage must outlive the screen.
class DisplayVideoScreen : public VideoScreen {
public:
    explicit DisplayVideoScreen(Stage& stage);
    ~DisplayVideoScreen() override;

    void open(std::function<void()> onCloseRequested) override;
    void setProgress(double fraction, double secondsLeft) override;
    void close() override;

    /// The panel while open (null otherwise), for tests and screenshots.
    const ContainerPtr& panel() const { return m_panel; }
    /// The close button's centre in stage units.
    Point closeButtonCentre() const;

    static constexpr float kButtonSize = 72;
    static constexpr float kMargin = 16;

private:
    Stage& m_stage;
    ContainerPtr m_panel;
    QuadPtr m_barFill;
    TextFieldPtr m_countdown;
    float m_barWidth = 0;
};

} // namespace platform
