#include "ServicesTestFolder.h"

#include "platform/services/FakePushService.h"
#include "platform/services/LocalPushService.h"
#include "platform/services/PushRequest.h"
#include "platform/storage/Storage.h"

#include <nlohmann/json.hpp>

#include <fstream>

using namespace platform;
using Kind = PushEvent::Kind;
using nlohmann::json;

namespace {

// Passed to start() and written into each request alike; the "another app" case below shows that a
// request whose id differs from the started one fails.
const char* kAppId = "5eb5a37e-b458-11e3-ac11-000c2940e62c";

// The accepted request that other tests start from. Nested braces matter to the JSON library: a
// list of pairs that begin with a string becomes an object, as in contents, while the single
// string under include_player_ids becomes an array of one.
json reminder() {
    return json{{"app_id", kAppId},
                {"contents", {{"en", "Come back!"}, {"ru", "Вернись!"}, {"ua", "Повернись!"}}},
                {"include_player_ids", {"3f2a1c4e-0000-4000-8000-000000000001"}},
                {"send_after", "Tue Jan 2 15:04:05 GMT+0300 2024"}};
}

class PushServiceTest : public ServicesTestFolder {
protected:
    // Builds a service over the fixture's outbox. The handler captures the fixture, so events from
    // services made one after another land in the same m_events unless a test clears it between
    // them.
    std::unique_ptr<LocalPushService> make(Storage& storage, bool supported = true,
                                           bool available = true) {
        auto push = std::make_unique<LocalPushService>(supported, available,
                                                       storage.open("settings"), outbox());
        push->setHandler([this](const PushEvent& e) { m_events.push_back(e); });
        return push;
    }
    std::filesystem::path outbox() const { return m_folder / "services" / "push_outbox.jsonl"; }

