/*
 * Draws a white trail behind the pet's head on top of the base pet's behaviour. The trail is built
 * in the first update that finds a skeleton, then follows the "head" bone after each base update.
 */
#include "gameplay/Pets/Ghost.h"

#include "Scaffold_Mobile.h"
#include "gameplay/GameCamera.h"
#include "gameplay/Pets/PetRoster.h"
#include "gameplay/Players/BasePlayer.h"
#include "gameplay/Root.h"

#include "platform/assets/TextureStore.h"

Ghost::Ghost() {
    Apply(PetRoster::Get(GHOST_SKIN));
}

void Ghost::Update(double dt) {
    if (!m_inited && m_armature) {
        // Set before the bone is looked up, so a skeleton without a head is logged once and not
        // searched again.
        m_inited = true;
        m_head = m_armature->getBone("head");
        if (!m_head) {
            Scaffold_Mobile::LogS("ghost: no head bone, no trail");
        } else {
            platform::TextureStore* store = Root::assets();
            const auto& display = m_armature->display();
            m_trail = std::make_shared<Trail>(
                store != nullptr ? store->getPicture("trail_white0000") : nullptr, display->x(),
                display->y(), TRAIL_LENGTH, 0xFFFFFF, 0xFFFFFF, 1.0f, 0.0f, TRAIL_HEAD_WIDTH,
                TRAIL_TAIL_WIDTH);
            m_trail->setTouchable(false);
            if (const auto& layer = GameCamera::Sprite3()) {
                layer->addChild(m_trail);
            }
        }
    }
    // The base moves the pet first, so the trail gets the head's place of this update and not of
    // the last one.
    BasePet::Update(dt);
    if (m_trail && m_head && m_armature) {
        m_trail->Update(dt);
        const auto& display = m_armature->display();
        const platform::Point head =
            BasePlayer::GetBonePos(*m_head, display.get(), display->parent());
        m_trail->UpdatePos(head.x, static_cast<float>(head.y - HEAD_RAISE));
    }
}

void Ghost::Destroy() {
    // `m_inited` stays true, so a later update builds no second trail.
    BasePet::Destroy();
    if (m_trail) {
        m_trail->Destroy();
        m_trail.reset();
    }
    m_head.reset();
}
