#include "gameplay/Visitors/BaseVisitor.h"

#include "gameplay/Game.h"
#include "gameplay/GameCamera.h"
#include "platform/util/Random.h"

#include <array>

namespace {

// The kinds by bands of 12.5 of the second draw, in the order the bands run.
constexpr std::array<int, 8> kBandKinds = {
    BaseVisitor::T_CRIT, BaseVisitor::T_COUNT,       BaseVisitor::T_RECORD, BaseVisitor::T_CHANCE,
    BaseVisitor::T_FAIL, BaseVisitor::T_GOLD_TARGET, BaseVisitor::T_TIMER,  BaseVisitor::T_INVIS,
};

} // namespace

BaseVisitor::BaseVisitor(int type)
    : m_type(type), m_sprite(std::make_shared<platform::Container>()) {}

BaseVisitor* BaseVisitor::Create(int type) {
    if (type < T_CRIT || type > T_INVIS) {
        type = T_CRIT;
    }
    return new BaseVisitor(type);
}

BaseVisitor* BaseVisitor::RandomVisitor(int favouredType) {
    platform::Random& random = platform::Random::shared();
    const double r1 = random.uniformReal() * 100.0;
    if (r1 < 50.0) {
        return Create(favouredType);
    }
    const double r2 = random.uniformReal() * 100.0;
    const auto band = static_cast<std::size_t>(r2 / 12.5);
    return Create(kBandKinds[band < kBandKinds.size() ? band : kBandKinds.size() - 1]);
}

void BaseVisitor::Create(int lvl, platform::Point anchor, BaseSeat* seat) {
    m_lvl = lvl;
    m_pos = anchor;
    m_seat = seat;
    m_sprite->setPosition(anchor.x, anchor.y);
    m_sprite->setVisible(!m_hidden);
    if (const auto& layer = GameCamera::Sprite3()) {
        layer->addChild(m_sprite);
    }
    Init();
}

void BaseVisitor::ReAddOnScene() {
    if (platform::Container* layer = m_sprite->parent()) {
        layer->setChildIndex(*m_sprite, layer->numChildren() - 1);
    }
}

void BaseVisitor::Destroy() {
    if (m_sprite->parent() != nullptr) {
        m_sprite->removeFromParent(true);
    }
}

void BaseVisitor::Hide() {
    m_hidden = true;
    m_sprite->setVisible(false);
}

void BaseVisitor::Show() {
    m_hidden = false;
    m_sprite->setVisible(true);
}

void BaseVisitor::IncCounter() {
    ++m_counter;
}

void BaseVisitor::ResetCounter() {
    m_counter = 0;
}

void BaseVisitor::Init() {
    Game* game = Game::Self();
    if (game == nullptr) {
        return;
    }
    const int chance = 5 * m_lvl;
    if (m_type == T_GOLD_TARGET) {
        game->IncGoldTargetChance(chance);
    } else if (m_type == T_INVIS) {
        game->IncInvisTargetChance(chance);
    } else if (m_type == T_TIMER) {
        game->SetAnyTimerEvent();
    }
}
