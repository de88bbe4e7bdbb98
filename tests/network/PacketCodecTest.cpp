// The packet codec on its own: every kind through encoder, splitter and decoder; the exact
// bytes of the protocol; hand-written server replies; and replies that are short, long,
// inconsistent or hostile.

#include "RecordingHandlers.h"

#include "network/codec/FrameSplitter.h"
#include "network/codec/NetText.h"
#include "network/codec/PacketDecoder.h"
#include "network/codec/PacketTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Cuts `bytes` into frames and decodes each as the server's; every frame must be complete.
std::vector<DecodeOutcome> decodeReplies(const Bytes& bytes, RecordingReplyHandler& handler) {
    FrameSplitter splitter;
    splitter.append(bytes);
    std::vector<DecodeOutcome> outcomes;
    Frame frame;
    // Stops at the first status other than Frame, whether bytes are missing or a length is
    // negative. The check on waiting() below then tells a used-up stream from one that broke off.
    while (splitter.next(frame) == FrameSplitter::Status::Frame) {
        outcomes.push_back(PacketDecoder::DecodeReply(frame, handler));
    }
    EXPECT_EQ(splitter.waiting(), 0u);
    return outcomes;
}

// Decodes the first frame only, as a client's request. Bytes after it would go unnoticed here,
// unlike in decodeReplies.
DecodeOutcome decodeRequest(const Bytes& bytes, RecordingRequestHandler& handler) {
    FrameSplitter splitter;
    splitter.append(bytes);
    Frame frame;
    EXPECT_EQ(splitter.next(frame), FrameSplitter::Status::Frame);
    return PacketDecoder::DecodeRequest(frame, handler);
}

// The wire form of a text: a two-byte count, high byte first, then the bytes without a terminator.
// "Ann" becomes 00 03 41 6E 6E. The count is of bytes, not letters.
Bytes text(std::string_view s) {
    Bytes out{static_cast<std::uint8_t>(s.size() >> 8), static_cast<std::uint8_t>(s.size())};
    out.insert(out.end(), s.begin(), s.end());
    return out;
}

// Joins two runs of bytes. The left one is taken by value, so a chain of + builds up a body
// without changing its parts.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A packet of `type` around `body`, with the body's own length.
Bytes packet(std::int16_t type, const Bytes& body) {
    // The header is four bytes, type and then length, each high byte first. The length leaves the
    // header out: an online count with its 4-byte body takes 8 bytes in all and declares 4.
    const auto length = static_cast<std::uint16_t>(body.size());
    return Bytes{static_cast<std::uint8_t>(static_cast<std::uint16_t>(type) >> 8),
                 static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(length >> 8),
                 static_cast<std::uint8_t>(length)} +
           body;
}

// One look shared by the tests. On the wire it is 20 bytes, four single ones and four 32-bit
// values, and the hand-written replies spell out the same bytes, so both have to change together.
BannerLook someLook() {
    return BannerLook{4, 5, 6, 2, 0xFFFCFB, 0xFE9042, 0xFF9483, 0xFD564D};
}

