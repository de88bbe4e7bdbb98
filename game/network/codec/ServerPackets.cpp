#include "network/codec/ServerPackets.h"

#include "network/codec/NetText.h"
#include "network/codec/PacketReader.h"
#include "network/codec/PacketTypes.h"

#include <cmath>

namespace {

// A real that is no number becomes `fallback`, noted for the log.
float finiteOr(PacketReader& in, float value, float fallback, const char* field) {
    // Not-a-number and both infinities fail this test alike; a finite value passes unchanged,
    // however large.
    if (std::isfinite(value)) {
        return value;
    }
    in.note(std::string(field) + " is no number: " + std::to_string(fallback) + " is used");
    return fallback;
}

// `readOutcome` must take the same four fields in this order.
void writeOutcome(PacketWriter& out, const BattleOutcome& outcome) {
    out.writeText(outcome.id)
        .writeShort(outcome.coins)
        .writeShort(outcome.crystals)
        .writeShort(outcome.rankChange);
}

// Separate statements fix the order in which the bytes are taken. There is no check here: the
// caller asks `in.ok()` after its last read.
BattleOutcome readOutcome(PacketReader& in) {
    BattleOutcome outcome;
    outcome.id = in.readText(NetText::MAX_NAME);
    outcome.coins = in.readShort();
    outcome.crystals = in.readShort();
    outcome.rankChange = in.readShort();
    return outcome;
}

} // namespace

PacketWriter LoginReply::encode() const {
    PacketWriter out(PacketTypes::LOGIN);
    out.writeUnsignedInt(saveVersion)
        .writeUnsignedInt(stadiumVersion)
        .writeText(chars)
        .writeText(pets)
        .writeText(bannerParts);
    look.write(out);
    out.writeInt(coins).writeInt(crystals).writeInt(rank).writeShort(bestScore).writeByte(
        stadiumLevel);
    // `seatsWhole` is not sent, as it only records what a decoder met. The count written counts
    // numbers, not seats: two seats are announced as 6.
    SeatList::Write(out, seats);
    return out;
}

bool LoginReply::decode(PacketReader& in, LoginReply& out) {
    out.saveVersion = in.readUnsignedInt();
    out.stadiumVersion = in.readUnsignedInt();
    out.chars = in.readText(NetText::MAX_LIST);
    out.pets = in.readText(NetText::MAX_LIST);
    out.bannerParts = in.readText(NetText::MAX_LIST);
    out.look = BannerLook::read(in);
    out.coins = in.readInt();
    out.crystals = in.readInt();
    out.rank = in.readInt();
    out.bestScore = in.readShort();
    out.stadiumLevel = in.readByte();
    // The seat list is tried only when the fields before it were there. With a count of 7, reading
    // goes on at 0, 3 and 6 numbers done, so it takes three seats and `seatsWhole` becomes false.
    return in.ok() && SeatList::ReadPartial(in, out.seats, out.seatsWhole);
}

PacketWriter ScoresTableReply::encode() const {
    PacketWriter out(PacketTypes::GET_SCORES_TABLE);
    out.writeByte(table).writeShort(firstRow);
    // Without rows the body ends at 1 + 2 = 3 bytes, the length by which `decode` knows a table
    // without rows.
    if (!hasRows) {
        return out;
    }
    for (const ScoreRow& row : rows) {
        out.writeText(row.name).writeInt(row.score);
    }
    return out;
}

bool ScoresTableReply::decode(PacketReader& in, std::size_t bodyLength, ScoresTableReply& out) {
    out.hasRows = bodyLength > 3;
    // Nothing is read in this case, so `table` and `firstRow` keep the values `out` came with.
    if (!out.hasRows) {
        return true;
    }
    out.table = in.readByte();
    out.firstRow = in.readShort();
    // The array has a fixed size, so a body longer than 3 bytes must hold all ten rows; with fewer
    // the reader runs short and the result is false.
    for (ScoreRow& row : out.rows) {
        row.name = in.readText(NetText::MAX_NAME);
        row.score = in.readInt();
    }
    return in.ok();
}

