// The five seat kinds: their cells, main pictures, default decorations and visitor anchors,
// and the decorations each visitor type puts up at a round start.

#include "GameTestField.h"

#include "gameplay/BaseSeat.h"
#include "gameplay/SeatGrid.h"
#include "gameplay/Visitors/BaseVisitor.h"

#include <string>
#include <vector>

namespace {

using SeatTest = GameTestField;
using Names = std::vector<std::string>;

// Builds a picture name from a prefix and a visitor type: `Typed("seat_4_bg_", 6)` gives
// "seat_4_bg_60000".
std::string Typed(const std::string& prefix, int type) {
    return prefix + std::to_string(type) + "0000";
}

// The anchors are written as sums: the seat's position, half the width or the full height of its
// cells, then an offset that differs by kind. Kind 4 comes to (249, 187) and kind 5 to (273, 223).
TEST_F(SeatTest, KindsHaveTheirCellsPicturesDefaultDecorationsAndAnchors) {
    struct Case {
        int kind;
        int columns;
        int rows;
        Names pictures;
        float anchorX;
        float anchorY;
    };
    // Each seat at (200, 100); the anchor from the box of its pictures (W, H).
    for (const Case& c : {
             Case{1, 1, 1, {"seat_10000"}, 200 + 25, 100 + 50 - 20},
             Case{2, 2, 1, {"seat_20000"}, 200 + 50, 100 + 50 - 20},
             Case{3,
                  2,
                  2,
                  {"seat_30000", "seat_3_color_element_30000"},
                  200 + 50 - 2,
                  100 + 100 - 20},
             Case{4,
                  2,
                  3,
                  {"seat_4_bg_40000", "seat_40000", "seat_4_seat_10000", "seat_4_decor_40000"},
                  200 + 50 - 1,
                  100 + 150 - 63},
             Case{5,
                  3,
                  4,
                  {"seat_5_bg_10000", "seat_50000", "seat_5_seat_10000", "seat_5_decor_10000"},
                  200 + 75 - 2,
                  100 + 200 - 77},
         }) {
        const auto seat = BaseSeat::CreateSeat(c.kind, 200, 100);
        ASSERT_TRUE(seat);
        EXPECT_EQ(seat->GetLvl(), c.kind);
        EXPECT_EQ(seat->SizeX(), c.columns) << "kind " << c.kind;
        EXPECT_EQ(seat->SizeY(), c.rows);
        EXPECT_FALSE(seat->GetAddedInGame());
        EXPECT_EQ(seat->GetShownPictureNames(), c.pictures) << "kind " << c.kind;
        EXPECT_FLOAT_EQ(seat->GetVisitorPos().x, c.anchorX) << "kind " << c.kind;
        EXPECT_FLOAT_EQ(seat->GetVisitorPos().y, c.anchorY) << "kind " << c.kind;
        EXPECT_FLOAT_EQ(seat->GetBottomPos().y, 100.0f + 50 * c.rows);
        // Every picture stays inside the kind's cells.
        const platform::Rect box = seat->GetSprite()->bounds(seat->GetSprite().get());
        // The bounds are taken in the sprite's own space, so they are compared with 0 and the size
        // of the cells, not with the seat's place at (200, 100).
        EXPECT_GE(box.x, 0);
        EXPECT_GE(box.y, 0);
        EXPECT_LE(box.right(), 50.0f * c.columns);
        EXPECT_LE(box.bottom(), 50.0f * c.rows);
    }
    // A kind outside 1 to 5 yields a null pointer, so callers with a kind from elsewhere have to
    // test the result.
    for (int kind : {0, 6, -1}) {
        EXPECT_FALSE(BaseSeat::CreateSeat(kind, 0, 0)) << "kind " << kind;
    }
}

TEST_F(SeatTest, EachVisitorTypePutsUpItsDecorationsAndHidesWhatItsRuleHides) {
    // Counts through the types as whole numbers, so a type added outside this range would not be
    // covered.
    for (int type = BaseVisitor::T_CRIT; type <= BaseVisitor::T_INVIS; ++type) {
        const bool gold = type == BaseVisitor::T_GOLD_TARGET;
        const bool chest = type == BaseVisitor::T_FAIL;
        // What is hidden depends on both kind and type. The gold target hides the main picture of
        // kinds 1 to 3 and the inner seat of kind 5, but nothing of kind 4. The chest hides
        // everything of kind 3 and the inner seat of kinds 4 and 5, and leaves kinds 1 and 2
        // alone.
        const auto expected = [&](int kind) -> Names {
            switch (kind) {
            case 1:
            case 2:
                return gold ? Names{} : Names{Typed("seat_", kind)};
            case 3:
                if (chest) {
                    return {};
                }
                return gold ? Names{Typed("seat_3_color_element_", type)}
                            : Names{"seat_30000", Typed("seat_3_color_element_", type)};
            case 4:
                if (chest) {
                    return {Typed("seat_4_bg_", type), "seat_40000", Typed("seat_4_decor_", type)};
                }
                return {Typed("seat_4_bg_", type), "seat_40000", "seat_4_seat_10000",
                        Typed("seat_4_decor_", type)};
            default:
                if (gold || chest) {
                    return {Typed("seat_5_bg_", type), "seat_50000", Typed("seat_5_decor_", type)};
                }
                return {Typed("seat_5_bg_", type), "seat_50000", "seat_5_seat_10000",
                        Typed("seat_5_decor_", type)};
            }
        };
        for (int kind = 1; kind <= 5; ++kind) {
            // A new seat for each pair keeps the decorations of the previous type out of the
            // comparison.
            const auto seat = BaseSeat::CreateSeat(kind, 200, 100);
            seat->SeatVisitor(BaseVisitor::Create(type));
            EXPECT_EQ(seat->GetVisitorType(), type);
            EXPECT_EQ(seat->GetShownPictureNames(), expected(kind))
                << "kind " << kind << " type " << type;
            if (kind == 4) {
                // The decoration's place by type: right for 1, 2 and 4, left for 6.
                const float x =
                    seat->GetSprite()->childAt(seat->GetSprite()->numChildren() - 1)->x();
                // The decoration is read as the last child of the sprite, which matches its place
                // at the end of the name list.
                if (type == 1 || type == 2 || type == 4) {
                    EXPECT_TRUE(x >= 60 && x <= 69) << "type " << type << " at " << x;
                } else {
                    EXPECT_FLOAT_EQ(x, type == 6 ? 23 : 25) << "type " << type;
                }
            }
            // Ending the round takes away only the visitor. A picture hidden for its type stays
            // hidden too, until the next visitor is seated.
            seat->EndGame();
            EXPECT_EQ(seat->GetVisitor(), nullptr);
            EXPECT_EQ(seat->GetShownPictureNames(), expected(kind)) << "decorations stay";
        }
    }
}

TEST_F(SeatTest, NextVisitorShowsTheMainPictureAgainAndAnchorsOnTheOldDecorations) {
    const auto seat = BaseSeat::CreateSeat(2, 300, 250);
    seat->SeatVisitor(BaseVisitor::Create(BaseVisitor::T_GOLD_TARGET));
    EXPECT_FALSE(seat->GetMainImg()->visible());
    seat->EndGame();
    seat->SeatVisitor(BaseVisitor::Create(BaseVisitor::T_TIMER));
    EXPECT_TRUE(seat->GetMainImg()->visible());

    // The shipped pictures all fill the lodge's cells, so only pictures whose decorations
    // stick out tell the old decorations' box from the new one: the gold target's decoration
    // stands right (60..69 + 32 wide), the chance visitor's at 23.
    platform::TextureStore store;
    store.enqueueFolder(std::string(FLETCHWYN_TEST_DATA) + "/textures/seat_decor/");
    while (store.loading()) {
        store.pump();
    }
    ASSERT_TRUE(store.errors().empty()) << store.errors().front();
    Root::sAssets = &store;
    const auto box = BaseSeat::CreateSeat(4, 200, 100);
    const platform::Point before = box->GetVisitorPos();
    BaseVisitor* visitor = BaseVisitor::Create(BaseVisitor::T_CHANCE);
    box->SeatVisitor(visitor);
    EXPECT_FLOAT_EQ(box->GetVisitorPos().x, 200 + (23 + 32) / 2.0f - 1) << "new decorations";
    EXPECT_FLOAT_EQ(visitor->GetPos().x, before.x) << "anchored on the old decorations";
    EXPECT_FLOAT_EQ(visitor->GetPos().y, before.y);
    EXPECT_GE(before.x, 200 + (60 + 32) / 2.0f - 1);
    EXPECT_EQ(visitor->GetLvl(), 4);
    box->EndGame();
    Root::sAssets = nullptr;
}

TEST_F(SeatTest, HidingTakesTheVisitorAlongAndSelectionTintsOnlyTheMainPicture) {
    const auto seat = BaseSeat::CreateSeat(4, 200, 100);
    BaseVisitor* visitor = BaseVisitor::Create(BaseVisitor::T_COUNT);
    seat->SeatVisitor(visitor);
    // Hiding the seat has to reach the visitor explicitly: its flag and its sprite are checked
    // apart, since either could be missed.
    seat->Hide();
    EXPECT_FALSE(seat->IsShown());
    EXPECT_TRUE(visitor->IsHidden());
    EXPECT_FALSE(visitor->GetSprite()->visible());
    seat->Show();
    EXPECT_TRUE(visitor->GetSprite()->visible());

    seat->Select();
    EXPECT_TRUE(seat->IsSelected());
    EXPECT_EQ(seat->GetMainImg()->color(), BaseSeat::SELECTED_COLOR);
    for (int i = 0; i < seat->GetSprite()->numChildren(); ++i) {
        const auto* image =
            dynamic_cast<const platform::Image*>(seat->GetSprite()->childAt(i).get());
        // The main picture is told from the others by address, and each of the others must have
        // kept the plain color.
        if (image != seat->GetMainImg().get()) {
            EXPECT_EQ(image->color(), BaseSeat::PLAIN_COLOR);
        }
    }
    seat->Deselect();
    EXPECT_EQ(seat->GetMainImg()->color(), BaseSeat::PLAIN_COLOR);

    // A second seat, made later, gives the first one something to be moved in front of.
    const auto other = BaseSeat::CreateSeat(1, 500, 350);
    const auto& layer = GameCamera::Sprite3();
    seat->MoveUp();
    EXPECT_EQ(layer->childIndex(*seat->GetSprite()), layer->numChildren() - 1);

    // The visitor is marked dead but its object can still be read after the seat is destroyed. The
    // repeated call below must do no harm, as the visitor and the sprite's parent are already
    // gone.
    seat->Destroy();
    EXPECT_TRUE(visitor->IsDead());
    EXPECT_EQ(seat->GetSprite()->parent(), nullptr);
    seat->Destroy();
    other->EndGame(); // an empty seat: nothing happens
    EXPECT_EQ(other->GetVisitor(), nullptr);
}

} // namespace
