#include "gameplay/Target.h"

#include "Scaffold_Mobile.h"
#include "gameplay/BodyTag.h"
#include "gameplay/Consts.h"
#include "gameplay/FilterGroups.h"
#include "gameplay/Game.h"
#include "gameplay/GameCamera.h"
#include "gameplay/Particle.h"
#include "gameplay/PhysObject.h"
#include "gameplay/Root.h"
#include "gameplay/TargetHooks.h"
#include "gameplay/rules/TargetPlacement.h"

#include "platform/util/Random.h"

#include <algorithm>
#include <string>

namespace {

// Returns an image object even when there is no store, so the pointers made from it are never
// null.
platform::ImagePtr MakePicture(const std::string& name) {
    platform::PicturePtr picture;
    if (platform::TextureStore* store = Root::assets()) {
        picture = store->getPicture(name);
    }
    auto image = std::make_shared<platform::Image>(picture);
    image->setTouchable(false);
    return image;
}

const char* CorePicture(int mode) {
    switch (mode) {
    case Target::M_GOLD:
        return "redDot_gold0000";
    case Target::M_INVIS:
        return "redDot_invis0000";
    default:
        return "redDot0000";
    }
}

const char* RingPicture(int mode) {
    switch (mode) {
    case Target::M_GOLD:
        return "whiteDot_gold0000";
    case Target::M_INVIS:
        return "whiteDot_invis0000";
    default:
        return "whiteDot0000";
    }
}

// The body starts at x -100, left of the field, and stays there until the first `SetPos`. The tag
// holds a plain pointer to the owner, which is how a contact can be traced back to its target.
PhysObject* MakeBody(double height, double y, int kind, Target* owner) {
    auto* body = new PhysObject(Game::m_world.get(), PhysObject::BOX, b2_staticBody,
                                Target::maxWidth, height, -100, y, b2Vec2(0, 0));
    BodyTag::SetId(body->GetBody(), kind);
    BodyTag::SetParent(body->GetBody(), owner);
    body->UpdateCategoryBits(FilterGroups::FG_COINS);
    return body;
}

} // namespace

Target::Target(platform::Point pos, double difficulty, int mode, TargetHooks* hooks,
               double ringHeight, double corePrc)
    : m_pos(pos), m_mode(mode), m_hooks(hooks) {
    platform::Random& random = platform::Random::shared();
    // Ring first, then share, as the draws are written.
    m_size2 = ringHeight == -1 ? TargetPlacement::DrawRingHeight(difficulty, random) : ringHeight;
    m_dotPrc = corePrc == -1 ? TargetPlacement::DrawCoreShare(random) : corePrc;
    // The core is a share of the ring: a ring of 60 with share 0.5 gives a core of 30.
    m_size1 = m_size2 * m_dotPrc;

    m_phys1 = MakeBody(m_size1, m_pos.y, Consts::B_TARGET_CORE, this);
    m_phys2 = MakeBody(m_size2, m_pos.y, Consts::B_TARGET, this);

    // Scales are relative to `maxSize`: a ring of 40 gives 0.5, so with share 0.5 the core picture
    // is scaled by 0.25 and the ring picture by 0.25.
    const float scale = static_cast<float>(m_size2 / maxSize);
    m_img1 = MakePicture(CorePicture(mode));
    m_img1->setScale(scale * static_cast<float>(m_dotPrc));
    m_img1->setPivot(0, m_img1->localBounds().h / 2);
    m_img2 = MakePicture(RingPicture(mode));
    m_img2->setScale(scale * 0.5f);
    m_img2->setPivot(1, m_img2->localBounds().h / 2);
    m_ropeImg = MakePicture("rope0000");
    m_ropeImg->setScale(0.5f);
    m_ropeImg->setPivot(m_ropeImg->localBounds().w / 2, m_ropeImg->localBounds().h);
    for (const auto& image : {m_ropeImg, m_img2, m_img1}) {
        // `PlaceRecord` takes a core picture at x 0 or less as not yet placed, so this start value
        // also holds back the record marker.
        image->setX(-100);
        if (const auto& layer = GameCamera::Sprite4()) {
            layer->addChild(image);
        }
    }

    // Out of sight above the field: on screens taller than 16:9 the stage shows yOffset more
    // above it, so the start rises with it (a ring height clear of the visible top).
    const double yOffset = Scaffold_Mobile::GetYOffset();
    // The lower value wins: a ring picture 40 high with an offset of 60 gives min(-70, -100) =
    // -100. With no offset both terms are equal.
    m_baseY = std::min(-m_img2->height() - yOffset / 2, -m_img2->height() - yOffset);
    m_currPos = {m_pos.x, static_cast<float>(m_baseY)};
    m_trace->target = this;
    RefreshTrace();
    TestRecord();
}

