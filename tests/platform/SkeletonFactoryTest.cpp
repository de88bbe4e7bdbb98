/*
 * Drives SkeletonFactory from queued pack to built skeleton and checks what it reports on the way.
 * Packs go in as files or as JSON text and wait in a queue; nothing from them is usable until
 * advance() has worked through them, and GetQueLoaded() gives the finished share from 0 to 1. The
 * complete and error listeners must be set before the queue runs, since the tests read their
 * results from the captured variables afterwards. Skeleton and atlas files given separately take a
 * second path that answers at once with a bool and needs no advance(). Tests that only need good
 * data start from loadTestFactory(), which has already emptied its queue.
 */
#include "SkeletonTestPack.h"

#include "platform/display/Image.h"

#include "support/FifoGuard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using platform::SkeletonFactory;

namespace {

// A fixture that cannot be opened gives an empty string rather than an error here, so the mistake
// surfaces later as failed expectations on the pack.
std::string readFixture(const char* name) {
    std::ifstream in(skeletonDataDir() / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A one-skeleton pack over the fixture picture with `skeleton` as its skeleton object.
std::string packWith(const std::string& skeleton) {
    // The atlas holds a single 8 by 8 frame called "p", so a slot naming any other picture refers
    // to something missing. The image is a bare file name, looked up in the folder passed along
    // with the pack.
    return R"({ "atlas": { "image": "TestAnim.png", "frames": { "p": { "x": 0, "y": 0, "w": 8, "h": 8 } } },
                "skeletons": [ )" +
           skeleton + " ] }";
}

// The two vectors grow together, one entry per error, so index i in both belongs to the same
// report.
struct Reported {
    std::vector<std::string> packs;
    std::vector<std::string> messages;
};

// Both an unknown and an empty name give null instead of throwing. The list comparison fixes the
// order of the names as well as their presence, across both loaded packs.
TEST(SkeletonFactory, UnknownNameBuildsNothing) {
    const auto factory = loadTestFactory();
    EXPECT_EQ(factory->buildArmature("no_such_skeleton"), nullptr);
    EXPECT_EQ(factory->buildArmature(""), nullptr);
    EXPECT_NE(factory->buildArmature("hero"), nullptr);
    EXPECT_EQ(factory->skeletonNames(),
              (std::vector<std::string>{"hero", "hero_hand", "hero_head", "kek"}));
}

// Hands in the same pack under five names and follows the progress: two packs per advance give 2/5
// = 0.4, then 4/5 = 0.8, and the last one alone brings it to 1.
TEST(SkeletonFactory, LoadingSpreadsOverSeveralAdvances) {
    SkeletonFactory factory(1);
    // An empty queue counts as done, so a loop that advances while the value is below 1 ends
    // without a round.
    EXPECT_EQ(factory.GetQueLoaded(), 1.0); // nothing handed in
    int completions = 0;
    factory.setCompleteListener([&] { ++completions; });
    const std::string pack = readFixture("TestAnim.json");
    for (int i = 0; i < 5; ++i) {
        factory.addPackData(pack, "Pack" + std::to_string(i), skeletonDataDir());
    }
    // Handing a pack in only queues it: no skeleton is known before the first advance.
    EXPECT_EQ(factory.GetQueLoaded(), 0.0);
    EXPECT_FALSE(factory.hasSkeleton("hero"));
    factory.advance();
    EXPECT_DOUBLE_EQ(factory.GetQueLoaded(), 0.4);
    EXPECT_TRUE(factory.hasSkeleton("hero"));
    factory.advance();
    EXPECT_DOUBLE_EQ(factory.GetQueLoaded(), 0.8);
    EXPECT_EQ(completions, 0);
    factory.advance();
    EXPECT_EQ(factory.GetQueLoaded(), 1.0);
    EXPECT_EQ(completions, 1);
    // Advancing an empty queue must not repeat the completion report.
    factory.advance();
    EXPECT_EQ(completions, 1);
    // More packs later: a new report once they are done.
    factory.addPackFile(skeletonDataDir() / "KekAnim.json");
    // Only "below 1" is checked, which leaves open whether the five finished packs still count in
    // the share.
    EXPECT_LT(factory.GetQueLoaded(), 1.0);
    factory.advance();
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(factory.hasSkeleton("kek"));
}

// Each pack is broken in one way, and its error must carry the pack's name and mention the
// culprit, so that whoever edits the data can find it.
TEST(SkeletonFactory, BadPacksAreReportedByNameAndTheRestLoads) {
    const std::string bone = R"("bones": [ { "name": "root" } ])";
    struct Case {
        const char* pack;
        std::string json;
        const char* mentions;
    };
    // The order matters, because the reports are compared with this table index by index. Key
    // numbers in messages count from 0: with keys at 0.5 and 0.2 the offender is "key 1". The
    // frame outside the page starts at 60 and is 8 wide, so it would end at 68.
    const Case cases[] = {
        {"NotJson", "{ this is not json", "not valid JSON"},
        {"NoSkeletons", R"({ "atlas": { "image": "TestAnim.png", "frames": {} } })", "skeletons"},
        {"MissingPicture",
         packWith(R"({ "name": "a", )" + bone +
                  R"(, "slots": [ { "name": "s", "bone": "root", "picture": "nope" } ] })"),
         "nope"},
        {"MissingNested",
         packWith(R"({ "name": "b", )" + bone +
                  R"(, "slots": [ { "name": "s", "bone": "root", "skeleton": "ghost_head" } ] })"),
         "ghost_head"},
        {"UnknownParent",
         packWith(R"({ "name": "c", "bones": [ { "name": "arm", "parent": "torso" } ] })"),
         "torso"},
        {"ZeroDuration",
         packWith(R"({ "name": "d", )" + bone +
                  R"(, "animations": [ { "name": "run", "duration": 0 } ] })"),
         "run"},
        {"KeysOutOfOrder",
         packWith(R"({ "name": "e", )" + bone +
                  R"(, "animations": [ { "name": "run", "duration": 1,
                       "bones": { "root": [ { "t": 0.5 }, { "t": 0.2 } ] } } ] })"),
         "key 1"},
        {"NotANumber", packWith(R"({ "name": "f", "bones": [ { "name": "root", "x": "ten" } ] })"),
         "'x'"},
        {"NestsItself",
         packWith(R"({ "name": "g", )" + bone +
                  R"(, "slots": [ { "name": "s", "bone": "root", "skeleton": "g" } ] })"),
         "itself"},
        {"PictureOutsidePage",
         R"({ "atlas": { "image": "TestAnim.png", "frames": { "p": { "x": 60, "y": 0, "w": 8, "h": 8 } } },
              "skeletons": [] })",
         "'p'"},
        {"MissingPng", R"({ "atlas": { "image": "Absent.png", "frames": {} }, "skeletons": [] })",
         "Absent.png"},
        {"PathInImage",
         R"({ "atlas": { "image": "../skeleton/TestAnim.png", "frames": {} }, "skeletons": [] })",
         "plain file name"},
    };
    SkeletonFactory factory(1);
    Reported reported;
    factory.setErrorListener([&](const std::string& pack, const std::string& message) {
        reported.packs.push_back(pack);
        reported.messages.push_back(message);
    });
    int completions = 0;
    factory.setCompleteListener([&] { ++completions; });
    // Good packs stand before and after the bad ones, which shows that an error does not stop the
    // queue.
    factory.addPackFile(skeletonDataDir() / "TestAnim.json");
    for (const Case& c : cases) {
        factory.addPackData(c.json, c.pack, skeletonDataDir());
    }
    factory.addPackFile(skeletonDataDir() / "KekAnim.json");
    // A pack given as a file is reported under its file name without the extension.
    factory.addPackFile(skeletonDataDir() / "NoSuchPack.json");
    // Fifteen packs are queued, so 20 rounds are plenty; the bound keeps a stuck queue from
    // hanging the test.
    for (int i = 0; i < 20 && factory.GetQueLoaded() < 1; ++i) {
        factory.advance();
    }
    EXPECT_EQ(factory.GetQueLoaded(), 1.0);
    EXPECT_EQ(completions, 1);
    // Twelve cases and the absent file make 13 reports. This has to be an ASSERT, since the loop
    // below indexes the reports.
    ASSERT_EQ(reported.packs.size(), std::size(cases) + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(reported.packs[i], cases[i].pack);
        EXPECT_NE(reported.messages[i].find(cases[i].mentions), std::string::npos)
            << cases[i].pack << ": " << reported.messages[i];
    }
    EXPECT_EQ(reported.packs.back(), "NoSuchPack");
    EXPECT_NE(factory.buildArmature("hero"), nullptr);
    EXPECT_NE(factory.buildArmature("kek"), nullptr);
    // A skeleton with a bad part is left out altogether, not registered half built.
    for (const char* skipped : {"a", "b", "c", "d", "e", "f", "g"}) {
        EXPECT_FALSE(factory.hasSkeleton(skipped)) << skipped;
    }
}