PacketWriter MyScoresReply::encode() const {
    PacketWriter out(PacketTypes::GET_MY_SCORES);
    out.writeInt(rankPos).writeInt(pvpScorePos).writeInt(localScorePos).writeInt(pvpScore);
    return out;
}

bool MyScoresReply::decode(PacketReader& in, MyScoresReply& out) {
    out.rankPos = in.readInt();
    out.pvpScorePos = in.readInt();
    out.localScorePos = in.readInt();
    out.pvpScore = in.readInt();
    return in.ok();
}

PacketWriter OnlineCountReply::encode() const {
    PacketWriter out(PacketTypes::GET_ONLINE);
    out.writeInt(count);
    return out;
}

bool OnlineCountReply::decode(PacketReader& in, OnlineCountReply& out) {
    out.count = in.readInt();
    return in.ok();
}

PacketWriter BattleRoomReply::encode() const {
    PacketWriter out(PacketTypes::LOAD_BATTLE_ROOM);
    out.writeInt(battleId1)
        .writeInt(battleId2)
        .writeText(id)
        .writeText(name)
        .writeShort(skin)
        .writeShort(petSkin)
        .writeShort(rank);
    look.write(out);
    return out;
}

bool BattleRoomReply::decode(PacketReader& in, BattleRoomReply& out) {
    out.battleId1 = in.readInt();
    out.battleId2 = in.readInt();
    out.id = in.readText(NetText::MAX_NAME);
    out.name = in.readText(NetText::MAX_NAME);
    out.skin = in.readShort();
    out.petSkin = in.readShort();
    out.rank = in.readShort();
    out.look = BannerLook::read(in);
    return in.ok();
}

PacketWriter ShowTargetReply::encode() const {
    PacketWriter out(PacketTypes::BATTLE_SHOW_TARGET);
    out.writeShort(x).writeShort(y).writeFloat(coreShare).writeFloat(ringHeight);
    return out;
}

bool ShowTargetReply::decode(PacketReader& in, ShowTargetReply& out) {
    out.x = in.readShort();
    out.y = in.readShort();
    const float coreShare = in.readFloat();
    const float ringHeight = in.readFloat();
    // Tested before the replacement, so that a short body is refused and no note is made about a
    // real that never arrived.
    if (!in.ok()) {
        return false;
    }
    // A real that is no number is left for the client to draw, as −1 asks.
    out.coreShare = finiteOr(in, coreShare, -1, "the core share");
    out.ringHeight = finiteOr(in, ringHeight, -1, "the ring height");
    return true;
}

PacketWriter PlayerShootRelay::encode() const {
    PacketWriter out(PacketTypes::PLAYER_SHOOT);
    out.writeText(shooterId).writeByte(hit).writeFloat(angle);
    return out;
}

bool PlayerShootRelay::decode(PacketReader& in, PlayerShootRelay& out) {
    out.shooterId = in.readText(NetText::MAX_NAME);
    out.hit = in.readByte();
    const float angle = in.readFloat();
    if (!in.ok()) {
        return false;
    }
    // A shot at no angle cannot be replayed: the packet is reported unusable.
    if (!std::isfinite(angle)) {
        in.note("the bow angle is no number");
        return false;
    }
    out.angle = angle;
    return true;
}

PacketWriter BattleResultReply::encode() const {
    PacketWriter out(PacketTypes::BATTLE_RESULT);
    out.writeInt(battleId1).writeInt(battleId2);
    // The order alone tells the two players apart: `decode` fills `first` from the block written
    // first.
    writeOutcome(out, first);
    writeOutcome(out, second);
    return out;
}

bool BattleResultReply::decode(PacketReader& in, BattleResultReply& out) {
    out.battleId1 = in.readInt();
    out.battleId2 = in.readInt();
    out.first = readOutcome(in);
    out.second = readOutcome(in);
    return in.ok();
}
