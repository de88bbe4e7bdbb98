#include "gui/BuildingGUI.h"

#include "Scaffold_Mobile.h"
#include "gameplay/BaseSeat.h"
#include "gameplay/City.h"
#include "gameplay/Consts.h"
#include "gameplay/Game.h"
#include "gameplay/GameCamera.h"
#include "gameplay/Root.h"
#include "gameplay/SeatGrid.h"
#include "gui/BuildSeatButton.h"
#include "gui/IngameGUI.h"
#include "gui/SharePicture.h"
#include "gui/UpCityButton.h"
#include "network/Net.h"
#include "sounds/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

// The marks and the build-and-cancel row wait up here until SnapCurrentSeat gives them a place.
constexpr float kOffScreenY = -1000;
constexpr float kEdge = 20;

platform::PicturePtr Picture(const char* name) {
    platform::TextureStore* store = Root::assets();
    return store != nullptr ? store->getPicture(name) : nullptr;
}

// Without a `down` name the button gets no pressed picture, as with the build and cancel buttons.
platform::ButtonPtr MakeButton(const char* up, const char* down, float pressedScale) {
    auto button = std::make_shared<platform::Button>(Picture(up), down ? Picture(down) : nullptr);
    button->setScale(0.5f);
    button->setScaleWhenDown(pressedScale);
    return button;
}

/// Press sound when a touch begins, release sound and then `action` when it ends.
void WirePress(platform::Button& button, std::function<void()> action) {
    button.setOnBegan([](platform::TouchEvent&) { SoundManager::PlayButtonDown(); });
    button.setOnEnded([action = std::move(action)](platform::TouchEvent&) {
        SoundManager::PlayButtonUp();
        if (action) {
            action();
        }
    });
}

// Not touchable, so that a mark lying over a seat does not take the seat's touches.
platform::ImagePtr MakeMark(const char* name) {
    auto image = std::make_shared<platform::Image>(Picture(name));
    image->setY(kOffScreenY);
    image->setTouchable(false);
    return image;
}

// Empty when the object is detached or when it or anything above it is hidden. The walk up the
// parents matters for the rows: the sell button stays visible itself while the row that holds it
// is hidden.
platform::Rect StageRect(const platform::DisplayObjectPtr& object) {
    if (!object || object->parent() == nullptr) {
        return {};
    }
    for (const platform::DisplayObject* o = object.get(); o != nullptr; o = o->parent()) {
        if (!o->visible()) {
            return {};
        }
    }
    return object->bounds(nullptr);
}

// The area of the buttons' faces in the container, in `space`: what a finger aims at, without
// the icons and prices that may reach past a face.
platform::Rect FacesArea(const platform::Container& container,
                         const platform::DisplayObject* space) {
    platform::Rect area;
    for (const auto& child : container.children()) {
        platform::Rect face;
        if (dynamic_cast<const platform::Button*>(child.get()) != nullptr) {
            face = child->bounds(space);
        } else if (const auto* inner = dynamic_cast<const platform::Container*>(child.get())) {
            face = FacesArea(*inner, space);
        }
        if (face.w > 0 && face.h > 0) {
            area = area.w > 0 ? area.united(face) : face;
        }
    }
    return area;
}

