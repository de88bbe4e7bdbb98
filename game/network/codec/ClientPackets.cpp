/*
 * Turns each client request into a packet and back. An `encode` opens a `PacketWriter` with the
 * request's type and appends its fields; the matching `decode` has to read the same fields in the
 * same order and widths, because nothing in the body names or separates them. Single reads are not
 * tested: the reader stays failed after the first short one, so the closing `ok` covers them all.
 * When a decoder answers false, `out` may be half filled.
 */
#include "network/codec/ClientPackets.h"

#include "network/codec/NetText.h"
#include "network/codec/PacketReader.h"
#include "network/codec/PacketTypes.h"

#include <cmath>

PacketWriter LoginRequest::encode() const {
    PacketWriter out(PacketTypes::LOGIN);
    // The version is an `int` in the struct but travels as 16 bits, so only -32768 to 32767
    // survive the trip.
    out.writeShort(version)
        .writeInt(onlineGames)
        .writeInt(localGames)
        .writeText(id)
        .writeText(name);
    return out;
}

bool LoginRequest::decode(PacketReader& in, LoginRequest& out) {
    out.version = in.readShort();
    out.onlineGames = in.readInt();
    out.localGames = in.readInt();
    // A longer text is cut and noted, not refused, so the request still decodes with a shortened
    // id.
    out.id = in.readText(NetText::MAX_NAME);
    out.name = in.readText(NetText::MAX_NAME);
    return in.ok();
}

PacketWriter SaveGameRequest::encode() const {
    PacketWriter out(PacketTypes::SAVE_GAME);
    out.writeUnsignedInt(saveVersion)
        .writeText(chars)
        .writeText(pets)
        .writeInt(coins)
        .writeInt(crystals)
        .writeShort(bestScore);
    return out;
}

bool SaveGameRequest::decode(PacketReader& in, SaveGameRequest& out) {
    out.saveVersion = in.readUnsignedInt();
    out.chars = in.readText(NetText::MAX_LIST);
    out.pets = in.readText(NetText::MAX_LIST);
    out.coins = in.readInt();
    out.crystals = in.readInt();
    out.bestScore = in.readShort();
    return in.ok();
}

PacketWriter SaveStadiumRequest::encode() const {
    PacketWriter out(PacketTypes::SAVE_STADIUM);
    out.writeUnsignedInt(version).writeByte(level);
    SeatList::Write(out, seats);
    return out;
}

bool SaveStadiumRequest::decode(PacketReader& in, SaveStadiumRequest& out) {
    out.version = in.readUnsignedInt();
    out.level = in.readUnsignedByte();
    // Both tests count: the list can refuse a count that was read without trouble, such as 4,
    // which is no multiple of 3, and `ok` alone would miss that.
    return SeatList::Read(in, false, out.seats) && in.ok();
}

PacketWriter SaveBannerPartsRequest::encode() const {
    PacketWriter out(PacketTypes::SAVE_BANNER_PARTS);
    out.writeText(parts);
    return out;
}

bool SaveBannerPartsRequest::decode(PacketReader& in, SaveBannerPartsRequest& out) {
    out.parts = in.readText(NetText::MAX_LIST);
    return in.ok();
}

PacketWriter ChangeBanerRequest::encode() const {
    PacketWriter out(PacketTypes::CHANGE_BANER);
    look.write(out);
    return out;
}

bool ChangeBanerRequest::decode(PacketReader& in, ChangeBanerRequest& out) {
    out.look = BannerLook::read(in);
    return in.ok();
}

PacketWriter ScoresTableRequest::encode() const {
    PacketWriter out(PacketTypes::GET_SCORES_TABLE);
    out.writeByte(table).writeShort(firstRow);
    return out;
}

bool ScoresTableRequest::decode(PacketReader& in, ScoresTableRequest& out) {
    out.table = in.readUnsignedByte();
    out.firstRow = in.readShort();
    return in.ok();
}

PacketWriter SearchBattleRequest::encode() const {
    PacketWriter out(PacketTypes::SEARCH_BATLLE);
    out.writeByte(mode).writeShort(skin).writeShort(petSkin);
    return out;
}

bool SearchBattleRequest::decode(PacketReader& in, SearchBattleRequest& out) {
    out.mode = in.readUnsignedByte();
    out.skin = in.readShort();
    out.petSkin = in.readShort();
    return in.ok();
}

PacketWriter PlayerShootRequest::encode() const {
    PacketWriter out(PacketTypes::PLAYER_SHOOT);
    out.writeByte(hit ? 1 : 0).writeFloat(angle);
    return out;
}

bool PlayerShootRequest::decode(PacketReader& in, PlayerShootRequest& out) {
    // Any non-zero byte counts as a hit, although `encode` writes only 0 or 1.
    out.hit = in.readUnsignedByte() != 0;
    out.angle = in.readFloat();
    // Any 32 bits can arrive as a float, NaN and infinities included. They are replaced and noted,
    // so the shot is still delivered.
    if (!std::isfinite(out.angle)) {
        in.note("a bow angle that is no number travels as level");
        out.angle = 0;
    }
    return in.ok();
}
