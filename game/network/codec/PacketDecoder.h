#pragma once

#include "network/codec/DecodeOutcome.h"
#include "network/codec/FrameSplitter.h"

class ReplyHandler;
class RequestHandler;

/// Reads one complete packet's fields and hands them to a handler: the server's packets on
/// the client, the client's on the server.
class PacketDecoder {
public:
    PacketDecoder() = delete;

    static DecodeOutcome DecodeReply(const Frame& frame, ReplyHandler& handler);
    static DecodeOutcome DecodeRequest(const Frame& frame, RequestHandler& handler);
    /// The kind's name for the log, or its number for a type no one reads.
    static std::string KindName(std::int16_t type);
};
