#include "FieldWithContent.h"

#include "Scaffold_Mobile.h"
#include "gameplay/GameCamera.h"
#include "gameplay/Particle.h"
#include "gui/PresentGUI.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

class PresentParticlesTest : public FieldWithContent {
protected:
    /// The particles made since `from` objects were on the field.
    std::vector<Particle*> ParticlesFrom(std::size_t from) const {
        std::vector<Particle*> made;
        const auto& objects = m_game->GetObjects();
        for (std::size_t i = from; i < objects.size(); ++i) {
            if (auto* particle = dynamic_cast<Particle*>(objects[i].get())) {
                made.push_back(particle);
            }
        }
        return made;
    }
    /// How many of `made` are still on the field.
    int LiveAmong(const std::vector<Particle*>& made) const {
        const std::set<const BaseGameObject*> wanted(made.begin(), made.end());
        int live = 0;
        for (const auto& object : m_game->GetObjects()) {
            live += wanted.count(object.get()) > 0 ? 1 : 0;
        }
        return live;
    }
    static std::string ClipName(const Particle& particle) {
        const std::string& first = particle.GetClip()->picture()->name;
        return first.substr(0, first.size() - 4);
    }
};

} // namespace

TEST_F(PresentParticlesTest, ConfettiIsFortyLoopedPiecesFallingFromAboveTheStageOnTheScreenLayer) {
    const std::size_t before = m_game->GetObjects().size();
    PresentGUI::CreateParticles();
    const std::vector<Particle*> confetti = ParticlesFrom(before);
    ASSERT_EQ(confetti.size(), 40u);

    const float top = static_cast<float>(-Scaffold_Mobile::GetYOffset());
    std::set<std::string> colours;
    for (const Particle* piece : confetti) {
        ASSERT_NE(piece->GetClip(), nullptr) << "a confetti picture is missing";
        EXPECT_EQ(piece->GetPart()->parent(), GameCamera::GUISprite().get());
        EXPECT_TRUE(piece->GetClip()->loop());
        EXPECT_FLOAT_EQ(piece->GetClip()->fps(), 20);
        colours.insert(ClipName(*piece));
        // 40 above the top edge, scattered by at most 80 either way.
        EXPECT_GE(piece->GetPart()->y(), top - 120);
        EXPECT_LE(piece->GetPart()->y(), top + 40);
        EXPECT_GE(piece->GetPart()->x(), -80);
        EXPECT_LE(piece->GetPart()->x(), 960 + 80);
        EXPECT_GE(piece->GetLife(), 1);
        EXPECT_LT(piece->GetLife(), 4);
    }
    EXPECT_EQ(colours, (std::set<std::string>{"particle_present1", "particle_present2"}));

    // No delay: each piece shows at the next frame and falls 2 to 6 px a frame, drifting
    // sideways by at most 2.
    std::vector<platform::Point> start;
    for (const Particle* piece : confetti) {
        start.push_back({piece->GetPart()->x(), piece->GetPart()->y()});
    }
    Frames(2);
    for (std::size_t i = 0; i < confetti.size(); ++i) {
        const auto& part = *confetti[i]->GetPart();
        EXPECT_TRUE(part.visible());
        const float fall = (part.y() - start[i].y) / 2;
        EXPECT_GE(fall, 2);
        EXPECT_LT(fall, 6);
        EXPECT_LE(std::abs(part.x() - start[i].x) / 2, 2);
    }
    // The longest life is under 4 s: every piece has gone by then.
    Frames(4 * 60 + 2);
    EXPECT_EQ(LiveAmong(confetti), 0);
}

TEST_F(PresentParticlesTest, CrystalSparklesAreTwentyDelayedOneShotGlintsAllOverTheStage) {
    const std::size_t before = m_game->GetObjects().size();
    PresentGUI::CreateCrystalParticles();
    const std::vector<Particle*> sparkles = ParticlesFrom(before);
    ASSERT_EQ(sparkles.size(), 20u);

    const float top = static_cast<float>(-Scaffold_Mobile::GetYOffset());
    const float height = static_cast<float>(Scaffold_Mobile::GetStageHeight());
    for (const Particle* sparkle : sparkles) {
        ASSERT_NE(sparkle->GetClip(), nullptr) << "the sparkle picture is missing";
        EXPECT_EQ(ClipName(*sparkle), "particle_crystal");
        EXPECT_EQ(sparkle->GetPart()->parent(), GameCamera::GUISprite().get());
        EXPECT_FALSE(sparkle->GetClip()->loop());
        EXPECT_FLOAT_EQ(sparkle->GetClip()->fps(), 40);
        EXPECT_DOUBLE_EQ(sparkle->GetLife(), 1);
        EXPECT_GE(sparkle->GetPart()->scaleX(), 0.5f);
        EXPECT_LT(sparkle->GetPart()->scaleX(), 2.5f);
        EXPECT_GE(sparkle->GetPart()->x(), 0);
        EXPECT_LT(sparkle->GetPart()->x(), 960);
        EXPECT_GE(sparkle->GetPart()->y(), top);
        EXPECT_LT(sparkle->GetPart()->y(), top + height);
    }

    // Delays of up to half a second: a quarter of a second in, some show and some still wait.
    Frames(15);
    int waiting = 0;
    for (const Particle* sparkle : sparkles) {
        waiting += sparkle->GetPart()->visible() ? 0 : 1;
    }
    EXPECT_GT(waiting, 0);
    EXPECT_LT(waiting, 20);
    // Each plays its clip once, within its one-second life after its delay.
    Frames(78);
    EXPECT_EQ(LiveAmong(sparkles), 0);
}
