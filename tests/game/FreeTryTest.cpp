// The free try: when the scores screen offers it, how a try taken from the strip counts its
// three rounds, and what each way of ending it gives back.

#include "SelectionTestField.h"

#include "gameplay/GameCamera.h"

#include "platform/skeleton/SkeletonClock.h"
#include "platform/util/Random.h"

#include <cstdint>
#include <memory>

namespace {

using platform::TouchPhase;

// Puts the offer's conditions in the tests' hands: the best score through the game, the quiet time
// through the wall clock, and the chance through the seed of the shared random generator. The
// first tests ask FreeTry::IsPossible directly, one goes through a real scores screen and its
// strip, and the later ones start a try and check which character or pet comes back. The try, its
// kind and its last-shown time are reached through static calls, so steps within a test build on
// each other: clock and seed must be set before the question is asked.
class FreeTryTest : public SelectionTestField {
protected:
    /// A seed whose first draw is below 0.15 (`low`) or not.
    static std::uint64_t SeedWithFirstDraw(bool low, std::uint64_t from = 1) {
        // Tries seeds upward on a private generator, so the shared one does not move; the caller
        // still has to reseed it with the result.
        for (std::uint64_t seed = from;; ++seed) {
            platform::Random probe(seed);
            if ((probe.uniformReal() < FreeTry::OFFER_CHANCE) == low) {
                return seed;
            }
        }
    }
    /// The wall clock reads `seconds` after the free try's first use in this run.
    void SecondsAfterFirstUse(double seconds) {
        // Wall time is in milliseconds: 121 s becomes 121000 added to the last-shown time.
        Scaffold_Mobile::SetWallTime(FreeTry::GetShownLastTime() + seconds * 1000);
    }
    /// Ends rounds (each 200 s after the one before) until a scores screen offers a try.
    ScoresGUI* EndRoundsUntilOffered() {
        TheGame().SetTopScore(10);
        for (int round = 0; round < 200; ++round) {
            // 200 s is past the 120 s quiet time, so the clock never holds an offer back here. At
            // 0.15 a round, 200 rounds without an offer have odds of about 1 in 10^14.
            m_host->SetWallClock(Scaffold_Mobile::GetWallTime() + 200000);
            m_host->Frame();
            ScoresGUI& scores = EndRound();
            if (!scores.GetEvents().empty() &&
                scores.GetEvents()[0]->GetKind() == BaseEvent::Kind::FreeTry) {
                return &scores;
            }
            // No offer this time: play on, so that the next pass has a round to end. A screen that
            // does offer is returned still open, its strip untouched.
            scores.StartPlay();
            m_host->Frame();
        }
        return nullptr;
    }
    // Reads the stored save rather than the running game, which may hold a tried character; -1
    // means that no choice was saved.
    int SavedCharacter() {
        return m_storage->open("Fletchwyn_1.02")->getInt("selectedCharacter").value_or(-1);
    }
};

TEST_F(FreeTryTest, TheOfferNeedsAFiveAChanceTwoQuietMinutesAndNoOnlineGame) {
    struct Case {
        const char* what;
        int best;
        double secondsSinceFirstUse;
        bool lowDraw;
        bool online;
        bool expected;
    };
    // The rows come in pairs around each limit: a best of 5 is enough while 4 is not, and exactly
    // 120 s is still too soon while 121 s is not. The last two rows have score and time to spare,
    // so the draw or the online game alone refuses.
    const Case cases[] = {
        {"best 4", 4, 500, true, false, false},
        {"best 5", 5, 500, true, false, true},
        {"120 s after the run's first use", 5, 120, true, false, false},
        {"121 s after it", 5, 121, true, false, true},
        {"a draw of 0.15 or more", 50, 500, false, false, false},
        {"an online game", 50, 500, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TheGame().SetTopScore(c.best);
        if (c.online) {
            MultiplayerGUI::SetInOnlineGame();
        } else {
            MultiplayerGUI::ExitOnlineGame();
        }
        SecondsAfterFirstUse(c.secondsSinceFirstUse);
        // Reseeded right before the question, so that the chance is decided by the seed's first
        // draw.
        platform::Random::shared().reseed(SeedWithFirstDraw(c.lowDraw));
        EXPECT_EQ(FreeTry::IsPossible(), c.expected);
    }
}

TEST_F(FreeTryTest, NoOfferWithinTwoMinutesOfTheLastStripNorDuringATry) {
    TheGame().SetTopScore(10);
    SecondsAfterFirstUse(1000);
    const double stripTime = Scaffold_Mobile::GetWallTime();
    auto strip = std::make_shared<FreeTry>();
    // Building the strip is what stamps the last-shown time, so the quiet time starts again from
    // here.
    EXPECT_EQ(FreeTry::GetShownLastTime(), stripTime);
    for (const auto& [seconds, expected] : {std::pair{120.0, false}, std::pair{121.0, true}}) {
        Scaffold_Mobile::SetWallTime(stripTime + seconds * 1000);
        platform::Random::shared().reseed(SeedWithFirstDraw(true));
        EXPECT_EQ(FreeTry::IsPossible(), expected) << seconds << " s after the strip";
    }
    strip->Destroy();

    // Refused tests draw nothing: the next draw is the seed's first.
    FreeTry::StartTry(FreeTry::CHAR, 2);
    const std::uint64_t seed = SeedWithFirstDraw(true);
    platform::Random::shared().reseed(seed);
    // The clock still stands at 121 s after the strip and the seed draws low, which was enough for
    // an offer in the loop above; the try just started now refuses it.
    EXPECT_FALSE(FreeTry::IsPossible());
    // Exact equality holds only if the shared generator has not moved since the reseed; one draw
    // inside IsPossible would shift it.
    EXPECT_EQ(platform::Random::shared().uniformReal(), platform::Random(seed).uniformReal());
}

TEST_F(FreeTryTest, OnlyAKindWithThreeLockedCanBeOffered) {
    // Two characters locked (29 and 30), every pet but no-pet locked.
    for (int id = 2; id <= 28; ++id) {
        TheGame().OpenChar(id);
    }
    TheGame().SetTopScore(10);
    bool sawChar = false;
    bool sawPet = false;
    // Walks through low-draw seeds until both kinds have come up; the limit of 10000 ends the
    // search if one never does, and the check after the loop then fails.
    for (std::uint64_t seed = SeedWithFirstDraw(true); !(sawChar && sawPet) && seed < 10000;
         seed = SeedWithFirstDraw(true, seed + 1)) {
        SecondsAfterFirstUse(1000);
        platform::Random::shared().reseed(seed);
        const bool possible = FreeTry::IsPossible();
        // The kind is read after the question because IsPossible picks it, even when it then
        // refuses: with two characters locked, a draw of characters gives no offer.
        const bool pets = FreeTry::GetMode() == FreeTry::PET;
        EXPECT_EQ(possible, pets) << "seed " << seed;
        (pets ? sawPet : sawChar) = true;
    }
    EXPECT_TRUE(sawChar && sawPet);

    for (int id = 2; id <= 8; ++id) {
        TheGame().OpenPet(id);
    }
    // With both kinds short of three locked, the draw no longer matters, so plain seeds, low and
    // high, will do.
    for (std::uint64_t seed = 1; seed < 40; ++seed) {
        platform::Random::shared().reseed(seed);
        EXPECT_FALSE(FreeTry::IsPossible()) << "seed " << seed;
    }
}

TEST_F(FreeTryTest, ATryFromTheStripCoversThreeRoundsAndTheFourthPlaysTheEarlierChoice) {
    TheGame().SetSkin(1);
    ScoresGUI* offered = EndRoundsUntilOffered();
    ASSERT_NE(offered, nullptr);
    Frames(60); // the strip's content slides in
    const auto& strip = dynamic_cast<const FreeTry&>(*offered->GetEvents()[0]);
    const int mode = FreeTry::GetMode();
    ASSERT_EQ(strip.GetCandidates().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const int id = strip.GetCandidates()[static_cast<std::size_t>(i)];
        EXPECT_FALSE(mode == FreeTry::CHAR ? TheGame().IsCharOpened(id)
                                           : TheGame().IsPetOpened(id));
        ASSERT_NE(strip.GetArmatures()[static_cast<std::size_t>(i)], nullptr);
        EXPECT_TRUE(platform::SkeletonClock::shared().contains(
            *strip.GetArmatures()[static_cast<std::size_t>(i)]));
        // Each button says what it offers and stands under its candidate.
        platform::Button& button = *strip.GetButtons()[static_cast<std::size_t>(i)];
        EXPECT_EQ(button.label().text(), "TRY FREE");
        EXPECT_FLOAT_EQ(strip.GetArmatures()[static_cast<std::size_t>(i)]->display()->x(),
                        button.x() + button.width() / 2);
    }
    const int tried = strip.GetCandidates()[1];
    const auto armature = strip.GetArmatures()[1];
    TapOn(*strip.GetButtons()[1]);

    EXPECT_TRUE(armature->disposed()) << "the strip went with the scores screen";
    EXPECT_TRUE(FreeTry::IsInFreeTry());
    const auto played = [&] {
        return mode == FreeTry::CHAR ? TheGame().GetPlayedSkin() : TheGame().GetPlayedPetSkin();
    };
    EXPECT_EQ(played(), tried);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(FreeTry::GetFreeTryPlays(), round);
        EXPECT_EQ(played(), tried);
        ScoresGUI& scores = EndRound();
        EXPECT_EQ(FreeTry::GetFreeTryPlays(), round + 1);
        EXPECT_TRUE(scores.GetEvents().empty()) << "no offer during a try";
        EXPECT_EQ(SavedCharacter(), 1) << "the save keeps the earlier choice";
        scores.StartPlay();
        m_host->Frame();
    }
    EXPECT_FALSE(FreeTry::IsInFreeTry());
    EXPECT_EQ(TheGame().GetPlayedSkin(), 1);
    EXPECT_EQ(TheGame().GetPlayedPetSkin(), 0);
}

TEST_F(FreeTryTest, ATryOfOneKindLeavesTheOtherKindAlone) {
    struct Case {
        int mode;
        int tried;
    };
    // For the character pass, skin 3 becomes 12 and pet 5 stays; the earlier id is 3 for
    // characters and NO_FREE_TRY_ID for pets. ResetVars restores both choices, and the pet pass
    // mirrors this with 5 and 6.
    for (const Case c : {Case{FreeTry::CHAR, 12}, Case{FreeTry::PET, 6}}) {
        SCOPED_TRACE(c.mode);
        TheGame().OpenChar(3);
        TheGame().OpenPet(5);
        TheGame().SetSkin(3);
        TheGame().SelectPet(5);
        FreeTry::StartTry(c.mode, c.tried);
        EXPECT_EQ(TheGame().GetPlayerSkin(), c.mode == FreeTry::CHAR ? 12 : 3);
        EXPECT_EQ(TheGame().GetPetSkin(), c.mode == FreeTry::PET ? 6 : 5);
        EXPECT_EQ(FreeTry::GetPreTryId(), c.mode == FreeTry::CHAR ? 3 : FreeTry::NO_FREE_TRY_ID);
        EXPECT_EQ(FreeTry::GetPreTryPetId(), c.mode == FreeTry::PET ? 5 : FreeTry::NO_FREE_TRY_ID);
        FreeTry::ResetVars();
        EXPECT_EQ(TheGame().GetPlayerSkin(), 3);
        EXPECT_EQ(TheGame().GetPetSkin(), 5);
    }
}

TEST_F(FreeTryTest, WithTheRandomCharacterTheTryGivesBackItsDrawnPick) {
    TheGame().OpenChar(3);
    TheGame().OpenChar(4);
    TheGame().SetSkin(0);
    // Choice 0 stands for random, and the getter already answers with the character drawn for it.
    const int pick = TheGame().GetPlayerSkin();
    ASSERT_NE(pick, 0);
    FreeTry::StartTry(FreeTry::CHAR, 12);
    FreeTry::ResetVars();
    // The try remembers the drawn id, not the 0 behind it, so afterwards the menu too gets a fixed
    // character.
    EXPECT_EQ(TheGame().GetPlayerSkinForSelectCharMenu(), pick) << "the random choice is not back";
    EXPECT_EQ(TheGame().GetPlayerSkin(), pick);
}

TEST_F(FreeTryTest, ARestartDuringATryComesBackWithoutItAndWithTheEarlierChoice) {
    TheGame().OpenPet(5);
    TheGame().SelectPet(5);
    FreeTry::StartTry(FreeTry::PET, 7);
    // Saved in the middle of the try: the file must hold pet 5, not the tried 7, for the restart
    // to find it.
    TheGame().SaveGame(false);
    m_app.reset();
    Start();
    RunToField();
    EXPECT_FALSE(FreeTry::IsInFreeTry());
    EXPECT_EQ(FreeTry::GetPreTryPetId(), FreeTry::NO_FREE_TRY_ID);
    EXPECT_EQ(TheGame().GetPetSkin(), 5);
    EXPECT_EQ(TheGame().GetPlayedPetSkin(), 5);
}

TEST_F(FreeTryTest, TheLotterysDrawnCharacterReplacesTheEarlierChoice) {
    TheGame().SetSkin(1);
    FreeTry::StartTry(FreeTry::CHAR, 12);
    TheGame().OpenChar(7);
    // Swaps the remembered choice while the try goes on, so ResetVars hands back 7 instead of 1.
    FreeTry::ChangePreTryId(7);
    EXPECT_EQ(FreeTry::GetPreTryId(), 7);
    FreeTry::ResetVars();
    EXPECT_FALSE(FreeTry::IsInFreeTry());
    EXPECT_EQ(TheGame().GetPlayerSkin(), 7);
    TheGame().SaveGame(false);
    EXPECT_EQ(SavedCharacter(), 7);
}

TEST_F(FreeTryTest, APetChosenDuringAPetTryEndsItAndStays) {
    TheGame().OpenPet(3);
    FreeTry::StartTry(FreeTry::PET, 4);
    SelectCharacterGUI& screen = Open(SelectCharacterGUI::PET);
    ASSERT_EQ(screen.GetSelectedCharId(), 4);
    Drag(400, {100, 99, 1}); // one item right: pet 3
    Settle(screen);
    ASSERT_EQ(screen.GetSelectedCharId(), 3);
    TapOn(*screen.GetSelectB());
    // A choice of the same kind as the try replaces it: pet 3 is now the real choice, and it is in
    // the save without a SaveGame call here.
    EXPECT_FALSE(FreeTry::IsInFreeTry());
    EXPECT_EQ(TheGame().GetPlayedPetSkin(), 3);
    EXPECT_EQ(m_storage->open("Fletchwyn_1.02")->getInt("petSkinId"), 3);
    // Starting play must not bring back a pet remembered from before the ended try.
    TheGame().GameMode_(Game::LOCAL_PLAY);
    EXPECT_EQ(TheGame().GetPlayedPetSkin(), 3);
}

TEST_F(FreeTryTest, APetChosenDuringACharacterTryKeepsTheTryAndOutlivesIt) {
    TheGame().SetSkin(1);
    TheGame().OpenPet(3);
    FreeTry::StartTry(FreeTry::CHAR, 2);
    SelectCharacterGUI& screen = Open(SelectCharacterGUI::PET);
    // The try is of a character, so the pet page opens on the player's own choice, no pet.
    ASSERT_EQ(screen.GetSelectedCharId(), 0);
    Drag(700, {-100, -100, -100, -100, -100, -89, -1}); // three items left: pet 3
    Settle(screen);
    ASSERT_EQ(screen.GetSelectedCharId(), 3);
    TapOn(*screen.GetSelectB());
    EXPECT_TRUE(FreeTry::IsInFreeTry());
    EXPECT_EQ(TheGame().GetPlayedSkin(), 2);
    EXPECT_EQ(TheGame().GetPlayedPetSkin(), 3);
    // Only the character goes back, from 2 to 1; the pet was never part of the try, so 3 stays.
    FreeTry::ResetVars();
    EXPECT_EQ(TheGame().GetPlayerSkin(), 1);
    EXPECT_EQ(TheGame().GetPetSkin(), 3);
}

} // namespace
