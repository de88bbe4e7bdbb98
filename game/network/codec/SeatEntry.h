#pragma once

#include <cstdint>
#include <vector>

class PacketReader;
class PacketWriter;

/// One stadium seat as it travels: its kind, then the left x and top y in pixels.
struct SeatEntry {
    int kind = 0;
    int x = 0;
    int y = 0;

    bool operator==(const SeatEntry&) const = default;
};

/// A seat list on the wire: a signed 16-bit count of numbers (three per seat), then per seat
/// an 8-bit kind (unsigned from the client, signed from the server) and two signed 16-bit
/// coordinates.
class SeatList {
public:
    SeatList() = delete;

    static void Write(PacketWriter& out, const std::vector<SeatEntry>& seats);
    /// False when the count is negative, not whole triples, or reaches past the body.
    static bool Read(PacketReader& in, bool signedKind, std::vector<SeatEntry>& seats);
    /// The login reply's reading: a count that is not whole triples is read three numbers at a
    /// time while fewer than the count have been read, and `whole` tells the reader so.
    static bool ReadPartial(PacketReader& in, std::vector<SeatEntry>& seats, bool& whole);
};
