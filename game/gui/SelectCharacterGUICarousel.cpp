// The selection screen's carousel: touches feed a pending scroll that each frame moves in
// part, slowed at the ends and sprung back after a release; the item on the centre line is
// the selected one.

#include "gui/SelectCharacterGUI.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Consts.h"
#include "gameplay/Game.h"

#include "platform/display/TouchEvent.h"
#include "platform/skeleton/SkeletonClock.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Scroll distances, the selection test and the selected figure's place are all measured from this
// x.
constexpr float CENTER = Consts::STAGE_WIDTH / 2.0f;
/// Items more than this far outside the stage leave the display.
constexpr float CULL_MARGIN = 100;
/// Per-frame shares of the pending scroll: at the ends, under the spring, and the glides.
constexpr float RESISTANCE = 0.6f;
// Leaves a fifth of the pending scroll on each frame the spring acts, so a fling dies out quickly.
constexpr float SPRING_DAMPING = 0.2f;
// A share of a distance, not of the pending scroll: the second or last but one item's distance
// from the centre line, added straight to m_scroll.
constexpr float SPRING_PULL = 0.1f;
/// The spring holds while the end item is more than this past the centre line.
constexpr float SPRING_SLACK = 40;
constexpr float GLIDE_DRAGGING = 0.4f;
constexpr float GLIDE_RELEASED = 0.1f;

} // namespace

// Jumps to the item in use. Its distance from the centre line becomes the pending scroll, and the
// immediate update applies it with a share of 1 instead of gliding. The distance is read from
// m_itemX, so the positions must already match m_scroll.
void SelectCharacterGUI::SelectChar() {
    const Game* game = Game::Self();
    int chosen = 0;
    if (game != nullptr) {
        chosen = m_mode == PET ? game->GetPetSkinForSelectCharMenu()
                               : game->GetPlayerSkinForSelectCharMenu();
    }
    // An id outside the list, such as -1, or 10 in a list of 10, falls back to the first item.
    if (chosen < 0 || chosen >= GetItemCount()) {
        chosen = 0;
    }
    m_scrollDelta = CENTER - m_itemX[static_cast<std::size_t>(chosen)];
    Update_local(0, true);
}

void SelectCharacterGUI::ReportTouch(const platform::TouchEvent& event,
                                     const platform::Container& root) {
    static_cast<void>(root);
    switch (event.phase) {
    case platform::TouchPhase::Began:
        // A new touch stops the carousel: the spring lets go and the rest of the last glide is
        // dropped.
        m_checkBorders = false;
        m_scrollDelta = 0;
        break;
    case platform::TouchPhase::Moved:
        touchDelta = event.stageX - event.previousX;
        // Only the pending scroll grows here; m_scroll follows in Update_local, so several moves
        // within one frame add up.
        m_scrollDelta += touchDelta;
        break;
    case platform::TouchPhase::Ended:
        // The last move alone sets the fling. It is clamped first, so one large jump adds at most
        // MAX_FLING_MOVE * FLING_FACTOR.
        m_scrollDelta += std::clamp(touchDelta, -MAX_FLING_MOVE, MAX_FLING_MOVE) * FLING_FACTOR;
        // Cleared so that a later tap without a move does not repeat this fling.
        touchDelta = 0;
        m_checkBorders = true;
        break;
    }
}

void SelectCharacterGUI::Update(double dt) {
    if (m_dead) {
        return;
    }
    Update_local(dt, false);
}

