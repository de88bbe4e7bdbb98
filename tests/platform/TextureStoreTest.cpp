#include "platform/assets/TextureStore.h"

#include "support/FifoGuard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using platform::PicturePtr;
using platform::TextureStore;

namespace {

// Ends in a slash, so tests append a folder or file name directly.
const std::string data = std::string(FLETCHWYN_TEST_DATA) + "/textures/";

// Keeps the order of the pictures, so comparing the names checks the sorting too.
std::vector<std::string> namesOf(const std::vector<PicturePtr>& pictures) {
    std::vector<std::string> names;
    for (const auto& picture : pictures) {
        names.push_back(picture->name);
    }
    return names;
}

// Pumps until the store has nothing left to read (and once more for the last report).
void pumpAll(TextureStore& store) {
    // The limit of 100 pumps ends the loop even if loading() never turns false; a test then fails
    // on its own checks instead of hanging.
    for (int i = 0; i < 100 && store.loading(); ++i) {
        store.pump();
    }
    store.pump();
}

// Gives each test a store with the good folder fully loaded. A failed assertion in SetUp() keeps
// the test body from running, so the bodies may rely on the pages being there.
struct LoadedGood : ::testing::Test {
    TextureStore store;
    void SetUp() override {
        store.enqueueFolder(data + "good");
        pumpAll(store);
        // The streamed message is evaluated only on failure, so front() is not called on an empty
        // list.
        ASSERT_TRUE(store.errors().empty()) << store.errors().front();
    }
};

} // namespace

TEST(TextureStore, ProgressIsReportedBetweenFramesAndEndsAtExactlyOne) {
    TextureStore store;
    std::vector<double> reports;
    store.onProgress([&](double fraction) { reports.push_back(fraction); });
    // One page per pump makes the reports predictable: two pages give 1/2 and then 2/2. Both are
    // exact as doubles, so they can be compared for equality.
    store.setPagesPerPump(1);
    store.enqueueFolder(data + "good");
    EXPECT_TRUE(reports.empty()); // nothing is reported outside pump()
    EXPECT_TRUE(store.loading());
    store.pump();
    store.pump();
    store.pump(); // nothing left: no further report
    EXPECT_EQ(reports, (std::vector<double>{0.5, 1.0}));
    EXPECT_FALSE(store.loading());
    EXPECT_EQ(store.progress(), 1.0);
    EXPECT_EQ(store.pages().size(), 2u);
}

TEST_F(LoadedGood, ExactNameLookUp) {
    const PicturePtr rope = store.getPicture("rope0000");
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(rope->page->name(), "page_b.png");
    EXPECT_EQ(rope->region.x, 0);
    EXPECT_EQ(rope->region.w, 8);
    EXPECT_EQ(rope->region.h, 4);
    EXPECT_EQ(rope->frame.w, 8); // untrimmed: the frame is the rectangle
    EXPECT_EQ(rope->frame.x, 0);

    const PicturePtr arrow = store.getPicture("arrow");
    ASSERT_NE(arrow, nullptr);
    // This is the picture with a frame offset: its frame starts at 2, 1, where that of rope0000
    // starts at x 0.
    EXPECT_EQ(arrow->frame.x, 2);
    EXPECT_EQ(arrow->frame.y, 1);
    EXPECT_EQ(arrow->width(), 10);
    EXPECT_EQ(arrow->height(), 12);

    // Near misses give null: a bare prefix, a name one digit too long and the empty name are not
    // matched to a neighbour.
    EXPECT_EQ(store.getPicture("rope"), nullptr);
    EXPECT_EQ(store.getPicture("rope00000"), nullptr);
    EXPECT_EQ(store.getPicture(""), nullptr);
}

