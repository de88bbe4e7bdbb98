#include "network/Net.h"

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
    static_cast<void>(dt);
}

void Net::CloseSocket(bool logout) {
    // No connection is ever open yet, so there is nothing to close.
    static_cast<void>(logout);
}
