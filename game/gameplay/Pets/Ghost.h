#pragma once

#include "gameplay/Pets/BasePet.h"
#include "gameplay/Trail.h"

#include "platform/skeleton/Bone.h"

#include <memory>

/// The pet of skin id `GHOST_SKIN`: a ghost that draws a white trail from its head.
class Ghost : public BasePet {
public:
    /// The trail's length in px and its widths at the head and the tail.
    static constexpr int TRAIL_LENGTH = 150;
    static constexpr float TRAIL_HEAD_WIDTH = 40;
    static constexpr float TRAIL_TAIL_WIDTH = 1;
    /// The trail's head lies this far above the "head" bone, px.
    static constexpr double HEAD_RAISE = 5;

    Ghost();

    /// The first update makes the trail on the seats layer; every update moves its head to the
    /// "head" bone.
    void Update(double dt) override;
    /// The base's work, then the trail goes.
    void Destroy() override;
    /// The trail, or none before the first update.
    const std::shared_ptr<Trail>& GetTrail() const { return m_trail; }

private:
    std::shared_ptr<Trail> m_trail;
    platform::BonePtr m_head;
};
