#include "network/InstallId.h"

#include "platform/services/RandomId.h"
#include "platform/storage/KeyValueObject.h"

#include <algorithm>

bool InstallId::IsWellFormed(std::string_view id) {
    return id.size() == LENGTH && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string InstallId::Load(platform::KeyValueObject* settings, std::vector<std::string>& log,
                            const std::function<std::string()>& make) {
    const auto kept = settings != nullptr ? settings->getString(KEY) : std::nullopt;
    if (kept && IsWellFormed(*kept)) {
        return *kept;
    }
    if (settings != nullptr && settings->has(KEY)) {
        log.push_back(std::string("game server: the setting ") + KEY +
                      " is not 32 lower-case hex characters, a new install id is made");
    }
    // Drawn from the entropy source, not the game's seeded one: two installs run with one
    // seed must still be two players, and the game's own draws stay as they were.
    const std::string made = make ? make() : platform::randomHexId(LENGTH / 2);
    bool stored = false;
    if (settings != nullptr) {
        settings->setString(KEY, made);
        stored = settings->flush();
    }
    if (!stored) {
        log.push_back("game server: the install id could not be kept, it holds for this run");
    }
    return made;
}
