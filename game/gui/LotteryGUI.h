#pragma once

#include "gui/PlaceholderGUI.h"

/// The stand-in of the gift-machine lottery, where a draw wins a character or a pet: its name and a
/// button back to a new local round.
class LotteryGUI : public PlaceholderGUI {
public:
    /// Crystals one draw costs.
    static constexpr int CRYSTALS_PRICE = 100;

    LotteryGUI() : PlaceholderGUI("lottery", "Gift machine") {}
    /// Plays a local round with the drawn character: here, as the Play button does.
    void StartGameWithNewSkin() { OnButton(); }
};
