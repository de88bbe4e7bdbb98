#pragma once

#include "sound/Synth.h"

#include <string>
#include <vector>

namespace content {

/// One synthesised sound effect, finished: peak below full scale, faded at both ends.
struct SoundEffect {
    std::string name;
    synth::Samples samples;
};

/// The 23 effects the game plays by name (button clicks, the bow string, five shot whooshes,
/// target and ground hits, three coin jingles, stadium, lottery, present and battle sounds).
std::vector<SoundEffect> makeSoundEffects();

} // namespace content