// Sends each request through encoder, splitter and decoder and expects an equal value back. The
// samples include empty texts, an empty list item, two-byte letters, a negative coordinate and a
// negative angle, where a wrong count or a lost sign would show.
TEST(PacketCodec, EveryRequestKindRoundTrips) {
    const std::vector<AnyRequest> requests = {
        LoginRequest{1, 7, 42, std::string(32, 'a'), "Иван"},
        SaveGameRequest{5, "0,1,4", "", 500, 12, 320},
        SaveStadiumRequest{3, 2, {{1, 100, 200}, {5, -4, 300}}},
        SaveBannerPartsRequest{"1,2|3||0"},
        ChangeBanerRequest{someLook()},
        ScoresTableRequest{3, 90},
        SearchBattleRequest{4, 30, 10},
        PlayerShootRequest{true, -45.5f},
        EmptyRequest{PacketTypes::GET_MY_SCORES},
        EmptyRequest{PacketTypes::GET_ONLINE},
        EmptyRequest{PacketTypes::BATTLE_LOADING_COMPLETE},
        EmptyRequest{PacketTypes::ARROW_END_FLIGHT},
        EmptyRequest{PacketTypes::EXIT_SEARCH_BATTLE},
    };
    for (const AnyRequest& request : requests) {
        const Bytes bytes = std::visit(
            [](const auto& r) {
                // Requests without fields share one struct that carries just the type, so their
                // packet is written from the type alone. The constexpr branch is needed because
                // encode() is called only on the other kinds.
                if constexpr (std::is_same_v<std::decay_t<decltype(r)>, EmptyRequest>) {
                    return PacketWriter(r.type).bytes();
                } else {
                    return r.encode().bytes();
                }
            },
            request);
        RecordingRequestHandler handler;
        const DecodeOutcome outcome = decodeRequest(bytes, handler);
        EXPECT_EQ(outcome.status, DecodeOutcome::Status::Handled) << outcome.reason;
        ASSERT_EQ(handler.requests.size(), 1u);
        // Compares the whole variant, so the kind must match as well as the fields.
        EXPECT_TRUE(handler.requests[0] == request) << "kind " << handler.types[0];
    }
}

TEST(PacketCodec, EveryReplyKindRoundTrips) {
    ScoresTableReply table;
    table.table = 2;
    table.firstRow = 10;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        // Each row gets its own name and score, "p0" with 100 down to "p9" with 91, so rows that
        // were swapped or repeated would not compare equal.
        table.rows[i] = {"p" + std::to_string(i), static_cast<std::int32_t>(100 - i)};
    }
    ScoresTableReply noRows;
    // A table reply may come without rows, and the flag tells that apart from ten rows of empty
    // names.
    noRows.hasRows = false;
    noRows.table = 1;
    noRows.firstRow = 100;
    const std::vector<AnyReply> replies = {
        LoginReply{9,
                   4,
                   "0,1",
                   "2",
                   "1|2|3|0",
                   someLook(),
                   500,
                   7,
                   30,
                   120,
                   3,
                   {{1, 10, 20}, {2, 30, -40}}},
        table,
        noRows,
        MyScoresReply{1, 2, 3, 4},
        OnlineCountReply{17},
        BattleRoomReply{7, 9, "opp", "Opponent", 12, 3, 250, someLook()},
        ShowTargetReply{480, -20, 0.25f, 90.0f},
        PlayerShootRelay{"opp", 1, -30.0f},
        BattleResultReply{7, 9, {"me", 100, -10, 3}, {"opp", 50, 10, -3}},
    };
    for (const AnyReply& reply : replies) {
        const Bytes bytes = std::visit([](const auto& r) { return r.encode().bytes(); }, reply);
        RecordingReplyHandler handler;
        const auto outcomes = decodeReplies(bytes, handler);
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0].status, DecodeOutcome::Status::Handled) << outcomes[0].reason;
        ASSERT_EQ(handler.replies.size(), 1u);
        // A reply without rows is judged by its flag and size only: 4 header bytes, 1 for the
        // table and 2 for the first row make 7.
        if (const auto* rows = std::get_if<ScoresTableReply>(&reply); rows && !rows->hasRows) {
            EXPECT_FALSE(std::get<ScoresTableReply>(handler.replies[0]).hasRows);
            EXPECT_EQ(bytes.size(), 7u);
        } else {
            EXPECT_TRUE(handler.replies[0] == reply) << "index " << reply.index();
        }
    }
}

