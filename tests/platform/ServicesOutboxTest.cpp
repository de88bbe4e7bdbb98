#include "ServicesTestFolder.h"

#include "support/FifoGuard.h"
#include "support/SdlLogCapture.h"

#include "platform/services/FakeGamesService.h"
#include "platform/services/LineFile.h"
#include "platform/services/OutboxSharing.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/RecordingRatingPrompt.h"
#include "platform/services/ServiceSet.h"
#include "platform/services/ServiceSettings.h"
#include "platform/storage/Storage.h"

#include <nlohmann/json.hpp>

using namespace platform;
namespace fs = std::filesystem;

namespace {

using OutboxTest = ServicesTestFolder;

TEST_F(OutboxTest, AnalyticsKeepsHitsInMemoryAndInTheLog) {
    RecordingAnalytics analytics(m_folder / "analytics.jsonl");
    analytics.screenView("Preloader");
    analytics.event("loading", "preloader");
    analytics.event("chars-played", "12");
    // A screen view is a hit with an empty category and the screen's name in second place. In the
    // log it has a "screen" field of its own, while events carry "category" and "action".
    const std::vector<RecordingAnalytics::Hit> expected = {
        {"", "Preloader"}, {"loading", "preloader"}, {"chars-played", "12"}};
    EXPECT_EQ(analytics.hits(), expected);
    EXPECT_TRUE(analytics.hits()[0].isScreenView());

    const auto lines = readLines(m_folder / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    const auto first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first["screen"], "Preloader");
    const auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["category"], "loading");
    EXPECT_EQ(second["action"], "preloader");
}

TEST_F(OutboxTest, AnalyticsLogStaysUnderItsLimitKeepingOneOlderFile) {
    const fs::path log = m_folder / "analytics.jsonl";
    const fs::path older = olderLinesPath(log);
    EXPECT_EQ(older, m_folder / "analytics.jsonl.1");
    // A log a few bytes short of the limit: the next line would take it to the limit.
    const std::string filler(RecordingAnalytics::kMaxLogBytes - 10, 'x');
    // Ten bytes are left and a JSON line needs more, so the full file has to become the older one
    // before the line is written. The log then holds just the new line.
    std::ofstream(log, std::ios::binary) << filler;
    RecordingAnalytics analytics(log);
    analytics.event("loading", "preloader");
    EXPECT_EQ(readFile(older), filler);
    ASSERT_EQ(readLines(log).size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(readLines(log)[0])["action"], "preloader");

    // Rolling over again replaces the older file: two files' worth at most.
    const std::string secondFiller(RecordingAnalytics::kMaxLogBytes - 10, 'y');
    // Written while the service is alive and without its knowledge, so a byte count kept from its
    // own lines would miss the limit. The size has to be taken from the file itself.
    std::ofstream(log, std::ios::binary) << secondFiller;
    analytics.event("loading", "game");
    EXPECT_EQ(readFile(older), secondFiller);
    ASSERT_EQ(readLines(log).size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(readLines(log)[0])["action"], "game");
}

TEST_F(OutboxTest, ALogThatIsNotAPlainFileIsRefusedWithoutBlocking) {
    // Opening a FIFO for writing normally waits until someone reads from it, which would hang the
    // caller. A folder cannot be opened for writing at all.
    for (const char* kind : {"fifo", "folder"}) {
        SCOPED_TRACE(kind);
        const fs::path log = m_folder / (std::string(kind) + ".jsonl");
        if (std::string(kind) == "fifo") {
            ASSERT_TRUE(makeFifo(log));
        } else {
            fs::create_directory(log);
        }
        RecordingAnalytics analytics(log);
        bool written = true;
        // Has to be in place before the first hit, since the complaint is logged once and the
        // second event adds no other.
        SdlLogCapture captured;
        ASSERT_TRUE(returnsWithoutBlocking(log, [&] {
            analytics.event("loading", "preloader");
            analytics.event("loading", "game");
        }));
        EXPECT_EQ(captured.mentioning("analytics: cannot append to " + log.string()).size(), 1u)
            << "one line, not one per hit";
        std::string error;
        ASSERT_TRUE(returnsWithoutBlocking(log, [&] {
            // Called directly to get at the reason for the refusal, which must name the path and
            // what kind of file it is.
            written = appendLine(log, "{}", RecordingAnalytics::kMaxLogBytes, &error);
        }));
        EXPECT_FALSE(written);
        EXPECT_NE(error.find(log.string() + " is a " + (fs::is_directory(log) ? "folder" : "FIFO")),
                  std::string::npos)
            << error;
        EXPECT_EQ(analytics.hits().size(), 2u) << "the hits are still kept in memory";
        // A refused path must not be rolled over either, or the FIFO or folder would be moved to
        // the older name.
        EXPECT_FALSE(fs::exists(olderLinesPath(log)));
    }
}

