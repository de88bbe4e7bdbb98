/*
 * Runs the sound backends against a temporary folder with two generated WAV files and one text
 * file. The fixture builds that folder before a test and deletes it afterwards, so no files carry
 * over. The device backend uses SDL's dummy driver by default and is checked for names, voices and
 * stale channels. The silent backend must give the same answers, and the factory must fall back to
 * it when no device is wanted. The fake is checked for what it records.
 */
#include "platform/audio/FakeSoundEffects.h"
#include "platform/audio/MixerSoundEffects.h"
#include "platform/audio/NullSoundEffects.h"
#include "platform/audio/OpenSoundEffects.h"
#include "platform/audio/SoundFolder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace platform;

namespace {

// A mono 16-bit WAV of `seconds` of a quiet square wave.
void writeWav(const fs::path& path, double seconds) {
    const std::uint32_t rate = 22050;
    // The cast drops a partial sample. For 0.1 s this gives 2205 samples and 4410 data bytes.
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // WAV numbers are little-endian; writing them byte by byte makes the file independent of the
    // host's byte order.
    auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
    };
    auto u16 = [&out](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    out << "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file: 4 for WAVE, 24 for the fmt chunk and
    // 8 for the data header make 36, plus the samples.
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(dataBytes);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // The sign flips after 50 samples, so a full wave takes 100 samples, about 220 Hz. The
        // cast stores -1000 as its two's complement bits, 64536.
        u16((i / 50) % 2 ? 1000 : static_cast<std::uint16_t>(-1000));
    }
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        m_folder = fs::path(::testing::TempDir()) / ("sounds-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
        // Long enough to be still sounding when a test asks isPlaying, so a false answer points to
        // stop and not to the natural end.
        writeWav(m_folder / "string1.wav", 30.0);
        writeWav(m_folder / "buttonDown.wav", 0.1);
        std::ofstream(m_folder / "notes.txt") << "not a sound";
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path m_folder;
};

TEST_F(AudioTest, DeviceBackendPlaysKnownNamesAndStopsItsChannel) {
    auto mixer = MixerSoundEffects::open(m_folder);
    ASSERT_TRUE(mixer) << "the dummy audio driver should open";
    EXPECT_TRUE(mixer->has("string1"));
    EXPECT_FALSE(mixer->has("notes"));
    EXPECT_EQ(mixer->play("no_such_sound"), std::nullopt);

    const auto first = mixer->play("string1");
    const auto second = mixer->play("string1", 0.5f);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->voice, second->voice);
    EXPECT_TRUE(mixer->isPlaying(*first));
    mixer->stop(*second);
    EXPECT_FALSE(mixer->isPlaying(*second));
    EXPECT_TRUE(mixer->isPlaying(*first));
    mixer->stop(*second); // a second stop of the same channel is harmless
}

TEST_F(AudioTest, OldChannelCannotStopTheSoundThatReusedItsVoice) {
    auto mixer = MixerSoundEffects::open(m_folder);
    ASSERT_TRUE(mixer);
    const auto old = mixer->play("string1");
    ASSERT_TRUE(old);
    mixer->stop(*old);
    // Fill every voice: one of them is the old channel's voice, now playing anew.
    std::vector<SoundChannel> playing;
    // Works only if stop freed the old voice at once: each of the kVoices plays must find a free
    // one.
    for (int i = 0; i < MixerSoundEffects::kVoices; ++i) {
        const auto channel = mixer->play("string1");
        ASSERT_TRUE(channel) << i;
        playing.push_back(*channel);
    }
    EXPECT_EQ(mixer->play("string1"), std::nullopt) << "every voice is busy";
    // A channel must match the playback as well as the voice: old shares its voice with a channel
    // in playing, and stopping it must leave that sound running.
    mixer->stop(*old);
    mixer->setVolume(*old, 0.0f);
    for (const auto& channel : playing) {
        EXPECT_TRUE(mixer->isPlaying(channel));
    }
}

TEST_F(AudioTest, SilentBackendAnswersLikeTheDevice) {
    NullSoundEffects silent(m_folder);
    auto mixer = MixerSoundEffects::open(m_folder);
    ASSERT_TRUE(mixer);
    // The folder holds notes as a text file and has no file called missing; both backends must
    // refuse the two alike.
    for (const std::string name : {"string1", "buttonDown", "notes", "missing"}) {
        EXPECT_EQ(silent.has(name), mixer->has(name)) << name;
        const auto a = silent.play(name);
        const auto b = mixer->play(name);
        EXPECT_EQ(a.has_value(), b.has_value()) << name;
        if (a) {
            silent.setVolume(*a, 0.3f);
            silent.stop(*a);
        }
    }
    // It never runs out of voices: there is nothing to run out of.
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(silent.play("buttonDown"));
    }
}

TEST_F(AudioTest, OpenFallsBackToSilenceWithoutADevice) {
    const auto effects = openSoundEffects(m_folder, false);
    ASSERT_TRUE(effects);
    // The play below would succeed with a device too, so the type itself is checked.
    EXPECT_NE(dynamic_cast<NullSoundEffects*>(effects.get()), nullptr);
    EXPECT_TRUE(effects->play("string1"));
    EXPECT_FALSE(openSoundEffects(m_folder / "missing", false)->has("string1"));
}

TEST_F(AudioTest, EverySoundOfTheApplicationFolderDecodes) {
    const fs::path folder = fs::path(FLETCHWYN_APP_DIR) / "sounds";
    const auto files = listSoundFiles(folder);
    // Without this check an empty or misplaced folder would let the loop below pass without
    // testing a sound.
    ASSERT_FALSE(files.empty()) << folder;
    auto mixer = MixerSoundEffects::open(folder);
    ASSERT_TRUE(mixer);
    for (const auto& entry : files) {
        EXPECT_TRUE(mixer->has(entry.first)) << entry.second;
    }
}

TEST_F(AudioTest, FakeRecordsStartsStopsAndBusyVoices) {
    FakeSoundEffects fake({"string1", "coins1"});
    const auto a = fake.play("string1");
    const auto b = fake.play("string1", 0.4f);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(fake.play("arrow9"), std::nullopt);
    fake.stop(*b);
    EXPECT_TRUE(fake.isPlaying(*a));
    EXPECT_FALSE(fake.isPlaying(*b));
    ASSERT_EQ(fake.stopped().size(), 1u);
    EXPECT_EQ(fake.stopped()[0], *b);
    EXPECT_EQ(fake.played()[1].volume, 0.4f);

    fake.setVoicesFree(false);
    EXPECT_EQ(fake.play("coins1"), std::nullopt);
    // The refused plays, arrow9 as an unknown name and coins1 while no voice is free, leave no
    // entry.
    EXPECT_EQ(fake.playedNames(), (std::vector<std::string>{"string1", "string1"}));
}

} // namespace
