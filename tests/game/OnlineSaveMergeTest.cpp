// The login reply's merge: which steps run for which versions and scores, and the order of
// its calls, recorded through fake hooks.

#include "network/OnlineSave.h"
#include "network/codec/PacketReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace {

/// Records every call by name; the local values are the case's.
class RecordingHooks : public OnlineSaveHooks {
public:
    // Both versions serve as Merge's input and output: the getters hand them out and the setters
    // overwrite them, so after a merge they show what was stored.
    std::uint32_t saveVersion = 0;
    std::uint32_t cityVersion = 0;
    int topScore = 0;
    std::vector<std::string> calls;
    // The balances start at -1 so that a stored 0 can be told from a LoadCoins or LoadCrystals
    // that never ran.
    int coins = -1;
    int crystals = -1;
    StadiumSeatList seats;

    void SetBannerLook(const BannerLook&) override { calls.push_back("look"); }
    // The getters record nothing, so a test fixes the order of the changes Merge makes but not
    // when or how often it reads the local values.
    std::uint32_t GetCitySaveVersion() override { return cityVersion; }
    void SetCitySaveVersion(std::uint32_t v) override {
        cityVersion = v;
        calls.push_back("cityVersion");
    }
    void CloseBuildingScreen() override { calls.push_back("closeBuilding"); }
    void DestroySeats() override { calls.push_back("destroy"); }
    void CreateSeats(const StadiumSeatList& list) override {
        seats = list;
        calls.push_back("create");
    }
    void SetCityLevel(int) override { calls.push_back("cityLevel"); }
    void SetGridLevel(int) override { calls.push_back("gridLevel"); }
    void RecalcHolders() override { calls.push_back("tiles"); }
    void NewSeatVisitors() override { calls.push_back("visitors"); }
    void SaveGame() override { calls.push_back("write"); }
    void SetTutorialShown() override { calls.push_back("mark"); }
    int GetTopScore() override { return topScore; }
    void SetTopScore(int) override { calls.push_back("best"); }
    std::uint32_t GetSaveVersion() override { return saveVersion; }
    void SetSaveVersion(std::uint32_t v) override {
        saveVersion = v;
        calls.push_back("saveVersion");
    }
    void LoadCoins(int c) override {
        coins = c;
        calls.push_back("coins");
    }
    void LoadCrystals(int c) override {
        crystals = c;
        calls.push_back("crystals");
    }
    void LoadChars(const std::string&) override { calls.push_back("chars"); }
    void LoadPets(const std::string&) override { calls.push_back("pets"); }
    void LoadBannerParts(const std::string&) override { calls.push_back("parts"); }
    void SetMyRank(int) override { calls.push_back("rank"); }
    void OnlineSaveMerged() override { calls.push_back("merged"); }
};

using Calls = std::vector<std::string>;
// The calls expected when the server's stadium is taken. The old seats are destroyed before the
// new ones are created, and the write comes last, after the mark.
const Calls kStadium = {"cityVersion", "closeBuilding", "destroy",  "create", "cityLevel",
                        "gridLevel",   "tiles",         "visitors", "mark",   "write"};
// The wallet step has a mark and a write of its own, so a merge that takes both stadium and wallet
// is expected to write twice.
const Calls kWallet = {"saveVersion", "coins", "crystals", "mark", "write"};
// These calls close the expected list of each case, even where neither version is higher and
// nothing else was taken.
const Calls kTail = {"chars", "pets", "parts", "rank", "merged"};