Target::~Target() {
    // Handles share the trace and can outlive the target, so the pointer in it must be cleared
    // here too.
    m_trace->target = nullptr;
}

// Called from the constructor and every `Update`, because the score can reach the mark while the
// target hangs. The marker appears when one more point would equal the old best: with a best of
// 10, at score 9. It is created invisible, and `PlaceRecord` shows it once the pictures are in
// place.
void Target::TestRecord() {
    if (m_recordInfo || m_needHide || m_hooks == nullptr || IsInvis()) {
        return;
    }
    const int oldTop = m_hooks->GetOldTopScore();
    if (m_hooks->GetCurrScore() + 1 == oldTop && oldTop > 1) {
        m_recordInfo = std::make_shared<RecordInfo>(oldTop);
        m_recordInfo->setVisible(false);
        if (const auto& layer = GameCamera::Sprite4()) {
            layer->addChild(m_recordInfo);
        }
    }
}

void Target::PlaceRecord() {
    if (!m_recordInfo || m_recordInfo->IsDestroyed() || m_img1->x() <= 0) {
        return;
    }
    m_recordInfo->setPosition(m_img1->x() + 10, m_img1->y() - m_img2->height() - 25);
    m_recordInfo->setVisible(m_hooks == nullptr || !m_hooks->IsFieldVeiled());
}

void Target::PlacePictures() {
    if (m_phys1 != nullptr) {
        m_phys1->UpdateImagePos(*m_img1);
    }
    if (m_phys2 != nullptr) {
        m_phys2->UpdateImagePos(*m_img2);
    }
    // Half of `maxWidth`: (80 / 3) / 2, about 13.3 px.
    constexpr float SHIFT = 40.0f / 3.0f;
    m_img1->setX(m_img1->x() - (m_img1->width() / 2 + SHIFT));
    m_img2->setX(m_img2->x() - ((m_img2->width() - 12) / 2 + SHIFT));
    // The rope is placed from the ring picture, so it must follow the ring's own shift above.
    m_ropeImg->setX(m_img2->x() + 0.45f * m_img2->width() + 2);
    m_ropeImg->setY(m_img2->y() - m_img2->height() / 2 + 3 + (IsGold() ? 5.0f : 0.0f));
}

void Target::Update(double dt) {
    TestRecord();
    PlacePictures();

    if (m_needShow) {
        // The step is a share of the remaining way per call, not scaled by `dt`. From -100 to a
        // goal of 300 the first step is (300 + 100 + 100) * 0.05 = 25 px. Close to the goal it is
        // still about 5 px, so the position can pass the goal and is then snapped back to it.
        m_currPos.y += static_cast<float>((m_pos.y + OVERSHOOT - m_currPos.y) * DESCENT_RATE);
        if (m_currPos.y + 1 > m_pos.y) {
            m_currPos = m_pos;
            m_needShow = false;
            if (m_hooks != nullptr && m_hooks->IsOnlinePlay()) {
                m_hooks->SetCanShoot(true);
            }
            if (IsInvis()) {
                m_inVisibleTimer = true;
            }
        }
        SetPos(m_currPos);
    }
    if (m_needHide) {
        // Withdrawal moves `m_pos` itself, so from here on `GetGoal` returns the moving position
        // and not the original goal. With the start at -100, a target at 300 first rises 25 px.
        m_pos.y -= static_cast<float>((m_pos.y + OVERSHOOT - m_baseY) * DESCENT_RATE);
        SetPos(m_pos);
    }
    if (m_inVisibleTimer) {
        // Unlike the movement, this counts real frame time. `Hide` clears the timer flag, so the
        // count ends there.
        m_visibleTime += dt;
        if (m_visibleTime > Consts::TARGET_VISIBLE_TIME) {
            Hide();
        }
    }
    if (m_pos.y < m_baseY && !m_dead) {
        SetDead();
        if (m_hooks != nullptr) {
            m_hooks->OnTargetDestroyed(*this);
            // Gold and invisible targets do not ask for a successor, nor does any target in online
            // play.
            if (m_mode == M_NORMAL && !m_hooks->IsOnlinePlay()) {
                m_hooks->NeedNewTarget();
            }
        }
    }
    PlaceRecord();
    RefreshTrace();
}

