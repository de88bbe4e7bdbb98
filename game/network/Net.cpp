#include "network/Net.h"

#include "Scaffold_Mobile.h"
#include "gameplay/City.h"
#include "gameplay/Game.h"
#include "gameplay/PlayerBaner.h"
#include "gameplay/SeatGrid.h"
#include "gui/MultiplayerGUI.h"
#include "network/CustomSocket.h"
#include "network/NetReplyHandler.h"
#include "network/NetSendBuffer.h"
#include "network/NetStats.h"
#include "network/codec/ClientPackets.h"
#include "network/codec/PacketDecoder.h"
#include "network/codec/PacketTypes.h"

#include "platform/services/ServiceSet.h"
#include "platform/storage/Storage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// Built on first use and independent of the socket, so a sender may run before `Start`.
NetSendBuffer& sendBuffer() {
    static NetSendBuffer buffer;
    return buffer;
}

NetStats& stats() {
    static NetStats counters;
    return counters;
}

NetReplyHandler& replyHandler() {
    static NetReplyHandler handler;
    return handler;
}

// Null before `Start` and after `Shutdown`. `SendStep` and `TryConnect` do not test for that; they
// rely on the check in `Update`.
std::unique_ptr<CustomSocket>& socket() {
    static std::unique_ptr<CustomSocket> instance;
    return instance;
}

// A number for a signed 16-bit field, held inside its range rather than wrapped.
int saturated16(int value) {
    return std::clamp(value, static_cast<int>(std::numeric_limits<std::int16_t>::min()),
                      static_cast<int>(std::numeric_limits<std::int16_t>::max()));
}

} // namespace

bool Net::s_started = false;
bool Net::s_reconnect = false;
bool Net::s_signInWaitLogged = false;
double Net::s_sendTimer = 0;
// Starting at the full wait makes the first attempt due on the first frame that adds time, not
// five seconds later.
double Net::s_reconnectTimer = Net::m_maxReconnectWaitTime;
GameServerAddress Net::s_address;

void Net::Start() {
    if (s_started) {
        return;
    }
    s_started = true;
    s_reconnect = false;
    s_signInWaitLogged = false;
    s_sendTimer = 0;
    s_reconnectTimer = m_maxReconnectWaitTime;
    std::vector<std::string> log;
    if (const AppEnvironment* env = Scaffold_Mobile::Environment()) {
        const auto settings = env->storage.open(platform::ServiceSet::kSettingsObject);
        s_address = GameServerAddress::Load(settings.get(), env->gameServer, log);
    } else {
        s_address = GameServerAddress::Load(nullptr, {}, log);
    }
    for (const std::string& line : log) {
        Scaffold_Mobile::LogS(line);
    }
    if (s_address.host.empty()) {
        Scaffold_Mobile::LogS("game server: no host is set, online play stays offline");
    }
    socket() = std::make_unique<CustomSocket>(sendBuffer(), replyHandler(), stats());
}

void Net::Shutdown() {
    // The socket goes first, so whatever its destruction may still queue or count is wiped by the
    // two calls after it.
    socket().reset();
    sendBuffer().ClearMessage();
    stats().Reset();
    // Without this the next `Start` would return at once and leave no socket.
    s_started = false;
    s_reconnect = false;
    s_address = GameServerAddress();
}

void Net::StartReconnect() {
    s_reconnect = true;
}

void Net::StopReconnect() {
    s_reconnect = false;
}

bool Net::IsConnected() {
    return socket() != nullptr && socket()->isConnected();
}

Net::State Net::GetState() {
    if (IsConnected()) {
        return State::Connected;
    }
    // A socket that is neither connected nor failed is still trying. With no socket, or a failed
    // one, only the automatic-connecting flag separates Waiting from Idle.
    if (socket() != nullptr && !socket()->getConnectionFailed()) {
        return State::Attempting;
    }
    return s_reconnect ? State::Waiting : State::Idle;
}

