/*
 * Picks a visitor's kind, builds its figure from pictures by kind and level, animates it and pays
 * coins when its event count reaches a threshold. The seating call builds the figure and ends with
 * Init, where a kind can set m_maxCounter. IncCounter then feeds m_counter, and each Update moves
 * the figure before it runs CheckPayout. That check calls the overridable steps for delay, amount
 * and follow-up, so a kind changes its rule without repeating the sequence. Coins go to the
 * current Game, and nothing is paid when there is none.
 */
#include "gameplay/Visitors/BaseVisitor.h"

#include "gameplay/Game.h"
#include "gameplay/Root.h"
#include "gameplay/Visitors/ChanceVisitor.h"
#include "gameplay/Visitors/CountVisitor.h"
#include "gameplay/Visitors/CritVisitor.h"
#include "gameplay/Visitors/FailVisitor.h"
#include "gameplay/Visitors/GoldTargetVisitor.h"
#include "gameplay/Visitors/InvisTargetVisitor.h"
#include "gameplay/Visitors/RecordVisitor.h"
#include "gameplay/Visitors/TimerVisitor.h"
#include "gameplay/Visitors/VisitorLayout.h"
#include "gameplay/utils/Saturating.h"

#include "platform/assets/TextureStore.h"
#include "platform/util/Random.h"

#include <array>

namespace {

// The kinds by bands of 12.5 of the second draw, in the order the bands run.
constexpr std::array<int, 8> kBandKinds = {
    BaseVisitor::T_CRIT, BaseVisitor::T_COUNT,       BaseVisitor::T_RECORD, BaseVisitor::T_CHANCE,
    BaseVisitor::T_FAIL, BaseVisitor::T_GOLD_TARGET, BaseVisitor::T_TIMER,  BaseVisitor::T_INVIS,
};
constexpr float kPartScale = 0.5f;
constexpr float kEyesFps = 25;
constexpr float kMouthHandsFps = 2;

// A one-shot clip of every picture with that prefix, or none when there is no such picture.
platform::MovieClipPtr makeClip(const std::string& prefix) {
    platform::TextureStore* store = Root::assets();
    if (store == nullptr) {
        return nullptr;
    }
    std::vector<platform::PicturePtr> frames = store->getPictures(prefix);
    if (frames.empty()) {
        return nullptr;
    }
    return std::make_shared<platform::MovieClip>(std::move(frames), kMouthHandsFps, false);
}

platform::ImagePtr makePicture(const std::string& name) {
    platform::TextureStore* store = Root::assets();
    platform::PicturePtr picture = store != nullptr ? store->getPicture(name) : nullptr;
    return picture ? std::make_shared<platform::Image>(std::move(picture)) : nullptr;
}

void place(const platform::DisplayObjectPtr& part, VisitorLayout::Offset at) {
    if (part) {
        part->setPosition(at.x, at.y);
    }
}

void add(platform::Container& to, const platform::DisplayObjectPtr& part) {
    if (part) {
        to.addChild(part);
    }
}

} // namespace

BaseVisitor::BaseVisitor(int type)
    : m_type(type), m_sprite(std::make_shared<platform::Container>()),
      m_headSprite(std::make_shared<platform::Container>()) {}

// The critical-hit kind has no case of its own: its id reaches the default, as unknown ids do.
BaseVisitor* BaseVisitor::Create(int type) {
    switch (type) {
    case T_TIMER:
        return new TimerVisitor();
    case T_COUNT:
        return new CountVisitor();
    case T_GOLD_TARGET:
        return new GoldTargetVisitor();
    case T_FAIL:
        return new FailVisitor();
    case T_CHANCE:
        return new ChanceVisitor();
    case T_RECORD:
        return new RecordVisitor();
    case T_INVIS:
        return new InvisTargetVisitor();
    default:
        return new CritVisitor();
    }
}

