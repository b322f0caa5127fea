// The mixer's voices: each sound on its own channel, stopped and asked about by its voice id.
#include <SDL.h>

#include "DesktopFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/desktop/MixerAudioOutput.h"

namespace {

class DesktopVoice : public DesktopFixture {};

// Both sources sound at once before either is stopped, so a stop that halted every channel would
// show up on the other source.
TEST_F(DesktopVoice, EachSourceStopsItsOwnChannelAndTheOtherPlaysOn) {
  Ref<AudioSource> applause, confetti;
  // The sources are made inside the scene builder and captured by reference, so they are set once
  // LoadScene has run it.
  DesktopApp& desktop = Start([&](int, Scene& scene) {
    applause = scene.CreateObject("applauseAs")->AddComponent<AudioSource>();
    applause->clip = scene.CreateClip("applause");
    confetti = scene.CreateObject("audioConfetti")->AddComponent<AudioSource>();
    confetti->clip = scene.CreateClip("confetti");
  });
  desktop.LoadScene(1);
  ASSERT_TRUE(desktop.Audio().HasDevice()) << "the dummy driver is a device";
  applause->Play();
  confetti->Play();
  RunFrames(1);
  EXPECT_TRUE(applause->isPlaying());
  EXPECT_TRUE(confetti->isPlaying());
  applause->Stop();
  EXPECT_FALSE(applause->isPlaying());
  EXPECT_TRUE(confetti->isPlaying()) << "the confetti's channel was not halted";
  confetti->Stop();
  EXPECT_FALSE(confetti->isPlaying());
}

TEST_F(DesktopVoice, AChannelTakenOverReadsAsTheOldSoundEnded) {
  DesktopApp& desktop = Start([](int, Scene&) {});
  desktop.LoadScene(1);
  MixerAudioOutput& mixer = desktop.Audio();
  ASSERT_TRUE(mixer.HasDevice());
  std::vector<VoiceId> voices;
  for (int i = 0; i < 17; ++i) voices.push_back(mixer.Play(SoundRequest{"applause", 0.5f, 2.0f, "test"}));
  // No voice may get id 0, which the last check expects to read as not playing.
  for (VoiceId v : voices) EXPECT_NE(v, 0u);
  // Sixteen channels: the seventeenth sound took the oldest one's (SDL picks among equals).
  int ended = -1, endedCount = 0;
  // Which voice loses its channel isn't fixed, so the first sixteen are searched for it and the
  // index is kept.
  for (int i = 0; i < 16; ++i)
    if (!mixer.IsPlaying(voices[static_cast<std::size_t>(i)])) {
      ended = i;
      ++endedCount;
    }
  ASSERT_EQ(endedCount, 1) << "the voice that lost its channel, and only it, reads as ended";
  EXPECT_TRUE(mixer.IsPlaying(voices[16]));
  // A stale id must not reach the channel it once had, or this would silence voices[16].
  mixer.Stop(voices[static_cast<std::size_t>(ended)]);  // ended already: the new sound there plays on
  EXPECT_TRUE(mixer.IsPlaying(voices[16]));
  mixer.Stop(voices[16]);
  EXPECT_FALSE(mixer.IsPlaying(voices[16]));
  // Picks one of the first sixteen that kept its channel: index 1 if 0 was the one ended,
  // otherwise 0. It must outlast both single stops.
  int other = ended == 0 ? 1 : 0;
  EXPECT_TRUE(mixer.IsPlaying(voices[static_cast<std::size_t>(other)]));
  mixer.StopAll();
  for (VoiceId v : voices) EXPECT_FALSE(mixer.IsPlaying(v));
  EXPECT_FALSE(mixer.IsPlaying(0));
}

}  // namespace