    // Grows until a test clears it. Tests that count the events of a post first run update() and
    // clear, to get the token event out of the way.
    std::vector<PushEvent> m_events;
};

TEST_F(PushServiceTest, TokenArrivesOnTheNextUpdateAndStaysForTheInstall) {
    std::string token;
    {
        // The inner scope ends the first run: the service is destroyed first, then the storage,
        // before the same folder is opened again below.
        Storage storage(m_folder);
        auto push = make(storage);
        ASSERT_TRUE(push->start(kAppId, "123456789012"));
        EXPECT_TRUE(m_events.empty());
        push->update();
        ASSERT_EQ(m_events.size(), 1u);
        EXPECT_EQ(m_events[0].kind, Kind::TokenRegistered);
        token = m_events[0].text;
        // The length and the dash fit a UUID's text form: 8+4+4+4+12 digits and 4 dashes make 36
        // characters, with the first dash at index 8.
        EXPECT_EQ(token.size(), 36u);
        EXPECT_EQ(token[8], '-');
    }
    // Drops the first run's event, so that the one checked at the end can only come from the
    // second service.
    m_events.clear();
    Storage storage(m_folder);
    auto push = make(storage);
    push->start(kAppId, "123456789012");
    push->update();
    ASSERT_EQ(m_events.size(), 1u);
    EXPECT_EQ(m_events[0].text, token);
}

TEST_F(PushServiceTest, UnavailablePushDoesNotStart) {
    Storage storage(m_folder);
    // One flag is false in each call and the other true, so either one alone is enough to make
    // start() refuse.
    EXPECT_FALSE(make(storage, false, true)->start(kAppId, "1"));
    EXPECT_FALSE(make(storage, true, false)->start(kAppId, "1"));
}

TEST_F(PushServiceTest, SoundRequestGoesToTheOutboxAndSucceedsNextUpdate) {
    Storage storage(m_folder);
    auto push = make(storage);
    push->start(kAppId, "123456789012");
    push->update();
    m_events.clear();

    push->postNotification(reminder().dump());
    EXPECT_TRUE(m_events.empty());
    push->update();
    ASSERT_EQ(m_events.size(), 1u);
    EXPECT_EQ(m_events[0].kind, Kind::PostSucceeded);
    const auto lines = readLines(outbox());
    ASSERT_EQ(lines.size(), 1u);
    const auto kept = json::parse(lines[0]);
    // Compared as parsed JSON, so key order and spacing in the outbox line do not matter.
    EXPECT_EQ(kept["request"], reminder());
    EXPECT_TRUE(kept["posted_at_ms"].is_number_integer());
}

TEST_F(PushServiceTest, TheOutboxIsStampedWithTheWallClockGiven) {
    Storage storage(m_folder);
    // The last argument replaces the clock, which gives milliseconds as a double. The fraction is
    // cut, not rounded: 1500000000000.75 is stamped 1500000000000, where rounding would end in 1.
    LocalPushService push(true, true, storage.open("settings"), outbox(), {},
                          [] { return 1.5e12 + 0.75; });
    push.start(kAppId, "123456789012");
    push.postNotification(reminder().dump());
    // Read without any update(): the line is written during the post itself, and only the event
    // about it waits.
    const auto lines = readLines(outbox());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(json::parse(lines[0])["posted_at_ms"], 1500000000000LL);
}

TEST_F(PushServiceTest, AFullOutboxRollsOverKeepingOneOlderFile) {
    std::filesystem::create_directories(outbox().parent_path());
    const std::string filler(LocalPushService::kMaxOutboxBytes - 10, 'x');
    std::ofstream(outbox(), std::ios::binary) << filler << '\n';
    Storage storage(m_folder);
    auto push = make(storage);
    push->start(kAppId, "123456789012");
    push->postNotification(reminder().dump());
    push->postNotification(reminder().dump());
    EXPECT_EQ(readFile(std::filesystem::path(outbox()) += ".1"), filler + '\n');
    const auto lines = readLines(outbox());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(json::parse(lines[1])["request"], reminder());
}

TEST(PushRequestTest, ARequestWrittenAsJsonReadsBackTheSame) {
    PushRequest request;
    request.appId = kAppId;
    request.contents = {{"en", "Come back!"}, {"ru", "Вернись!"}, {"ua", "Повернись!"}};
    // An empty recipient id passes parse() and survives the round trip. Refusing it is left to the
    // service, as the "recipient without a token" case shows.
    request.playerIds = {""};
    request.sendAfter = "Tue Dec 1 08:05:09 GMT+0100 2026";
    const std::string text = request.toJson();
    auto parsed = PushRequest::parse(text);
    // The variant holds either the request or an error text. The streamed std::get runs only when
    // the assertion fails, so it does not throw on success.
    ASSERT_TRUE(std::holds_alternative<PushRequest>(parsed)) << std::get<std::string>(parsed);
    const auto& back = std::get<PushRequest>(parsed);
    EXPECT_EQ(back.appId, request.appId);
    EXPECT_EQ(back.contents, request.contents);
    EXPECT_EQ(back.playerIds, request.playerIds);
    EXPECT_EQ(back.sendAfter, request.sendAfter);
    // One key for each of the four fields set above and nothing more.
    EXPECT_EQ(json::parse(text).size(), 4u) << text;
}

TEST_F(PushServiceTest, MalformedRequestsFailAndLeaveTheOutboxAlone) {
    Storage storage(m_folder);
    auto push = make(storage);
    // Posted before start(), a sound request still yields an event, a failure, at the next
    // update().
    push->postNotification(reminder().dump());
    push->update();
    ASSERT_EQ(m_events.size(), 1u);
    EXPECT_EQ(m_events[0].kind, Kind::PostFailed) << "posted before the service started";

    push->start(kAppId, "123456789012");
    push->update();
    // Both helpers begin from a fresh reminder(), so a case differs from the accepted request in
    // one key and its failure can be put down to that key.
    auto without = [](const char* key) {
        auto r = reminder();
        r.erase(key);
        return r.dump();
    };
    auto with = [](const char* key, json value) {
        auto r = reminder();
        r[key] = std::move(value);
        return r.dump();
    };
    // The first two texts break the JSON shape itself; the others are well-formed objects with one
    // key missing or replaced. A braced {""} or {7} becomes an array with one element.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not JSON", "{\"app_id\": "},
        {"not an object", "[1]"},
        {"no app_id", without("app_id")},
        {"another app", with("app_id", "00000000-0000-0000-0000-000000000000")},
        {"no contents", without("contents")},
        {"contents not texts", with("contents", {{"en", 1}, {"ru", "a"}, {"ua", "b"}})},
        {"no Ukrainian text", with("contents", {{"en", "a"}, {"ru", "b"}})},
        {"no recipients", without("include_player_ids")},
        {"empty recipients", with("include_player_ids", json::array())},
        {"recipient without a token", with("include_player_ids", {""})},
        {"recipients not texts", with("include_player_ids", {7})},
        {"no due time", without("send_after")},
        {"due time not a date", with("send_after", "tomorrow")},
        {"due time in another form", with("send_after", "2024-01-02T15:04:05Z")},
    };
    for (const auto& [label, text] : cases) {
        m_events.clear();
        push->postNotification(text);
        push->update();
        ASSERT_EQ(m_events.size(), 1u) << label;
        EXPECT_EQ(m_events[0].kind, Kind::PostFailed) << label;
        // A failure must carry some text, though its wording is left open.
        EXPECT_FALSE(m_events[0].text.empty()) << label;
    }
    // The file must not even exist: neither building and starting the service nor a refused post
    // may create it.
    EXPECT_FALSE(std::filesystem::exists(outbox()));
}

