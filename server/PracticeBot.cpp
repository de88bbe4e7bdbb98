#include "PracticeBot.h"

#include "PlayerRecord.h"
#include "SeededRandom.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kFirstCharacter = 1;
constexpr int kLastCharacter = 30;
// Pet 0 is none and 1 the random entry; the real pets follow.
constexpr int kFirstPet = 2;
constexpr int kLastPet = 10;

} // namespace

PracticeBot::PracticeBot(std::string pattern) : m_pattern(std::move(pattern)) {
    if (!ValidPattern(m_pattern)) {
        m_pattern = DEFAULT_PATTERN;
    }
}

bool PracticeBot::ValidPattern(const std::string& pattern) {
    return !pattern.empty() &&
           std::all_of(pattern.begin(), pattern.end(), [](char c) { return c == 'h' || c == 'm'; });
}

bool PracticeBot::Hits(int n) const {
    const auto index = static_cast<std::size_t>(std::max(n - 1, 0)) % m_pattern.size();
    return m_pattern[index] == 'h';
}

float PracticeBot::DrawAngle(SeededRandom& random) {
    return MIN_ANGLE + static_cast<float>(random.uniformReal()) * (MAX_ANGLE - MIN_ANGLE);
}

BattleSide PracticeBot::Facing(const BattleSide& player, SeededRandom& random) {
    BattleSide bot;
    bot.id = ID;
    bot.name = NAME;
    bot.skin = static_cast<std::int16_t>(random.uniformInt(kFirstCharacter, kLastCharacter));
    bot.petSkin = static_cast<std::int16_t>(random.uniformInt(kFirstPet, kLastPet));
    bot.rank = player.rank;
    bot.look = PlayerRecord{}.look;
    bot.bot = true;
    return bot;
}
