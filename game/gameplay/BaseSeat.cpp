#include "gameplay/BaseSeat.h"
#include "gameplay/Game.h"
#include "gui/BuildingGUI.h"

#include "gameplay/GameCamera.h"
#include "gameplay/Root.h"
#include "gameplay/Seat1.h"
#include "gameplay/Seat2.h"
#include "gameplay/Seat3.h"
#include "gameplay/Seat4.h"
#include "gameplay/Seat5.h"
#include "gameplay/Visitors/BaseVisitor.h"

#include "platform/assets/TextureStore.h"

#include <array>

namespace {

// A new seat waits off screen until it is positioned.
constexpr float kOffScreenX = -500.0f;

// How far the visitor's anchor stands left of the centre and above the bottom, by kind.
struct AnchorShift {
    float left;
    float up;
};
constexpr std::array<AnchorShift, 5> kAnchorShifts = {
    {{0, 20}, {0, 20}, {2, 20}, {1, 63}, {2, 77}}};

} // namespace

std::unique_ptr<BaseSeat> BaseSeat::CreateSeat(int kind, float x, float y) {
    std::unique_ptr<BaseSeat> seat;
    switch (kind) {
    case Seat1::KIND:
        seat = std::make_unique<Seat1>();
        break;
    case Seat2::KIND:
        seat = std::make_unique<Seat2>();
        break;
    case Seat3::KIND:
        seat = std::make_unique<Seat3>();
        break;
    case Seat4::KIND:
        seat = std::make_unique<Seat4>();
        break;
    case Seat5::KIND:
        seat = std::make_unique<Seat5>();
        break;
    default:
        // Leaves before `SetPos`, which would otherwise be called on an empty pointer.
        return nullptr;
    }
    seat->SetPos(x, y);
    return seat;
}

// `Init` is not called here, since a virtual call from a base constructor would reach only this
// class's empty version.
BaseSeat::BaseSeat(int kind, int sizeX, int sizeY)
    : m_sizeX(sizeX), m_sizeY(sizeY), m_lvl(kind),
      m_sprite(std::make_shared<platform::Container>()) {
    m_img = Place("seat_" + std::to_string(kind) + "0000", 0, 0, 0.5f);
    m_sprite->setX(kOffScreenX);
    if (const auto& layer = GameCamera::Sprite3()) {
        layer->addChild(m_sprite);
    }
}

BaseSeat::~BaseSeat() {
    Destroy();
}

void BaseSeat::SetPos(float x, float y) {
    m_sprite->setPosition(x, y);
}

platform::Point BaseSeat::GetPos() const {
    return {m_sprite->x(), m_sprite->y()};
}

platform::Point BaseSeat::GetBottomPos() const {
    return {m_sprite->x(), m_sprite->y() + static_cast<float>(m_sizeY * CELL_SIZE)};
}

platform::Point BaseSeat::GetVisitorPos() const {
    // Every picture lies at non-negative offsets from the corner, so the box's far edges are
    // its width and height; a seat with no pictures measures its cells.
    float w = static_cast<float>(m_sizeX * CELL_SIZE);
    float h = static_cast<float>(m_sizeY * CELL_SIZE);
    if (m_sprite->numChildren() > 0) {
        const platform::Rect box = m_sprite->bounds(m_sprite.get());
        w = box.right();
        h = box.bottom();
    }
    // Kinds start at 1 and the table at 0, so a kind outside 1 to 5 would read beyond the table.
    const AnchorShift& shift = kAnchorShifts[static_cast<std::size_t>(m_lvl - 1)];
    // A kind 4 seat at (100, 50) whose box is 200 by 150 puts the visitor at x 100 + 100 - 1 = 199
    // and y 50 + 150 - 63 = 137.
    return {m_sprite->x() + w / 2 - shift.left, m_sprite->y() + h - shift.up};
}

int BaseSeat::GetVisitorType() const {
    return m_visitor != nullptr ? m_visitor->GetType() : 0;
}

void BaseSeat::StartGame(int favouredType) {
    SeatVisitor(BaseVisitor::RandomVisitor(favouredType));
}

void BaseSeat::SeatVisitor(BaseVisitor* visitor) {
    // A visitor already seated is only forgotten here. `EndGame` is what marks it dead, so it has
    // to be called first.
    m_visitor = visitor;
    // Measured while the previous visitor's decorations still stand.
    visitor->Create(m_lvl, GetVisitorPos(), GameCamera::Sprite3().get(), this);
    // `Hide` reaches only the visitor seated at that moment, so one arriving on a hidden seat must
    // be hidden separately.
    if (!IsShown()) {
        visitor->Hide();
    }
    if (m_img) {
        // Set both ways at each seating, so a picture hidden for a gold target on kind 3, say,
        // returns with the next visitor of another type.
        m_img->setVisible(!(visitor->GetType() == BaseVisitor::T_GOLD_TARGET && m_lvl < 4));
    }
    // Must come before `Init`: new decorations overwrite these pointers, and the old pictures
    // would stay in the container with nothing left to remove them by.
    RemoveDecorations();
    Init();
}

void BaseSeat::EndGame() {
    if (m_visitor != nullptr) {
        // Marked dead rather than deleted, because the hub owns the visitor and frees it at its
        // next pass.
        m_visitor->SetDead();
        m_visitor = nullptr;
    }
}

void BaseSeat::Hide() {
    m_sprite->setVisible(false);
    if (m_visitor != nullptr) {
        m_visitor->Hide();
    }
}

void BaseSeat::Show() {
    m_sprite->setVisible(true);
    if (m_visitor != nullptr) {
        m_visitor->Show();
    }
}