TEST(PushRequestTest, DueTimesInTheRuntimesDateForm) {
    // The day may have one digit or a leading zero, and the offset may be negative. The weekday is
    // not matched with the date: 9 February 2025 was a Sunday, yet "Mon" is accepted.
    for (const char* good :
         {"Tue Jan 2 15:04:05 GMT+0300 2024", "Sun Dec 31 23:59:59 GMT-1000 2023",
          "Mon Feb 09 00:00:00 GMT+0000 2025"}) {
        EXPECT_TRUE(PushRequest::isDueTime(good)) << good;
    }
    // In turn: empty, no offset, day out of range, offset without minutes, lower-case names, and a
    // trailing space, which shows that the whole text has to match.
    for (const char* bad : {"", "Tue Jan 2 15:04:05 2024", "Tue Jan 32 15:04:05 GMT+0300 2024",
                            "Tue Jan 2 15:04:05 GMT+03 2024", "tue jan 2 15:04:05 GMT+0300 2024",
                            "Tue Jan 2 15:04:05 GMT+0300 2024 "}) {
        EXPECT_FALSE(PushRequest::isDueTime(bad)) << bad;
    }
}

TEST(FakePushServiceTest, RecordsPostsAndFailsLikeTheService) {
    FakePushService push("tok");
    std::vector<PushEvent> events;
    push.setHandler([&](const PushEvent& e) { events.push_back(e); });
    ASSERT_TRUE(push.start(kAppId, "123456789012"));
    push.postNotification(reminder().dump());
    push.postNotification("{}");
    // Affects later posts only. The first post was settled when it was made, so it still succeeds
    // although its event is delivered after this switch.
    push.setPostsFail(true);
    push.postNotification(reminder().dump());
    EXPECT_TRUE(events.empty());
    push.update();
    // A single update() delivers everything queued, in call order: the token, then one result for
    // each post.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, Kind::TokenRegistered);
    EXPECT_EQ(events[0].text, "tok");
    EXPECT_EQ(events[1].kind, Kind::PostSucceeded);
    EXPECT_EQ(events[2].kind, Kind::PostFailed);
    EXPECT_EQ(events[3].kind, Kind::PostFailed);
    // Failed posts are recorded too, so this counts attempts rather than successes.
    EXPECT_EQ(push.posted().size(), 3u);
}

} // namespace
