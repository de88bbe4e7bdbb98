#pragma once

/// The game-server connection, reduced for now to its switch: start-up starts it, a sign-in
/// and the debug key turn automatic connecting on, a sign-out closes it. No connection is
/// made yet.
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

private:
    static bool s_started;
    static bool s_reconnect;
};