void Target::RefreshTrace() {
    m_trace->x = m_currPos.x;
    // The ring values come from the pictures, which were placed before this frame's move, so they
    // trail the bodies by one step.
    m_trace->ringY = m_img2->y();
    m_trace->ringHeight = m_img2->height();
}

void Target::NeedDrop() {
    if (m_droped) {
        return;
    }
    m_droped = true;
    // The target must be visible while it withdraws, even if the invisible kind had already
    // hidden.
    Show();
    if (m_beingHit && m_hooks != nullptr) {
        m_hooks->IncScore();
    }
    if (m_hooks != nullptr) {
        m_hooks->HideRecordTextOnTargets();
    }
    // This also stops `TestRecord`, so the score just raised cannot bring up a new marker on this
    // target.
    m_needHide = true;
    for (PhysObject* body : {m_phys1, m_phys2}) {
        if (body != nullptr) {
            BodyTag::SetId(body->GetBody(), Consts::B_NONE);
            // A Box2D sensor still reports overlaps but no longer blocks anything, so arrows can
            // pass the withdrawing target.
            body->SetSensor(true);
        }
    }
}

void Target::Hide() {
    if (m_hiden) {
        return;
    }
    m_hiden = true;
    m_inVisibleTimer = false;
    FadeParticles();
    UpdateVisiblity();
}

void Target::Show() {
    if (m_hiden) {
        FadeParticles();
    }
    m_hiden = false;
    UpdateVisiblity();
}

void Target::UpdateVisiblity() {
    for (const auto& image : {m_img1, m_img2, m_ropeImg}) {
        image->setVisible(!m_hiden);
    }
}

// Five puffs scatter less than 20 px around the core on each axis, and twenty spread up the rope's
// height. Each call takes 40 numbers from the shared generator that also draws target sizes, so it
// shifts later draws.
void Target::FadeParticles() {
    platform::Random& random = platform::Random::shared();
    auto puff = [](platform::Point at) {
        auto* particle = new Particle();
        particle->Create(at, "particle_invis", platform::BlendMode::Auto, 0.3);
        particle->SetAlpha(0.6f);
    };
    for (int i = 0; i < 5; ++i) {
        const double r1 = random.uniformReal();
        const double r2 = random.uniformReal();
        const double r3 = random.uniformReal();
        const double r4 = random.uniformReal();
        puff({static_cast<float>(m_img1->x() + r1 * 20 - r2 * 20),
              static_cast<float>(m_img1->y() + r3 * 20 - r4 * 20)});
    }
    for (int i = 0; i < 20; ++i) {
        const double r = random.uniformReal();
        puff({m_img1->x(), static_cast<float>(m_img1->y() - r * m_ropeImg->height())});
    }
}

void Target::SetPos(platform::Point pos) {
    auto place = [](PhysObject* body, double x, double y) {
        if (body == nullptr || body->GetBody() == nullptr) {
            return;
        }
        b2Body* engineBody = body->GetBody();
        // Pixels become physics units through `P30`, and the angle is kept. The null check above
        // lets this run after `Destroy`.
        engineBody->SetTransform(
            b2Vec2(static_cast<float>(x / Consts::P30), static_cast<float>(y / Consts::P30)),
            engineBody->GetAngle());
    };
    place(m_phys2, pos.x, pos.y);
    place(m_phys1, pos.x - m_offset, pos.y);
}

void Target::HideRecordText() {
    if (m_recordInfo) {
        // The pointer is kept on purpose: `TestRecord` makes a marker only while it is null.
        m_recordInfo->Destroy();
    }
}

void Target::Destroy() {
    m_dead = true;
    if (m_phys1 != nullptr) {
        m_phys1->Destroy();
        // Cleared so that a repeated `Destroy`, `SetPos` or `PlacePictures` skips the body.
        m_phys1 = nullptr;
    }
    if (m_phys2 != nullptr) {
        m_phys2->Destroy();
        m_phys2 = nullptr;
    }
    for (const auto& image : {m_img1, m_img2, m_ropeImg}) {
        image->removeFromParent(true);
    }
    HideRecordText();
    m_trace->target = nullptr;
}
