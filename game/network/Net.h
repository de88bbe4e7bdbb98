#pragma once

#include <cstdint>
#include <string>

class NetSendBuffer;

/// The game-server connection: start-up starts it, a sign-in and the debug key turn
/// automatic connecting on, a sign-out closes it. Every packet writer appends its packet to
/// the one outgoing buffer, which goes out whole while connected; offline the packets wait
/// for the next connection. No connection is made yet, so the buffer only fills.
class Net {
public:
    Net() = delete;

    /// The first call sets the connection up with automatic connecting off; later calls do
    /// nothing.
    static void Start();
    /// Turns automatic connecting on.
    static void StartReconnect();
    /// Turns automatic connecting off.
    static void StopReconnect();
    /// The connection's per-frame work, with the frame time in seconds.
    static void Update(double dt);
    /// Closes an open connection (`logout`: a sign-in or sign-out, after which automatic
    /// connecting stays off); with none open nothing happens.
    static void CloseSocket(bool logout);

    static bool IsConnected() { return false; }
    /// Whether automatic connecting is on.
    static bool IsReconnecting() { return s_reconnect; }

    /// The shot of the local player in a battle: hit or miss, and the bow angle in degrees.
    static void sendPlayerShoot(bool hit, double angle);
    /// Both arrows of a battle target have ended their flight.
    static void sendArrowEndFlight();
    /// The uploaded save: the opened characters and pets as lists, the wallet, the crystals,
    /// the best score (sent as 16 bits, held at the largest value that fits) and the save
    /// version. The two games counters are not sent.
    static void sendSaveGame(const std::string& chars, const std::string& pets, int coins,
                             int crystals, int bestScore, int localGames, int onlineGames,
                             std::uint32_t saveVersion);

    /// What is queued for sending.
    static const NetSendBuffer& GetSendBuffer();
    /// Drops what is queued (a closed connection).
    static void ClearSendBuffer();

private:
    static bool s_started;
    static bool s_reconnect;
};
