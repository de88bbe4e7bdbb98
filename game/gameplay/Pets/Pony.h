#pragma once

#include "gameplay/Pets/BasePet.h"

#include "platform/skeleton/Armature.h"
#include "platform/skeleton/Bone.h"

#include <vector>

/// The pet of skin id `PONY_SKIN`: a unicorn that laughs ("kek") every 5 to 10 seconds.
class Pony : public BasePet {
public:
    /// Draws the first delay, 5 to 10 s, from the game's random source.
    Pony();
    /// A Pony dropped without `Destroy` still ends its keks, whose listeners point at it.
    ~Pony() override;

    /// Counts down to the next kek whatever the state (also frozen), then the base's update.
    void Update(double dt) override;
    /// The base's work, then every kek still playing goes with it.
    void Destroy() override;
    /// The live kek skeletons.
    const std::vector<platform::ArmaturePtr>& GetKeks() const { return m_arms; }
    /// Seconds until the next kek.
    double GetTimeToKek() const { return timeToKek; }

private:
    static double NextDelay();
    /// The head's laugh and one kek skeleton on the seats layer at the Pony's place.
    void Kek();
    /// Takes a kek skeleton off the clock and the field and disposes it.
    static void DropKek(const platform::ArmaturePtr& kek);

    std::vector<platform::ArmaturePtr> m_arms;
    platform::BonePtr m_head;
    double timeToKek = 0;
    bool m_reportedNoHead = false;
    bool m_reportedNoKek = false;
};