// The favoured kind is also among the eight bands, so it gets 1/2 + 1/2 * 1/8 = 9/16.
BaseVisitor* BaseVisitor::RandomVisitor(int favouredType) {
    platform::Random& random = platform::Random::shared();
    const double r1 = random.uniformReal() * 100.0;
    if (r1 < 50.0) {
        return Create(favouredType);
    }
    const double r2 = random.uniformReal() * 100.0;
    const auto band = static_cast<std::size_t>(r2 / 12.5);
    // A second draw of 30 gives 30 / 12.5 = 2.4, so band 2, the record kind. The clamp keeps a
    // draw at the very top of the range inside the table.
    return Create(kBandKinds[band < kBandKinds.size() ? band : kBandKinds.size() - 1]);
}

std::string BaseVisitor::PartName(int type, int lvl, const std::string& part) {
    return "visitor" + std::to_string(type) + "_" + std::to_string(lvl) + "_" + part;
}

void BaseVisitor::BuildPictures() {
    const VisitorLayout::Kind& kind = VisitorLayout::KindOf(m_type);
    m_bodyImg = makePicture(PartName(m_type, m_lvl, "body_fx0000"));
    m_headImg = makePicture(PartName(m_type, m_lvl, "head_fx0000"));
    m_eyes = makeClip(PartName(m_type, m_lvl, "eyes"));
    if (m_eyes) {
        // This rate holds only until SetImgsPositions sets the one for the kind and level.
        m_eyes->setFps(kEyesFps);
        m_eyes->gotoFrame(0);
    }
    // The clip is looked up only for kinds that have a mouth, and it may still be missing. It
    // rests on its last frame, where a one-shot clip ends, until a payout replays it.
    if (kind.mouth && (m_mouth = makeClip(PartName(m_type, m_lvl, "mouth")))) {
        m_mouth->gotoFrame(m_mouth->numFrames() - 1);
    }
    if (kind.hands && (m_hands = makeClip(PartName(m_type, m_lvl, "hands")))) {
        m_hands->gotoFrame(1);
    }
}

void BaseVisitor::Create(int lvl, platform::Point anchor, platform::Container* layer,
                         BaseSeat* seat) {
    // The level is clamped before anything uses it, because level - 1 indexes the five-entry
    // layout tables: 0 becomes 1 and 9 becomes 5.
    m_lvl = lvl < 1 ? 1 : (lvl > VisitorLayout::LEVELS ? VisitorLayout::LEVELS : lvl);
    m_seat = seat;
    m_pos = anchor;
    BuildPictures();
    m_sprite->setPosition(anchor.x, anchor.y);
    SetImgsPositions();

    platform::Random& random = platform::Random::shared();
    // The rest height is read after the layout has placed the head and before the random shift;
    // read later, it would move the whole range of the bob.
    m_originalHeadY = m_headSprite->y();
    const double headStart = random.uniformReal() * HEAD_OFFSET_Y;
    m_headSprite->setY(static_cast<float>(m_originalHeadY + headStart));

    // Children added later are drawn in front: body, head, hands. Parts without a picture are
    // skipped.
    add(*m_sprite, m_bodyImg);
    m_sprite->addChild(m_headSprite);
    add(*m_sprite, m_hands);
    add(*m_headSprite, m_headImg);
    add(*m_headSprite, m_mouth);
    add(*m_headSprite, m_eyes);
    const VisitorLayout::Kind& kind = VisitorLayout::KindOf(m_type);
    if (m_hands && kind.handsBehindHeadAt == m_lvl) {
        // With the body at 0, the head at 1 and the hands at 2, moving the hands to 1 pushes the
        // head to 2, in front of them.
        m_sprite->setChildIndex(*m_hands, 1);
    }
    // Hide may have been called before seating, so the remembered state is applied to the figure
    // here.
    m_sprite->setVisible(!m_hidden);
    m_headSprite->setVisible(!m_hidden);
    if (layer != nullptr) {
        layer->addChild(m_sprite);
    }

    // The blink clock starts at a random point of the first limit, so visitors seated together do
    // not blink in step.
    m_blinkTime = random.uniformReal() * MAX_BLINK_TIME;
    // Each part is halved inside a container that has its own scale: a level 3 timer visitor at
    // 0.8 shows its pictures at 0.4.
    for (const platform::DisplayObjectPtr& part : std::initializer_list<platform::DisplayObjectPtr>{
             m_headImg, m_bodyImg, m_eyes, m_mouth, m_hands}) {
        if (part) {
            part->setScale(kPartScale);
        }
    }
    // Init runs last so that a kind finds the level, the seat and the figure already set.
    Init();
}