// Round trips cannot notice a mistake that encoder and decoder share, so here the encoded bytes
// are held against fixed values.
TEST(PacketCodec, RequestsHaveTheProtocolsExactBytes) {
    const Bytes login = LoginRequest{1, 0, 0, std::string(32, 'f'), "BOB"}.encode().bytes();
    EXPECT_EQ(login.size(), 53u);
    // Byte 3 is the low half of the body's length, enough for a body under 256 bytes. In the sum,
    // 34 is a two-byte count with 32 characters and 5 is a count with "BOB"; the 4 header bytes
    // bring 49 to 53.
    EXPECT_EQ(login[3], 49); // 2 + 4 + 4 + 34 + 5

    // Five Cyrillic letters are ten bytes: 2 + 4 + 4 + 34 + 12.
    const Bytes cyrillic = LoginRequest{1, 0, 0, std::string(32, 'f'), "Борис"}.encode().bytes();
    EXPECT_EQ(cyrillic[3], 56);

    // Type 20, length 3, then one byte for the table and two for the number 10.
    EXPECT_EQ((ScoresTableRequest{1, 10}.encode().bytes()),
              (Bytes{0x00, 0x14, 0x00, 0x03, 0x01, 0x00, 0x0A}));

    const Bytes stadium =
        SaveStadiumRequest{1, 2, {{1, 10, 20}, {2, 30, 40}, {3, 50, 60}}}.encode().bytes();
    // The body is 5 bytes before the count, 2 for the count and 3 seats of 5 bytes each, one for
    // the kind and two per coordinate: 5 + 2 + 15 = 22.
    EXPECT_EQ(stadium[3], 22);
    EXPECT_EQ(stadium[4 + 5], 0x00);
    // The count is of numbers, not seats: three seats of three numbers give 9. The decoder holds
    // the login reply's seats to the same rule.
    EXPECT_EQ(stadium[4 + 6], 9);

    EXPECT_EQ((SearchBattleRequest{3, 12, 0}.encode().bytes()),
              (Bytes{0x00, 0x64, 0x00, 0x05, 0x03, 0x00, 0x0C, 0x00, 0x00}));
    // An empty text is not left out; its zero count still takes two bytes.
    EXPECT_EQ((SaveBannerPartsRequest{""}.encode().bytes()), (Bytes{0x00, 0x16, 0x00, 0x02, 0, 0}));
}

