#pragma once

#include "gui/PlaceholderGUI.h"

#include "platform/display/Bitmap.h"

/// The stadium building screen. Until its seat buttons exist it clears the field's arrows
/// when it opens, its exit button starts a local round and its share button shares a
/// picture of the whole screen; the hub forgets it when it goes.
class BuildingGUI : public PlaceholderGUI {
public:
    /// The grid cell in pixels.
    static constexpr int cellSize = 50;
    /// Where the stand-in share button is centred across the stage.
    static constexpr float SHARE_BUTTON_X = 740;
    /// Frames the share picture is kept after the press.
    static constexpr int SHARE_PICTURE_FRAMES = 120;
    static constexpr const char* SHARE_TEXT = "My visitors setup in #Fletchwyn";

    BuildingGUI();
    void Update(double dt) override;
    void Destroy() override;

    /// The share press's touch end: a picture of the whole screen without this screen's own
    /// controls, written as the share-screen file and, while the games service is usable,
    /// shared; then the release sound. The picture is kept for 120 frames.
    void reportShare();
    /// The picture of the last share, until its frames have run out.
    const platform::Bitmap& GetShareScreenshot() const { return m_shareScreenshot; }
    /// Frames left for the picture; -1 when none is kept.
    int GetShareFrameCount() const { return m_shareFrameCount; }

private:
    platform::Bitmap m_shareScreenshot;
    int m_shareFrameCount = -1;
};
