#include "network/Net.h"

#include "network/NetSendBuffer.h"
#include "network/PacketTypes.h"
#include "network/PacketWriter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

NetSendBuffer& sendBuffer() {
    static NetSendBuffer buffer;
    return buffer;
}

// A number for a signed 16-bit field, held inside its range rather than wrapped.
int saturated16(int value) {
    return std::clamp(value, static_cast<int>(std::numeric_limits<std::int16_t>::min()),
                      static_cast<int>(std::numeric_limits<std::int16_t>::max()));
}

} // namespace

bool Net::s_started = false;
bool Net::s_reconnect = false;

void Net::Start() {
    if (s_started) {
        return;
    }
    s_started = true;
    s_reconnect = false;
}

void Net::StartReconnect() {
    s_reconnect = true;
}

void Net::StopReconnect() {
    s_reconnect = false;
}

void Net::Update(double dt) {
    // No connection is made yet: what is queued waits for one.
    static_cast<void>(dt);
}

void Net::CloseSocket(bool logout) {
    // No connection is ever open yet, so there is nothing to close.
    static_cast<void>(logout);
}

void Net::sendPlayerShoot(bool hit, double angle) {
    // A bow angle that is no number travels as level.
    const float degrees = std::isfinite(angle) ? static_cast<float>(angle) : 0.0f;
    PacketWriter packet(PacketTypes::PLAYER_SHOOT);
    packet.writeByte(hit ? 1 : 0).writeFloat(degrees);
    sendBuffer().Append(packet);
}

void Net::sendArrowEndFlight() {
    sendBuffer().Append(PacketWriter(PacketTypes::ARROW_END_FLIGHT));
}

void Net::sendSaveGame(const std::string& chars, const std::string& pets, int coins, int crystals,
                       int bestScore, int localGames, int onlineGames, std::uint32_t saveVersion) {
    static_cast<void>(localGames);
    static_cast<void>(onlineGames);
    PacketWriter packet(PacketTypes::SAVE_GAME);
    packet.writeUnsignedInt(saveVersion)
        .writeText(chars)
        .writeText(pets)
        .writeInt(coins)
        .writeInt(crystals)
        .writeShort(saturated16(bestScore));
    sendBuffer().Append(packet);
}

const NetSendBuffer& Net::GetSendBuffer() {
    return sendBuffer();
}

void Net::ClearSendBuffer() {
    sendBuffer().ClearMessage();
}
