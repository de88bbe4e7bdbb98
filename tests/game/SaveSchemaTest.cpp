#include "gameplay/LocalSave.h"

#include "platform/storage/KeyValueObject.h"
#include "platform/storage/Storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// JSON has no number for infinity, so the fallback test plants this in the live object and reads
// it there, with no store and reopen between.
constexpr double kInf = std::numeric_limits<double>::infinity();

class SaveSchemaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart and the test name keeps tests of one run apart.
        m_dir = std::filesystem::temp_directory_path() /
                ("fletchwyn-save-schema-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a run that was killed may have left a directory of this name;
        // an old save in it would spoil the FirstRun check.
        std::filesystem::remove_all(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    /// The save object as a fresh start of the program opens it.
    LocalSave Open() {
        // Each call replaces the fixture's storage and object, so m_object in a test means the one
        // opened last.
        m_storage = std::make_unique<platform::Storage>(m_dir);
        m_object = m_storage->open(LocalSave::SAVE_NAME);
        // The LocalSave works on the same object as m_object, which is why values set through
        // m_object show up in its Read.
        return LocalSave(m_object);
    }

    std::filesystem::path m_dir;
    std::unique_ptr<platform::Storage> m_storage;
    std::shared_ptr<platform::KeyValueObject> m_object;
};

/// A save in which every value differs from its first-run value.
SaveData Played() {
    // A lost key reads back as its first-run value, so a field left at that value here would pass
    // the restart test without proving anything. A new field in SaveData needs its own line below.
    SaveData d;
    d.m_totalCoins = 12345;
    d.m_totalCrystals = 67;
    d.m_cityLvl = 4;
    d.openedChars = {0, 1, 7, 30};
    d.openedPets = {0, 2, 10};
    // Written by index, so SaveData must construct these lists at full length. The fallback test
    // reads this one back with 11 entries, which makes 10 the last index.
    d.m_achievementsOpened[0] = true;
    d.m_achievementsOpened[10] = true;
    // Two seats of three numbers each, the kind first.
    d.seatsVec = {1, 400, 350, 5, 250, 150};
    d.m_topScore = 41;
    d.banerHolderId = 2;
    d.banerBgDecoId = 9;
    d.banerIconId = 12;
    d.banerOuterId = 254;
    d.my_rank = -3;
    d.banerOuterColor = 0x010203;
    // The two ends of the colour range: 0xFFFFFF is the largest 24-bit value, and the 0 after it
    // must come back as a stored colour.
    d.banerIconColor = 0xFFFFFF;
    d.banerBgDecoColor = 0;
    d.banerBgColor = 0x123456;
    d.m_tutorialShown = true;
    d.m_tutorialExited = true;
    d.m_outersOpened[200] = true;
    d.m_iconsOpened[1] = false;
    d.m_bgDecoOpened[254] = true;
    d.m_holdersOpened[3] = true;
    d.m_returnToAppLastSend = 1.7e12;
    d.mutedSFX = true;
    d.selectedCharacter = 0;
    d.petSkinId = 1;
    // A double holds this half exactly, so the restart test can compare with == and would notice a
    // fraction being cut off.
    d.presentLastTime = 1.6e12 + 0.5;
    d.presentDelayLvl = 3;
    d.m_inTutorial = false;
    d.m_firstPrizeTaken = true;
    d.m_loginNotificationShown = true;
    d.m_presentNotificationShown = true;
    d.m_showAllPresentNotifications = false;
    d.m_localGamesPlayed = 88;
    d.m_onlineGamesPlayed = 9;
    // Above 2147483647, the largest signed 32-bit value, so it survives only if it stays unsigned
    // all the way.
    d.m_saveVersion = 4000000000u;
    d.m_citySaveVersion = 17;
    d.visits = 5;
    return d;
}

TEST_F(SaveSchemaTest, WritesExactlyTheThirtyNineKeys) {
    LocalSave save = Open();
    EXPECT_EQ(save.GetFound(), LocalSave::Found::FirstRun);
    save.Write(SaveData{});
    EXPECT_FALSE(save.HasVisits()) << "a save never writes the start count";
    save.WriteVisits(1);
    // Only this copy is sorted, so the comparison also relies on keys() returning its names in
    // sorted order.
    std::vector<std::string> expected(LocalSave::KEYS.begin(), LocalSave::KEYS.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(m_object->keys(), expected);
    EXPECT_EQ(expected.size(), 39u);
}

TEST_F(SaveSchemaTest, EveryKeyComesBackAfterARestart) {
    const SaveData played = Played();
    {
        // Goes out of scope before the second Open, which also replaces the storage and the
        // object, so the later Read gets its values from the file.
        LocalSave save = Open();
        save.Write(played);
        save.WriteVisits(played.visits);
        ASSERT_TRUE(save.Store());
    }
    LocalSave save = Open();
    EXPECT_EQ(save.GetFound(), LocalSave::Found::Stored);
    std::vector<std::string> fellBack;
    EXPECT_EQ(save.Read(&fellBack), played);
    // Equality alone would miss a value that was refused and replaced by an equal one; the list of
    // names would show it.
    EXPECT_TRUE(fellBack.empty());
    EXPECT_EQ(m_object->getRealList("seatsVec"), (std::vector<double>{1, 400, 350, 5, 250, 150}));
}

TEST_F(SaveSchemaTest, WrongKindsAndRangesFallBackKeyByKey) {
    LocalSave save = Open();
    save.Write(Played());
    save.WriteVisits(3);
    m_object->setString("m_totalCoins", "lots");      // wrong kind
    m_object->setInt("m_totalCrystals", -5);          // below 0
    m_object->setInt("m_cityLvl", 9);                 // passed on: the stadium clamps it
    m_object->setUInt("m_topScore", 10);              // unsigned where signed is kept
    m_object->setUInt("banerBgColor", 0x1000000);     // more than 24 bits
    m_object->setInt("banerOuterId", 255);            // outside the table
    m_object->setInt("selectedCharacter", 31);        // outside the table
    m_object->setInt("petSkinId", -1);                //
    m_object->setInt("presentDelayLvl", 4);           //
    m_object->setReal("presentLastTime", -1);         // before 1970
    m_object->setReal("m_returnToAppLastSend", kInf); // not finite
    m_object->remove("mutedSFX");                     // missing
    m_object->setInt("m_saveVersion", 3);             // signed where unsigned is kept
    // Lists: read only as far as their table, bad entries dropped.
    m_object->setBoolList("m_outersOpened", std::vector<bool>(300, true));
    m_object->setBoolList("m_achievementsOpened", {true});
    m_object->setIntList("openedChars", {0, 31, -1, 12});
    m_object->setRealList("seatsVec",
                          {1, 400, 350, 6, 0, 0, 2.5, 1, 1, 2, kInf, 0, 3, 300, 250, 4, 10});
    m_object->setIntList("openedPets", {});
    m_object->setString("m_holdersOpened", "0");

    std::vector<std::string> fellBack;
    std::vector<std::string> skippedSeats;
    const SaveData d = save.Read(&fellBack, &skippedSeats);
    const SaveData first;
    const SaveData played = Played();
    EXPECT_EQ(d.m_totalCoins, first.m_totalCoins);
    EXPECT_EQ(d.m_totalCrystals, first.m_totalCrystals);
    EXPECT_EQ(d.m_cityLvl, 9);
    EXPECT_EQ(d.m_topScore, first.m_topScore);
    EXPECT_EQ(d.banerBgColor, first.banerBgColor);
    EXPECT_EQ(d.banerOuterId, first.banerOuterId);
    EXPECT_EQ(d.selectedCharacter, first.selectedCharacter);
    EXPECT_EQ(d.petSkinId, first.petSkinId);
    EXPECT_EQ(d.presentDelayLvl, first.presentDelayLvl);
    EXPECT_EQ(d.presentLastTime, first.presentLastTime);
    EXPECT_EQ(d.m_returnToAppLastSend, first.m_returnToAppLastSend);
    EXPECT_EQ(d.mutedSFX, first.mutedSFX);
    EXPECT_EQ(d.m_saveVersion, first.m_saveVersion);
    EXPECT_EQ(d.m_holdersOpened, first.m_holdersOpened);
    EXPECT_EQ(d.m_outersOpened, std::vector<bool>(255, true));
    std::vector<bool> achievements(11, false);
    achievements[0] = true;
    EXPECT_EQ(d.m_achievementsOpened, achievements);
    EXPECT_EQ(d.openedChars, (std::vector<std::int32_t>{0, 12}));
    EXPECT_TRUE(d.openedPets.empty());
    // Kinds and a cut-off tail pass on for the seat grid to skip and log.
    EXPECT_EQ(d.seatsVec, (std::vector<std::int32_t>{1, 400, 350, 6, 0, 0, 3, 300, 250, 4, 10}));
    EXPECT_EQ(skippedSeats,
              (std::vector<std::string>{"entry 2 (2.5, 1, 1)", "entry 3 (2, inf, 0)"}));

    // The untouched keys keep their stored values.
    EXPECT_EQ(d.banerIconColor, played.banerIconColor);
    EXPECT_EQ(d.m_localGamesPlayed, played.m_localGamesPlayed);
    EXPECT_EQ(d.m_citySaveVersion, played.m_citySaveVersion);
    EXPECT_EQ(d.visits, 3);

    std::sort(fellBack.begin(), fellBack.end());
    std::vector<std::string> expected = {
        "m_totalCoins",    "m_totalCrystals",       "m_topScore", "banerBgColor",
        "banerOuterId",    "selectedCharacter",     "petSkinId",  "presentDelayLvl",
        "presentLastTime", "m_returnToAppLastSend", "mutedSFX",   "m_saveVersion",
        "m_holdersOpened"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(fellBack, expected);
}

TEST_F(SaveSchemaTest, ASeatListOfWholeNumbersIsReadAndOneOfNoNumbersIsNeverWrittenOver) {
    {
        LocalSave save = Open();
        save.Write(Played());
        save.WriteVisits(3);
        m_object->setIntList("seatsVec", {2, 300, 250, 5, 250, 150});
        std::vector<std::string> fellBack;
        EXPECT_EQ(save.Read(&fellBack).seatsVec,
                  (std::vector<std::int32_t>{2, 300, 250, 5, 250, 150}));
        EXPECT_EQ(save.ReadSeats(), (std::vector<std::int32_t>{2, 300, 250, 5, 250, 150}));
        EXPECT_TRUE(fellBack.empty());
        EXPECT_FALSE(save.SeatsUnreadable());
        m_object->setString("seatsVec", "1,400,350");
        ASSERT_TRUE(save.Store());
    }
    LocalSave save = Open();
    EXPECT_TRUE(save.SeatsUnreadable());
    std::vector<std::string> fellBack;
    const SaveData d = save.Read(&fellBack);
    EXPECT_EQ(fellBack, std::vector<std::string>{"seatsVec"});
    save.Write(d);
    ASSERT_TRUE(save.Store());
    EXPECT_EQ(Open().Read().m_totalCoins, Played().m_totalCoins) << "the rest is saved";
    EXPECT_EQ(m_object->getString("seatsVec"), "1,400,350") << "the stored list is kept";
}

TEST_F(SaveSchemaTest, DamagedFileIsKeptAsideAndReportedNotTakenForNoSave) {
    std::filesystem::create_directories(m_dir);
    const std::string garbage = "{\"format\": 1, \"values\": {\"m_totalCoins\": ";
    // The unnamed stream closes at the end of the statement, so the text is on disk before Open
    // reads it.
    std::ofstream(m_dir / "Fletchwyn_1.02.json") << garbage;

    LocalSave save = Open();
    EXPECT_EQ(save.GetFound(), LocalSave::Found::Damaged);
    const std::filesystem::path kept = m_object->movedAsidePath();
    ASSERT_FALSE(kept.empty());
    EXPECT_NE(save.DamageReport().find(kept.string()), std::string::npos);

    // With the damaged file moved away its old place is free, so this Store succeeds where those
    // of the next test must fail.
    save.Write(SaveData{});
    save.WriteVisits(1);
    ASSERT_TRUE(save.Store());
    std::ifstream in(kept);
    const std::string keptBytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(keptBytes, garbage) << "the damaged file is never written over";
    EXPECT_EQ(Open().GetFound(), LocalSave::Found::Stored);
}

TEST_F(SaveSchemaTest, SaveLeftInPlaceSaysWhyAndIsNeverWrittenOver) {
    // Unreadable: reading /proc/self/mem at offset 0 fails with EIO.
    std::filesystem::create_directories(m_dir);
    const auto file = m_dir / "Fletchwyn_1.02.json";
    // A link to this file can be opened but not read, even by root, whom permission bits would not
    // stop.
    std::filesystem::create_symlink("/proc/self/mem", file);
    LocalSave unreadable = Open();
    EXPECT_EQ(unreadable.GetFound(), LocalSave::Found::Damaged) << "uploads are held";
    EXPECT_NE(unreadable.DamageReport().find("Input/output error"), std::string::npos);
    EXPECT_NE(unreadable.DamageReport().find("left as it is"), std::string::npos);
    EXPECT_EQ(unreadable.DamageReport().find("kept as"), std::string::npos);
    unreadable.WriteVisits(1);
    EXPECT_FALSE(unreadable.Store());
    // A store that wrote a new file and renamed it over the old one would replace the link, so the
    // link itself is checked.
    EXPECT_TRUE(std::filesystem::is_symlink(file));

    // Damaged, and the move aside failed: the report says so instead of naming no path.
    auto object = std::make_shared<platform::KeyValueObject>("s", m_dir / "s.json", nullptr);
    // The empty path says that nothing was moved; the last argument is the reason that the report
    // quotes in brackets.
    object->markDamaged("not valid JSON", {}, "Permission denied");
    const std::string report = LocalSave(object).DamageReport();
    EXPECT_NE(report.find("not valid JSON"), std::string::npos) << report;
    EXPECT_NE(report.find("could not be moved aside (Permission denied)"), std::string::npos)
        << report;
    EXPECT_EQ(report.find("kept as"), std::string::npos) << report;
    LocalSave damaged(object);
    damaged.WriteVisits(1);
    EXPECT_FALSE(damaged.Store());
}

TEST_F(SaveSchemaTest, BestScoreForTheServerSaturates) {
    // The last two cases on each side of the range show the clamp: a plain cast to 16 bits would
    // turn 32768 into -32768, 1000000 into 16960 and -40000 into 25536.
    const std::pair<std::int32_t, std::int16_t> cases[] = {
        {0, 0}, {41, 41}, {32767, 32767}, {32768, 32767}, {1000000, 32767}, {-40000, -32768}};
    for (const auto& [score, sent] : cases) {
        EXPECT_EQ(LocalSave::ScoreForServer(score), sent) << score;
    }
}

} // namespace
