/*
 * Counts down between snowflakes and gives each one a random place, spin, angle, size and fall
 * speed.
 */
#include "gameplay/Players/Pingvin.h"

#include "gameplay/Particle.h"
#include "gameplay/Players/CharacterRoster.h"
#include "gameplay/VectorHelpers.h"

#include "platform/util/Random.h"

#include <numbers>

Pingvin::Pingvin() {
    Apply(CharacterRoster::Get(PINGVIN_SKIN));
}

void Pingvin::Update(double dt) {
    if (!m_armature) {
        return;
    }
    // Starts at 0, so the first frame with a positive dt already makes a flake.
    m_particleTime -= dt;
    if (m_particleTime >= 0) {
        return;
    }
    m_particleTime = SNOW_PERIOD;
    b2Vec2 at(m_armature->display()->x(), 0);
    // Only the scattered x is used; the flake's y is fixed at -15.
    VectorHelpers::AddRandom(at, 120);
    auto* flake = new Particle();
    flake->Create({at.x, -15}, "particle_snow", platform::BlendMode::Normal, 9, 20, nullptr, true);
    platform::Random& random = platform::Random::shared();
    const double spin = random.uniformReal();
    // Centred on zero, so flakes turn either way: a draw of 0.75 gives 0.025.
    flake->SetRotationSpeed(static_cast<float>((spin - 0.5) * 0.1));
    const double angle = random.uniformReal();
    flake->SetAngle(static_cast<float>(angle * std::numbers::pi));
    const double scale = random.uniformReal();
    flake->SetScale(static_cast<float>(0.3 * scale + 0.2));
    const double fall = random.uniformReal();
    flake->SetSpeed(0, static_cast<float>(0.3 * fall + 0.7));
    flake->SetAlpha(0.7f);
}
