#include "platform/storage/Storage.h"
#include "platform/storage/KeyValueFile.h"

#include "support/FifoGuard.h"
#include "support/SdlLogCapture.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <linux/capability.h>
#include <sstream>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::KeyValueObject;
using platform::Storage;
using platform::ValueType;

namespace {

// Runs `body` in a child process whose effective rights no longer pass over file permissions
// (as root's do): the child's own failures are printed as they happen; answers its exit
// code, 0 when it passed.
int inChildWithoutFileOverride(const std::function<void()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        std::array<__user_cap_data_struct, 2> data{};
        if (::syscall(SYS_capget, &header, data.data()) != 0) {
            ::_exit(2);
        }
        for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            data[static_cast<std::size_t>(cap / 32)].effective &= ~(1u << (cap % 32));
        }
        if (::syscall(SYS_capset, &header, data.data()) != 0) {
            ::_exit(3);
        }
        body();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// Gives each test a folder of its own, named after the process and the test, so parallel runs do
// not meet. SetUp only clears and names it: a test that places files before creating a Storage has
// to create the folder first.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(::testing::TempDir()) /
                   ("storage-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    static std::string readFile(const fs::path& path) {
        // Binary mode on both helpers, since the tests compare files byte for byte.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    static void writeFile(const fs::path& path, const std::string& bytes) {
        // The temporary stream is closed at the end of the statement, so the bytes are in the file
        // when the helper returns.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Throws if the folder does not exist, and the order of the result is unspecified, so callers
    // look only at how many files there are.
    std::vector<fs::path> filesStartingWith(const std::string& prefix) const {
        std::vector<fs::path> out;
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            if (entry.path().filename().string().starts_with(prefix)) {
                out.push_back(entry.path());
            }
        }
        return out;
    }

    fs::path m_folder;
};

TEST_F(StorageTest, EveryKindRoundTripsThroughTheFileWithItsKind) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    {
        // The block ends the life of the first Storage, which makes the second one read everything
        // back from the file.
        Storage storage(m_folder);
        auto save = storage.open("Fletchwyn_1.02");
        ASSERT_TRUE(save);
        EXPECT_EQ(save->openState(), KeyValueObject::OpenState::New);
        // The lowest int and the highest uint below sit at the edges of their ranges, where a
        // conversion through the other type would change them.
        save->setInt("int", std::numeric_limits<std::int32_t>::min());
        save->setInt("intSmall", 7);
        save->setUInt("uint", 0xFFFFFFFFu);
        save->setUInt("uintZero", 0);
        save->setReal("real", 1700000000123.5);
        // A whole number held as a real could come back as an int if the kind were guessed from
        // the digits.
        save->setReal("realWhole", 3.0);
        save->setReal("nan", nan);
        save->setBool("bool", true);
        // Covers what a JSON text has to encode: letters outside ASCII, quotes and a line break.
        save->setString("string", "Привіт \"quoted\"\n");
        save->setIntList("intList", {0, -1, 30});
        save->setUIntList("uintList", {0xFD564Du, 0});
        save->setRealList("realList", {1.0, 400.0, 350.25, -inf});
        save->setBoolList("boolList", std::vector<bool>(255, true));
        save->setStringList("stringList", {"", "a"});
        save->setIntList("emptyList", {});
        EXPECT_TRUE(save->flush());
    }
    Storage storage(m_folder);
    auto save = storage.open("Fletchwyn_1.02");
    ASSERT_EQ(save->openState(), KeyValueObject::OpenState::Loaded);
    EXPECT_EQ(save->getInt("int"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(save->getInt("intSmall"), 7);
    EXPECT_EQ(save->getUInt("uint"), 0xFFFFFFFFu);
    EXPECT_EQ(save->getUInt("uintZero"), 0u);
    EXPECT_EQ(save->getReal("real"), 1700000000123.5);
    EXPECT_EQ(save->getReal("realWhole"), 3.0);
    // NaN is unequal even to itself, so it needs isnan() and is kept out of the list compared
    // below.
    EXPECT_TRUE(std::isnan(save->getReal("nan").value()));
    EXPECT_EQ(save->getBool("bool"), true);
    EXPECT_EQ(save->getString("string"), "Привіт \"quoted\"\n");
    EXPECT_EQ(save->getIntList("intList"), (std::vector<std::int32_t>{0, -1, 30}));
    EXPECT_EQ(save->getUIntList("uintList"), (std::vector<std::uint32_t>{0xFD564Du, 0}));
    EXPECT_EQ(save->getRealList("realList"), (std::vector<double>{1.0, 400.0, 350.25, -inf}));
    EXPECT_EQ(save->getBoolList("boolList"), std::vector<bool>(255, true));
    EXPECT_EQ(save->getStringList("stringList"), (std::vector<std::string>{"", "a"}));
    // An empty list is a stored value: it reads back as an empty vector and not as an absent key.
    EXPECT_EQ(save->getIntList("emptyList"), std::vector<std::int32_t>{});
    // Small whole numbers keep their kind: a uint 0 and an int 7 are not each other.
    EXPECT_EQ(save->typeOf("uintZero"), ValueType::UInt);
    EXPECT_EQ(save->typeOf("intSmall"), ValueType::Int);
    EXPECT_EQ(save->typeOf("realWhole"), ValueType::Real);
}

TEST_F(StorageTest, SameNameGivesTheSameObjectAndAbsentKeysReadAsAbsent) {
    Storage storage(m_folder);
    auto a = storage.open("Brindlecrest_localization_settings_1.0");
    auto b = storage.open("Brindlecrest_localization_settings_1.0");
    // Compares the pointers: both names lead to one object, so a value set through one is seen
    // through the other without a flush.
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a->has("visits"));
    EXPECT_EQ(a->getInt("visits"), std::nullopt);
    EXPECT_EQ(a->typeOf("visits"), std::nullopt);
    a->setInt("visits", 1);
    EXPECT_TRUE(b->has("visits"));
}

