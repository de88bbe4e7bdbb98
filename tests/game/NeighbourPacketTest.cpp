// The packet writer and the outgoing buffer that every packet of the game-server protocol
// goes through.

#include "network/Net.h"
#include "network/NetSendBuffer.h"
#include "network/codec/PacketTypes.h"
#include "network/codec/PacketWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(NeighbourPacket, HeaderAndFieldsAreBigEndian) {
    // A highscore-page request for table 1 from row 10.
    PacketWriter table(PacketTypes::GET_SCORES_TABLE);
    table.writeByte(1).writeShort(10);
    EXPECT_EQ(table.bytes(), (Bytes{0x00, 0x14, 0x00, 0x03, 0x01, 0x00, 0x0A}));

    // A battle search: mode 3, character 12, pet 0.
    PacketWriter search(PacketTypes::SEARCH_BATLLE);
    search.writeByte(3).writeShort(12).writeShort(0);
    EXPECT_EQ(search.bytes(), (Bytes{0x00, 0x64, 0x00, 0x05, 0x03, 0x00, 0x0C, 0x00, 0x00}));

    PacketWriter numbers(1);
    numbers.writeInt(-2).writeUnsignedInt(0xFD564Du).writeFloat(-88.5f).writeShort(-1);
    EXPECT_EQ(numbers.bytes(), (Bytes{0x00, 0x01, 0x00, 0x0E, 0xFF, 0xFF, 0xFF, 0xFE, 0x00, 0xFD,
                                      0x56, 0x4D, 0xC2, 0xB1, 0x00, 0x00, 0xFF, 0xFF}));
}

TEST(NeighbourPacket, TextCountsUtf8BytesNotLetters) {
    PacketWriter login(PacketTypes::LOGIN);
    login.writeText("Борис"); // five Cyrillic letters, ten bytes
    const Bytes bytes = login.bytes();
    ASSERT_EQ(bytes.size(), 4u + 2u + 10u);
    EXPECT_EQ(bytes[3], 12); // body length
    EXPECT_EQ(bytes[4], 0);
    EXPECT_EQ(bytes[5], 10); // the text's byte count
}

TEST(NeighbourPacket, OverlongTextIsCutAtACharacterBoundary) {
    // 32,768 two-byte letters: the count cannot announce them all, and a cut at 65,535 bytes
    // would split the last letter.
    std::string text;
    for (int i = 0; i < 32768; ++i) {
        text += "ж";
    }
    PacketWriter writer(1);
    writer.writeText(text);
    EXPECT_EQ(writer.bodyLength(), 2u + 65534u);
}

TEST(NeighbourPacket, BodyTooLongForItsLengthFieldIsNeverQueued) {
    PacketWriter huge(PacketTypes::SAVE_GAME);
    huge.writeText(std::string(PacketWriter::MAX_BODY, 'a'));
    EXPECT_TRUE(huge.bytes().empty());

    PacketWriter small(PacketTypes::ARROW_END_FLIGHT);
    NetSendBuffer buffer;
    buffer.Append(small, true);
    buffer.Append(huge, true);
    buffer.Append(small, true);
    EXPECT_EQ(buffer.getMessage(), (Bytes{0x00, 0x6D, 0x00, 0x00, 0x00, 0x6D, 0x00, 0x00}));
    buffer.ClearMessage();
    EXPECT_EQ(buffer.getMessageLen(), 0u);
}

TEST(NeighbourPacket, NetQueuesTheRoundsPacketsInOrderUntilAConnectionTakesThem) {
    Net::ClearSendBuffer();
    Net::sendPlayerShoot(true, -88.5);
    Net::sendArrowEndFlight();
    Net::sendSaveGame("0,1", "", 250, 7, 40000, 3, 1, 2);
    EXPECT_EQ(Net::GetSendBuffer().getMessage(),
              (Bytes{// shot: hit, angle
                     0x00, 0x69, 0x00, 0x05, 0x01, 0xC2, 0xB1, 0x00, 0x00,
                     // end of flight
                     0x00, 0x6D, 0x00, 0x00,
                     // save: version, "0,1", "", coins, crystals, best held at 32767
                     0x00, 0x0B, 0x00, 0x15, 0x00, 0x00, 0x00, 0x02, 0x00, 0x03, '0', ',', '1',
                     0x00, 0x00, 0x00, 0x00, 0x00, 0xFA, 0x00, 0x00, 0x00, 0x07, 0x7F, 0xFF}));
    Net::ClearSendBuffer();
}

} // namespace
