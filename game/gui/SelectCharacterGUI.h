#pragma once

#include "gui/BaseGUI.h"

#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/skeleton/Armature.h"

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

/// Character and pet selection: every character id, or every pet id, in one carousel that
/// the finger drags; the item on the centre line is selected, animated and named, and an
/// opened one can be chosen, which starts a new local round with it (or, over the online
/// menu, only changes the choice). Locked items stand in grey. The class also holds the
/// class-wide table of every item's display name.
class SelectCharacterGUI : public BaseGUI {
public:
    /// The pages.
    static constexpr int PLAYER = 1;
    static constexpr int PET = 2;
    /// Pixels between neighbouring items on either page.
    static constexpr float SPACE = 200;
    static constexpr float PET_SPACE = 200;
    /// The longest horizontal move a fling counts, either way, and its weight.
    static constexpr float MAX_FLING_MOVE = 100;
    static constexpr float FLING_FACTOR = 10;
    /// What the share button sends after the item's name.
    static constexpr const char* SHARE_SUFFIX = "! #Fletchwyn";

    /// Builds the name table of every character and pet once; later calls do nothing.
    static void Init();
    /// Looks every name up again in the current language.
    static void UpdateNames();
    /// The display name of a character or pet id; "" outside the table.
    static std::string GetCharName(int id);
    static std::string GetPetName(int id);

    /// Opens on the character page (`PLAYER`, also for 0) or the pet page (`PET`), centred on
    /// the current choice of that kind; the HUD hides and shooting is blocked.
    explicit SelectCharacterGUI(int mode = PLAYER);

    /// One touch report on the stage, handed on by the hub: horizontal drag and fling.
    void ReportTouch(const platform::TouchEvent& event, const platform::Container& root);
    /// A character (`PLAYER`) or pet (`PET`) was just opened: shown in colour when this page
    /// holds it (the random entries keep their look until the page is built again).
    void OpenItem(int mode, int id);
    /// The carousel's frame step; every motion is per frame, the frame time is not used.
    void Update(double dt) override;
    void Destroy() override;

    int GetMode() const { return m_mode; }
    /// The x of item 0 and the scroll still to be applied, in pixels.
    float GetScroll() const { return m_scroll; }
    float GetScrollDelta() const { return m_scrollDelta; }
    bool GetCheckBorders() const { return m_checkBorders; }
    int GetSelectedCharId() const { return m_selectedCharId; }
    int GetItemCount() const { return static_cast<int>(m_armatures.size()); }
    /// Where item `i` stood at the last frame step.
    float GetItemX(int i) const { return m_itemX[static_cast<std::size_t>(i)]; }
    const std::vector<platform::ArmaturePtr>& GetArmatures() const { return m_armatures; }
    const std::vector<platform::MovieClipPtr>& GetStaticClips() const { return m_staticPlayers; }
    const platform::ArmaturePtr& GetSelectedArmature() const { return m_selectedArmature; }
    const platform::ButtonPtr& GetSelectB() const { return m_bSelectCurrCharacter; }
    const platform::ButtonPtr& GetBackB() const { return m_back; }
    const platform::ButtonPtr& GetShareB() const { return m_share; }
    const platform::ButtonPtr& GetPetsB() const { return m_selectPet; }
    const platform::ButtonPtr& GetCharsB() const { return m_selectChar; }
    const platform::TextFieldPtr& GetNameText() const { return m_charName; }

private:
    /// Builds page `mode` and centres it on the current choice.
    void CreateArmatures(int mode);
    /// Disposes every item of the page.
    void DestroyAllArms();
    /// Centres the chosen item (item 0 when the page lacks it) in one step.
    void SelectChar();
    /// One step: resistance at the ends, the spring after a release, the glide (all of it
    /// with `immediate`), layout, selection, culling and the buttons.
    void Update_local(double dt, bool immediate);
    void LayOut();
    void Select(int index);
    void Cull();
    void UpdateButtons();
    void BuildControls();
    /// Whether the item of `id` on this page counts as opened for the carousel's look.
    bool LooksOpened(int id) const;
    /// Whether the item of `id` can be chosen now.
    bool CanChoose(int id) const;
    bool IsRandomEntry(int id) const;
    void OnSelect();
    void OnBack();
    void OnShare();
    void OnSwitchPage(int mode);

    static std::vector<CharacterData> m_charsData;
    static std::vector<CharacterData> m_petsData;
    static bool m_inited;

    int m_mode = PLAYER;
    float m_addScale = 1;
    float m_scroll = 0;
    float m_scrollDelta = 0;
    bool m_checkBorders = false;
    float touchDelta = 0;
    int m_selectedCharId = 0;
    int m_selectedIndex = -1;
    platform::ArmaturePtr m_selectedArmature;
    platform::MovieClipPtr m_selectedStaticClip;

    std::vector<platform::ArmaturePtr> m_armatures;
    std::vector<platform::MovieClipPtr> m_staticPlayers;
    std::vector<float> m_itemX;
    platform::ContainerPtr m_items;
    platform::QuadPtr m_background;
    platform::ButtonPtr m_bSelectCurrCharacter;
    platform::ButtonPtr m_back;
    platform::ButtonPtr m_share;
    platform::ButtonPtr m_selectPet;
    platform::ButtonPtr m_selectChar;
    platform::TextFieldPtr m_charName;
};