TEST_F(LoadedGood, PrefixLookUpIsInAscendingNameOrderAcrossPages) {
    // "ropeway" comes last because 'w' sorts after the digits.
    EXPECT_EQ(namesOf(store.getPictures("rope")),
              (std::vector<std::string>{"rope0000", "rope0001", "rope0002", "ropeway"}));
    EXPECT_EQ(namesOf(store.getPictures("rope000")),
              (std::vector<std::string>{"rope0000", "rope0001", "rope0002"}));
    // A picture whose whole name equals the prefix is included, and sorts first as the shortest.
    EXPECT_EQ(namesOf(store.getPictures("rop")).front(), "rop");
    EXPECT_TRUE(store.getPictures("zebra").empty());
    // Every name starts with the empty prefix, so all six come back: the four above, "rop" and
    // "arrow".
    EXPECT_EQ(store.getPictures("").size(), 6u);
}

TEST_F(LoadedGood, PagesHoldStraightRgba) {
    const auto page = store.getPicture("rope0002")->page;
    // The helper below computes offsets with a fixed row length of 8, so the width has to be
    // settled first.
    ASSERT_EQ(page->width(), 8);
    const auto& px = page->pixels();
    // Reads one pixel as four numbers from rows stored top to bottom. For (7, 0) the offset is 7 *
    // 4 = 28, for (0, 7) it is 56 * 4 = 224.
    auto at = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * 8 + static_cast<std::size_t>(x)) * 4;
        return std::vector<int>{px[i], px[i + 1], px[i + 2], px[i + 3]};
    };
    EXPECT_EQ(at(0, 0), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(at(7, 0), (std::vector<int>{0, 0, 255, 255}));
    // Only alpha is compared here, as the colour of a fully transparent pixel does not show.
    EXPECT_EQ(at(0, 7)[3], 0);
}

TEST_F(LoadedGood, RestoreInvalidatesEveryPageAndReportsOnTheNextPump) {
    // The generations are noted before restore(), so the test can demand a rise of exactly one for
    // each page.
    std::vector<std::uint64_t> before;
    for (const auto& page : store.pages()) {
        before.push_back(page->generation());
    }
    int restored = 0;
    store.onRestored([&] { ++restored; });
    store.restore();
    // restore() does not call the handler itself; the report waits for pump(), as the other
    // reports do.
    EXPECT_EQ(restored, 0);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(store.pages()[i]->generation(), before[i] + 1);
    }
    store.pump();
    EXPECT_EQ(restored, 1);
    store.pump();
    // The report is given once per restore(), not on each later pump.
    EXPECT_EQ(restored, 1);
    EXPECT_NE(store.getPicture("rope0000"), nullptr); // look-ups still work
}

TEST(TextureStore, EachBadPageIsAnErrorNamingItsFileAndLoadingStillEnds) {
    TextureStore store;
    std::vector<std::string> reported;
    std::vector<double> progress;
    store.onError([&](const std::string& message) { reported.push_back(message); });
    store.onProgress([&](double fraction) { progress.push_back(fraction); });
    store.enqueueFolder(data + "broken");
    pumpAll(store);

    struct Case {
        const char* file;
        const char* mentions;
    };
    // Row i is compared with error i, so the rows must stay in ascending order of file name. The
    // last one also depends on order: 'fine' must already have been loaded from the good page when
    // k_duplicate.json is read.
    const std::vector<Case> cases = {
        {"b_not_json.json", "not valid JSON"},
        {"c_broken_png.json", "c_broken.png: cannot decode"},
        {"d_missing_png.json", "nowhere.png"},
        {"e_outside.json", "picture 'e' lies outside its 8x8 page"},
        {"f_nonpositive.json", "picture 'f' has a non-positive size"},
        {"g_missing_field.json", "needs a whole number 'h'"},
        {"h_no_frames.json", "missing 'frames'"},
        {"i_escape.json", "must be a plain file name"},
        {"j_partial_frame.json", "only some of frameX"},
        {"k_duplicate.json", "picture 'fine' is already given"},
    };
    // Checked before the loop, which indexes both lists by the same i.
    ASSERT_EQ(reported.size(), cases.size());
    // The handler and errors() must give the same messages in the same order.
    EXPECT_EQ(store.errors(), reported);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].file);
        // Files load in ascending name order, so errors come in the order of the table.
        EXPECT_NE(reported[i].find(cases[i].file), std::string::npos) << reported[i];
        EXPECT_NE(reported[i].find(cases[i].mentions), std::string::npos) << reported[i];
    }
    ASSERT_FALSE(progress.empty());
    // Failed pages count towards progress as well, otherwise it would stop short of 1.0.
    EXPECT_EQ(progress.back(), 1.0);
    // The good page loaded; the bad ones left nothing behind.
    ASSERT_EQ(store.pages().size(), 1u);
    ASSERT_NE(store.getPicture("fine"), nullptr);
    EXPECT_EQ(store.getPicture("fine")->region.w, 8);
    // These are the picture names to expect from the bad files. The letters b, h and k are left
    // out: one is not JSON, one has no frames, and the last repeats 'fine'.
    for (const char* name : {"c", "d", "e", "f", "g", "i", "j"}) {
        EXPECT_EQ(store.getPicture(name), nullptr) << name;
    }
}

