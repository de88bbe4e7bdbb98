#pragma once

#include "network/GameServerAddress.h"

#include <cstdint>
#include <string>

class CustomSocket;
class NetSendBuffer;
class NetStats;
class PacketWriter;

/// The game-server connection: start-up starts it, a sign-in and the debug key turn automatic
/// connecting on, a sign-out closes it. Every packet writer appends its packet to the one
/// outgoing buffer, which goes out whole at most 20 times a second while connected; offline
/// the packets wait for the next connection. A new connection queues LOGIN behind them.
class Net {
public:
    Net() = delete;

    static constexpr int SEND_DATA_TO_SERVER_TIMES_PER_SECOND = 20;
    static constexpr std::uint16_t POLICY_FILE_PORT = 16777;
    /// Seconds of frame time between connection attempts.
    static constexpr double m_maxReconnectWaitTime = 5;

    /// The connection's states, as the state table names them.
    enum class State { Idle, Waiting, Attempting, Connected };

    /// The first call sets the connection up with automatic connecting off, on the address of
    /// the settings (or the one given for this run); later calls do nothing.
    static void Start();
    /// Drops the connection and every state, so that the next `Start` begins afresh (the
    /// application object's end).
    static void Shutdown();
    /// Turns automatic connecting on.
    static void StartReconnect();
    /// Turns automatic connecting off.
    static void StopReconnect();
    /// The connection's per-frame work, with the frame time in seconds: socket events, the
    /// read step, the send step at most 20 times a second, and an attempt every 5 s while
    /// automatic connecting is on and no connection is open. No attempt is made while the
    /// player has no online id of their own (`HasOwnOnlineId`): it waits for a sign-in.
    static void Update(double dt);
    /// Closes an open connection (`logout`: a sign-in or sign-out, after which automatic
    /// connecting stays off); with none open nothing happens.
    static void CloseSocket(bool logout);
    /// The connect event: logs and queues LOGIN.
    static void OnConnect();

    static bool IsConnected();
    /// Whether automatic connecting is on.
    static bool IsReconnecting() { return s_reconnect; }
    static State GetState();
    static const GameServerAddress& GetAddress() { return s_address; }

    static void sendLogin();
    /// The uploaded save: the opened characters and pets as lists, the wallet, the crystals,
    /// the best score (sent as 16 bits, held at the largest value that fits) and the save
    /// version. The two games counters are not sent.
    static void sendSaveGame(const std::string& chars, const std::string& pets, int coins,
                             int crystals, int bestScore, int localGames, int onlineGames,
                             std::uint32_t saveVersion);
    /// The stadium, with its version raised first.
    static void sendSaveCity();
    static void sendSaveBannerParts();
    static void sendChangeBaner();
    static void sendGetHighscoresTable(int table, int firstRow);
    static void sendGetMyHighscorePos();
    static void sendGetOnline();
    static void sendSearchBattle(int skin, int petSkin, int mode);
    static void sendBattleLoadingComplete();
    /// The shot of the local player in a battle: hit or miss, and the bow angle in degrees.
    static void sendPlayerShoot(bool hit, double angle);
    /// Both arrows of a battle target have ended their flight.
    static void sendArrowEndFlight();
    static void sendExitSearchBattle();

    /// What is queued for sending.
    static const NetSendBuffer& GetSendBuffer();
    /// Drops what is queued and kept.
    static void ClearSendBuffer();
    static const NetStats& GetStats();
    /// The socket, none before `Start`.
    static CustomSocket* GetSocket();

private:
    static void Queue(const PacketWriter& packet);
    static void SendStep();
    static void TryConnect();

    static bool s_started;
    static bool s_reconnect;
    /// Whether the present wait for a sign-in has been logged.
    static bool s_signInWaitLogged;
    static double s_sendTimer;
    static double s_reconnectTimer;
    static GameServerAddress s_address;
};
