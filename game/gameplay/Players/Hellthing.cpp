/*
 * Runs one countdown per eye and spawns a fire particle whenever one falls below zero. Update
 * finds the head animation once, then Burn turns an eye bone's place into the coordinates of the
 * skeleton's parent.
 */
#include "gameplay/Players/Hellthing.h"

#include "gameplay/Particle.h"
#include "gameplay/Players/CharacterRoster.h"

#include "platform/util/Random.h"

Hellthing::Hellthing() {
    Apply(CharacterRoster::Get(HELLTHING_SKIN));
    const double first = platform::Random::shared().uniformReal();
    const double second = platform::Random::shared().uniformReal();
    m_time1 = m_wait * first;
    m_time2 = m_wait * second;
}

void Hellthing::Update(double dt) {
    // Looked up once, on the first frame with a skeleton; if the head animation is null then, no
    // fire ever appears.
    if (!m_headLooked && m_armature) {
        m_headLooked = true;
        m_headInside = m_headAnim;
    }
    if (!m_headInside || !m_headInside->display() || !m_armature) {
        return;
    }
    m_time1 -= dt;
    m_time2 -= dt;
    if (m_time1 < 0) {
        Burn("eye1_pos");
        // Restarts from the full wait, so a long frame gives one fire per eye, not several.
        m_time1 = m_wait;
    }
    if (m_time2 < 0) {
        Burn("eye2_pos");
        m_time2 = m_wait;
    }
}

void Hellthing::Burn(const char* eyeName) {
    const auto& eyes = m_headInside->childArmature();
    const platform::BonePtr eye = eyes ? eyes->getBone(eyeName) : nullptr;
    const auto& display = m_armature->display();
    platform::Container* holder = display->parent();
    if (!eye || holder == nullptr) {
        return;
    }
    // The fire follows the skeleton wherever it is drawn, at its scale.
    platform::Point pos = GetBonePos(*eye, eyes->display().get(), holder);
    // Up by 16 px at scale 1, 8 px at scale 0.5.
    pos.y -= 16 * display->scaleX();
    auto* fire = new Particle();
    fire->Create(pos, "particle_helthing_fire", platform::BlendMode::Add, 0.35, 60, holder);
    fire->SetScale(display->scaleX());
    fire->SetAlpha(display->alpha());
}

void Hellthing::Destroy() {
    BasePlayer::Destroy();
    m_headInside.reset();
}