TEST(TextureStore, MissingFolderIsReportedAndCountsAsDone) {
    TextureStore store;
    std::vector<std::string> errors;
    std::vector<double> progress;
    store.onError([&](const std::string& message) { errors.push_back(message); });
    store.onProgress([&](double fraction) { progress.push_back(fraction); });
    store.enqueueFolder(data + "no_such_folder");
    // Queueing a folder that does not exist is silent; the error appears on the pump that tries to
    // read it.
    EXPECT_TRUE(errors.empty());
    store.pump();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no_such_folder"), std::string::npos) << errors[0];
    // A folder that yields nothing still reports 1.0, so a caller waiting for completion is not
    // left hanging.
    EXPECT_EQ(progress, std::vector<double>{1.0});
    EXPECT_FALSE(store.loading());
}

TEST(TextureStore, HandlerMayDropTheStore) {
    // Held by pointer so that the handler can destroy the store while its pump() is still running.
    auto store = std::make_unique<TextureStore>();
    int errors = 0;
    store->onError([&](const std::string&) {
        ++errors;
        // After this call returns, pump() may no longer touch the store or its handlers, because
        // both are gone.
        store.reset(); // the remaining reports of this pump are not delivered
    });
    store->onProgress([&](double) { ADD_FAILURE() << "reported after the store was dropped"; });
    // Twenty is more than the ten bad pages, so one pump has several errors and a progress report
    // to deliver, and dropping the store after the first must suppress the rest.
    store->setPagesPerPump(20);
    store->enqueueFolder(data + "broken");
    store->pump();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(store, nullptr);
}

TEST(TextureStore, LoadBitmapReadsOneFileWhole) {
    const auto good = TextureStore::loadBitmap(data + "good/page_b.png");
    ASSERT_NE(good.picture, nullptr) << good.error;
    // The picture is named after the file without its folder, and its region covers the whole
    // image.
    EXPECT_EQ(good.picture->name, "page_b.png");
    EXPECT_EQ(good.picture->width(), 16);
    EXPECT_EQ(good.picture->height(), 8);
    EXPECT_EQ(good.picture->region.w, 16);

    // One file exists but cannot be decoded, the other is absent. Both give a null picture and an
    // error containing the path.
    for (const std::string& path : {data + "broken/c_broken.png", data + "good/absent.png"}) {
        const auto bad = TextureStore::loadBitmap(path);
        EXPECT_EQ(bad.picture, nullptr);
        EXPECT_NE(bad.error.find(path), std::string::npos) << bad.error;
    }
}