// A getter of another kind gives nullopt and does not convert, even where the number would fit;
// typeOf() tells what the key really holds.
TEST_F(StorageTest, WrongKindReadsAsAbsentAndTellsWhatItHolds) {
    Storage storage(m_folder);
    auto save = storage.open("s");
    save->setUInt("banerBgColor", 0xFFFCFB);
    save->setIntList("openedChars", {0, 1});
    EXPECT_EQ(save->getInt("banerBgColor"), std::nullopt);
    EXPECT_EQ(save->getReal("banerBgColor"), std::nullopt);
    EXPECT_EQ(save->getBoolList("openedChars"), std::nullopt);
    EXPECT_EQ(save->getInt("openedChars"), std::nullopt);
    EXPECT_EQ(save->typeOf("banerBgColor"), ValueType::UInt);
    // Rewriting a key with another kind replaces the kind.
    save->setBool("banerBgColor", false);
    EXPECT_EQ(save->getBool("banerBgColor"), false);
    EXPECT_EQ(save->getUInt("banerBgColor"), std::nullopt);
}

// Plays through a process that dies after writing the temporary file but before renaming it, the
// moment at which a save written in place would be lost.
TEST_F(StorageTest, KillBetweenWriteAndRenameLeavesTheOldVersionReadable) {
    {
        Storage storage(m_folder);
        auto save = storage.open("Fletchwyn_1.02");
        save->setInt("m_totalCoins", 100);
        ASSERT_TRUE(save->flush());

        // From here on flush() leaves the temporary file behind and fails, so the object stays
        // dirty and the real save still holds 100.
        storage.simulateKillBeforeRename(true);
        save->setInt("m_totalCoins", 999);
        save->setBool("m_tutorialShown", true);
        EXPECT_FALSE(save->flush());
        EXPECT_TRUE(save->isDirty());
        EXPECT_TRUE(fs::exists(m_folder / "Fletchwyn_1.02.json.tmp"));
    }
    // The next start sees the version before the interrupted write, and tidies up.
    Storage storage(m_folder);
    // Opening loads the last renamed version and removes the leftover temporary file; the next
    // flush then works as usual.
    auto save = storage.open("Fletchwyn_1.02");
    EXPECT_EQ(save->openState(), KeyValueObject::OpenState::Loaded);
    EXPECT_EQ(save->getInt("m_totalCoins"), 100);
    EXPECT_FALSE(save->has("m_tutorialShown"));
    EXPECT_FALSE(fs::exists(m_folder / "Fletchwyn_1.02.json.tmp"));
    save->setInt("m_totalCoins", 101);
    EXPECT_TRUE(save->flush());
    // A fresh Storage reads the file, whereas the one above would return its object from memory.
    EXPECT_EQ(Storage(m_folder).open("Fletchwyn_1.02")->getInt("m_totalCoins"), 101);
}