// Moves the scroll by one frame. The end checks read the positions of the previous LayOut, then
// m_scroll changes, and only after the new LayOut are the selection and the culling decided. The
// shares apply per call, so the speed follows the frame rate and not dt.
void SelectCharacterGUI::Update_local(double dt, bool immediate) {
    static_cast<void>(dt);
    const int n = GetItemCount();
    // With no items, n - 1 would become a huge index once converted to an unsigned type.
    if (n == 0) {
        return;
    }
    const auto last = static_cast<std::size_t>(n - 1);
    if (m_itemX[0] >= CENTER) {
        m_scrollDelta *= RESISTANCE;
    }
    if (m_itemX[last] <= CENTER) {
        m_scrollDelta *= RESISTANCE;
    }
    // A single item has no neighbour: last - 1 would wrap below zero.
    if (m_checkBorders && n > 1) {
        const float space = m_mode == PET ? PET_SPACE : SPACE;
        // The second and the last but one item tell where the ends stand.
        if (m_itemX[1] - space - SPRING_SLACK > CENTER) {
            m_scrollDelta *= SPRING_DAMPING;
            // With a spacing of 200 and the first item 60 past the centre line, the second is 260
            // past it, so the scroll moves by 0.1 * -260 = -26. The first item is then 34 past,
            // within the slack, and the spring rests.
            m_scroll += SPRING_PULL * (CENTER - m_itemX[1]);
        }
        if (m_itemX[last - 1] + space + SPRING_SLACK < CENTER) {
            m_scrollDelta *= SPRING_DAMPING;
            // The same pull mirrored: this item lies left of the centre line, so the difference is
            // positive and the row moves right.
            m_scroll += SPRING_PULL * (CENTER - m_itemX[last - 1]);
        }
    }
    const float k = immediate ? 1 : (m_checkBorders ? GLIDE_RELEASED : GLIDE_DRAGGING);
    // A pending 100 moves the row by 40, 24 and 14.4 in successive frames while dragging, but by
    // 10, 9 and 8.1 after a release, as long as no end slows it.
    const float step = k * m_scrollDelta;
    m_scrollDelta -= step;
    m_scroll += step;
    LayOut();
    for (int i = 0; i < n; ++i) {
        const float x = m_itemX[static_cast<std::size_t>(i)];
        // Both bounds are strict. When no item lies within half a SPACE of the centre line,
        // nothing is selected anew and the earlier selection stays.
        if (x - SPACE / 2 < CENTER && CENTER < x + SPACE / 2) {
            Select(i);
            break;
        }
    }
    Cull();
    if (m_selectedIndex >= 0) {
        const float height = static_cast<float>(Scaffold_Mobile::GetStageHeight());
        m_charName->setText(m_mode == PET ? GetPetName(m_selectedCharId)
                                          : GetCharName(m_selectedCharId));
        if (m_selectedStaticClip) {
            m_selectedStaticClip->setVisible(false);
        }
        // LayOut has just hidden every armature and shown every still, so the swap for the
        // selected item is made again each frame. The figure stands on the centre line itself, not
        // at its item's x.
        if (m_selectedArmature) {
            const platform::ContainerPtr& display = m_selectedArmature->display();
            display->setVisible(true);
            display->setPosition(CENTER, height / 2 + (m_mode == PET ? 69.0f : 89.0f));
            display->setScale(2 * static_cast<float>(Consts::NORMAL_CHAR_SCALE) * m_addScale);
            // Cull may have taken the figure off the display or added others, so it is raised to
            // the front only after Cull and only while it is a child of m_items.
            if (display->parent() == m_items.get()) {
                m_items->setChildIndex(*display, m_items->numChildren() - 1);
            }
        }
    }
    UpdateButtons();
}

// Derives every position from m_scroll, which is thus the x of item 0: with a spacing of 200 and a
// scroll of -100, item 2 stands at 300.
void SelectCharacterGUI::LayOut() {
    const float space = m_mode == PET ? PET_SPACE : SPACE;
    const float y =
        static_cast<float>(Scaffold_Mobile::GetStageHeight()) / 2 + (m_mode == PET ? 30.0f : 50.0f);
    for (std::size_t i = 0; i < m_armatures.size(); ++i) {
        const float x = space * static_cast<float>(i) + m_scroll;
        m_itemX[i] = x;
        if (const platform::ArmaturePtr& arm = m_armatures[i]) {
            arm->display()->setVisible(false);
            arm->display()->setScale(m_addScale);
            arm->display()->setPosition(x, y);
        }
        if (const platform::MovieClipPtr& still = m_staticPlayers[i]) {
            still->setVisible(true);
            still->setScale(m_addScale / 2);
            still->setPosition(x, y + 40);
        }
    }
}

void SelectCharacterGUI::Select(int index) {
    // Called every frame with the item at the centre; without this return its animation would
    // restart each time.
    if (index == m_selectedIndex) {
        return;
    }
    if (m_selectedArmature) {
        platform::SkeletonClock::shared().remove(*m_selectedArmature);
    }
    const auto i = static_cast<std::size_t>(index);
    m_selectedIndex = index;
    // Items stand in id order, so the index serves as the id too.
    m_selectedCharId = index;
    m_selectedArmature = m_armatures[i];
    m_selectedStaticClip = m_staticPlayers[i];
    if (m_selectedArmature) {
        platform::SkeletonClock::shared().add(m_selectedArmature);
        m_selectedArmature->animation().playDefault();
    }
}

void SelectCharacterGUI::Cull() {
    const float right = static_cast<float>(Scaffold_Mobile::GetStageWidth()) + CULL_MARGIN;
    for (std::size_t i = 0; i < m_armatures.size(); ++i) {
        // Judged by the item's place in the row, which also decides for the selected figure
        // although that is drawn at the centre.
        const bool inside = m_itemX[i] >= -CULL_MARGIN && m_itemX[i] <= right;
        for (const platform::DisplayObjectPtr& part :
             {platform::DisplayObjectPtr(m_staticPlayers[i]),
              m_armatures[i] ? platform::DisplayObjectPtr(m_armatures[i]->display()) : nullptr}) {
            if (!part) {
                continue;
            }
            // The parent serves as the shown flag, so nothing is added or removed twice.
            const bool shown = part->parent() == m_items.get();
            if (inside && !shown) {
                m_items->addChild(part);
            } else if (!inside && shown) {
                m_items->removeChild(*part);
            }
        }
    }
}

void SelectCharacterGUI::UpdateButtons() {
    // The index is tested first, so CanChoose is not asked before anything is selected.
    const bool choosable = m_selectedIndex >= 0 && CanChoose(m_selectedCharId);
    m_bSelectCurrCharacter->setVisible(choosable);
    m_share->setEnabled(choosable && !IsRandomEntry(m_selectedCharId));
}
