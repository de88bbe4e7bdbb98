/*
 * Drives the coin pop-up and the combo text by hand, with chosen time steps, through their delay,
 * motion, fade and death. Each test builds one object on the prepared field and calls its Update
 * directly, so frame counts translate into exact seconds. The fake hooks show what the coin
 * credits, and the camera layers show which pictures are on display.
 */
#include "FakeRoundHooks.h"
#include "FieldWithContent.h"

#include "gameplay/GameCamera.h"
#include "gameplay/HitInfo.h"
#include "gameplay/IngameCoin.h"

namespace {

constexpr double kDt = 1.0 / 60.0;

using CoinPopupTest = FieldWithContent;

TEST_F(CoinPopupTest, CoinCreditsAtOnceAndPicksItsPictureByAmount) {
    struct Case {
        int amount;
        std::string_view picture;
    };
    // The pairs 99/100 and 499/500 sit on either side of the two limits: 99 still gets the first
    // picture, 100 the second, 500 the third.
    for (const Case& c : {Case{50, "ingameCoin10000"}, Case{99, "ingameCoin10000"},
                          Case{100, "ingameCoin20000"}, Case{499, "ingameCoin20000"},
                          Case{500, "ingameCoin30000"}, Case{10000, "ingameCoin30000"}}) {
        EXPECT_EQ(IngameCoin::PictureFor(c.amount), c.picture) << c.amount;
    }
    FakeRoundHooks hooks;
    auto* coin = new IngameCoin(100, {300, 200}, 3, &hooks, 0.1);
    EXPECT_EQ(hooks.coins, 100);
    ASSERT_EQ(hooks.credits.size(), 1u);
    EXPECT_EQ(hooks.credits[0].type, 3);
    EXPECT_TRUE(coin->GetImage()->picture());
    EXPECT_FALSE(coin->IsCreated());
    // Six steps of 1/60 s add up to the 0.1 s delay itself, which is not enough yet; the seventh
    // goes past it.
    coin->Update(kDt * 6);
    EXPECT_FALSE(coin->IsCreated()) << "waits out its delay";
    coin->Update(kDt);
    EXPECT_TRUE(coin->IsCreated());
    EXPECT_TRUE(GameCamera::Sprite4()->contains(*coin->GetImage()));
}

TEST_F(CoinPopupTest, CoinJumpsFallsBouncesAndGoes) {
    FakeRoundHooks hooks;
    auto* coin = new IngameCoin(100, {300, 200}, 0, &hooks);
    coin->Update(kDt);
    ASSERT_TRUE(coin->IsCreated()) << "a delay of 0 shows it at its first update";
    EXPECT_NEAR(coin->GetImage()->y(), 200 - 10 + 0.6, 1e-3);
    int frames = 1;
    // The limit of 200 frames ends the loop even if the coin never starts dying.
    while (!coin->IsDying() && frames < 200) {
        coin->Update(kDt);
        ++frames;
    }
    EXPECT_GT(coin->GetImage()->y(), 430);
    EXPECT_FALSE(coin->IsDead());
    // It fades out over the 0.2 s after the bounce, a little more every frame.
    float alpha = coin->GetImage()->alpha();
    EXPECT_LT(alpha, 1.0f);
    // Twelve frames make 0.2 s; the thirteenth leaves room for rounding.
    for (int i = 0; i < 13 && !coin->IsDead(); ++i) {
        coin->Update(kDt);
        EXPECT_LT(coin->GetImage()->alpha(), alpha);
        alpha = coin->GetImage()->alpha();
    }
    EXPECT_TRUE(coin->IsDead()) << "dead 0.2 s after the bounce";
    EXPECT_LT(alpha, 0.1f) << "all but gone when it goes";
}

TEST_F(CoinPopupTest, ComboTextRisesForASecond) {
    auto* combo = new HitInfo(400, 300, "x3", 0xFFCC00, 0xFF0000);
    EXPECT_EQ(combo->GetText()->text(), "x3");
    EXPECT_EQ(combo->GetText()->color(), 0xFFCC00u);
    EXPECT_FLOAT_EQ(combo->GetText()->y(), 296);
    EXPECT_TRUE(GameCamera::Sprite3()->contains(*combo->GetText()));
    combo->Update(0.5);
    EXPECT_FLOAT_EQ(combo->GetText()->y(), 291);
    EXPECT_FALSE(combo->IsDead());
    // 0.5 + 0.51 = 1.01 s, just past the one second of life.
    combo->Update(0.51);
    EXPECT_TRUE(combo->IsDead());
    const platform::TextFieldPtr text = combo->GetText();
    Frames(1);
    EXPECT_FALSE(GameCamera::Sprite3()->contains(*text));
}

} // namespace