namespace {

// A folder of its own under the test temporary folder, removed afterwards.
struct ScratchFolder : ::testing::Test {
    std::filesystem::path folder;
    void SetUp() override {
        // The process id and the test name keep runs that share the temporary folder apart.
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("texture-store-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left; removing a folder that does not exist is
        // not an error.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

using PictureFileTest = ScratchFolder;

} // namespace

TEST_F(PictureFileTest, ASizeNoPageCanHaveIsRefusedFromTheHeaderAndOddFilesByTheirKind) {
    // 68 bytes whose header says 30000 x 30000: decoding them would take 3.6 GB first.
    const std::string hugePng = data + "huge_30000.png";
    const std::string hugeJpeg = (folder / "huge.jpg").string();
    std::ofstream(hugeJpeg, std::ios::binary)
        << std::string("\xFF\xD8\xFF\xE0\x00\x04JF\xFF\xC0\x00\x11\x08\x75\x30\x75\x30\x03", 19);
    // Each side within the cap, but 16384 x 16384 pixels would still take 1 GB to decode.
    std::string squarePngBytes;
    {
        std::ifstream in(hugePng, std::ios::binary);
        squarePngBytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GE(squarePngBytes.size(), 24u);
    squarePngBytes.replace(16, 8, std::string("\x00\x00\x40\x00\x00\x00\x40\x00", 8));
    const std::string squarePng = (folder / "square_16384.png").string();
    std::ofstream(squarePng, std::ios::binary) << squarePngBytes;
    const std::string squareJpeg = (folder / "square.jpg").string();
    std::ofstream(squareJpeg, std::ios::binary)
        << std::string("\xFF\xD8\xFF\xE0\x00\x04JF\xFF\xC0\x00\x11\x08\x40\x00\x40\x00\x03", 19);
    const std::string gif = (folder / "page.gif").string();
    std::ofstream(gif, std::ios::binary) << "GIF89a\x01\x00\x01\x00";
    const std::string fifo = (folder / "fifo.png").string();
    ASSERT_TRUE(makeFifo(fifo));
    const std::string subfolder = (folder / "folder.png").string();
    std::filesystem::create_directory(subfolder);

    const std::pair<std::string, const char*> cases[] = {
        {hugePng, "picture size 30000x30000 is out of range"},
        {hugeJpeg, "picture size 30000x30000 is out of range"},
        {squarePng, "picture size 16384x16384 is out of range"},
        {squareJpeg, "picture size 16384x16384 is out of range"},
        {gif, "not a PNG or JPEG picture"},
        {fifo, "is a FIFO"},
        {subfolder, "is a folder"},
    };
    for (const auto& [file, mentions] : cases) {
        const std::string path = file; // a lambda cannot capture a structured binding in C++20
        TextureStore::BitmapResult result;
        ASSERT_TRUE(returnsWithoutBlocking(path, [&] { result = TextureStore::loadBitmap(path); }))
            << path;
        EXPECT_EQ(result.picture, nullptr) << path;
        EXPECT_NE(result.error.find(path), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(mentions), std::string::npos) << result.error;
    }
}

TEST_F(PictureFileTest, AnAtlasPageThatIsAFifoIsAnErrorNamingIt) {
    std::ofstream(folder / "page.json")
        << R"({"image": "page.png", "frames": {"p": {"x": 0, "y": 0, "w": 1, "h": 1}}})";
    ASSERT_TRUE(makeFifo(folder / "page.png"));
    TextureStore store;
    store.enqueueFolder(folder.string());
    // The guard watches the image, not the JSON, since reading the page is the step that could
    // block.
    ASSERT_TRUE(returnsWithoutBlocking(folder / "page.png", [&] { pumpAll(store); }));
    ASSERT_EQ(store.errors().size(), 1u);
    EXPECT_NE(store.errors()[0].find((folder / "page.png").string() + " is a FIFO"),
              std::string::npos)
        << store.errors()[0];
}

TEST_F(PictureFileTest, AnAtlasDescriptionThatIsAFifoIsAnErrorNamingIt) {
    const auto fifo = folder / "rings.json";
    ASSERT_TRUE(makeFifo(fifo));
    TextureStore store;
    ASSERT_TRUE(returnsWithoutBlocking(fifo, [&] {
        store.enqueueFolder(folder.string());
        pumpAll(store);
    }));
    ASSERT_EQ(store.errors().size(), 1u);
    EXPECT_NE(store.errors()[0].find(fifo.string() + " is a FIFO"), std::string::npos)
        << store.errors()[0];
}