// Feeds the decoder bytes that no encoder of this program produced, eight packets in one run. A
// reply that read too little or too much would spoil its own fields without moving the next
// packet, since the splitter goes by the declared length.
TEST(PacketCodec, HandWrittenRepliesReachTheHandlerFieldByField) {
    const Bytes look{4,    5,    6,    2,    0x00, 0xFF, 0xFC, 0xFB, 0x00, 0xFE,
                     0x90, 0x42, 0x00, 0xFF, 0x94, 0x83, 0x00, 0xFD, 0x56, 0x4D};
    Bytes rows{0x02, 0x00, 0x0A};
    // Each score is 00 00 01 and then the row's number, so the rows run from 256 to 265. Using
    // more than the lowest byte shows that the byte order is right.
    for (int i = 0; i < 10; ++i) {
        rows = rows + text(i == 0 ? "Ann" : "") + Bytes{0x00, 0x00, 0x01, static_cast<uint8_t>(i)};
    }
    // Negative numbers are in two's complement: FF EC is -20, FF F6 is -10 and FF FD is -3. Reals
    // are 32-bit IEEE values, high byte first: 3E 80 00 00 is 0.25, 42 B4 00 00 is 90 and C1 F0 00
    // 00 is -30.
    const Bytes stream =
        // LOGIN: versions 9 and 4, lists, look, coins 500, crystals 7, rank 30, best 120,
        // level 3, one seat (kind 2 at 10, 20)
        packet(PacketTypes::LOGIN, Bytes{0, 0, 0, 9, 0, 0, 0, 4} + text("0,1") + text("2") +
                                       text("1|2|3|0") + look +
                                       Bytes{0,  0, 0x01, 0xF4, 0, 0, 0, 7, 0,  0, 0,
                                             30, 0, 120,  3,    0, 3, 2, 0, 10, 0, 20}) +
        packet(PacketTypes::GET_SCORES_TABLE, rows) +
        // GET_MY_SCORES: rank position 1, battle position 2, single-player position 3, score 4
        packet(PacketTypes::GET_MY_SCORES, Bytes{0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4}) +
        packet(PacketTypes::GET_ONLINE, Bytes{0, 0, 0, 17}) +
        packet(PacketTypes::LOAD_BATTLE_ROOM, Bytes{0, 0, 0, 7, 0, 0, 0, 9} + text("x") +
                                                  text("Opp") + Bytes{0, 12, 0, 3, 0, 250} + look) +
        // BATTLE_SHOW_TARGET: 480, -20, core share 0.25, ring height 90
        packet(PacketTypes::BATTLE_SHOW_TARGET,
               Bytes{0x01, 0xE0, 0xFF, 0xEC, 0x3E, 0x80, 0, 0, 0x42, 0xB4, 0, 0}) +
        packet(PacketTypes::PLAYER_SHOOT, text("x") + Bytes{1, 0xC1, 0xF0, 0, 0}) +
        packet(PacketTypes::BATTLE_RESULT, Bytes{0, 0, 0, 7, 0, 0, 0, 9} + text("me") +
                                               Bytes{0, 100, 0xFF, 0xF6, 0, 3} + text("x") +
                                               Bytes{0, 50, 0, 10, 0xFF, 0xFD});
    RecordingReplyHandler handler;
    for (const DecodeOutcome& outcome : decodeReplies(stream, handler)) {
        EXPECT_EQ(outcome.status, DecodeOutcome::Status::Handled) << outcome.reason;
    }
    ASSERT_EQ(handler.replies.size(), 8u);
    // std::get throws when the variant holds another kind, so these lookups also check that the
    // replies arrived in the order of the stream.
    const auto& login = std::get<LoginReply>(handler.replies[0]);
    EXPECT_EQ(login.saveVersion, 9u);
    EXPECT_EQ(login.stadiumVersion, 4u);
    EXPECT_EQ(login.bannerParts, "1|2|3|0");
    EXPECT_EQ(login.look, someLook());
    EXPECT_EQ(login.coins, 500);
    EXPECT_EQ(login.rank, 30);
    EXPECT_EQ(login.bestScore, 120);
    EXPECT_EQ(login.stadiumLevel, 3);
    EXPECT_EQ(login.seats, (std::vector<SeatEntry>{{2, 10, 20}}));
    const auto& table = std::get<ScoresTableReply>(handler.replies[1]);
    EXPECT_EQ(table.firstRow, 10);
    EXPECT_EQ(table.rows[0], (ScoreRow{"Ann", 256}));
    EXPECT_EQ(table.rows[9], (ScoreRow{"", 265}));
    const auto& mine = std::get<MyScoresReply>(handler.replies[2]);
    EXPECT_EQ(mine.rankPos, 1);
    EXPECT_EQ(mine.pvpScorePos, 2);
    EXPECT_EQ(mine.localScorePos, 3);
    EXPECT_EQ(mine.pvpScore, 4);
    EXPECT_EQ(std::get<OnlineCountReply>(handler.replies[3]).count, 17);
    const auto& room = std::get<BattleRoomReply>(handler.replies[4]);
    EXPECT_EQ(room.name, "Opp");
    EXPECT_EQ(room.skin, 12);
    EXPECT_EQ(room.petSkin, 3);
    EXPECT_EQ(room.rank, 250);
    const auto& target = std::get<ShowTargetReply>(handler.replies[5]);
    EXPECT_EQ(target.x, 480);
    EXPECT_EQ(target.y, -20);
    EXPECT_FLOAT_EQ(target.coreShare, 0.25f);
    EXPECT_FLOAT_EQ(target.ringHeight, 90.0f);
    EXPECT_FLOAT_EQ(std::get<PlayerShootRelay>(handler.replies[6]).angle, -30.0f);
    const auto& result = std::get<BattleResultReply>(handler.replies[7]);
    EXPECT_EQ(result.first, (BattleOutcome{"me", 100, -10, 3}));
    EXPECT_EQ(result.second, (BattleOutcome{"x", 50, 10, -3}));
}

