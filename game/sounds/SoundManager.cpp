#include "sounds/SoundManager.h"

#include <cmath>
#include <map>
#include <memory>

namespace {

// A slot this close to zero counts as free: frame times of 1/60 s add up to 0.3 s only
// within rounding, and the slot must reopen on the 18th frame, not the 19th.
constexpr double kSlotTolerance = 1e-6;

struct SoundState {
    platform::SoundEffects* effects = nullptr;
    bool m_MutedSFX = false;
    std::array<double, SoundManager::NUM_SLOTS> m_coinstDelays{};
    std::optional<platform::SoundChannel> m_stringSC;
    std::map<std::string, int, std::less<>> m_playCounts;
};

std::unique_ptr<SoundState> s_state;

} // namespace

void SoundManager::Init(platform::SoundEffects& effects) {
    s_state = std::make_unique<SoundState>();
    s_state->effects = &effects;
}

void SoundManager::Shutdown() {
    s_state.reset();
}

void SoundManager::Update(double dt) {
    if (!s_state) {
        return;
    }
    // A frame time that is not a finite positive number counts as no time.
    const double step = std::isfinite(dt) && dt > 0 ? dt : 0.0;
    for (double& slot : s_state->m_coinstDelays) {
        slot -= step;
        if (slot < kSlotTolerance) {
            slot = 0;
        }
    }
}

void SoundManager::SetMutedSFX(bool muted) {
    if (s_state) {
        s_state->m_MutedSFX = muted;
    }
}

bool SoundManager::GetMutedSFX() {
    return s_state && s_state->m_MutedSFX;
}

void SoundManager::PlaySound(std::string_view sound, float volume) {
    PlaySFX(sound, volume);
}

void SoundManager::PlayButtonDown() {
    PlaySound("buttonDown");
}

void SoundManager::PlayButtonUp() {
    PlaySound("buttonUp");
}

void SoundManager::PlayCoinsSFX() {
    PlayThrottled(0, "coins1");
}

void SoundManager::PlayCoinsBagSFX() {
    PlayThrottled(1, "coins2");
}

void SoundManager::PlayCoinsCrystalSFX() {
    PlayThrottled(2, "coins3");
}

void SoundManager::PlayStringSound() {
    if (s_state) {
        s_state->m_stringSC = PlaySFX("string1", 1.0f);
    }
}

void SoundManager::StopStringSound() {
    if (s_state && s_state->m_stringSC) {
        s_state->effects->stop(*s_state->m_stringSC);
        s_state->m_stringSC.reset();
    }
}

std::optional<platform::SoundChannel> SoundManager::PlaySFX(std::string_view sound, float volume) {
    if (!s_state || s_state->m_MutedSFX) {
        return std::nullopt;
    }
    return Play(sound, volume);
}

std::optional<platform::SoundChannel> SoundManager::Play(std::string_view sound, float volume) {
    // Counted here, whatever the back end does with it: a silent one plays nothing.
    auto counted = s_state->m_playCounts.find(sound);
    if (counted == s_state->m_playCounts.end()) {
        counted = s_state->m_playCounts.emplace(std::string(sound), 0).first;
    }
    ++counted->second;
    return s_state->effects->play(std::string(sound), volume);
}

std::map<std::string, int, std::less<>> SoundManager::GetPlayCounts() {
    return s_state ? s_state->m_playCounts : std::map<std::string, int, std::less<>>{};
}

void SoundManager::PlayThrottled(int slot, std::string_view sound) {
    if (!s_state) {
        return;
    }
    double& delay = s_state->m_coinstDelays[static_cast<std::size_t>(slot)];
    if (delay != 0) {
        return;
    }
    // Armed whether or not sound is muted.
    delay = COIN_DELAY;
    PlaySFX(sound, 1.0f);
}
