/*
 * Adds two particle effects to the base pet, smoke from the tube and slime on the ground. Two
 * separate counters in the update time them, and they run only while the pet has a skeleton.
 */
#include "gameplay/Pets/Ulitka.h"

#include "Scaffold_Mobile.h"
#include "gameplay/GameCamera.h"
#include "gameplay/Particle.h"
#include "gameplay/Pets/PetRoster.h"
#include "gameplay/Players/BasePlayer.h"
#include "gameplay/VectorHelpers.h"

#include <box2d/b2_math.h>

Ulitka::Ulitka() {
    Apply(PetRoster::Get(ULITKA_SKIN));
}

void Ulitka::Update(double dt) {
    // The base goes first, so both effects start from the place the snail has reached in this
    // update.
    BasePet::Update(dt);
    if (!m_armature) {
        return;
    }
    m_time1 += dt;
    m_time2 += dt;
    if (m_time1 > SMOKE_PERIOD) {
        // Back to zero, not down by one period: an update of 0.25 s gives one puff, and the 0.15 s
        // left over are dropped.
        m_time1 = 0;
        Smoke();
    }
    if (m_time2 > SLIME_PERIOD) {
        m_time2 = 0;
        Slime();
    }
}

void Ulitka::Smoke() {
    const auto& display = m_armature->display();
    platform::Container* parent = display->parent();
    // The smoke bone sits in a skeleton nested inside the "tube" bone, so each step down may come
    // up empty and the last check covers them all.
    const platform::BonePtr tube = m_armature->getBone("tube");
    const platform::ArmaturePtr inside = tube ? tube->childArmature() : nullptr;
    const platform::BonePtr smokeHere = inside ? inside->getBone("smoke_here") : nullptr;
    if (!smokeHere || parent == nullptr) {
        if (!m_reportedNoTube) {
            m_reportedNoTube = true;
            Scaffold_Mobile::LogS("snail: no smoke_here bone in its tube, no smoke");
        }
        return;
    }
    const platform::Point bone =
        BasePlayer::GetBonePos(*smokeHere, inside->display().get(), parent);
    // The offset shrinks with the snail: at a vertical scale of 0.5 it is 5 px, not 10. The random
    // shift then keeps the puffs from rising out of one point.
    b2Vec2 at(bone.x, bone.y - 10 * display->scaleY());
    VectorHelpers::AddRandom(at, 5);
    auto* puff = new Particle();
    puff->Create({at.x, at.y}, "particle_snail_smoke", platform::BlendMode::Auto, 1, 30, parent);
    // It grows up from near its lower edge.
    if (const auto& clip = puff->GetClip()) {
        clip->setPivotY(clip->height());
    }
    puff->SetScale(display->scaleY());
    // Scale and alpha are read once, at the puff's birth.
    puff->SetAlpha(display->alpha());
}

void Ulitka::Slime() {
    const auto& display = m_armature->display();
    auto* spot = new Particle();
    spot->Create({display->x(), display->y() + 2}, "particle_snail_slime",
                 platform::BlendMode::Auto, 13.5, 2, GameCamera::Sprite3().get());
}
