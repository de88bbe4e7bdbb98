#include "gameplay/BaseSeat.h"

#include "gameplay/GameCamera.h"
#include "gameplay/Seat1.h"
#include "gameplay/Seat2.h"
#include "gameplay/Seat3.h"
#include "gameplay/Seat4.h"
#include "gameplay/Seat5.h"
#include "gameplay/Visitors/BaseVisitor.h"

#include "platform/display/Quad.h"

#include <array>

namespace {

// Plain block colours by kind, darker for the grander seats.
constexpr std::array<std::uint32_t, 5> kSeatColors = {0xC98B4E, 0xB5763D, 0x9C6432, 0x7F5130,
                                                      0x6A4229};
// A new seat waits off screen until it is positioned.
constexpr float kOffScreenX = -500.0f;

} // namespace

std::unique_ptr<BaseSeat> BaseSeat::CreateSeat(int kind, float x, float y) {
    std::unique_ptr<BaseSeat> seat;
    switch (kind) {
    case 1:
        seat = std::make_unique<Seat1>();
        break;
    case 2:
        seat = std::make_unique<Seat2>();
        break;
    case 3:
        seat = std::make_unique<Seat3>();
        break;
    case 4:
        seat = std::make_unique<Seat4>();
        break;
    case 5:
        seat = std::make_unique<Seat5>();
        break;
    default:
        return nullptr;
    }
    seat->SetPos(x, y);
    return seat;
}

BaseSeat::BaseSeat(int kind, int sizeX, int sizeY)
    : m_sizeX(sizeX), m_sizeY(sizeY), m_lvl(kind),
      m_sprite(std::make_shared<platform::Container>()) {
    const auto block = std::make_shared<platform::Quad>(
        static_cast<float>(sizeX * CELL_SIZE - 4), static_cast<float>(sizeY * CELL_SIZE - 4),
        kSeatColors[static_cast<std::size_t>(kind - 1)]);
    block->setPosition(2, 2);
    m_sprite->addChild(block);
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
    return {m_sprite->x() + static_cast<float>(m_sizeX * CELL_SIZE) / 2.0f,
            m_sprite->y() + static_cast<float>(m_sizeY * CELL_SIZE) - 20.0f};
}

void BaseSeat::StartGame(int favouredType) {
    BaseVisitor* visitor = BaseVisitor::RandomVisitor(favouredType);
    m_visitor = visitor;
    visitor->Create(m_lvl, GetVisitorPos(), this);
    if (!IsShown()) {
        visitor->Hide();
    }
}

void BaseSeat::EndGame() {
    if (m_visitor != nullptr) {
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

void BaseSeat::Destroy() {
    EndGame();
    if (m_sprite->parent() != nullptr) {
        m_sprite->removeFromParent(true);
    }
}
