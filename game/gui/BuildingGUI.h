#pragma once

#include "gui/PlaceholderGUI.h"

/// The stadium building screen. Until its seat buttons exist it clears the field's arrows
/// when it opens and its exit button starts a local round; the hub forgets it when it goes.
class BuildingGUI : public PlaceholderGUI {
public:
    /// The grid cell in pixels.
    static constexpr int cellSize = 50;

    BuildingGUI();
    void Destroy() override;
};