void Net::Update(double dt) {
    CustomSocket* connection = socket().get();
    if (connection == nullptr) {
        return;
    }
    stats().Advance(dt);
    connection->poll();
    connection->Update(dt);
    replyHandler().Update(dt);
    s_sendTimer += dt;
    if (s_sendTimer > 1.0 / SEND_DATA_TO_SERVER_TIMES_PER_SECOND) {
        s_sendTimer = 0;
        SendStep();
    }
    s_reconnectTimer += dt;
    if (s_reconnectTimer > m_maxReconnectWaitTime && !connection->isConnected() &&
        connection->getConnectionFailed() && s_reconnect) {
        if (Scaffold_Mobile::HasOwnOnlineId()) {
            s_signInWaitLogged = false;
            TryConnect();
        } else if (!s_signInWaitLogged) {
            // Logging in now would use the identity every such install shares. The sign-in
            // turns reconnecting on again, and the attempt follows at once.
            s_signInWaitLogged = true;
            Scaffold_Mobile::LogS("game server: waiting for a sign-in to the games service "
                                  "before connecting");
        }
    }
}

void Net::SendStep() {
    CustomSocket* connection = socket().get();
    if (connection->isConnected() && connection->getMessageLen() > 0) {
        connection->WriteData();
    }
}

void Net::TryConnect() {
    // Reset before connecting, so an attempt that fails at once still waits the full time before
    // the next.
    s_reconnectTimer = 0;
    // The platform has no socket policy service to ask; the request is only noted.
    Scaffold_Mobile::LogS("game server: socket policy request xmlsocket://" + s_address.host + ":" +
                          std::to_string(POLICY_FILE_PORT));
    socket()->Connect(s_address.host, s_address.port);
}

void Net::CloseSocket(bool logout) {
    CustomSocket* connection = socket().get();
    if (connection == nullptr || !connection->isConnected()) {
        return;
    }
    // Marked before `close()`, so the mark is already in place while the socket closes.
    if (logout) {
        connection->SetCloseFromLogout();
    }
    connection->close();
}

void Net::OnConnect() {
    Scaffold_Mobile::LogS("Connected to game server!");
    sendLogin();
}

void Net::Queue(const PacketWriter& packet) {
    // `Append` refuses for two reasons. The body length test singles out the full offline buffer,
    // so an oversized body is not reported as 64 KiB waiting.
    if (!sendBuffer().Append(packet, !IsConnected()) &&
        packet.bodyLength() <= PacketWriter::MAX_BODY) {
        Scaffold_Mobile::LogS("game server: " + PacketDecoder::KindName(packet.type()) +
                              " is dropped: 64 KiB already wait for a connection");
    }
}

void Net::sendLogin() {
    LoginRequest login;
    login.onlineGames = Game::GetOnlineGames();
    login.localGames = Game::GetLocalGames();
    login.id = Scaffold_Mobile::GetPlayerId();
    login.name = Scaffold_Mobile::GetPlayerName();
    // LOGIN takes the same queue as every other packet, so it is written by a later send step and
    // not here.
    Queue(login.encode());
}

void Net::sendSaveGame(const std::string& chars, const std::string& pets, int coins, int crystals,
                       int bestScore, int localGames, int onlineGames, std::uint32_t saveVersion) {
    static_cast<void>(localGames);
    static_cast<void>(onlineGames);
    SaveGameRequest save;
    save.saveVersion = saveVersion;
    save.chars = chars;
    save.pets = pets;
    save.coins = coins;
    save.crystals = crystals;
    // A best score of 40000 is sent as 32767; the cast alone would wrap it to -25536.
    save.bestScore = static_cast<std::int16_t>(saturated16(bestScore));
    Queue(save.encode());
}

