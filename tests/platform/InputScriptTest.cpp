/*
 * Feeds small scripts to the parser and checks the events that come out. parse takes the text, a
 * name to use in messages and an error string that stays empty on success; load starts from a path
 * instead. An event line is a frame number, an event name and that event's arguments. Events come
 * out ordered by frame, whatever the order of the text, and a script with one bad line yields no
 * events at all.
 */
#include "platform/app/InputScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::InputScript;
using platform::ScriptedEvent;
using Kind = ScriptedEvent::Kind;

TEST(InputScript, ReadsEveryEventKindInFrameOrder) {
    // Mixes the forms the parser has to accept: whole-line and trailing comments, an empty line,
    // leading spaces, a carriage return before the line break, a number with an exponent (-3e1 is
    // -30) and frames out of order.
    const std::string text = "# a press on the bow, held and released\n"
                             "\n"
                             "10 down 480 270   # comment after an event\n"
                             "  12 move 500.5 -3e1\r\n"
                             "30 up 510 260\n"
                             "3 key l\n"
                             "3 key 7\n"
                             "40 deactivate\n"
                             "41 activate\n"
                             "50 context-lost"; // no final line break
    std::string error;
    const InputScript script = InputScript::parse(text, "script.txt", error);
    ASSERT_EQ(error, "");
    const auto& events = script.events();
    ASSERT_EQ(events.size(), 8u);

    // Sorted by frame; the two keys of frame 3 keep the order of the text.
    EXPECT_EQ(events[0].kind, Kind::Key);
    // The script has a small l; letters are reported as capitals.
    EXPECT_EQ(events[0].key, 'L');
    EXPECT_EQ(events[0].line, 6);
    EXPECT_EQ(events[1].key, '7');
    EXPECT_EQ(events[2].kind, Kind::Down);
    EXPECT_EQ(events[2].frame, 10u);
    EXPECT_DOUBLE_EQ(events[2].x, 480);
    EXPECT_DOUBLE_EQ(events[2].y, 270);
    EXPECT_EQ(events[2].line, 3);
    EXPECT_EQ(events[3].kind, Kind::Move);
    EXPECT_DOUBLE_EQ(events[3].x, 500.5);
    EXPECT_DOUBLE_EQ(events[3].y, -30);
    EXPECT_EQ(events[4].kind, Kind::Up);
    EXPECT_EQ(events[5].kind, Kind::Deactivate);
    EXPECT_EQ(events[6].kind, Kind::Activate);
    EXPECT_EQ(events[7].kind, Kind::ContextLost);
    EXPECT_EQ(events[7].frame, 50u);

    EXPECT_EQ(script.eventsAt(3).size(), 2u);
    EXPECT_EQ(script.eventsAt(12).size(), 1u);
    EXPECT_EQ(script.eventsAt(12).front().kind, Kind::Move);
    // Frame 11 lies between two events and frame 1000 after the last one; both give an empty
    // result, not an error.
    EXPECT_TRUE(script.eventsAt(11).empty());
    EXPECT_TRUE(script.eventsAt(1000).empty());
}

TEST(InputScript, MalformedLinesNameTheirLineNumber) {
    struct Case {
        std::string badLine;
        std::string mentions;
    };
    // The long frame number is all digits but does not fit in 64 bits. A clock value may start
    // with a plus, yet not with two signs, and 1e12 is a proper number that is over the limit, so
    // its message differs.
    const std::vector<Case> cases = {
        {"down 1 2", "'down' is not a frame number"},
        {"-1 down 1 2", "is not a frame number"},
        {"5", "an event name must follow"},
        {"5 jump", "unknown event 'jump'"},
        {"5 DOWN 1 2", "unknown event 'DOWN'"},
        {"5 down 1", "'down' expects X Y"},
        {"5 move 1 2 3", "'move' expects X Y"},
        {"5 up one 2", "as numbers"},
        {"5 down nan 2", "as numbers"},
        {"5 down 1 inf", "as numbers"},
        {"5 key", "'key' expects one letter"},
        {"5 key LL", "'key' expects one letter"},
        {"5 key !", "'key' expects one letter"},
        {"5 activate now", "takes nothing after it"},
        {"5 context-lost 1", "takes nothing after it"},
        {"99999999999999999999 down 1 2", "is not a frame number"},
        {"5 clock", "'clock' expects SECONDS"},
        {"5 clock soon", "'clock' expects SECONDS"},
        {"5 clock 1 2", "'clock' expects SECONDS"},
        {"5 clock inf", "'clock' expects SECONDS"},
        {"5 clock +-3", "'clock' expects SECONDS"},
        {"5 clock 1e12", "at most"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badLine);
        // The bad line is the fourth one: header, event, empty line, then the case. The good
        // events before and after it show that neither is kept.
        const std::string text = "# header\n1 down 10 10\n\n" + c.badLine + "\n2 up 10 10\n";
        std::string error;
        const InputScript script = InputScript::parse(text, "input.txt", error);
        EXPECT_NE(error.find("input.txt:4: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_TRUE(script.events().empty());
    }
}

TEST(InputScript, ClockLinesMoveBySignedSeconds) {
    std::string error;
    const InputScript script =
        InputScript::parse("7 clock 86400\n8 clock -3600.5\n9 clock +60\n", "s.txt", error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(script.events().size(), 3u);
    for (const ScriptedEvent& event : script.events()) {
        EXPECT_EQ(event.kind, Kind::Clock);
    }
    EXPECT_EQ(script.events()[0].frame, 7u);
    EXPECT_DOUBLE_EQ(script.events()[0].seconds, 86400);
    EXPECT_DOUBLE_EQ(script.events()[1].seconds, -3600.5);
    EXPECT_DOUBLE_EQ(script.events()[2].seconds, 60);
}

TEST(InputScript, UnreadableFileOrAFolderIsAnErrorNamingIt) {
    const std::string folder = ::testing::TempDir();
    // On Linux a folder can be opened for reading and fails only when it is read, so it is a
    // different case from a path that does not exist.
    for (const std::string& path : {std::string("/nonexistent/folder/input.txt"), folder}) {
        SCOPED_TRACE(path);
        std::string error;
        const InputScript script = InputScript::load(path, error);
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_TRUE(script.events().empty());
    }
}