TEST(PacketCodec, SplitterWaitsForWholePacketsAndAlwaysSkipsTheDeclaredLength) {
    const Bytes online = packet(PacketTypes::GET_ONLINE, Bytes{0, 0, 0, 5});
    // A body longer than its fields: the spare bytes are skipped with it.
    const Bytes spare = packet(PacketTypes::GET_ONLINE, Bytes{0, 0, 0, 6, 0xEE, 0xEE});
    // The packets take 8, 10 and 8 bytes, 26 together. The stream is fed in pieces of 3, 21 and 2
    // bytes, so one cut falls inside a header and the other inside a body.
    const Bytes stream = online + spare + online;
    FrameSplitter splitter;
    RecordingReplyHandler handler;
    Frame frame;
    splitter.append(std::span(stream).first(3));
    // Three bytes are not even a whole header, so no length can be read yet, and the bytes must be
    // kept for the next call.
    EXPECT_EQ(splitter.next(frame), FrameSplitter::Status::NeedMore);
    // Brings the total to 24 bytes: the first two packets use up 18, and 6 of the third one's 8
    // stay behind.
    splitter.append(std::span(stream).subspan(3, stream.size() - 5));
    int frames = 0;
    while (splitter.next(frame) == FrameSplitter::Status::Frame) {
        PacketDecoder::DecodeReply(frame, handler);
        ++frames;
    }
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(splitter.waiting(), 6u); // the third packet, two bytes short
    splitter.append(std::span(stream).last(2));
    ASSERT_EQ(splitter.next(frame), FrameSplitter::Status::Frame);
    PacketDecoder::DecodeReply(frame, handler);
    ASSERT_EQ(handler.replies.size(), 3u);
    // The second reply still reads 6, and the third one decodes at all, only because the two spare
    // bytes were skipped along with their packet.
    EXPECT_EQ(std::get<OnlineCountReply>(handler.replies[1]).count, 6);

    // The length 80 00 is negative as a signed 16-bit number. No body can be skipped by it, so the
    // splitter reports it with a status of its own instead of waiting for more.
    splitter.append(Bytes{0x00, 0x1E, 0x80, 0x00});
    EXPECT_EQ(splitter.next(frame), FrameSplitter::Status::NegativeLength);
}

