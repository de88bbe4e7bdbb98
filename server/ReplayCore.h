#pragma once

#include "ConnectionHandler.h"
#include "ReplayScript.h"

#include "network/codec/FrameSplitter.h"

#include <functional>
#include <map>
#include <memory>

/// Answers every connection from one script instead of the store: hostile or exact bytes for
/// the client's tests.
class ReplayCore : public ConnectionHandler {
public:
    /// Milliseconds of a steady clock, for `sleep`.
    using Clock = std::function<std::int64_t()>;

    ReplayCore(ReplayScript script, Clock clock);
    ~ReplayCore() override;

    ConnectionId Open() override;
    bool Receive(ConnectionId id, std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t>& Output(ConnectionId id) override;
    void Close(ConnectionId id) override;
    std::vector<ConnectionId> TakeEvicted() override { return {}; }
    bool ClosesWhenFlushed(ConnectionId id) const override;
    void Tick() override;

private:
    struct Session;

    void Run(Session& session);

    ReplayScript m_script;
    Clock m_clock;
    ConnectionId m_next = 1;
    std::map<ConnectionId, std::unique_ptr<Session>> m_sessions;
};
