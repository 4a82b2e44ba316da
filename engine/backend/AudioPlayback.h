#pragma once
// Plays the sound state through OpenAL Soft. Every frame (AudioPlaybackModule's end-of-frame
// step, after the audio module has advanced the sources) each AudioSource is played as its state
// says: clip, loop, volume under the listener's, pitch, mute, 2D or 3D at its object, doppler,
// and its one-shots; every EngineSound is streamed; a ReverbZone that the listener is in adds
// the reverb effect (EFX) to everything. The listener is the first AudioListener's object.
//
// Nothing opens a device by itself: the desktop driver opens the default device, tests open
// the loopback device and render its samples. With no device, nothing plays and nothing else
// changes. Engine::Reset stops and drops every voice (the device stays as it is).
#include <string>

namespace engine {

class AudioPlayback {
public:
    static constexpr int kLoopbackChannels = 2;

    // Opens the system's default output device; false when there is none.
    static bool OpenDevice();
    // Opens OpenAL Soft's loopback device: nothing is heard, RenderLoopback gives the samples.
    static bool OpenLoopback(int sampleRate);
    // Mixes `frames` stereo frames (interleaved floats) of the loopback device.
    static void RenderLoopback(float* out, int frames);
    static void Close();
    static bool isOpen();
    // Whether the reverb effect is available on the open device.
    static bool reverbAvailable();
    // Name of the open device ("" when none).
    static std::string deviceName();

    // Brings the device in line with the sound state; dt is the frame's real time.
    static void Sync(float dt);
    // Stops and frees every voice.
    static void DropVoices();
};

}  // namespace engine
