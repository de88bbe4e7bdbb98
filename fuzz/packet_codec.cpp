// Bytes from either end of the game-server connection through the frame splitter and every
// decoder, as the server's replies and as the client's requests.

#include "../tests/network/RecordingHandlers.h"

#include "network/codec/FrameSplitter.h"
#include "network/codec/PacketDecoder.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte says where the rest is cut in two, so the splitter also sees a packet
    // cut at any point.
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const std::size_t cut = data[0] % size;
    FrameSplitter splitter;
    RecordingReplyHandler replies;
    RecordingRequestHandler requests;
    for (const auto piece : {bytes.first(cut), bytes.subspan(cut)}) {
        splitter.append(piece);
        Frame frame;
        while (splitter.next(frame) == FrameSplitter::Status::Frame) {
            PacketDecoder::DecodeReply(frame, replies);
            PacketDecoder::DecodeRequest(frame, requests);
        }
    }
    return 0;
}