TEST_F(OutboxTest, RatingPageOpensOnlyOnceCreated) {
    RecordingRatingPrompt rating(true, m_folder / "rating.jsonl");
    // Before create() there is no page to open. Afterwards each call succeeds, is counted and adds
    // one line to the log.
    EXPECT_FALSE(rating.openRatingPage());
    rating.create("com.example.store", "Rate My App",
                  "If you like this app, please rate it 5 stars!");
    EXPECT_TRUE(rating.openRatingPage());
    EXPECT_TRUE(rating.openRatingPage());
    EXPECT_EQ(rating.pagesOpened(), 2);
    EXPECT_EQ(readLines(m_folder / "rating.jsonl").size(), 2u);

    // Support decides before anything else: even after create() the page does not open. This one
    // is also built without a log path.
    RecordingRatingPrompt unsupported(false);
    unsupported.create("id", "t", "m");
    EXPECT_FALSE(unsupported.openRatingPage());
}

TEST_F(OutboxTest, SharedPictureIsCopiedWithItsTextAndNumbered) {
    OutboxSharing sharing(m_folder / "share_outbox");
    const auto picture = m_folder / "quillmoor_share_icon.jpg";
    std::ofstream(picture, std::ios::binary) << "first picture";

    EXPECT_TRUE(sharing.sharePicture(picture, "12 in #Fletchwyn. ", "12 in #Fletchwyn. "));
    // Overwriting the source shows that the first share took a copy: share-0001.jpg must still
    // hold the old bytes.
    std::ofstream(picture, std::ios::binary) << "second picture"; // the game replaces its file
    EXPECT_TRUE(sharing.sharePicture(picture, "title", "message"));
    // Text shares draw from the same numbering as pictures, so this becomes share-0003 and has no
    // picture beside it.
    EXPECT_TRUE(sharing.shareText("Archer! #Fletchwyn"));
    // A missing picture must leave nothing behind, not even its text, which is why share-0004.txt
    // may not exist.
    EXPECT_FALSE(sharing.sharePicture(m_folder / "missing.jpg", "t", "m"));

    const auto box = m_folder / "share_outbox";
    EXPECT_EQ(readFile(box / "share-0001.jpg"), "first picture");
    // Title and message are the same here and are written once; where they differ, as in
    // share-0002, each gets its own line.
    EXPECT_EQ(readFile(box / "share-0001.txt"), "12 in #Fletchwyn. \n");
    EXPECT_EQ(readFile(box / "share-0002.jpg"), "second picture");
    EXPECT_EQ(readFile(box / "share-0002.txt"), "title\nmessage\n");
    EXPECT_EQ(readFile(box / "share-0003.txt"), "Archer! #Fletchwyn\n");
    EXPECT_FALSE(fs::exists(box / "share-0004.txt"));
}

TEST_F(OutboxTest, OutboxNumbersPastTheIntRangeGoOnAndNothingIsWrittenOver) {
    const auto box = m_folder / "share_outbox";
    fs::create_directories(box);
    std::ofstream(box / "share-2147483647.txt") << "kept\n";
    std::ofstream(box / "share-99999999999999999999.txt") << "too long to be ours\n";
    std::ofstream(box / "share-12x.txt") << "not a number\n";
    OutboxSharing sharing(box);
    EXPECT_TRUE(sharing.shareText("first"));
    EXPECT_TRUE(sharing.shareText("second"));
    EXPECT_EQ(readFile(box / "share-2147483647.txt"), "kept\n");
    EXPECT_EQ(readFile(box / "share-2147483648.txt"), "first\n");
    EXPECT_EQ(readFile(box / "share-2147483649.txt"), "second\n");

    std::ofstream(box / "share-99999999999.txt") << "eleven digits\n";
    EXPECT_TRUE(sharing.shareText("third"));
    EXPECT_EQ(readFile(box / "share-100000000000.txt"), "third\n");
    EXPECT_EQ(OutboxSharing::numberOf("share-0042.jpg"), 42);
    EXPECT_EQ(OutboxSharing::numberOf("share-99999999999999999999.txt"), std::nullopt);
}