TEST_F(StorageTest, CorruptFileIsMovedAsideReportedAndNeverOverwritten) {
    fs::create_directories(m_folder);
    // Cut off in the middle of a key, as an interrupted write might leave it.
    const std::string damaged = R"({"format":1,"values":{"m_totalCoins":{"type":"int","val)";
    writeFile(m_folder / "Fletchwyn_1.02.json", damaged);

    Storage storage(m_folder);
    auto save = storage.open("Fletchwyn_1.02");
    ASSERT_TRUE(save);
    // The object is still usable, only empty: the caller learns from the state that something was
    // lost and can go on saving.
    EXPECT_EQ(save->openState(), KeyValueObject::OpenState::Damaged);
    EXPECT_TRUE(save->isUnreadable());
    EXPECT_FALSE(save->unreadableReason().empty());
    EXPECT_FALSE(save->has("m_totalCoins"));
    const auto aside = save->movedAsidePath();
    ASSERT_FALSE(aside.empty());
    EXPECT_TRUE(aside.filename().string().starts_with("Fletchwyn_1.02.json.corrupt-"));
    // The moved file keeps its exact bytes, so the contents could still be rescued by hand.
    EXPECT_EQ(readFile(aside), damaged);
    EXPECT_FALSE(fs::exists(m_folder / "Fletchwyn_1.02.json"));

    // A new save goes to a new file; the moved-aside copy stays as it was.
    save->setInt("visits", 1);
    EXPECT_TRUE(save->flush());
    EXPECT_EQ(readFile(aside), damaged);
    EXPECT_EQ(Storage(m_folder).open("Fletchwyn_1.02")->getInt("visits"), 1);

    // A second damaged file in the same second gets a name of its own.
    writeFile(m_folder / "Fletchwyn_1.02.json", "garbage");
    // Needs a new Storage, because the earlier one already has this name open and would not look
    // at the file again.
    Storage(m_folder).open("Fletchwyn_1.02");
    // Two copies prove that the second did not replace the first, whose bytes are checked once
    // more below.
    EXPECT_EQ(filesStartingWith("Fletchwyn_1.02.json.corrupt-").size(), 2u);
    EXPECT_EQ(readFile(aside), damaged);
}

// A file that cannot be read says nothing about its contents: it is not damaged, so it is
// neither moved aside nor replaced, and nothing of this session is written over it.
TEST_F(StorageTest, FileThatCannotBeReadIsLeftInPlaceAndNeverWrittenOver) {
    fs::create_directories(m_folder);
    struct Case {
        const char* label;
        std::function<void(const fs::path&)> make;
        const char* mentions;
        bool withoutOverride = false; // a file its owner may not read
    };
    std::vector<Case> cases = {
        // Reading /proc/self/mem at offset 0 fails with EIO even for root.
        {"I/O error", [](const fs::path& p) { fs::create_symlink("/proc/self/mem", p); },
         "Input/output error"},
        {"FIFO", [](const fs::path& p) { ASSERT_TRUE(makeFifo(p)); }, "a FIFO"},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, "a folder"},
    };
    cases.push_back({"permission denied",
                     [](const fs::path& p) {
                         writeFile(p, R"({"format":1,"values":{}})");
                         fs::permissions(p, fs::perms::none);
                     },
                     "Permission denied", true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const fs::path file = m_folder / "Fletchwyn_1.02.json";
        c.make(file);
        const auto check = [&] {
            const auto before = fs::symlink_status(file).type();
            SdlLogCapture log;
            std::shared_ptr<KeyValueObject> save;
            Storage storage(m_folder);
            ASSERT_TRUE(
                returnsWithoutBlocking(file, [&] { save = storage.open("Fletchwyn_1.02"); }));
            EXPECT_EQ(save->openState(), KeyValueObject::OpenState::Unavailable);
            EXPECT_TRUE(save->isUnreadable());
            EXPECT_FALSE(save->isWritable());
            EXPECT_TRUE(save->movedAsidePath().empty());
            EXPECT_NE(save->unreadableReason().find(file.string()), std::string::npos)
                << save->unreadableReason();
            EXPECT_NE(save->unreadableReason().find(c.mentions), std::string::npos)
                << save->unreadableReason();

            save->setInt("visits", 1);
            EXPECT_FALSE(save->flush());
            EXPECT_FALSE(save->flush());
            EXPECT_EQ(fs::symlink_status(file).type(), before);
            EXPECT_TRUE(filesStartingWith("Fletchwyn_1.02.json.").empty());
            EXPECT_EQ(log.mentioning(file.string()).size(), 1u) << "one line says what happened";
        };
        if (c.withoutOverride && ::geteuid() == 0) {
            // Root reads past permissions: the case runs in a child that has given up that
            // right, as every other user is.
            EXPECT_EQ(inChildWithoutFileOverride(check), 0) << "the child's failures are above";
        } else {
            check();
        }

        std::error_code ec;
        if (fs::symlink_status(file).type() == fs::file_type::regular) {
            fs::permissions(file, fs::perms::owner_all, ec);
        }
        fs::remove_all(file);
    }
}

