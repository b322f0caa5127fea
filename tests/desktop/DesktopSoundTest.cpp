/*
 * Checks the game's sounds first as raw samples from SoundSynth, which needs no app or device, and
 * then as playback through a running DesktopApp. The playback tests build a scene with a single
 * AudioSource and compare the mixer's played count with the calls made. The last one starts the
 * app under an unusable audio driver and expects silence without errors.
 */
#include <cmath>
#include <cstdlib>
#include <string>

#include "DesktopFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/desktop/MixerAudioOutput.h"
#include "platform/desktop/SoundSynth.h"

namespace {

using Sound = SoundSynth::Sound;

struct SoundCase {
  Sound sound;
  const char* name;
  float minSeconds, maxSeconds;
};

constexpr SoundCase kSounds[] = {{Sound::Click, "click", 0.02f, 0.1f},
                                 {Sound::Lift, "lift", 0.04f, 0.15f},
                                 {Sound::Drop, "drop", 0.08f, 0.3f},
                                 {Sound::Applause, "applause", 1.5f, 4.0f},
                                 {Sound::Confetti, "confetti", 0.6f, 2.0f}};

TEST(SoundSynth, EverySoundIsAudibleStereoOfItsLengthWithoutClipping) {
  for (const SoundCase& c : kSounds) {
    auto pcm = SoundSynth::Make(c.sound);
    ASSERT_EQ(pcm.size() % 2, 0u) << c.name << ": stereo frames";
    // Left and right samples alternate, so two values make one frame and 2 * kSampleRate values
    // last one second.
    float seconds = static_cast<float>(pcm.size() / 2) / static_cast<float>(SoundSynth::kSampleRate);
    EXPECT_GE(seconds, c.minSeconds) << c.name;
    EXPECT_LE(seconds, c.maxSeconds) << c.name;
    int peak = 0, pinned = 0;
    double energy = 0.0;
    for (std::int16_t s : pcm) {
      // Widened to int first, since the magnitude of -32768 does not fit in 16 bits.
      peak = std::max(peak, std::abs(static_cast<int>(s)));
      if (std::abs(static_cast<int>(s)) >= 32767) ++pinned;
      energy += static_cast<double>(s) * s;
    }
    EXPECT_GT(peak, 4000) << c.name << " is audible";
    // Fewer than one sample in 200 may sit at full scale: 20000 samples allow 99.
    EXPECT_LT(pinned, static_cast<int>(pcm.size() / 200)) << c.name << " hardly clips";
    // The root mean square guards against a near-silent sound that passes the peak check on a
    // single spike.
    EXPECT_GT(std::sqrt(energy / static_cast<double>(pcm.size())), 300.0) << c.name;
    // A second synthesis must match sample for sample, so any noise in it has to be repeatable.
    EXPECT_EQ(pcm, SoundSynth::Make(c.sound)) << c.name << " is the same every start";
  }
}

TEST(SoundSynth, ClipsMapToTheirSoundsByName) {
  const std::pair<const char*, Sound> cases[] = {
      {"lift", Sound::Lift},          {"StoneLift", Sound::Lift},    {"leave", Sound::Drop},
      {"drop", Sound::Drop},          {"discardStone", Sound::Drop}, {"Applause", Sound::Applause},
      {"confetti", Sound::Confetti},  {"buttonClick", Sound::Click}, {"", Sound::Click},
      {"somethingElse", Sound::Click}};
  for (const auto& [clip, sound] : cases) EXPECT_EQ(SoundSynth::ForClip(clip), sound) << clip;
}

class DesktopSound : public DesktopFixture {};

TEST_F(DesktopSound, SourcesPlayThroughTheMixer) {
  Ref<AudioSource> source;
  // The builder fills source by reference, so it is used after LoadScene below.
  DesktopApp& desktop = Start([&source](int, Scene& scene) {
    source = scene.CreateObject("liftAS")->AddComponent<AudioSource>();
    source->clip = scene.CreateClip("lift");
  });
  desktop.LoadScene(1);
  ASSERT_TRUE(desktop.Audio().HasDevice()) << "the dummy driver is a device";
  source->PlayOneShot(source->clip, 0.8f);
  source->Play();
  RunFrames(1);
  EXPECT_EQ(desktop.Audio().PlayedCount(), 2);
  // More sounds at once than channels: the oldest gives way, nothing fails.
  for (int i = 0; i < 40; ++i) source->PlayOneShot(source->clip, 1.0f);
  // The 2 earlier plays plus these 40 make 42: a sound counts even when it displaces another.
  EXPECT_EQ(desktop.Audio().PlayedCount(), 42);
  source->Stop();
}

TEST_F(DesktopSound, WithoutASoundDeviceTheGameRunsSilently) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  std::string saved = before ? before : "";
  // SDL cannot open a driver it does not know, so the app has to start without a device.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Ref<AudioSource> source;
  DesktopApp& desktop = Start([&source](int, Scene& scene) {
    source = scene.CreateObject("applauseAs")->AddComponent<AudioSource>();
    source->clip = scene.CreateClip("applause");
  });
  if (saved.empty())
    unsetenv("SDL_AUDIODRIVER");
  else
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  desktop.LoadScene(1);
  EXPECT_FALSE(desktop.Audio().HasDevice());
  // Playing and stopping must be harmless here, leaving the count at 0 and no error reported.
  source->Play();
  source->Stop();
  RunFrames(2);
  EXPECT_EQ(desktop.Audio().PlayedCount(), 0);
  EXPECT_TRUE(Debug::Errors().empty());
}

}  // namespace
