/*
 * Settles the server address in layers: the struct's defaults, then the settings object, then a
 * one-run override. Missing settings are filled in as they are read, while the override is never
 * written back. An unusable port does not fail the load; it leaves a line in the caller's log.
 */
#include "network/GameServerAddress.h"

#include "platform/storage/KeyValueObject.h"

#include <charconv>

namespace {

// The port in `text`, or none when it is not a whole number in 1-65535.
bool parsePort(const std::string& text, std::uint16_t& port) {
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text, so "80x" fails although 80 was read; a number too large
    // for `unsigned` shows up in `ec`.
    if (ec != std::errc() || end != text.data() + text.size() || value == 0 || value > 65535) {
        return false;
    }
    port = static_cast<std::uint16_t>(value);
    return true;
}

} // namespace

bool GameServerAddress::Split(const std::string& text, std::string& host, std::string& port) {
    // Searching from the right keeps colons inside the host: "::1:16567" gives "::1" and "16567".
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos) {
        return false;
    }
    host = text.substr(0, colon);
    port = text.substr(colon + 1);
    return true;
}

GameServerAddress GameServerAddress::Load(platform::KeyValueObject* settings,
                                          const std::string& override,
                                          std::vector<std::string>& log) {
    GameServerAddress address;
    if (settings != nullptr) {
        if (const auto host = settings->getString(HOST_KEY)) {
            address.host = *host;
        } else {
            settings->setString(HOST_KEY, address.host);
        }
        const auto port = settings->getInt(PORT_KEY);
        // Only a missing key is written back. A present but unusable value stays in the settings
        // and is logged again on each load.
        if (!settings->has(PORT_KEY)) {
            settings->setInt(PORT_KEY, SERVER_PORT);
        } else if (!port || *port < 1 || *port > 65535) {
            log.push_back(std::string("game server: the setting ") + PORT_KEY +
                          " is not a port in 1-65535, " + std::to_string(SERVER_PORT) + " is used");
        } else {
            address.port = static_cast<std::uint16_t>(*port);
        }
        settings->flush();
    }
    if (override.empty()) {
        return address;
    }
    std::string host;
    std::string port;
    if (!Split(override, host, port)) {
        // Without a colon the whole text is the host, and the empty port then fails `parsePort`,
        // so the default port is used and logged.
        host = override;
        port.clear();
    }
    address.host = host;
    // The port from the settings must not leak into an override, and `parsePort` leaves its output
    // untouched on failure, so the default is set first.
    address.port = SERVER_PORT;
    if (!parsePort(port, address.port)) {
        log.push_back("game server: the port '" + port + "' is not a port, " +
                      std::to_string(SERVER_PORT) + " is used");
    }
    return address;
}