// An obstacle at the temporary path would make every later save fail. An empty folder there is
// simply removed on opening; one with contents is kept and reported.
TEST_F(StorageTest, TemporaryPathInTheWayIsRemovedWhenEmptyAndReportedOnceOtherwise) {
    fs::create_directories(m_folder);
    const fs::path tmp = m_folder / "Fletchwyn_1.02.json.tmp";
    {
        fs::create_directory(tmp);
        Storage storage(m_folder);
        auto save = storage.open("Fletchwyn_1.02");
        EXPECT_FALSE(fs::exists(tmp));
        save->setInt("visits", 1);
        EXPECT_TRUE(save->flush());
    }
    // Creates both levels at once, so the folder at the temporary path is no longer empty.
    fs::create_directories(tmp / "inside");
    SdlLogCapture log;
    Storage storage(m_folder);
    auto save = storage.open("Fletchwyn_1.02");
    // Reading does not need the temporary path, so the earlier value is still available.
    EXPECT_EQ(save->getInt("visits"), 1);
    const auto errors = log.mentioning(tmp.string(), SDL_LOG_PRIORITY_ERROR);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("in the way of every save"), std::string::npos) << errors[0];
    // What lies inside belongs to someone else and must survive.
    EXPECT_TRUE(fs::exists(tmp / "inside"));
}

TEST_F(StorageTest, FilesThatAreNotExactlyTheFormatAreRefused) {
    // Each text breaks one rule. The range cases go one past the edge: 2147483648 is 2^31, one
    // above the largest int, and 4294967296 is 2^32, one above the largest uint.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"not an object", "[1,2]"},
        {"no format", R"({"values":{}})"},
        {"newer format", R"({"format":2,"values":{}})"},
        {"values not an object", R"({"format":1,"values":[]})"},
        {"bare value", R"({"format":1,"values":{"a":5}})"},
        {"unknown type", R"({"format":1,"values":{"a":{"type":"long","value":5}}})"},
        {"int too large", R"({"format":1,"values":{"a":{"type":"int","value":2147483648}}})"},
        {"int not whole", R"({"format":1,"values":{"a":{"type":"int","value":1.5}}})"},
        {"negative uint", R"({"format":1,"values":{"a":{"type":"uint","value":-1}}})"},
        {"uint too large", R"({"format":1,"values":{"a":{"type":"uint","value":4294967296}}})"},
        {"text as real", R"({"format":1,"values":{"a":{"type":"real","value":"1.5"}}})"},
        {"number as bool", R"({"format":1,"values":{"a":{"type":"bool","value":1}}})"},
        {"bad list element", R"({"format":1,"values":{"a":{"type":"int_list","value":[1,"x"]}}})"},
        {"extra field", R"({"format":1,"values":{"a":{"type":"int","value":1,"b":2}}})"},
        {"too deep", R"({"format":1,"values":{"a":{"type":"int_list","value":[[[1]]]}}})"},
        {"invalid UTF-8",
         "{\"format\":1,\"values\":{\"a\":{\"type\":\"string\",\"value\":\"\xff\"}}}"},
    };
    for (const auto& [label, bytes] : cases) {
        // Calls the reader directly on bytes, so no folder or file state plays a part.
        const auto result = platform::KeyValueFile::read(bytes);
        EXPECT_TRUE(std::holds_alternative<platform::KeyValueFile::Error>(result)) << label;
    }
    // The smallest valid document, and every limit exactly at its edge.
    const auto ok = platform::KeyValueFile::read(
        R"({"format":1,"values":{"i":{"type":"int","value":-2147483648},)"
        R"("u":{"type":"uint","value":4294967295},"r":{"type":"real","value":5}}})");
    // The same edges from the inside: -2147483648 and 4294967295 are accepted, and a real may be
    // written as the whole number 5.
    ASSERT_TRUE(std::holds_alternative<platform::StorageValues>(ok));
    EXPECT_EQ(std::get<platform::StorageValues>(ok).size(), 3u);
}

