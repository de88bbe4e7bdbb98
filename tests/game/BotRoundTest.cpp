// A bot plays local rounds of the whole application headless, on fakes, with a seeded random
// source and a fixed frame time: it aims at the current target by predicting the arrow's
// flight, lets go when the prediction meets the target, and plays on until it misses. The
// same seed must give the same scores, round by round.

#include "RoundBot.h"
#include "ScaffoldTestSupport.h"

#include "gameplay/Game.h"
#include "gameplay/Target.h"

#include "platform/util/Random.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// Aimed shots per round; each round then ends on a shot let go at once, which falls short.
const std::vector<int> kPlan = {3, 0, 7, 12};

class BotRoundTest : public ScaffoldTest {
protected:
    /// The whole run from a fresh install with `seed`: every round's score and end.
    std::vector<std::pair<int, bool>> Play(std::uint64_t seed, const std::string& dataName) {
        m_app.reset();
        std::filesystem::create_directories(m_folder / dataName);
        m_storage = std::make_unique<platform::Storage>(m_folder / dataName);
        platform::Random::shared().reseed(seed);
        Start();
        RunToField();
        Game::Self()->SetTutorialShown();
        RoundBot bot(*m_host);
        std::vector<std::pair<int, bool>> rounds;
        for (int aimed : kPlan) {
            Game::Self()->GameMode_(Game::LOCAL_PLAY);
            rounds.push_back(bot.Round(aimed));
        }
        return rounds;
    }
};

TEST_F(BotRoundTest, SameSeedSameScoresRoundByRound) {
    const auto first = Play(2026, "first");
    const auto second = Play(2026, "second");
    EXPECT_EQ(first, second);
    ASSERT_EQ(first.size(), kPlan.size());
    for (std::size_t i = 0; i < kPlan.size(); ++i) {
        EXPECT_TRUE(first[i].second) << "round " << i << " did not end on its miss";
        // The bot aims well; most of its aimed shots hit.
        EXPECT_LE(first[i].first, kPlan[i]) << "round " << i;
        EXPECT_GE(first[i].first * 4, kPlan[i] * 3) << "round " << i;
    }
    EXPECT_EQ(Game::Self()->GetTopScore(), std::max(first[2].first, first[3].first));
}

TEST_F(BotRoundTest, HundredthTargetOfARoundStillBuildsAValidBody) {
    Start();
    RunToField();
    Game& game = *Game::Self();
    for (int i = 0; i < 100; ++i) {
        game.NewTarget();
        m_host->Frame();
    }
    const Target* target = game.GetCurrTarget();
    ASSERT_NE(target, nullptr);
    const auto* shape = dynamic_cast<const b2PolygonShape*>(
        target->GetRingBody()->GetBody()->GetFixtureList()->GetShape());
    ASSERT_NE(shape, nullptr);
    const double halfHeight = std::abs(shape->m_vertices[0].y) * 30;
    EXPECT_TRUE(std::isfinite(halfHeight));
    EXPECT_GT(halfHeight, 0);
}

} // namespace