TEST(PacketCodec, BadBodiesAreDroppedWholeAndUnknownTypesSkipped) {
    struct Case {
        const char* what;
        Bytes bytes;
        DecodeOutcome::Status status;
    };
    const Bytes loginHead = Bytes{0, 0, 0, 1, 0, 0, 0, 1} + text("") + text("") + text("") +
                            Bytes(20, 0) + Bytes(12, 0) + Bytes{0, 0, 1};
    const std::vector<Case> cases = {
        {"a body short of its fields", packet(PacketTypes::GET_ONLINE, Bytes{0, 0}),
         DecodeOutcome::Status::Dropped},
        {"a relayed shot at no angle",
         packet(PacketTypes::PLAYER_SHOOT, text("x") + Bytes{1, 0x7F, 0xC0, 0, 0}),
         DecodeOutcome::Status::Dropped},
        {"a relayed shot at an infinite angle",
         packet(PacketTypes::PLAYER_SHOOT, text("x") + Bytes{0, 0xFF, 0x80, 0, 0}),
         DecodeOutcome::Status::Dropped},
        {"a text count past the body", packet(PacketTypes::PLAYER_SHOOT, Bytes{0, 40, 'a'}),
         DecodeOutcome::Status::Dropped},
        {"seats not in whole triples", packet(PacketTypes::LOGIN, loginHead + Bytes{0, 2, 1, 0, 0}),
         DecodeOutcome::Status::Dropped},
        {"seats past the body", packet(PacketTypes::LOGIN, loginHead + Bytes{0, 6, 1, 0, 0, 0, 0}),
         DecodeOutcome::Status::Dropped},
        {"a negative seat count", packet(PacketTypes::LOGIN, loginHead + Bytes{0xFF, 0xFD}),
         DecodeOutcome::Status::Dropped},
        {"fewer than ten rows",
         packet(PacketTypes::GET_SCORES_TABLE, Bytes{1, 0, 0} + text("a") + Bytes{0, 0, 0, 1}),
         DecodeOutcome::Status::Dropped},
        {"a table reply without rows", packet(PacketTypes::GET_SCORES_TABLE, Bytes{1, 0, 0}),
         DecodeOutcome::Status::Handled},
        {"an unknown type", packet(77, Bytes{1, 2, 3}), DecodeOutcome::Status::Unknown},
        {"a request kind sent by the server", packet(PacketTypes::SAVE_GAME, Bytes(20, 0)),
         DecodeOutcome::Status::Unknown},
    };
    for (const Case& c : cases) {
        RecordingReplyHandler handler;
        const auto outcomes = decodeReplies(c.bytes, handler);
        ASSERT_EQ(outcomes.size(), 1u) << c.what;
        EXPECT_EQ(outcomes[0].status, c.status) << c.what;
        EXPECT_EQ(handler.replies.size(), c.status == DecodeOutcome::Status::Handled ? 1u : 0u)
            << c.what;
        if (c.status != DecodeOutcome::Status::Handled) {
            EXPECT_FALSE(outcomes[0].reason.empty()) << c.what;
        }
    }
}

TEST(PacketCodec, TextsAreMadeValidAndBoundedAndRealsFinite) {
    const Bytes stream =
        packet(PacketTypes::PLAYER_SHOOT, text("a\xFF\xC0z") + Bytes{1, 0xC1, 0xF0, 0, 0}) +
        packet(PacketTypes::BATTLE_SHOW_TARGET,
               Bytes{0, 1, 0, 2, 0x7F, 0x80, 0, 0, 0xFF, 0x80, 0, 0}) +
        packet(PacketTypes::LOAD_BATTLE_ROOM, Bytes{0, 0, 0, 1, 0, 0, 0, 2} +
                                                  text(std::string(63, 'n') + "Ж") + text("") +
                                                  Bytes(6, 0) + Bytes(20, 0));
    RecordingReplyHandler handler;
    const auto outcomes = decodeReplies(stream, handler);
    ASSERT_EQ(handler.replies.size(), 3u);
    const auto& shot = std::get<PlayerShootRelay>(handler.replies[0]);
    EXPECT_EQ(shot.shooterId, "a\xEF\xBF\xBD\xEF\xBF\xBDz");
    EXPECT_EQ(shot.angle, -30.0f);
    const auto& target = std::get<ShowTargetReply>(handler.replies[1]);
    EXPECT_EQ(target.coreShare, -1.0f);
    EXPECT_EQ(target.ringHeight, -1.0f);
    // 63 bytes and a two-byte letter: cut before the letter, not inside it.
    EXPECT_EQ(std::get<BattleRoomReply>(handler.replies[2]).id, std::string(63, 'n'));
    for (const DecodeOutcome& outcome : outcomes) {
        EXPECT_FALSE(outcome.notes.empty());
    }

    bool changed = false;
    EXPECT_EQ(NetText::Clean("\xE2\x82", 64, changed), "\xEF\xBF\xBD\xEF\xBF\xBD");
    changed = false;
    EXPECT_EQ(NetText::Clean("\xED\xA0\x80", 64, changed).find('\xED'), std::string::npos);
    EXPECT_TRUE(changed);
    changed = false;
    EXPECT_EQ(NetText::Clean(std::string(5000, 'x'), NetText::MAX_LIST, changed).size(), 4096u);
    EXPECT_TRUE(changed);
}

} // namespace
