#pragma once

#include "platform/audio/SoundEffects.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The game's sound effects: a class-wide service every part of the game calls. Effects
/// start unless sound is muted; each of the three coin effects starts at most once per
/// 0.3 s of frame time, so a burst of coins sounds once; the bow string's channel is
/// held so that the shot can cut it short.
class SoundManager {
public:
    /// The 23 effects, by the names of their sound files.
    static constexpr std::array<std::string_view, 23> EFFECTS = {
        "buttonDown",   "buttonUp",    "string1",      "arrow1",       "arrow2",
        "arrow3",       "arrow4",      "arrow5",       "hit1",         "hit_critical1",
        "hit_ground1",  "hit_ground2", "hit_ground3",  "coins1",       "coins2",
        "coins3",       "place_seat",  "upgrade_town", "slot_machine", "char_or_pet_opened",
        "present_open", "win1",        "lose",
    };
    /// Seconds a coin effect stays silent after it started.
    static constexpr double COIN_DELAY = 0.3;
    /// Throttle slots: 0 to 2 belong to `coins1` to `coins3`; 3 and 4 are never armed.
    static constexpr int NUM_SLOTS = 5;

    /// Starts the service on `effects`, which must outlive it: unmuted, every slot free,
    /// no bow string held. A second call starts it afresh.
    static void Init(platform::SoundEffects& effects);
    /// Stops the service; every call does nothing until the next `Init`.
    static void Shutdown();

    /// Counts every throttle slot down by the frame time in seconds.
    static void Update(double dt);
    /// Mutes or unmutes effects; sounds already playing go on.
    static void SetMutedSFX(bool muted);
    /// True while effects are muted.
    static bool GetMutedSFX();

    /// Starts the effect once from its beginning at `volume` (0 to 1), unless muted. No
    /// free voice, or an unknown name, starts nothing and raises nothing.
    static void PlaySound(std::string_view sound, float volume = 1.0f);
    static void PlayButtonDown();
    static void PlayButtonUp();
    /// `coins1`, `coins2` and `coins3`, each through its own throttle slot.
    static void PlayCoinsSFX();
    static void PlayCoinsBagSFX();
    static void PlayCoinsCrystalSFX();
    /// Starts `string1` and holds its channel in place of any held before (which plays on).
    static void PlayStringSound();
    /// Stops the held bow-string channel, if any.
    static void StopStringSound();

    /// How often each effect was played since `Init`, by name: muted ones are not played.
    static std::map<std::string, int, std::less<>> GetPlayCounts();

private:
    // The mute gate; the channel started, or none.
    static std::optional<platform::SoundChannel> PlaySFX(std::string_view sound, float volume);
    static std::optional<platform::SoundChannel> Play(std::string_view sound, float volume);
    static void PlayThrottled(int slot, std::string_view sound);
};