// Registers the same skeleton and atlas twice, as "1" and "2". The repeat must not count as an
// error, and the skeleton is still built by the name it has inside the data.
TEST(SkeletonFactory, SeparatelyGivenSkeletonUnderTwoNames) {
    SkeletonFactory factory(1);
    factory.setErrorListener([](const std::string& pack, const std::string& message) {
        ADD_FAILURE() << pack << message;
    });
    for (const char* name : {"1", "2"}) {
        EXPECT_TRUE(factory.addSkeletonData(skeletonDataDir() / "TutorSkeleton.json", name));
        EXPECT_TRUE(factory.addTextureAtlas(skeletonDataDir() / "TestAnim.png",
                                            skeletonDataDir() / "TutorTexture.json", name));
    }
    const auto tutor = factory.buildArmature("tutor_mini");
    ASSERT_NE(tutor, nullptr);
    const auto finger = tutor->getBone("finger");
    ASSERT_NE(finger->display(), nullptr);
    tutor->advanceTime(0.5);
    EXPECT_NEAR(finger->global().y, 5, 1e-9);
}

TEST(SkeletonFactory, SeparatelyGivenBadFilesAreReported) {
    SkeletonFactory factory(1);
    std::vector<std::string> names;
    factory.setErrorListener(
        [&](const std::string& name, const std::string&) { names.push_back(name); });
    EXPECT_FALSE(factory.addSkeletonData(skeletonDataDir() / "Absent.json", "1"));
    // Valid JSON, but an array where an object is needed.
    EXPECT_FALSE(factory.addSkeletonDataText("[1, 2]", "2"));
    // The atlas description exists and only the picture is absent, so the error comes from the
    // picture.
    EXPECT_FALSE(factory.addTextureAtlas(skeletonDataDir() / "Absent.png",
                                         skeletonDataDir() / "TutorTexture.json", "3"));
    EXPECT_EQ(names, (std::vector<std::string>{"1", "2", "3"}));
}