// Characters that could leave the folder become a percent sign and two hex digits, such as "/" to
// "%2F". The percent sign is escaped as well; otherwise the names "a/b" and "a%2Fb" would end up
// in one file.
TEST_F(StorageTest, UnsafeNamesStayInsideTheFolder) {
    EXPECT_EQ(Storage::fileNameFor("Fletchwyn_1.02"), "Fletchwyn_1.02.json");
    // Harmless once the extension is added: "..." followed by "json" is an ordinary file name and
    // no longer the parent folder.
    EXPECT_EQ(Storage::fileNameFor(".."), "...json");
    EXPECT_EQ(Storage::fileNameFor("../../etc/passwd"), "..%2F..%2Fetc%2Fpasswd.json");
    EXPECT_EQ(Storage::fileNameFor("a\\b%c"), "a%5Cb%25c.json");
    // The length is given because a string built from the bare literal would end at the zero byte.
    EXPECT_EQ(Storage::fileNameFor(std::string("a\0b", 3)), "a%00b.json");
    EXPECT_EQ(Storage::fileNameFor(""), std::nullopt);
    // One byte over the limit is refused outright; cutting it short could make two long names
    // share a file.
    EXPECT_EQ(Storage::fileNameFor(std::string(Storage::kMaxNameBytes + 1, 'a')), std::nullopt);

    // One level below the test folder, so that a name escaping by one step would land where the
    // check after the loop looks for it.
    Storage storage(m_folder / "data");
    for (const std::string name : {"../escaped", "/tmp/escaped", "..", "sub/dir"}) {
        auto object = storage.open(name);
        ASSERT_TRUE(object) << name;
        object->setInt("x", 1);
        ASSERT_TRUE(object->flush()) << name;
        EXPECT_EQ(object->path().parent_path(), m_folder / "data") << name;
        // Distinct names never share a file.
        EXPECT_EQ(Storage(m_folder / "data").open(name)->getInt("x"), 1);
    }
    EXPECT_FALSE(fs::exists(m_folder / "escaped.json"));
    EXPECT_FALSE(storage.open(""));
}

TEST_F(StorageTest, UnchangedObjectIsNotRewrittenAndFailedWritesStayDirty) {
    Storage storage(m_folder);
    auto save = storage.open("s");
    save->setInt("a", 1);
    ASSERT_TRUE(save->flush());
    EXPECT_FALSE(save->isDirty());
    // The time of the last write stands in for "was the file touched": an unwanted rewrite would
    // normally move it.
    const auto written = fs::last_write_time(save->path());
    // Setting an equal value is not a change, so the object stays clean and the flush succeeds
    // without writing.
    save->setInt("a", 1);
    EXPECT_FALSE(save->isDirty());
    EXPECT_TRUE(save->flush());
    EXPECT_EQ(fs::last_write_time(save->path()), written);

    // A folder that vanished makes the write fail without losing the values in memory.
    fs::remove_all(m_folder);
    // A real change is needed here, since a clean object would report success without touching the
    // missing folder.
    save->setInt("a", 2);
    // Flushing does not create the folder again; it fails and keeps the object dirty, so a later
    // flush can retry.
    EXPECT_FALSE(save->flush());
    EXPECT_TRUE(save->isDirty());
    fs::create_directories(m_folder);
    // The value 2 was held in memory all along and reaches the disk as soon as the folder is back.
    EXPECT_TRUE(save->flush());
    EXPECT_EQ(Storage(m_folder).open("s")->getInt("a"), 2);
}

} // namespace