TEST_F(OutboxTest, RatingLogStaysUnderItsLimitAndStartsEachRecordOnANewLine) {
    // A record glued onto a last line with no newline would spoil both.
    const fs::path log = m_folder / "rating.jsonl";
    std::ofstream(log, std::ios::binary) << R"({"at_ms": 1, "store_id": "cut")";
    RecordingRatingPrompt rating(true, log);
    rating.create("com.example.store", "Rate", "Rate it");
    EXPECT_TRUE(rating.openRatingPage());
    const auto lines = readLines(log);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[1])["store_id"], "com.example.store");

    const std::string filler(RecordingRatingPrompt::kMaxLogBytes - 10, 'x');
    std::ofstream(log, std::ios::binary) << filler << '\n';
    EXPECT_TRUE(rating.openRatingPage());
    EXPECT_EQ(readFile(olderLinesPath(log)), filler + '\n');
    EXPECT_EQ(readLines(log).size(), 1u);
}

TEST_F(OutboxTest, DesktopSetFollowsItsSettingsAndWritesThemOut) {
    {
        Storage storage(m_folder);
        // Building the set writes the defaults into the settings, and the next block reads them
        // back.
        auto set = ServiceSet::desktop(storage, nullptr);
        EXPECT_TRUE(set.games->isSupported());
        EXPECT_TRUE(set.push->isSupported());
        EXPECT_TRUE(set.analytics);
        EXPECT_TRUE(set.rating->isSupported());
        set.analytics->screenView("Game");
        EXPECT_TRUE(fs::exists(m_folder / ServiceSet::kFolder / "analytics.jsonl"));
    }
    // Every switch is in the settings file, ready to be edited.
    {
        Storage storage(m_folder);
        auto settings = storage.open(ServiceSet::kSettingsObject);
        EXPECT_EQ(settings->getBool(ServiceSettings::kGamesServiceSupported), true);
        EXPECT_EQ(settings->getReal(ServiceSettings::kVideoSeconds), 5.0);
        settings->setBool(ServiceSettings::kGamesServiceSupported, false);
        settings->setBool(ServiceSettings::kAnalyticsSupported, false);
        // A length below zero cannot be used. The next desktop() call must put the default of 5.0
        // back into the settings, not merely use it in memory.
        settings->setReal(ServiceSettings::kVideoSeconds, -3);
        // Puts the edits on disk for the Storage that is opened next.
        settings->flush();
    }
    Storage storage(m_folder);
    auto set = ServiceSet::desktop(storage, nullptr);
    EXPECT_FALSE(set.games->isSupported());
    EXPECT_FALSE(set.games->start());
    // The two switches act differently: an unsupported games service is still an object that
    // answers, while analytics is left empty, so callers have to test it before use.
    EXPECT_FALSE(set.analytics);
    EXPECT_EQ(storage.open(ServiceSet::kSettingsObject)->getReal(ServiceSettings::kVideoSeconds),
              5.0)
        << "an unusable value is replaced by the default";
}

TEST(FakeServicesTest, UpdateDeliversEveryServicesEvents) {
    FakeServices fakes;
    int signedIn = 0;
    // The set's member and the fake's own member lead to the same service: the handler is added
    // through one, start() is called through the other, and the event still arrives.
    fakes.set.games->setHandler(
        [&](const GamesEvent& e) { signedIn += e.kind == GamesEvent::Kind::SignedIn; });
    fakes.games->start();
    fakes.set.games->signIn();
    EXPECT_EQ(signedIn, 0);
    // One update of the set is enough to reach the games service, so callers need not update it
    // separately.
    fakes.set.update(1.0 / 60);
    EXPECT_EQ(signedIn, 1);
    fakes.set.analytics->event("ads", "shown");
    EXPECT_EQ(fakes.analytics->hits().size(), 1u);
}

} // namespace

TEST_F(OutboxTest, ServicesFileThatCannotBeReadKeepsItsPlayerIdOnDisk) {
    const fs::path file = m_folder / (std::string(ServiceSet::kSettingsObject) + ".json");
    // Reading /proc/self/mem at offset 0 fails with EIO: the file exists but cannot be read.
    fs::create_symlink("/proc/self/mem", file);
    Storage storage(m_folder);
    // The set needs a player id and cannot read the stored one. Treating the file as missing or
    // damaged would write a new id in its place, so the profile drawn here may only last for the
    // session.
    auto set = ServiceSet::desktop(storage, nullptr);
    EXPECT_FALSE(set.games->playerId().empty()) << "the session still has a profile";
    // The link itself is examined, since replacing the file would leave a plain file under this
    // name.
    EXPECT_TRUE(fs::is_symlink(file)) << "neither moved aside nor replaced";
    EXPECT_EQ(fs::read_symlink(file), "/proc/self/mem");
    for (const auto& entry : fs::directory_iterator(m_folder)) {
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
            << entry.path();
    }
}
