#pragma once

#include "gui/PlaceholderGUI.h"

#include <string>
#include <vector>

namespace platform {
class Container;
class TouchEvent;
} // namespace platform

/// One entry of the name table: the text key of an item's name and the name in the current
/// language.
struct CharacterData {
    std::string m_inappId;
    std::string m_name = "<NO_NAME>";
};

/// Character and pet selection, and the class-wide table of the items' display names. Until
/// the carousel exists the screen hides the HUD and blocks shooting while it is open, takes
/// the drags the hub hands it, and its button starts a new local round.
class SelectCharacterGUI : public PlaceholderGUI {
public:
    static constexpr int PLAYER = 1;
    static constexpr int PET = 2;
    /// The longest horizontal move a fling counts, either way, and its weight.
    static constexpr float MAX_FLING_MOVE = 100;
    static constexpr float FLING_FACTOR = 10;

    /// Builds the name table of every character and pet once; later calls do nothing.
    static void Init();
    /// Looks every name up again in the current language.
    static void UpdateNames();
    /// The display name of a character or pet id; "" outside the table.
    static std::string GetCharName(int id);
    static std::string GetPetName(int id);

    /// Opens on the character page (`PLAYER`, also for 0) or the pet page (`PET`).
    explicit SelectCharacterGUI(int mode = PLAYER);

    /// One touch report on the stage, handed on by the hub: horizontal drag scrolling.
    void ReportTouch(const platform::TouchEvent& event, const platform::Container& root);

    /// A character (`PLAYER`) or pet (`PET`) was just opened: shown unlocked when this page
    /// holds it. The stand-in shows no items, so there is nothing to change yet.
    void OpenItem(int mode, int id) {
        static_cast<void>(mode);
        static_cast<void>(id);
    }

    int GetMode() const { return m_mode; }
    /// Scroll still to be applied, in pixels.
    float GetScrollDelta() const { return m_scrollDelta; }

    void Destroy() override;

private:
    static std::vector<CharacterData> m_charsData;
    static std::vector<CharacterData> m_petsData;
    static bool m_inited;

    int m_mode;
    float m_scrollDelta = 0;
    float m_touchDelta = 0;
};