// Whether a button face in the container, in `space`, crosses the columns from `left` to
// `right` and reaches above `top`.
bool FacesUnder(const platform::Container& container, const platform::DisplayObject* space,
                float left, float right, float top) {
    for (const auto& child : container.children()) {
        if (dynamic_cast<const platform::Button*>(child.get()) != nullptr) {
            const platform::Rect face = child->bounds(space);
            if (face.x < right && face.right() > left && face.y < top) {
                return true;
            }
        } else if (const auto* inner = dynamic_cast<const platform::Container*>(child.get())) {
            if (FacesUnder(*inner, space, left, right, top)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

BuildingGUI::BuildingGUI() {
    Game* game = Game::Self();
    const auto offset = static_cast<float>(Scaffold_Mobile::GetYOffset());
    const auto stageW = static_cast<float>(Scaffold_Mobile::GetStageWidth());
    const auto stageH = static_cast<float>(Scaffold_Mobile::GetStageHeight());

    // 1. The screen lies on the ground layer, beneath the seats.
    platform::Container& screen = GetContainer();
    screen.removeFromParent();
    if (const auto& ground = GameCamera::Sprite2()) {
        ground->addChild(GetContainerPtr());
    }

    // 2. Exit, buy row with the upgrade button, the background quad, marks and arrows.
    m_gridSprite = std::make_shared<platform::Container>();
    m_quad = std::make_shared<platform::Quad>(static_cast<float>(Consts::STAGE_WIDTH),
                                              static_cast<float>(Consts::STAGE_HEIGHT));
    m_quad->setAlpha(0);
    m_bExit = MakeButton("b_back0000", "b_back_down0000", 0.95f);
    m_bExit->setPosition(kEdge, kEdge - offset);
    m_buildingButtonsSprite = std::make_shared<platform::Container>();
    m_buyRowX = kEdge;
    float x = 0;
    for (int kind = 1; kind <= 5; ++kind) {
        auto button = std::make_shared<BuildSeatButton>(kind);
        button->setPosition(x, 420 + offset);
        x += button->GetButton().width() + kEdge;
        m_buildingButtonsSprite->addChild(button);
        m_bBuySeat[static_cast<std::size_t>(kind - 1)] = std::move(button);
    }
    screen.addChild(m_gridSprite);
    screen.addChild(m_quad);
    screen.addChild(m_buildingButtonsSprite);
    screen.addChild(m_bExit);
    const City* city = game != nullptr ? game->GetCity() : nullptr;
    m_bUpgradeCity = std::make_shared<UpCityButton>();
    // Placed by the button proper: the price's coin icon may reach past its edge.
    const platform::Button& face = m_bUpgradeCity->GetButton();
    m_bUpgradeCity->setPosition(stageW - face.width() - 40,
                                stageH - offset - kEdge - face.height());
    if (city == nullptr || city->GetLevel() < City::MAX_LEVEL) {
        m_buildingButtonsSprite->addChild(m_bUpgradeCity);
    } else {
        PlaceButtonsWithoutUpgrade();
    }

    // 3. The sell row, hidden.
    m_seatUpgradeButtonsSprite = std::make_shared<platform::Container>();
    m_bSellSeat = MakeButton("b_sellSeat0000", "b_sellSeat_down0000", 0.95f);
    m_bSellSeat->setPosition(stageW - m_bSellSeat->width() - kEdge,
                             stageH - m_bSellSeat->height() - offset - kEdge);
    m_seatUpgradeButtonsSprite->addChild(m_bSellSeat);
    screen.addChild(m_seatUpgradeButtonsSprite);
    m_seatUpgradeButtonsSprite->setVisible(false);

    // 4. Listeners. A disabled buy button hears nothing; the upgrade button's listener
    // hears its touches whether it is enabled or not.
    WirePress(*m_bExit, [this] { reportTouchExit(); });
    WirePress(*m_bSellSeat, [this] { reportTouchSellSeat(); });
    for (const auto& buy : m_bBuySeat) {
        buy->GetButton().addTouchListener([this, kind = buy->GetLvl()](platform::TouchEvent& e) {
            reportTouchBuySeat(kind, e.phase);
        });
    }
    if (m_bUpgradeCity) {
        m_bUpgradeCity->GetButton().addTouchListener([this](platform::TouchEvent& event) {
            if (event.phase == platform::TouchPhase::Began) {
                SoundManager::PlayButtonDown();
            } else if (event.phase == platform::TouchPhase::Ended) {
                SoundManager::PlayButtonUp();
                reportTouchUpCity();
            }
        });
    }
    m_quad->addTouchListener([this](platform::TouchEvent& event) {
        if (event.phase == platform::TouchPhase::Began) {
            SetInPlaceNewMode();
        }
    });

    // 5. The grid: every placed seat shows itself and takes touches.
    p_SeatGrid = game != nullptr ? game->GetSeatGrid() : nullptr;
    if (p_SeatGrid != nullptr) {
        p_SeatGrid->InitBuildingMode();
    }

    // 6. Marks on the seat layer, arrows on the screen layer.
    m_canBePlaced = MakeMark("canBePlaced0000");
    m_canNotBePlaced = MakeMark("canNotBePlaced0000");
    m_canNotBePlaced->setVisible(false);
    m_markSize = {m_canBePlaced->localBounds().w, m_canBePlaced->localBounds().h};
    if (const auto& seats = GameCamera::Sprite3()) {
        seats->addChild(m_canBePlaced);
        seats->addChild(m_canNotBePlaced);
    }
    m_placeArrowsSprite = std::make_shared<platform::Container>();
    m_placeArrowsSprite->setTouchable(false);
    for (std::size_t i = 0; i < m_arrows.size(); ++i) {
        auto arrow = std::make_shared<platform::Image>(Picture("buildingArrow0000"));
        arrow->setPivotY(arrow->localBounds().h / 2);
        arrow->setRotation(static_cast<float>(i) * std::numbers::pi_v<float> / 2);
        arrow->setTouchable(false);
        m_placeArrowsSprite->addChild(arrow);
        m_arrows[i] = std::move(arrow);
    }
    m_placeArrowsSprite->setVisible(false);
    const auto& screens = GameCamera::GUISprite();
    if (screens) {
        screens->addChild(m_placeArrowsSprite);
    }

    // 7. Cells and prices; the first frame shows the buy buttons by level. The rows keep clear
    // of the grid's last row on a short stage.
    KeepUnderGrid(*m_buildingButtonsSprite, m_buyRowX);
    KeepUnderGrid(*m_seatUpgradeButtonsSprite, 0);
    SetupGridCells();
    UpdatePrices();
    for (std::size_t i = 1; i < m_bBuySeat.size(); ++i) {
        m_bBuySeat[i]->setVisible(false);
    }

    // 8. The build-and-cancel row.
    m_buildOrCancelSeat = std::make_shared<platform::Container>();
    m_buildOrCancelSeat->setY(kOffScreenY);
    m_buildSeat = MakeButton("b_buildSeat0000", nullptr, 1);
    m_cancelSeat = MakeButton("b_cancelSeat0000", nullptr, 1);
    const float w = m_buildSeat->width();
    const float h = m_buildSeat->height();
    m_buildSeat->setPosition(kEdge, -h - kEdge);
    m_cancelSeat->setPosition(-w - kEdge, -h - kEdge);
    m_buildOrCancelSeat->addChild(m_buildSeat);
    m_buildOrCancelSeat->addChild(m_cancelSeat);
    WirePress(*m_buildSeat, [this] { reportBuildSeat(); });
    WirePress(*m_cancelSeat, [this] { reportCancelSeat(); });
    if (screens) {
        screens->addChild(m_buildOrCancelSeat);
    }

    // 9. Share; 10. no arrows stay stuck in the field.
    m_share = MakeButton("b_shareSmall0000", "b_shareSmall_down0000", 0.95f);
    m_share->setPosition(kEdge, m_bExit->y() + kEdge + m_share->height());
    screen.addChild(m_share);
    m_share->setOnBegan([](platform::TouchEvent&) { SoundManager::PlayButtonDown(); });
    m_share->setOnEnded([this](platform::TouchEvent&) { reportShare(); });
    if (game != nullptr) {
        game->DestroyAllArrows(true);
    }

    NameButton("building.exit", m_bExit);
    NameButton("building.share", m_share);
    NameButton("building.sell", m_bSellSeat);
    NameButton("building.build", m_buildSeat);
    NameButton("building.cancel", m_cancelSeat);
    if (m_bUpgradeCity) {
        NameButton("building.upgrade", m_bUpgradeCity->GetButtonPtr());
    }
    for (const auto& buy : m_bBuySeat) {
        NameButton("building.buy" + std::to_string(buy->GetLvl()), buy->GetButtonPtr());
    }
}

// Defined where BaseSeat is a complete type, which deleting the seat held by m_newSeat requires.
BuildingGUI::~BuildingGUI() = default;

// Sets what is visible afresh from the mode, the level and the seat in hand, then lets
// SnapCurrentSeat override it for a held seat. Handlers therefore need not show or hide the rows
// themselves.
void BuildingGUI::Update(double dt) {
    BaseGUI::Update(dt);
    m_removedUpgradeCity.reset();
    if (m_currSeat == nullptr) {
        m_canBePlaced->setVisible(false);
        m_canNotBePlaced->setVisible(false);
        m_placeArrowsSprite->setVisible(false);
    }
    // A count of 2 becomes 1 in this frame and 0 in the next, when the picture is released. The
    // count then goes to -1 and the branch rests until the next share.
    if (m_shareFrameCount > 0 && --m_shareFrameCount == 0) {
        m_shareScreenshot = {};
        m_shareFrameCount = -1;
    }
    const Game* game = Game::Self();
    const int level =
        game != nullptr && game->GetCity() != nullptr ? game->GetCity()->GetLevel() : 1;
    // Index i holds kind i + 1, which needs that level: at level 3, kinds 1 to 3 are shown.
    for (std::size_t i = 1; i < m_bBuySeat.size(); ++i) {
        m_bBuySeat[i]->setVisible(level >= static_cast<int>(i) + 1);
    }
    if (m_mode == M_PLACE_NEW) {
        // The test waits until the row is already visible. On the frame that brings the row back
        // from the sell row it is still hidden here, so the flag survives and the test runs one
        // frame later.
        if (m_buildingButtonsSprite->visible() && m_needAvaibleUpdate) {
            m_needAvaibleUpdate = false;
            UpdateSeatsAvaible();
        }
        m_buildingButtonsSprite->setVisible(true);
        m_seatUpgradeButtonsSprite->setVisible(false);
    } else {
        m_buildingButtonsSprite->setVisible(false);
        m_seatUpgradeButtonsSprite->setVisible(true);
    }
    // Hidden by default in each frame; SnapCurrentSeat shows it again if the seat in hand is new
    // and fits.
    m_buildOrCancelSeat->setVisible(false);
    if (m_currSeat != nullptr && p_SeatGrid != nullptr) {
        SnapCurrentSeat();
    }
}

void BuildingGUI::SnapCurrentSeat() {
    BaseSeat& seat = *m_currSeat;
    const platform::Point grid = p_SeatGrid->GetPos();
    const int gx = static_cast<int>(std::lround(grid.x / cellSize));
    const int gy = static_cast<int>(std::lround(grid.y / cellSize));
    auto cellOf = [](float v) { return static_cast<int>(std::floor(v / cellSize)); };
    int column = cellOf(m_touchX) - gx - cellOf(m_touchOffset.x);
    int row = cellOf(m_touchY) - gy - cellOf(m_touchOffset.y);
    // The far end first, then 0: a seat larger than the grid stands at cell 0.
    column = std::max(0, std::min(column, p_SeatGrid->SizeX() - seat.SizeX()));
    row = std::max(0, std::min(row, p_SeatGrid->SizeY() - seat.SizeY()));

    m_oldPos = seat.GetPos();
    const platform::Point pos{grid.x + static_cast<float>(cellSize * column),
                              grid.y + static_cast<float>(cellSize * row)};
    seat.SetPos(pos.x, pos.y);
    if (pos.x != m_oldPos.x || pos.y != m_oldPos.y) {
        m_canPlace = p_SeatGrid->TestSeatHere(seat);
    }
    m_canBePlaced->setVisible(m_canPlace);
    m_canNotBePlaced->setVisible(!m_canPlace);
    m_placeArrowsSprite->setVisible(true);
    m_canBePlaced->setPosition(pos.x, pos.y);
    m_canNotBePlaced->setPosition(pos.x, pos.y);
    m_placeArrowsSprite->setPosition(pos.x, pos.y);

    m_buildOrCancelSeat->setVisible(m_canPlace && m_mode == M_PLACE_NEW);
    PlaceBuildRow(seat, pos);

    if (m_needRecalcHolders) {
        m_needRecalcHolders = false;
        p_SeatGrid->RecalcHolders();
    }
}

void BuildingGUI::PlaceBuildRow(const BaseSeat& seat, platform::Point pos) {
    float rowX = pos.x + static_cast<float>(cellSize / 2 * seat.SizeX());
    const float half = m_buildOrCancelSeat->width() / 2;
    const auto stageW = static_cast<float>(Scaffold_Mobile::GetStageWidth());
    rowX = std::max(half + BUILD_ROW_MARGIN, std::min(rowX, stageW - half - BUILD_ROW_MARGIN));
    m_buildOrCancelSeat->setPosition(rowX, pos.y);
    // Above the seat, unless that leaves the stage or lands on the HUD's counters, Exit or
    // Share (a seat in the top rows): then under it.
    const float h = m_buildSeat->height();
    for (const auto& button : {m_buildSeat, m_cancelSeat}) {
        button->setY(-h - kEdge);
    }
    if (m_buildOrCancelSeat->stage() == nullptr ||
        IsClearForBuildRow(m_buildOrCancelSeat->bounds(nullptr))) {
        return;
    }
    for (const auto& button : {m_buildSeat, m_cancelSeat}) {
        button->setY(static_cast<float>(cellSize * seat.SizeY()) + kEdge);
    }
}

bool BuildingGUI::IsClearForBuildRow(const platform::Rect& row) const {
    const auto stageH = static_cast<float>(Scaffold_Mobile::GetStageHeight());
    if (row.y < BUILD_ROW_MARGIN || row.bottom() > stageH - BUILD_ROW_MARGIN) {
        return false;
    }
    std::vector<platform::Rect> taken = {GetExitRect(), GetShareRect()};
    const Game* game = Game::Self();
    if (const IngameGUI* hud = game != nullptr ? game->GetIngameGUI() : nullptr) {
        taken.push_back(hud->GetCoinsCounterRect());
        taken.push_back(hud->GetCrystalsCounterRect());
    }
    return std::none_of(taken.begin(), taken.end(), [&row](const platform::Rect& area) {
        return area.w > 0 && area.h > 0 && row.x < area.right() && area.x < row.right() &&
               row.y < area.bottom() && area.y < row.bottom();
    });
}

void BuildingGUI::KeepUnderGrid(platform::Container& row, float restX) {
    row.setScale(1);
    row.setPosition(restX, 0);
    if (p_SeatGrid == nullptr) {
        return;
    }
    const platform::Point grid = p_SeatGrid->GetPos();
    const float gridRight = grid.x + static_cast<float>(cellSize * p_SeatGrid->SizeX());
    const float gridBottom = grid.y + static_cast<float>(cellSize * p_SeatGrid->SizeY());
    const platform::Rect area = FacesArea(row, &GetContainer());
    // Only a face under the grid's columns and more than touching its last row collides.
    const bool collides = FacesUnder(row, &GetContainer(), grid.x, gridRight, gridBottom - 1.5f);
    if (area.h <= 0 || !collides) {
        return;
    }
    // Drawn smaller about its bottom middle, which stays where it was.
    const float scale = std::max(0.0f, area.bottom() - gridBottom - ROW_GAP) / area.h;
    row.setScale(scale);
    row.setPosition(area.x + area.w / 2 - scale * (area.x - restX + area.w / 2),
                    area.bottom() - scale * area.bottom());
}

// Takes a seat in hand and picks the mode from whether the seat is already in the game. Refuses
// null, a closed screen, and a different seat while a new one is still being placed, because
// switching would leave the new seat without a decision. False means nothing was changed.
bool BuildingGUI::SetInUpdateMode(BaseSeat* seat) {
    if (seat == nullptr || m_destroyed) {
        return false;
    }
    if (m_currSeat != nullptr && m_mode == M_PLACE_NEW && seat != m_currSeat) {
        return false;
    }
    if (seat->GetAddedInGame()) {
        m_mode = M_UPDATE_EXISTING;
    } else {
        m_mode = M_PLACE_NEW;
        m_needAvaibleUpdate = true;
    }
    if (m_currSeat != nullptr) {
        m_currSeat->Deselect();
    }
    m_currSeat = seat;
    UpdateArrowsPosition(*seat);
    // The place StopMoveSeat and LetGoOfCurrentSeat return the seat to if it ends up where it does
    // not fit.
    m_oldSeatPos = seat->GetPos();
    StretchMarks(*seat);
    // A seat standing where it fits never shows the no-fit mark before it moves.
    if (p_SeatGrid != nullptr) {
        m_canPlace = p_SeatGrid->TestSeatHere(*seat);
    }
    return true;
}

// Scales both marks to the seat's area: with a cellSize of 50 and a mark of 25 × 25, a 3 × 2 seat
// gives scales of 6 and 4. A mark without a size, as when its picture has none, keeps its scale,
// since the division would be by zero.
void BuildingGUI::StretchMarks(const BaseSeat& seat) {
    for (const auto& mark : {m_canBePlaced, m_canNotBePlaced}) {
        if (m_markSize.x > 0 && m_markSize.y > 0) {
            mark->setScaleX(static_cast<float>(cellSize * seat.SizeX()) / m_markSize.x);
            mark->setScaleY(static_cast<float>(cellSize * seat.SizeY()) / m_markSize.y);
        }
    }
}

// Lets go of a placed seat and goes back to the buy row. A new seat stays in hand, because its
// mode is already M_PLACE_NEW, so a touch on the open field does not lose it.
void BuildingGUI::SetInPlaceNewMode() {
    if (m_mode == M_UPDATE_EXISTING && m_currSeat != nullptr) {
        m_currSeat->Deselect();
        m_currSeat = nullptr;
    }
    m_mode = M_PLACE_NEW;
    m_needAvaibleUpdate = true;
}

// With `offset` set, as at the start of a drag, the grip inside the seat is remembered: a touch at
// 337 on a seat at 250 stores 87. Later moves pass false and keep that grip; without it the seat's
// corner would jump to the finger.
void BuildingGUI::UpdateTouchPos(float x, float y, bool offset) {
    if (offset && m_currSeat != nullptr) {
        const platform::Point corner = m_currSeat->GetPos();
        m_touchOffset = {x - corner.x, y - corner.y};
    }
    m_touchX = x;
    m_touchY = y;
}

// Moves nothing itself: it asks the next SnapCurrentSeat to recount the holders once the seat has
// moved.
void BuildingGUI::CanMoveSeat() {
    if (m_currSeat != nullptr) {
        m_needRecalcHolders = true;
    }
}

// Ends a drag. A seat that does not fit goes back to m_oldSeatPos, while one that fits stays where
// the last frame put it.
void BuildingGUI::StopMoveSeat() {
    if (m_currSeat == nullptr) {
        return;
    }
    if (!m_canPlace) {
        m_currSeat->SetPos(m_oldSeatPos.x, m_oldSeatPos.y);
        // The touch goes back along with the seat; otherwise the next Update would snap the seat
        // to the finger's last place again.
        m_touchOffset = {};
        m_touchX = m_oldSeatPos.x;
        m_touchY = m_oldSeatPos.y;
        m_canPlace = true;
    }
    if (p_SeatGrid != nullptr) {
        p_SeatGrid->RecalcHolders();
    }
}

// Moves both marks to the end of their layer's child list, above seats added since. A mark that
// has no layer is passed over.
void BuildingGUI::ReaddPlaceIndicators() {
    for (const auto& mark : {m_canBePlaced, m_canNotBePlaced}) {
        if (platform::Container* layer = mark->parent()) {
            layer->setChildIndex(*mark, layer->numChildren() - 1);
        }
    }
}

// Puts each arrow at the middle of one side, relative to the seat's corner. A 3 × 2 seat gives
// right (150, 50), bottom (75, 100), left (0, 50) and top (75, 0), in the order of the arrows'
// turns.
void BuildingGUI::UpdateArrowsPosition(const BaseSeat& seat) {
    const auto w = static_cast<float>(seat.SizeX());
    const auto h = static_cast<float>(seat.SizeY());
    m_arrows[0]->setPosition(50 * w, 25 * h);
    m_arrows[1]->setPosition(25 * w, 50 * h);
    m_arrows[2]->setPosition(0, 25 * h);
    m_arrows[3]->setPosition(25 * w, 0);
}

void BuildingGUI::SetupGridCells() {
    // Clearing first lets the cells be set up again without doubling them.
    DestroyGridCells();
    if (p_SeatGrid == nullptr) {
        return;
    }
    const platform::Point grid = p_SeatGrid->GetPos();
    for (int column = 0; column < p_SeatGrid->SizeX(); ++column) {
        for (int row = 0; row < p_SeatGrid->SizeY(); ++row) {
            auto cell = std::make_shared<platform::Image>(Picture("buildingGridCell0000"));
            cell->setScale(0.5f);
            cell->setTouchable(false);
            cell->setPosition(grid.x + static_cast<float>(cellSize * column),
                              grid.y + static_cast<float>(cellSize * row));
            m_gridSprite->addChild(cell);
            m_gridCells.push_back(std::move(cell));
        }
    }
}

void BuildingGUI::DestroyGridCells() {
    m_gridSprite->removeChildren();
    m_gridCells.clear();
}

void BuildingGUI::PlaceNewSeat(std::unique_ptr<BaseSeat> seat, platform::Point spot) {
    ForgetNewSeat();
    if (!seat) {
        return;
    }
    m_newSeat = std::move(seat);
    m_currSeat = m_newSeat.get();
    m_mode = M_PLACE_NEW;
    m_touchOffset = {};
    m_canPlace = true;
    m_newSeat->InitForBuildingMode();
    // Drawn at its spot from the first frame, not at the layer's corner under Exit and Share.
    m_newSeat->SetPos(spot.x, spot.y);
    // The new seat joined the seat layer on top: the marks go over it.
    ReaddPlaceIndicators();
    m_touchX = spot.x;
    m_touchY = spot.y;
    m_oldSeatPos = spot;
    UpdateArrowsPosition(*m_newSeat);
    StretchMarks(*m_newSeat);
}

// Drops the unpaid seat, if there is one. A placed seat in hand is not touched.
void BuildingGUI::ForgetNewSeat() {
    if (m_newSeat) {
        // The borrowed pointer is cleared before the seat is deleted, or Update would follow it
        // into freed memory.
        if (m_currSeat == m_newSeat.get()) {
            m_currSeat = nullptr;
        }
        m_newSeat->Destroy();
        m_newSeat.reset();
    }
}

// Cancels a purchase only: with a placed seat in hand, or none, nothing happens.
void BuildingGUI::reportCancelSeat() {
    if (m_currSeat != nullptr && m_currSeat == m_newSeat.get()) {
        ForgetNewSeat();
    }
}

// Leaves no seat in hand. A new one is destroyed, a placed one that does not fit first returns to
// m_oldSeatPos, and a placed one is then deselected. ForgetNewSeat has already cleared m_currSeat
// in the first case, so the last step does not reach a deleted seat.
void BuildingGUI::LetGoOfCurrentSeat() {
    if (m_currSeat != nullptr && m_currSeat == m_newSeat.get()) {
        ForgetNewSeat();
    } else if (m_currSeat != nullptr && !m_canPlace) {
        m_currSeat->SetPos(m_oldSeatPos.x, m_oldSeatPos.y);
        m_canPlace = true;
    }
    if (m_currSeat != nullptr) {
        m_currSeat->Deselect();
        m_currSeat = nullptr;
    }
}

// Asks the game to change its mode and does not close the screen from inside its own button's
// handler.
void BuildingGUI::reportTouchExit() {
    if (Game* game = Game::Self()) {
        game->GameMode_(Game::LOCAL_PLAY, 1, 1);
    }
}

void BuildingGUI::reportShare() {
    platform::Bitmap picture;
    if (Game* game = Game::Self()) {
        // Hidden just for the shot, so that this container's buttons and grid cells stay out of
        // the shared picture.
        GetContainer().setVisible(false);
        picture = game->GetScreenshoot();
        GetContainer().setVisible(true);
    }
    // The bitmap is held for this many frames after the hand-over; Update counts them down and
    // releases it.
    m_shareFrameCount = SHARE_PICTURE_FRAMES;
    m_shareScreenshot = std::move(picture);
    SharePicture::WriteAndShare(m_shareScreenshot, Consts::SHARE_SCREEN_NAME, SHARE_TEXT);
    SoundManager::PlayButtonUp();
}

// Closes the screen once; a second call returns at the guard. The order matters: the seat in hand
// is settled while the grid is still in building mode, the grid is recounted next, and the save
// comes after both, so that it holds the final layout.
void BuildingGUI::Destroy() {
    if (m_destroyed) {
        return;
    }
    // Set before anything is torn down, so that SetInUpdateMode refuses a seat from here on.
    m_destroyed = true;
    // 1. A new seat is dropped unpaid; a held placed seat that does not fit goes back, so no
    // overlap is saved.
    LetGoOfCurrentSeat();
    // 2. Buttons, cells, rows and arrows.
    for (const auto& buy : m_bBuySeat) {
        buy->Destroy();
    }
    if (m_bUpgradeCity) {
        m_bUpgradeCity->Destroy();
    }
    m_placeArrowsSprite->removeFromParent();
    // 3. The hub forgets the screen; 4. placed seats stop taking touches.
    Game* game = Game::Self();
    if (game != nullptr) {
        game->NullBuildingGui();
    }
    if (p_SeatGrid != nullptr) {
        // The grid outlives the screen, so its seats are taken out of building mode before the
        // pointer is dropped.
        p_SeatGrid->ExitBuildingMode();
        p_SeatGrid->RecalcHolders();
        p_SeatGrid = nullptr;
    }
    // 5. The quad, the cells, the build-and-cancel row and the marks.
    m_quad->removeTouchListeners();
    DestroyGridCells();
    m_buildOrCancelSeat->removeFromParent();
    m_canBePlaced->removeFromParent();
    m_canNotBePlaced->removeFromParent();
    // 6. The stadium packet, then the save written and sent.
    if (game != nullptr && m_uploadOnClose) {
        Net::sendSaveCity();
        game->SaveGame(true);
    }
    // Last, as the base asks: the sell row, exit and share buttons leave with the container.
    BaseGUI::Destroy();
}

// The seat is checked as well because the mark's own flag is brought up to date by Update: a mark
// may still read as visible just after the seat was let go.
bool BuildingGUI::IsFitMarkShown() const {
    return m_currSeat != nullptr && m_canBePlaced->visible();
}

bool BuildingGUI::IsNoFitMarkShown() const {
    return m_currSeat != nullptr && m_canNotBePlaced->visible();
}

bool BuildingGUI::AreMarksOver(const BaseSeat& seat) const {
    const platform::Container* layer = seat.GetSprite()->parent();
    if (layer == nullptr) {
        return false;
    }
    const int below = layer->childIndex(*seat.GetSprite());
    return layer->childIndex(*m_canBePlaced) > below &&
           layer->childIndex(*m_canNotBePlaced) > below;
}

bool BuildingGUI::IsBuildRowShown() const {
    return m_buildOrCancelSeat->visible();
}

// The row's origin, midway between the two buttons and 20 below them, not its top left corner.
platform::Point BuildingGUI::GetBuildRowPos() const {
    return {m_buildOrCancelSeat->x(), m_buildOrCancelSeat->y()};
}

bool BuildingGUI::IsBuyRowShown() const {
    return m_buildingButtonsSprite->visible();
}

bool BuildingGUI::IsSellRowShown() const {
    return m_seatUpgradeButtonsSprite->visible();
}

// The range test comes first and guards the index. A button whose level is reached still counts as
// not shown while the sell row has replaced the buy row.
bool BuildingGUI::IsBuyButtonShown(int kind) const {
    return kind >= 1 && kind <= 5 && m_buildingButtonsSprite->visible() &&
           m_bBuySeat[static_cast<std::size_t>(kind - 1)]->visible();
}

platform::Rect BuildingGUI::GetExitRect() const {
    return StageRect(m_bExit);
}

platform::Rect BuildingGUI::GetShareRect() const {
    return StageRect(m_share);
}

platform::Rect BuildingGUI::GetSellRect() const {
    return StageRect(m_bSellSeat);
}

platform::Rect BuildingGUI::GetBuildRect() const {
    return StageRect(m_buildSeat);
}

platform::Rect BuildingGUI::GetCancelRect() const {
    return StageRect(m_cancelSeat);
}

platform::Rect BuildingGUI::GetUpgradeRect() const {
    return m_bUpgradeCity ? StageRect(m_bUpgradeCity->GetButtonPtr()) : platform::Rect{};
}

// An unknown kind gives an empty rectangle, the same answer as for a hidden button.
platform::Rect BuildingGUI::GetBuyRect(int kind) const {
    if (kind < 1 || kind > 5) {
        return {};
    }
    return StageRect(m_bBuySeat[static_cast<std::size_t>(kind - 1)]->GetButtonPtr());
}
