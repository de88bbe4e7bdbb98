// Every character id builds its class with its skeleton, bones, menu picture and text key from
// the generated content, and the two characters with effects of their own show them.

#include "PlayerTestField.h"

#include "gameplay/Players/Hellthing.h"
#include "gameplay/Players/Pingvin.h"

#include "platform/display/Image.h"

#include <set>
#include <typeinfo>

namespace {

class RosterTest : public PlayerTestField {
protected:
    /// The particles of `name` inside `layer` (they share the picture name's prefix).
    static std::vector<std::shared_ptr<platform::Image>> Particles(const platform::Container& layer,
                                                                   const std::string& prefix) {
        std::vector<std::shared_ptr<platform::Image>> found;
        for (const auto& child : layer.children()) {
            auto image = std::dynamic_pointer_cast<platform::Image>(child);
            if (image && image->picture() && image->picture()->name.rfind(prefix, 0) == 0) {
                found.push_back(image);
            }
        }
        return found;
    }
};

} // namespace

TEST_F(RosterTest, CharactersCarryTheirRowsOfTheCharacterTable) {
    // A few rows of the game's character table, written out here rather than read from the
    // roster the classes are built from.
    struct Row {
        int id;
        const char* skeleton;
        const char* textKey;
        double headFactor;
        double pivotX;
        double pivotY;
    };
    const Row rows[] = {
        {0, "random_char", "random_char", 0.5, 37, 109},
        {1, "horse", "horse", 0, 54, 113},
        {5, "admiral", "donmare", 0, 114, 106},
        {8, "zombie", "zombie", 0.3, 45, 123},
        {9, "witch", "witch", 0, 64, 121},
        {14, "dragon", "dragon", 0.5, 82, 110},
        {24, "pingvin", "pingvin", 0, 104, 86},
        {30, "archer", "archer", 0.5, 74, 112},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        auto player = BasePlayer::CreatePlayer(row.id);
        EXPECT_EQ(player->GetArmatureName(), row.skeleton);
        EXPECT_EQ(player->GetInappId(), row.textKey);
        EXPECT_DOUBLE_EQ(player->GetHeadRotationMultipler(), row.headFactor);
        EXPECT_DOUBLE_EQ(player->GetStaticPivotX(), row.pivotX);
        EXPECT_DOUBLE_EQ(player->GetStaticPivotY(), row.pivotY);
        auto still = player->getStaticClip();
        ASSERT_NE(still, nullptr);
        EXPECT_FLOAT_EQ(still->pivotX(), static_cast<float>(row.pivotX * 2));
        EXPECT_FLOAT_EQ(still->pivotY(), static_cast<float>(row.pivotY * 2 + 80));
    }
}

TEST_F(RosterTest, EveryIdBuildsItsCharacterFromTheContent) {
    std::set<std::string> keys;
    for (int id = 0; id < BasePlayer::TOTAL_SKINS; ++id) {
        SCOPED_TRACE(id);
        auto player = BasePlayer::CreatePlayer(id);
        const std::string skeleton = player->GetArmatureName();
        EXPECT_NE(player->GetInappId(), BasePlayer::NO_INAPP_ID);
        keys.insert(player->GetInappId());

        // Menu use: a skeleton and a still picture of its own name, nothing placed.
        EXPECT_NE(player->CreateArmature(), nullptr);
        auto still = player->getStaticClip();
        ASSERT_NE(still, nullptr);
        EXPECT_EQ(still->picture()->name.rfind(skeleton, 0), 0u);

        // Field use: bones found and the arrow skeleton of its name exists.
        BasePlayer& placed = Place(id);
        ASSERT_NE(placed.GetArmature(), nullptr);
        EXPECT_NE(placed.GetArmature()->getBone("front_hand"), nullptr);
        EXPECT_NE(placed.GetHeadAnimArmature(), nullptr);
        EXPECT_TRUE(Scaffold_Mobile::Factory()->hasSkeleton(skeleton + "_arrow"));
    }
    EXPECT_EQ(keys.size(), 31u); // no two characters share a text key
}

TEST_F(RosterTest, IdsOutsideTheTableGiveTheArcher) {
    for (int id : {31, -1, 1000}) {
        auto player = BasePlayer::CreatePlayer(id);
        EXPECT_EQ(player->GetInappId(), "archer") << id;
        EXPECT_EQ(player->GetArmatureName(), "archer") << id;
    }
    EXPECT_EQ(BasePlayer::CreatePlayer(BasePlayer::DEADGIRL_SKIN)->GetArmatureName(), "witch");
    EXPECT_EQ(BasePlayer::CreatePlayer(BasePlayer::ADMIRAL_SKIN)->GetInappId(), "donmare");
    const auto hellthing = BasePlayer::CreatePlayer(BasePlayer::HELLTHING_SKIN);
    EXPECT_NE(dynamic_cast<const Hellthing*>(hellthing.get()), nullptr);
}

TEST_F(RosterTest, HellthingsEyesBurnOverItsHeadOnTheActionLayer) {
    BasePlayer& devil = Place(BasePlayer::HELLTHING_SKIN);
    const auto& layer = *GameCamera::Sprite4();
    for (int i = 0; i < 60; ++i) {
        devil.BaseUpdate(1.0 / 60);
        devil.Update(1.0 / 60);
        Frames(1);
    }
    const auto fires = Particles(layer, "particle_helthing_fire");
    // Two eyes, one fire every 0.15 s each, each fire living 0.35 s.
    EXPECT_GE(fires.size(), 3u);
    EXPECT_LE(fires.size(), 8u);
    const auto& display = *devil.GetArmature()->display();
    for (const auto& fire : fires) {
        EXPECT_EQ(fire->blendMode(), platform::BlendMode::Add);
        // Over the character's head: above its feet and near its x.
        EXPECT_LT(fire->y(), display.y() - 40);
        EXPECT_NEAR(fire->x(), display.x(), 60);
    }
}

TEST_F(RosterTest, PingvinsSnowFallsAroundItsOwnSkeleton) {
    // The opponent's place: 80 px to the right of the player's, so the skeleton stands at 200.
    BasePlayer& penguin = Place(BasePlayer::PINGVIN_SKIN, false, 80, -10);
    const auto& layer = *GameCamera::Sprite4();
    penguin.Update(1.0 / 60);
    auto flakes = Particles(layer, "particle_snow");
    ASSERT_EQ(flakes.size(), 1u); // the first flake comes in the first update
    for (int i = 0; i < 59; ++i) {
        penguin.Update(1.0 / 60);
    }
    Frames(1);
    flakes = Particles(layer, "particle_snow");
    EXPECT_EQ(flakes.size(), 5u); // then one every 0.2 s
    for (const auto& flake : flakes) {
        EXPECT_GE(flake->x(), 80);
        EXPECT_LE(flake->x(), 320);
        EXPECT_LT(flake->y(), 0);
        EXPECT_FLOAT_EQ(flake->alpha(), 0.7f);
        EXPECT_LT(flake->scaleX(), 0.5f);
    }
}
