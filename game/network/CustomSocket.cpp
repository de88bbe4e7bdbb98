#include "network/CustomSocket.h"

#include "Scaffold_Mobile.h"
#include "gameplay/Game.h"
#include "gui/IngameGUI.h"
#include "gui/MultiplayerGUI.h"
#include "network/Net.h"
#include "network/NetSendBuffer.h"
#include "network/NetStats.h"
#include "network/codec/PacketDecoder.h"
#include "network/codec/PacketTypes.h"
#include "network/codec/ReplyHandler.h"

CustomSocket::CustomSocket(NetSendBuffer& out, ReplyHandler& handler, NetStats& stats)
    : m_out(out), m_handler(handler), m_stats(stats) {}

void CustomSocket::Connect(const std::string& host, std::uint16_t port) {
    if (host.empty() || port == 0) {
        return;
    }
    m_connectionFailed = false;
    m_loginReplied = false;
    m_extraLoginLogged = false;
    m_sinceConnect = 0;
    m_in.clear();
    connect(host, port);
}

std::vector<std::uint8_t> CustomSocket::getMessage() const {
    return m_out.getMessage();
}

std::size_t CustomSocket::getMessageLen() const {
    return m_out.getMessageLen();
}

void CustomSocket::ClearMessage() {
    m_out.ClearMessage();
}

std::size_t CustomSocket::WriteData() {
    std::vector<std::uint8_t> bytes;
    // The buffer is told whether LOGIN has been answered and picks the entries by that. They are
    // joined into one write but counted one by one: entries of 10 and 24 bytes make a 34-byte
    // write and two counts.
    for (const NetSendBuffer::Entry& entry : m_out.TakeForWrite(m_loginReplied)) {
        bytes.insert(bytes.end(), entry.bytes.begin(), entry.bytes.end());
        m_stats.CountSent(entry.type, entry.bytes.size());
    }
    // A write the system cannot take at once is kept by the platform socket; its errors come
    // back as an error event, which runs the close handling.
    return write(bytes) ? bytes.size() : 0;
}

void CustomSocket::Update(double dt) {
    if (m_dataArrived) {
        // Lowered before the read, because HandleArrived may raise it again for packets left over;
        // lowering it afterwards would leave those waiting until new data came.
        m_dataArrived = false;
        ReadData();
    }
    if (isConnected() && !m_loginReplied) {
        // Only time spent connected counts, as onConnect starts the sum at 0.
        m_sinceConnect += dt;
        if (m_sinceConnect > LOGIN_REPLY_TIMEOUT) {
            Scaffold_Mobile::LogS(
                "game server: no LOGIN reply within 15 s, the connection is lost");
            close();
        }
    }
}

void CustomSocket::ReadData() {
    if (isConnected()) {
        // The read may bring nothing on a frame that only continues with packets already waiting
        // in the splitter; they are still handled.
        HandleArrived(readAll());
    }
}

void CustomSocket::HandleArrived(std::span<const std::uint8_t> bytes) {
    m_in.append(bytes);
    bool more = false;
    if (!HandlePackets(MAX_PACKETS_PER_FRAME, more)) {
        // Emptied before close(), which handles waiting packets once more and would meet the same
        // bad length again.
        m_in.clear();
        close();
        return;
    }
    if (more) {
        // The rest waits for the next frame's read step.
        m_dataArrived = true;
    }
    // Measured after complete packets have been taken out, so a large burst that was fully handled
    // does not count against the limit.
    if (m_in.waiting() > MAX_WAITING_BYTES) {
        Scaffold_Mobile::LogS("game server: more than 1 MiB waits unread, the connection closes");
        close();
    }
}

bool CustomSocket::HandlePackets(int limit, bool& more) {
    more = false;
    for (int handled = 0; handled < limit; ++handled) {
        const int consumed = decodeBinaryData();
        if (consumed == 0) {
            return false; // a negative length
        }
        if (consumed < 0) {
            return true; // the rest has not arrived (a close empties what is left)
        }
    }
    // Reached only when the limit ran out. A packet takes at least 4 bytes, so fewer cannot hold
    // another one. With 1003 packets waiting, 1000 are handled now and 3 on the next frame.
    more = m_in.waiting() >= 4;
    return true;
}

int CustomSocket::decodeBinaryData() {
    Frame frame;
    switch (m_in.next(frame)) {
    case FrameSplitter::Status::NeedMore:
        return ERROR_DECODE_DATA_NO_AVAILABLE_BYTES;
    case FrameSplitter::Status::NegativeLength:
        Scaffold_Mobile::LogS("game server: a packet declares a negative length, the stream is "
                              "lost and the connection closes");
        return 0;
    case FrameSplitter::Status::Frame:
        break;
    }
    const int consumed = 4 + static_cast<int>(frame.body.size());
    m_stats.CountReceived(frame.type, static_cast<std::size_t>(consumed));
    if (frame.type == PacketTypes::LOGIN && m_loginReplied) {
        // A connection's save is merged once: further replies would only rewrite the save.
        m_stats.CountDropped();
        if (!m_extraLoginLogged) {
            m_extraLoginLogged = true;
            Scaffold_Mobile::LogS("game server: a further LOGIN reply on this connection is "
                                  "dropped, only the first is merged (later ones without a line)");
        }
        return consumed;
    }
    const DecodeOutcome outcome = PacketDecoder::DecodeReply(frame, m_handler);
    for (const std::string& note : outcome.notes) {
        Scaffold_Mobile::LogS("game server: " + PacketDecoder::KindName(frame.type) + ": " + note);
    }
    if (outcome.status != DecodeOutcome::Status::Handled) {
        m_stats.CountDropped();
        Scaffold_Mobile::LogS(
            std::string("game server: ") +
            (outcome.status == DecodeOutcome::Status::Unknown ? "skipped " : "dropped ") +
            outcome.reason);
    } else if (frame.type == PacketTypes::LOGIN) {
        m_loginReplied = true;
        m_stats.CountLoginReply();
        m_out.OnLoginReply();
    }
    return consumed;
}

void CustomSocket::close() {
    if (m_inClose) {
        return;
    }
    m_inClose = true;
    // Whatever arrived before the close is acted on: a result just before it still counts.
    m_in.append(readAll());
    bool more = false;
    HandlePackets(MAX_PACKETS_PER_FRAME, more);
    TcpClientSocket::close();
    m_in.clear();
    m_dataArrived = false;
    m_out.OnClose();
    m_connectionFailed = true;
    m_loginReplied = false;
    MultiplayerGUI::StopFindingGame();
    if (Game* game = Game::Self(); game != nullptr && MultiplayerGUI::IsInOnlineGame() &&
                                   game->GetMultiplayerGUI() == nullptr &&
                                   game->GetScoresGUI() == nullptr) {
        // The battle that was running counts as failed on the scores screen; its shot bar
        // goes, as with a result.
        game->CreateMenu(Game::MENU_SCORES);
        if (IngameGUI* hud = game->GetIngameGUI()) {
            hud->HideMMTimer();
        }
    }
    if (!m_closeFromLogout) {
        Net::StartReconnect();
    }
    m_closeFromLogout = false;
    m_inClose = false;
}

void CustomSocket::onConnect() {
    m_sinceConnect = 0;
    Net::OnConnect();
    Net::StopReconnect();
}

// A close from the server takes the same path as a local one, so packets that came just before it
// are still handled.
void CustomSocket::onClose() {
    Scaffold_Mobile::LogS("game server: the server closed the connection");
    close();
}

void CustomSocket::onError(const std::string& message) {
    Scaffold_Mobile::LogS("game server: " + message);
    close();
}