// Puts "look" ahead of the given parts, because the banner look is expected first whatever the
// versions say. Join({kTail}) is therefore six calls: look, chars, pets, parts, rank, merged.
Calls Join(std::initializer_list<Calls> parts) {
    Calls all{"look"};
    for (const Calls& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// One row sets local values against the server's: versions and top score from both sides, then the
// level and completeness of the server's stadium.
struct MergeCase {
    const char* name;
    std::uint32_t localSave, localCity;
    int localTop;
    std::uint32_t serverSave, serverCity;
    int serverBest;
    int level;
    bool seatsWhole;
    Calls expected;
};

class OnlineSaveMergeTest : public ::testing::TestWithParam<MergeCase> {};

// Compares the whole call list, so a missing, extra or swapped call fails the case, not just a
// wrong set of steps.
TEST_P(OnlineSaveMergeTest, RunsTheStepsInOrder) {
    const MergeCase& c = GetParam();
    RecordingHooks hooks;
    hooks.saveVersion = c.localSave;
    hooks.cityVersion = c.localCity;
    hooks.topScore = c.localTop;
    LoginReply reply;
    reply.saveVersion = c.serverSave;
    reply.stadiumVersion = c.serverCity;
    // The row holds plain ints, while the reply's fields are narrower; a new row must keep its
    // score within 16 bits and its level within 8, or the cast changes the value.
    reply.bestScore = static_cast<std::int16_t>(c.serverBest);
    reply.stadiumLevel = static_cast<std::int8_t>(c.level);
    reply.seatsWhole = c.seatsWhole;
    // The same two seats go into each case, so only the version, the level and seatsWhole decide
    // whether the stadium steps run.
    reply.seats = {{1, 400, 350}, {2, 250, 300}};
    OnlineSave::Merge(reply, hooks);
    EXPECT_EQ(hooks.calls, c.expected);
}

// Save and stadium are judged apart. In SaveHigherStadiumLower, 4 beats 3 and brings the wallet,
// while 2 against 5 leaves the stadium alone. In CutOffSeatList the stadium version is higher, 5
// against 0, but the incomplete list bars it and the wallet still goes through. Level0 and Level6
// have a higher stadium version too and are turned down for their level alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, OnlineSaveMergeTest,
    ::testing::Values(
        MergeCase{"EqualVersions", 3, 2, 10, 3, 2, 10, 2, true, Join({kTail})},
        MergeCase{"EqualVersionsHigherBest", 3, 2, 10, 3, 2, 11, 2, true, Join({{"best"}, kTail})},
        MergeCase{"SaveHigherStadiumLower", 3, 5, 10, 4, 2, 0, 2, true, Join({kWallet, kTail})},
        MergeCase{"BothHigher", 1, 0, 0, 7, 2, 40, 2, true,
                  Join({kStadium, {"best"}, kWallet, kTail})},
        // The round stands at 45 over a stored 30: the top score is 45, so 40 is not taken.
        MergeCase{"BestBelowRunningRound", 3, 2, 45, 3, 2, 40, 2, true, Join({kTail})},
        MergeCase{"Level0", 1, 0, 0, 1, 5, 0, 0, true, Join({kTail})},
        MergeCase{"Level6", 1, 0, 0, 1, 5, 0, 6, true, Join({kTail})},
        MergeCase{"CutOffSeatList", 1, 0, 0, 2, 5, 0, 3, false, Join({kWallet, kTail})},
        MergeCase{"VersionsUnsigned", 0x80000000u, 0, 0, 0xFFFFFFFFu, 0, 0, 1, true,
                  Join({kWallet, kTail})}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(OnlineSaveMerge, TakesTheSeatsInListOrderAndRefusesAWalletWithANegativeBalance) {
    struct Case {
        int coins;
        int crystals;
    };
    for (const Case c : {Case{-5, 56}, Case{-5, INT32_MIN}, Case{700, -1}}) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins, " + std::to_string(c.crystals));
        RecordingHooks hooks;
        LoginReply reply;
        reply.saveVersion = 2;
        reply.stadiumVersion = 1;
        reply.stadiumLevel = 2;
        reply.coins = c.coins;
        reply.crystals = c.crystals;
        reply.seats = {{1, 400, 350}, {2, 250, 300}};
        OnlineSave::Merge(reply, hooks);
        EXPECT_EQ(hooks.seats, (StadiumSeatList{1, 400, 350, 2, 250, 300}));
        EXPECT_EQ(hooks.coins, -1) << "the local coins are kept";
        EXPECT_EQ(hooks.crystals, -1) << "the local crystals are kept";
        EXPECT_EQ(hooks.cityVersion, 1u);
        EXPECT_EQ(hooks.saveVersion, 2u) << "the rest of the merge stands";
        EXPECT_EQ(hooks.calls, Join({kStadium, {"saveVersion", "mark", "write"}, kTail}));
    }
}

// The count covers single numbers, not seats: three seats are sent as 9. With 7 the third entry is
// only partly counted, yet it is still read, and seatsWhole turns false to mark the mismatch.
TEST(OnlineSaveMerge, ASeatCountOfSevenIsReadAsThreeEntriesAndMarkedCutOff) {
    LoginReply sent;
    sent.stadiumLevel = 2;
    sent.seats = {{1, 400, 350}, {2, 250, 300}, {3, 100, 200}};
    std::vector<std::uint8_t> bytes = sent.encode().bytes();
    // The count of seat numbers sits right before the three 5-byte entries.
    const std::size_t count = bytes.size() - 3 * 5 - 2;
    // Proves that the computed offset hits the low byte of the two-byte count. If the encoded tail
    // ever changes its layout, the test stops here instead of altering some other byte.
    ASSERT_EQ(bytes[count + 1], 9);
    bytes[count + 1] = 7;
    // Skips the 4-byte packet header, two bytes of type and two of length, since decode starts at
    // the body. The span only views bytes, which must outlive the reader.
    PacketReader in(std::span<const std::uint8_t>(bytes).subspan(4));
    LoginReply read;
    ASSERT_TRUE(LoginReply::decode(in, read));
    EXPECT_FALSE(read.seatsWhole);
    EXPECT_EQ(read.seats, sent.seats);
    // The level of 2 is acceptable, so the cut-off list alone makes the stadium unusable.
    EXPECT_FALSE(OnlineSave::IsStadiumUsable(read));

    // Encodes afresh because the first buffer now carries the altered count. Decoding into the
    // same reply also shows that seatsWhole is set back to true.
    const std::vector<std::uint8_t> wholeBytes = sent.encode().bytes();
    PacketReader whole(std::span<const std::uint8_t>(wholeBytes).subspan(4));
    EXPECT_TRUE(LoginReply::decode(whole, read));
    EXPECT_TRUE(read.seatsWhole);
}

} // namespace