// The fixture picture is 32 units on each side at scale 1, and its shown size is 32 divided by the
// scale: 16 at 2 and about 10.67 at 3.
TEST(SkeletonFactory, PicturesAreScaledByTheTextureScale) {
    struct Case {
        double textureScale;
        float width;
    };
    for (const Case c : {Case{1, 32}, Case{2, 16}, Case{3, 32.0f / 3}}) {
        const auto factory = loadTestFactory(c.textureScale);
        const auto hero = factory->buildArmature("hero");
        const auto& image = hero->getBone("body")->display();
        ASSERT_NE(std::dynamic_pointer_cast<platform::Image>(image), nullptr);
        // Bounds are taken in the space of the skeleton's display, so they include the position of
        // the bone.
        const platform::Rect r = image->bounds(hero->display().get());
        EXPECT_NEAR(r.w, c.width, 1e-4) << "scale " << c.textureScale;
        EXPECT_NEAR(r.h, c.width, 1e-4);
        // Centred on the bone (pivot 0.5, 0.5).
        EXPECT_NEAR(r.x + r.w / 2, 0, 1e-4);
        // The centre stays at -40 for every scale: the texture scale shrinks the picture, not the
        // bone positions.
        EXPECT_NEAR(r.y + r.h / 2, -40, 1e-4);
    }
}

} // namespace

// Opening a FIFO that has no writer blocks, so a loader that simply opened the picture would
// freeze the program. The whole loading loop therefore runs under the blocking guard.
TEST(SkeletonFactory, APackPictureThatIsAFifoIsAnErrorNamingIt) {
    const auto folder = std::filesystem::path(::testing::TempDir()) /
                        ("skeleton-fifo-" + std::to_string(::getpid()));
    // Process ids get reused, so a folder left by an earlier run is cleared first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(makeFifo(folder / "TestAnim.png"));
    SkeletonFactory factory(1);
    std::vector<std::string> messages;
    factory.setErrorListener(
        [&](const std::string&, const std::string& message) { messages.push_back(message); });
    factory.addPackData(packWith(R"({ "name": "a", "bones": [ { "name": "root" } ] })"), "Fifo",
                        folder);
    ASSERT_TRUE(returnsWithoutBlocking(folder / "TestAnim.png", [&] {
        for (int i = 0; i < 20 && factory.GetQueLoaded() < 1; ++i) {
            factory.advance();
        }
    }));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find((folder / "TestAnim.png").string() + " is a FIFO"),
              std::string::npos)
        << messages[0];
    std::filesystem::remove_all(folder);
}
