/*
 * Plays one parsed script back to every connection. Open queues the first block's steps, Receive
 * queues the next block when a frame matches its trigger, and Run carries out queued steps until
 * one has to wait. Each session keeps its own queue and place in the script, so Tick must come
 * regularly: a silent client gives nothing else to resume it after a sleep.
 */
#include "ReplayCore.h"

#include <deque>

struct ReplayCore::Session {
    FrameSplitter in;
    std::vector<std::uint8_t> out;
    /// The next block that waits for its packet.
    std::size_t nextBlock = 1;
    std::deque<ReplayScript::Step> steps;
    std::int64_t wakeAt = 0;
    bool closing = false;
};

ReplayCore::ReplayCore(ReplayScript script, Clock clock)
    : m_script(std::move(script)), m_clock(std::move(clock)) {}

ReplayCore::~ReplayCore() = default;

ReplayCore::ConnectionId ReplayCore::Open() {
    auto session = std::make_unique<Session>();
    // Needs at least one block; ReplayScript::Parse provides it even for an empty text.
    const auto& first = m_script.blocks.front().steps;
    session->steps.assign(first.begin(), first.end());
    Run(*session);
    const ConnectionId id = m_next++;
    m_sessions.emplace(id, std::move(session));
    return id;
}

bool ReplayCore::Receive(ConnectionId id, std::span<const std::uint8_t> bytes) {
    Session& session = *m_sessions.at(id);
    session.in.append(bytes);
    Frame frame;
    FrameSplitter::Status status;
    while ((status = session.in.next(frame)) == FrameSplitter::Status::Frame) {
        // Only the next block's trigger is compared, so other frames are dropped and one frame
        // starts at most one block.
        if (session.nextBlock < m_script.blocks.size() &&
            m_script.blocks[session.nextBlock].trigger == frame.type) {
            const auto& steps = m_script.blocks[session.nextBlock++].steps;
            session.steps.insert(session.steps.end(), steps.begin(), steps.end());
        }
    }
    Run(session);
    return status != FrameSplitter::Status::NegativeLength;
}

std::vector<std::uint8_t>& ReplayCore::Output(ConnectionId id) {
    return m_sessions.at(id)->out;
}

void ReplayCore::Close(ConnectionId id) {
    m_sessions.erase(id);
}

bool ReplayCore::ClosesWhenFlushed(ConnectionId id) const {
    const auto it = m_sessions.find(id);
    return it != m_sessions.end() && it->second->closing;
}

void ReplayCore::Tick() {
    for (auto& [id, session] : m_sessions) {
        Run(*session);
    }
}

void ReplayCore::Run(Session& session) {
    // With the clock at 1000, `sleep 50` sets wakeAt to 1050 and the loop ends until then; steps
    // queued behind a close never run.
    while (!session.steps.empty() && !session.closing && m_clock() >= session.wakeAt) {
        ReplayScript::Step step = std::move(session.steps.front());
        session.steps.pop_front();
        switch (step.kind) {
        case ReplayScript::Step::Kind::Write:
            session.out.insert(session.out.end(), step.bytes.begin(), step.bytes.end());
            break;
        case ReplayScript::Step::Kind::Sleep:
            session.wakeAt = m_clock() + step.ms;
            break;
        case ReplayScript::Step::Kind::Close:
            session.closing = true;
            break;
        }
    }
}