bool BaseSeat::IsShown() const {
    return m_sprite->visible();
}

void BaseSeat::ReAddOnScene() {
    if (m_visitor != nullptr) {
        m_visitor->ReAddOnScene();
    }
}

void BaseSeat::Select() {
    m_selected = true;
    if (m_img) {
        m_img->setColor(SELECTED_COLOR);
    }
}

void BaseSeat::Deselect() {
    m_selected = false;
    if (m_img) {
        m_img->setColor(PLAIN_COLOR);
    }
}

void BaseSeat::MoveUp() {
    if (platform::Container* layer = m_sprite->parent()) {
        // Later children are drawn on top, so with 6 seats on the layer this one moves to index 5.
        layer->setChildIndex(*m_sprite, layer->numChildren() - 1);
    }
}

void BaseSeat::InitForBuildingMode() {
    if (m_img) {
        m_img->setVisible(true);
    }
    // Id 0 means no listener. Without this test a second call would overwrite the first id, and
    // that listener could no longer be removed.
    if (m_touchListener == 0) {
        m_touchListener = m_sprite->addTouchListener(
            [this](platform::TouchEvent& event) { OnBuildingTouch(event); });
    }
}

void BaseSeat::ExitBuildingMode() {
    if (m_touchListener != 0) {
        m_sprite->removeTouchListener(m_touchListener);
        m_touchListener = 0;
    }
}

void BaseSeat::OnBuildingTouch(platform::TouchEvent& event) {
    Game* game = Game::Self();
    BuildingGUI* screen = game != nullptr ? game->GetBuildingGUI() : nullptr;
    if (screen == nullptr) {
        return;
    }
    // Field coordinates: the seat layer's own, whatever the screen's shape.
    const platform::Container* layer = m_sprite->parent();
    const platform::Point at =
        layer != nullptr ? event.location(*layer) : platform::Point{event.stageX, event.stageY};
    switch (event.phase) {
    case platform::TouchPhase::Began:
        if (screen->SetInUpdateMode(this)) {
            // The marks go over the raised seat: a lodge's back wall would hide them.
            MoveUp();
            screen->ReaddPlaceIndicators();
            Select();
            screen->UpdateTouchPos(at.x, at.y, true);
        }
        break;
    case platform::TouchPhase::Moved:
        if (m_selected) {
            screen->UpdateTouchPos(at.x, at.y);
            screen->CanMoveSeat();
        }
        break;
    case platform::TouchPhase::Ended:
        if (m_selected) {
            Deselect();
            screen->StopMoveSeat();
        }
        break;
    }
}

// Can be repeated: a second call finds no listener, no visitor and no parent. The destructor
// relies on this after an explicit call.
void BaseSeat::Destroy() {
    // A finger still holding the seat gets no more calls.
    ExitBuildingMode();
    EndGame();
    if (m_sprite->parent() != nullptr) {
        m_sprite->removeFromParent(true);
    }
}

std::vector<std::string> BaseSeat::GetShownPictureNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < m_sprite->numChildren(); ++i) {
        // Children that are not images are skipped, as are hidden images and those without a
        // picture.
        const auto* image = dynamic_cast<const platform::Image*>(m_sprite->childAt(i).get());
        if (image != nullptr && image->visible() && image->picture()) {
            names.push_back(image->picture()->name);
        }
    }
    return names;
}

void BaseSeat::Init(int type) {
    static_cast<void>(type);
}

int BaseSeat::DecorationType(int type) const {
    // A seated visitor outranks the argument, which counts only while the seat is empty.
    return m_visitor != nullptr ? m_visitor->GetType() : type;
}

platform::ImagePtr BaseSeat::Place(const std::string& name, float x, float y, float scale) {
    platform::TextureStore* store = Root::assets();
    platform::PicturePtr picture = store != nullptr ? store->getPicture(name) : nullptr;
    // A missing picture is not an error. Callers get an empty pointer, which `SendToBack` and
    // `Remove` accept.
    if (!picture) {
        return nullptr;
    }
    auto image = std::make_shared<platform::Image>(std::move(picture));
    image->setPosition(x, y);
    image->setScale(scale);
    m_sprite->addChild(image);
    return image;
}

void BaseSeat::PutUpLodge(int type, platform::Point bg, platform::Point bench,
                          platform::Point decor) {
    // Kind 4 with type 2 asks for "seat_4_bg_20000", "seat_4_seat_10000" and "seat_4_decor_20000";
    // the bench name does not depend on the type.
    const std::string kind = "seat_" + std::to_string(m_lvl);
    const std::string suffix = std::to_string(type) + "0000";
    m_bgImg = Place(kind + "_bg_" + suffix, bg.x, bg.y, 1);
    // The main picture was placed at construction, so without this the wall would cover it.
    SendToBack(m_bgImg);
    m_img2 = Place(kind + "_seat_10000", bench.x, bench.y, 1);
    m_decorImg = Place(kind + "_decor_" + suffix, decor.x, decor.y, 1);
}

void BaseSeat::SendToBack(const platform::ImagePtr& image) {
    if (image) {
        m_sprite->setChildIndex(*image, 0);
    }
}

// Takes the member by reference and empties it, so removing the same decoration twice does
// nothing.
void BaseSeat::Remove(platform::ImagePtr& image) {
    if (image) {
        image->removeFromParent(true);
        image.reset();
    }
}

void BaseSeat::RemoveDecorations() {
    Remove(m_decorImg);
    Remove(m_img2);
    Remove(m_bgImg);
}
