/*
 * Writes and reads seat lists: a 16-bit count of values, three per seat, then five bytes for each
 * seat. Both readers check the count against the bytes left before they touch `seats`, so a
 * refused count leaves the caller's list as it was.
 */
#include "network/codec/SeatEntry.h"

#include "network/codec/PacketReader.h"
#include "network/codec/PacketWriter.h"

#include <string>

void SeatList::Write(PacketWriter& out, const std::vector<SeatEntry>& seats) {
    // Two seats are announced as 6, though they take 10 bytes.
    out.writeShort(static_cast<int>(seats.size() * 3));
    for (const SeatEntry& seat : seats) {
        out.writeByte(seat.kind).writeShort(seat.x).writeShort(seat.y);
    }
}

bool SeatList::Read(PacketReader& in, bool signedKind, std::vector<SeatEntry>& seats) {
    const int count = in.readShort();
    if (!in.ok()) {
        return false;
    }
    // Tested before `reserve`, so memory is claimed only for seats whose bytes have arrived: a
    // count of 6 needs 10 more bytes.
    if (count < 0 || count % 3 != 0 || static_cast<std::size_t>(count / 3) * 5 > in.remaining()) {
        in.note("a seat count of " + std::to_string(count) + " does not fit the body");
        return false;
    }
    seats.clear();
    seats.reserve(static_cast<std::size_t>(count / 3));
    for (int i = 0; i < count / 3; ++i) {
        SeatEntry seat;
        // The same byte FF is read as -1 when `signedKind` is set and as 255 otherwise.
        seat.kind = signedKind ? in.readByte() : in.readUnsignedByte();
        seat.x = in.readShort();
        seat.y = in.readShort();
        seats.push_back(seat);
    }
    return in.ok();
}

bool SeatList::ReadPartial(PacketReader& in, std::vector<SeatEntry>& seats, bool& whole) {
    const int count = in.readShort();
    if (!in.ok()) {
        return false;
    }
    // Rounds up, so a count of 7 reads 3 full seats, 15 bytes, and `whole` becomes false.
    const int triples = (count + 2) / 3;
    if (count < 0 || static_cast<std::size_t>(triples) * 5 > in.remaining()) {
        in.note("a seat count of " + std::to_string(count) + " does not fit the body");
        return false;
    }
    whole = count % 3 == 0;
    seats.clear();
    seats.reserve(static_cast<std::size_t>(triples));
    for (int i = 0; i < triples; ++i) {
        SeatEntry seat;
        seat.kind = in.readByte();
        seat.x = in.readShort();
        seat.y = in.readShort();
        seats.push_back(seat);
    }
    return in.ok();
}