void BaseVisitor::SetImgsPositions() {
    const VisitorLayout::Kind& kind = VisitorLayout::KindOf(m_type);
    const auto level = static_cast<std::size_t>(m_lvl - 1);
    const VisitorLayout::Parts& at = kind.parts[level];
    place(m_eyes, at.eyes);
    place(m_mouth, at.mouth);
    place(m_headSprite, at.head);
    place(m_bodyImg, at.body);
    place(m_hands, at.hands);
    m_sprite->setScale(kind.scale[level]);
    if (m_eyes) {
        m_eyes->setFps(kind.eyesFps[level]);
    }
}

void BaseVisitor::Init() {}

void BaseVisitor::Update(double dt) {
    m_blinkTime += dt;
    if (m_blinkTime > m_maxBlinkTime) {
        // Each later limit is drawn anew, between 5 and 8 seconds.
        m_maxBlinkTime = MAX_BLINK_TIME + platform::Random::shared().uniformReal() * BLINK_SPREAD;
        m_blinkTime = 0;
        if (m_eyes) {
            m_eyes->gotoFrame(0);
            m_eyes->play();
        }
    }
    if (m_moveHead) {
        // The head moves between its rest height and 3 px below it; at 6 px per second one way
        // takes half a second. An overshoot is set back to the bound before the direction flips,
        // so the head cannot get stuck outside the range.
        double y = m_headSprite->y() + m_headDirectionY * m_headSpeedY * dt;
        if (y > m_originalHeadY + m_headOffsetY) {
            y = m_originalHeadY + m_headOffsetY;
            m_headDirectionY = -m_headDirectionY;
        } else if (y < m_originalHeadY) {
            y = m_originalHeadY;
            m_headDirectionY = -m_headDirectionY;
        }
        m_headSprite->setY(static_cast<float>(y));
    }
    for (const platform::MovieClipPtr& clip : {m_eyes, m_mouth, m_hands}) {
        if (clip) {
            clip->advanceTime(static_cast<float>(dt));
        }
    }
    CheckPayout();
}

void BaseVisitor::CheckPayout() {
    if (m_counter < m_maxCounter) {
        return;
    }
    // The count restarts at 0 and a surplus is not carried over: with a threshold of 3, a count of
    // 4 pays once and leaves 0.
    m_counter = 0;
    const double delay = CoinDelay();
    // The threshold is passed, not the count reached, because some kinds look up their coins by
    // the exact events per payout.
    PayCoins(GetGoldCount(m_maxCounter), delay);
    AfterPayout();
    ReplayClips();
}

int BaseVisitor::GetGoldCount(int events) const {
    static_cast<void>(events);
    return 0;
}

int BaseVisitor::GetCrystalCount(int events) const {
    static_cast<void>(events);
    return 0;
}

double BaseVisitor::CoinDelay() {
    return 0;
}

void BaseVisitor::PayCoins(int coins, double delay) {
    if (Game* game = Game::Self()) {
        game->GiveGold(m_sprite->x(), m_sprite->y(), coins, m_type, delay);
    }
}

void BaseVisitor::ReplayClips() {
    // The eyes are left out, as they follow the blink clock.
    for (const platform::MovieClipPtr& clip : {m_mouth, m_hands}) {
        if (clip) {
            clip->gotoFrame(0);
            clip->play();
        }
    }
}

void BaseVisitor::IncCounter() {
    SaturatedIncrement(m_counter);
}

void BaseVisitor::ResetCounter() {
    m_counter = 0;
}

void BaseVisitor::ReAddOnScene() {
    // A figure that is on no layer is left as it is.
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
    m_headSprite->setVisible(false);
}

void BaseVisitor::Show() {
    m_hidden = false;
    m_sprite->setVisible(true);
    m_headSprite->setVisible(true);
}
