// The present screen's celebration effects; the lottery and the video strip use them too.

#include "gui/PresentGUI.h"

#include "Scaffold_Mobile.h"
#include "gameplay/GameCamera.h"
#include "gameplay/Particle.h"
#include "gameplay/VectorHelpers.h"

#include "platform/util/Random.h"

namespace {

constexpr int CONFETTI_COUNT = 40;
constexpr int SPARKLE_COUNT = 20;
constexpr double CONFETTI_FPS = 20;
constexpr double SPARKLE_FPS = 40;
/// How far above the stage's top edge the confetti starts, and how far it is scattered.
constexpr float CONFETTI_START_ABOVE = 40;
constexpr double CONFETTI_SCATTER = 80;

/// The stage's top edge in the coordinates of the screen layer, which stands at the field's
/// vertical offset.
float StageTop() {
    return static_cast<float>(-Scaffold_Mobile::GetYOffset());
}

} // namespace

void PresentGUI::CreateParticles() {
    platform::Random& random = platform::Random::shared();
    const float width = static_cast<float>(Scaffold_Mobile::GetStageWidth());
    for (int i = 0; i < CONFETTI_COUNT; ++i) {
        // Every number is drawn into its own local, in the order the effect is described.
        const double across = random.uniformReal();
        b2Vec2 at(static_cast<float>(across) * width, StageTop() - CONFETTI_START_ABOVE);
        VectorHelpers::AddRandom(at, CONFETTI_SCATTER);
        const double colour = random.uniformReal();
        const double life = random.uniformReal();
        auto* piece = new Particle();
        piece->Create({at.x, at.y}, colour < 0.5 ? "particle_present2" : "particle_present1",
                      platform::BlendMode::Auto, 3 * life + 1, CONFETTI_FPS,
                      GameCamera::GUISprite().get(), true);
        const double driftX = random.uniformReal();
        const double driftY = random.uniformReal();
        piece->SetSpeed(static_cast<float>((driftX - 0.5) * 4), static_cast<float>(4 * driftY + 2));
    }
}

void PresentGUI::CreateCrystalParticles() {
    platform::Random& random = platform::Random::shared();
    const double width = Scaffold_Mobile::GetStageWidth();
    const double height = Scaffold_Mobile::GetStageHeight();
    for (int i = 0; i < SPARKLE_COUNT; ++i) {
        const double across = random.uniformReal();
        const double down = random.uniformReal();
        const double delay = random.uniformReal();
        auto* sparkle = new Particle();
        sparkle->Create(
            {static_cast<float>(across * width), StageTop() + static_cast<float>(down * height)},
            "particle_crystal", platform::BlendMode::Auto, 1, SPARKLE_FPS,
            GameCamera::GUISprite().get(), false, 0.5 * delay);
        const double scale = random.uniformReal();
        sparkle->SetScale(static_cast<float>(2 * scale + 0.5));
        const double driftX = random.uniformReal();
        const double driftY = random.uniformReal();
        sparkle->SetSpeed(static_cast<float>(driftX - 0.5), static_cast<float>(driftY - 0.5));
    }
}
