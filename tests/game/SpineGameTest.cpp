// The minimal hub: its world, the ground, one fixed step per frame, and the pass over the
// field objects with dead ones dropped.

#include "SpineTestField.h"

#include "gameplay/BaseGameObject.h"
#include "gameplay/Consts.h"
#include "gameplay/FilterGroups.h"
#include "gameplay/GameCamera.h"
#include "gameplay/PhysObject.h"

#include <box2d/b2_fixture.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Records its updates and its end; runs an optional action in its update.
class Probe : public BaseGameObject {
public:
    Probe(std::vector<std::string>& out, std::string name) : m_log(out), m_name(std::move(name)) {}
    ~Probe() override { m_log.push_back(m_name + " freed"); }
    void Update(double) override {
        m_log.push_back(m_name);
        if (m_onUpdate) {
            auto action = std::move(m_onUpdate);
            action();
        }
    }
    void Destroy() override { m_log.push_back(m_name + " destroyed"); }

    std::function<void()> m_onUpdate;

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

} // namespace

class SpineGameTest : public SpineTestField {
protected:
    // Outlives the probes, which the hub frees as the fixture ends.
    std::vector<std::string> events;
};

TEST_F(SpineGameTest, WorldAndGround) {
    EXPECT_EQ(Game::Self(), m_game.get());
    EXPECT_FLOAT_EQ(World().GetGravity().x, 0);
    EXPECT_FLOAT_EQ(World().GetGravity().y, 10);
    EXPECT_FALSE(World().GetAllowSleeping());
    EXPECT_TRUE(World().GetWarmStarting());

    // The ground is the first field object; the round's character has its boxes too.
    auto* first = dynamic_cast<PhysObject*>(m_game->GetObjects().front().get());
    ASSERT_NE(first, nullptr);
    const b2Body* ground = first->GetBody();
    EXPECT_EQ(BodyTag::GetId(ground), Consts::B_GROUND);
    EXPECT_EQ(ground->GetType(), b2_staticBody);
    EXPECT_FLOAT_EQ(ground->GetPosition().x * 30, 480);
    EXPECT_FLOAT_EQ(ground->GetPosition().y * 30, 490);
    EXPECT_EQ(ground->GetFixtureList()->GetFilterData().categoryBits, FilterGroups::FG_DEFAULT);
    // The stand-in scenery draws the ground on the ground layer.
    EXPECT_GT(GameCamera::Sprite2()->numChildren(), 0);
}

TEST_F(SpineGameTest, OneFixedStepPerFrameWhateverTheFrameTime) {
    auto* ball = new PhysObject(&World(), PhysObject::CIRCLE, b2_dynamicBody, 5, 5, 100, 30);
    m_game->Update(0.1);
    const float afterLong = ball->GetBody()->GetLinearVelocity().y;
    EXPECT_NEAR(afterLong, 10.0f / 30.0f, 1e-5) << "one 1/30-s step under gravity 10";
    m_game->Update(0.001);
    EXPECT_NEAR(ball->GetBody()->GetLinearVelocity().y, 2 * 10.0f / 30.0f, 1e-5);
    EXPECT_DOUBLE_EQ(Game::GetLocalWorkTime(), 0.101);
}

TEST_F(SpineGameTest, DeadObjectsGoAtTheNextPassWithoutAnUpdate) {
    auto* a = new Probe(events, "a");
    auto* b = new Probe(events, "b");
    new Probe(events, "c");
    // a kills b before the pass reaches it; b kills a after the pass has passed it.
    a->m_onUpdate = [b] { b->SetDead(); };
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b destroyed", "b freed", "c"}))
        << "b goes in the same pass, and c, which followed it, is still updated";

    events.clear();
    a->SetDead();
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"a destroyed", "a freed", "c"}));
}

TEST_F(SpineGameTest, ObjectsMadeDuringThePassJoinIt) {
    auto* maker = new Probe(events, "maker");
    maker->m_onUpdate = [this] { new Probe(events, "made"); };
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"maker", "made"}));
    events.clear();
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"maker", "made"})) << "each once a pass";
}