void Net::sendSaveCity() {
    Game* game = Game::Self();
    if (game == nullptr || game->GetCity() == nullptr || game->GetSeatGrid() == nullptr) {
        return;
    }
    // Held back like the save: a stadium rebuilt on a first run must not replace the
    // player's on the server before the online save has been merged.
    if (game->AreUploadsHeld()) {
        return;
    }
    SaveStadiumRequest stadium;
    // Passing true raises the version, so this stands after the early returns: a call that sends
    // nothing must not raise it.
    stadium.version = game->GetCitySaveVersion(true);
    stadium.level = static_cast<std::uint8_t>(game->GetCity()->GetLevel());
    const StadiumSeatList seats = game->GetSeatGrid()->GetSaveData();
    // The list is flat, three numbers to a seat: kind, x, y. An incomplete tail is skipped, so 7
    // numbers give two seats. Adding to `i` instead of subtracting from the size keeps an empty
    // list from underflowing.
    for (std::size_t i = 0; i + 2 < seats.size(); i += 3) {
        stadium.seats.push_back({seats[i], saturated16(seats[i + 1]), saturated16(seats[i + 2])});
    }
    Queue(stadium.encode());
}

void Net::sendSaveBannerParts() {
    if (Game* game = Game::Self()) {
        Queue(SaveBannerPartsRequest{game->GetOpenedBannerParts()}.encode());
    }
}

void Net::sendChangeBaner() {
    // The look is read at the moment of the call, so a later change needs another call. As an
    // upload it replaces an older CHANGE_BANER still waiting, so repeated offline changes take up
    // one packet.
    ChangeBanerRequest banner;
    banner.look.decoFrame = static_cast<std::uint8_t>(MultiplayerGUI::GetDecoFrame());
    banner.look.iconFrame = static_cast<std::uint8_t>(MultiplayerGUI::GetIconFrame());
    banner.look.outerFrame = static_cast<std::uint8_t>(MultiplayerGUI::GetOuterFrame());
    banner.look.holderId = static_cast<std::uint8_t>(PlayerBaner::GetBanerHolderId());
    banner.look.bgColor = PlayerBaner::GetBgColor();
    banner.look.bgDecoColor = PlayerBaner::GetBgDecoColor();
    banner.look.iconColor = PlayerBaner::GetIconColor();
    banner.look.outerColor = PlayerBaner::GetOuterColor();
    Queue(banner.encode());
}

void Net::sendGetHighscoresTable(int table, int firstRow) {
    Queue(ScoresTableRequest{static_cast<std::uint8_t>(table), static_cast<std::int16_t>(firstRow)}
              .encode());
}

void Net::sendGetMyHighscorePos() {
    // A request without a body: the type alone is the message.
    Queue(PacketWriter(PacketTypes::GET_MY_SCORES));
}

void Net::sendGetOnline() {
    Queue(PacketWriter(PacketTypes::GET_ONLINE));
}

void Net::sendSearchBattle(int skin, int petSkin, int mode) {
    // The mode comes first here, unlike in the parameter list; the casts would hide a swapped
    // argument from the compiler.
    Queue(SearchBattleRequest{static_cast<std::uint8_t>(mode), static_cast<std::int16_t>(skin),
                              static_cast<std::int16_t>(petSkin)}
              .encode());
}

void Net::sendBattleLoadingComplete() {
    Queue(PacketWriter(PacketTypes::BATTLE_LOADING_COMPLETE));
}

void Net::sendPlayerShoot(bool hit, double angle) {
    // A bow angle that is no number travels as level.
    const float degrees = std::isfinite(angle) ? static_cast<float>(angle) : 0.0f;
    Queue(PlayerShootRequest{hit, degrees}.encode());
}

void Net::sendArrowEndFlight() {
    Queue(PacketWriter(PacketTypes::ARROW_END_FLIGHT));
}

void Net::sendExitSearchBattle() {
    Queue(PacketWriter(PacketTypes::EXIT_SEARCH_BATTLE));
}

const NetSendBuffer& Net::GetSendBuffer() {
    return sendBuffer();
}

void Net::ClearSendBuffer() {
    // This also discards the uploads set aside until a LOGIN reply, so a later close has nothing
    // to put back.
    sendBuffer().ClearMessage();
}

const NetStats& Net::GetStats() {
    return stats();
}

CustomSocket* Net::GetSocket() {
    // The pointer stays owned here and `Shutdown` destroys the socket, so callers must not keep
    // it.
    return socket().get();
}
