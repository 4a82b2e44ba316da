/*
 * Mirrors the engine's sound objects into OpenAL, once a frame, through Sync. One static State
 * holds the device, the context and the AL names, so one device at most is open. Sync places the
 * listener before it weighs the reverb zones, which need that position, then updates sources,
 * one-shots and engine streams. Voices and streams not marked as seen in a pass are freed after
 * it. DropVoices empties the lot but keeps the device; Close also gives up the context and the
 * device.
 */
#include "engine/backend/AudioPlayback.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSound.h"
#include "engine/audio/ReverbZone.h"
#include "engine/audio/SynthesizedClips.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

constexpr int kStreamRate = 44100;
// At 44100 Hz a chunk lasts about 23 ms, so four queued chunks hold about 93 ms. A frame longer
// than that empties the queue; more buffers would bridge longer frames but make changes in the
// engine heard later.
constexpr int kStreamChunk = 1024;  // samples per queued buffer
constexpr int kStreamBuffers = 4;

struct Voice {
    ALuint source = 0;
    // -1 differs from any count of zero or more, so a source that is already playing when first
    // met is started too.
    int playCount = -1;
    // Highest one-shot id started so far. Ids must rise from 1: an id at or below this one counts
    // as played.
    std::uint64_t lastOneShot = 0;
    // Where the source was at the last Sync, for its velocity; meaningless until hasPosition is
    // set.
    Vector3 lastPosition;
    bool hasPosition = false;
    bool seen = false;
};

struct Stream {
    ALuint source = 0;
    ALuint buffers[kStreamBuffers] = {};
    bool seen = false;
    // Both work buffers are kept between frames, so a refill does not allocate again.
    std::vector<float> scratch;
    std::vector<std::int16_t> pcm;
};

struct Buffer {
    // Weak, so the cache does not keep a clip alive, and a new clip at a freed address is not
    // mistaken for the old one.
    std::weak_ptr<AudioClip> clip;
    ALuint id = 0;
};

struct State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    bool efx = false;
    ALuint effect = 0, slot = 0;
    // The gain last sent to the effect slot, so that an unchanged level is not sent again.
    float reverbLevel = -1.0f;
    std::map<const AudioSource*, std::pair<Ref<AudioSource>, Voice>> voices;
    std::vector<ALuint> oneShots;
    std::map<const EngineSound*, std::pair<Ref<EngineSound>, Stream>> streams;
    std::map<const AudioClip*, Buffer> buffers;
    Vector3 listenerPosition;
    bool hasListener = false;
};

State& S() {
    static State s;
    return s;
}

// The world is left-handed (z forward), OpenAL's right-handed.
void ToAl(const Vector3& v, ALfloat out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

// Returns 0 when AL has no source to give. With the reverb available, the new source's first
// auxiliary send goes unfiltered to the one shared slot, so the slot's gain alone sets how much
// reverb is heard.
ALuint NewSource() {
    ALuint id = 0;
    alGenSources(1, &id);
    if (S().efx && id != 0) alSource3i(id, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(S().slot), 0, AL_FILTER_NULL);
    return id;
}

// Uploads a clip the first time it is asked for and then returns the same buffer for as long as
// that clip lives. Samples changed after the upload are not sent again.
ALuint BufferFor(const std::shared_ptr<AudioClip>& clip) {
    State& s = S();
    Buffer& b = s.buffers[clip.get()];
    if (b.id != 0 && b.clip.lock() == clip) return b.id;
    if (b.id != 0) alDeleteBuffers(1, &b.id);
    // Must come first: the samples are dereferenced on the next line.
    SynthesizedClips::EnsureSamples(*clip);
    std::vector<std::int16_t> pcm(clip->samples->size());
    // Clamping before scaling keeps loud samples inside 16 bits: 1.5 becomes 32767, and -1 becomes
    // -32767.
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::clamp((*clip->samples)[i], -1.0f, 1.0f) * 32767.0f);
    // A clip without samples becomes one silent sample, so there is always data to upload.
    if (pcm.empty()) pcm.push_back(0);
    alGenBuffers(1, &b.id);
    // Mono on purpose: OpenAL positions only mono buffers in space.
    alBufferData(b.id, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                 clip->sampleRate);
    b.clip = clip;
    return b.id;
}

// The blend is a switch, not a mix: 0.49 plays flat, 0.5 plays in space. A flat source sits
// relative to the listener at distance zero with no velocity. For one in space, the velocity is
// the distance moved since the last call over dt, times the doppler factor: 0.5 units in 0.02 s at
// factor 1 gives 25 units a second.
void Place(ALuint source, const Transform& t, float spatialBlend, Vector3& last, bool& hasLast, float dt,
           float doppler) {
    const bool spatial = spatialBlend >= 0.5f;
    alSourcei(source, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
    ALfloat p[3] = {0, 0, 0}, v[3] = {0, 0, 0};
    const Vector3 pos = t.position();
    if (spatial) {
        ToAl(pos, p);
        if (hasLast && dt > 0.0f) ToAl((pos - last) / dt * std::max(0.0f, doppler), v);
    }
    // Kept up to date for flat sources as well, so a switch to 3D does not begin with a false leap
    // in velocity.
    last = pos;
    hasLast = true;
    alSourcefv(source, AL_POSITION, p);
    alSourcefv(source, AL_VELOCITY, v);
}

void SyncListener(float dt) {
    State& s = S();
    // The listener's volume is in every source's effective volume already (and in the engine
    // streams' gain): the device's own listener gain stays at 1.
    alListenerf(AL_GAIN, 1.0f);
    AudioListener* l = AudioListener::current();
    // With no listener, the last position and orientation stay in force, for the reverb zones too.
    if (l == nullptr) return;
    const Transform& t = l->transform();
    const Vector3 pos = t.position();
    ALfloat p[3], v[3] = {0, 0, 0}, forward[3], up[3];
    ToAl(pos, p);
    if (s.hasListener && dt > 0.0f) ToAl((pos - s.listenerPosition) / dt, v);
    ToAl(t.Forward(), forward);
    ToAl(t.Up(), up);
    // OpenAL wants the forward vector first, then up, in one array of six.
    const ALfloat orientation[6] = {forward[0], forward[1], forward[2], up[0], up[1], up[2]};
    alListenerfv(AL_POSITION, p);
    alListenerfv(AL_VELOCITY, v);
    alListenerfv(AL_ORIENTATION, orientation);
    s.listenerPosition = pos;
    s.hasListener = true;
}

// The strongest zone wins; zones do not add up. A blend of 0.5 at level 0.8 gives 0.4 and beats a
// blend of 0.3 at level 1, so the slot gets gain 0.4 and the first zone's decay time. Outside all
// zones the gain falls to 0.
void SyncReverb() {
    State& s = S();
    if (!s.efx) return;
    float level = 0.0f;
    const ReverbZone* strongest = nullptr;
    for (const ReverbZone* z : Object::FindObjectsOfType<ReverbZone>()) {
        if (!z->enabled()) continue;
        const float blend = z->BlendAt(s.listenerPosition) * std::clamp(z->reverbLevel, 0.0f, 1.0f);
        if (blend > level) {
            level = blend;
            strongest = z;
        }
    }
    if (strongest != nullptr) {
        alEffectf(s.effect, AL_REVERB_DECAY_TIME, std::clamp(strongest->decayTime, 0.1f, 20.0f));
        // A slot copies the effect's settings when it is attached, so a new decay time is heard
        // only after attaching again.
        alAuxiliaryEffectSloti(s.slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(s.effect));
    }
    if (level != s.reverbLevel) {
        alAuxiliaryEffectSlotf(s.slot, AL_EFFECTSLOT_GAIN, level);
        s.reverbLevel = level;
    }
}

// Brings one voice in line with its AudioSource. The AL source is made only when there is
// something to play, then kept until the voice is swept or dropped. Gain, pitch and distances are
// sent on each call; the clip is restarted only when the play count has changed.
void SyncSource(AudioSource& src, Voice& voice, float dt) {
    const bool playing = src.isPlaying() && src.clip != nullptr;
    if (voice.source == 0 && (playing || !src.oneShots().empty())) voice.source = NewSource();
    if (voice.source == 0) return;
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    // NaN would pass straight through the clamp, so it is replaced by 1 first. A pitch of zero or
    // less becomes 0.01.
    const float pitch = std::clamp(std::isfinite(src.pitch) ? src.pitch : 1.0f, 0.01f, 4.0f);
    Place(voice.source, src.transform(), src.spatialBlend, voice.lastPosition, voice.hasPosition, dt, src.dopplerLevel);
    alSourcef(voice.source, AL_GAIN, src.effectiveVolume());
    alSourcef(voice.source, AL_PITCH, pitch);
    alSourcef(voice.source, AL_REFERENCE_DISTANCE, std::max(0.01f, src.minDistance));
    // Under the clamped distance model, sound stops fading beyond this distance rather than going
    // silent.
    alSourcef(voice.source, AL_MAX_DISTANCE, std::max(src.minDistance, src.maxDistance));
    alSourcei(voice.source, AL_LOOPING, src.loop ? AL_TRUE : AL_FALSE);
    if (playing) {
        if (voice.playCount != src.playCount()) {
            // Started (or restarted) since the last frame, or first heard now: from where the
            // state says it is. A clip the device finished a hair before the state did stays over.
            alSourceStop(voice.source);
            alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(BufferFor(src.clip)));
            // Set while stopped, the offset is taken up by the play call below: a source already
            // 1.5 s in starts at 1.5 s.
            alSourcef(voice.source, AL_SEC_OFFSET, std::max(0.0f, src.time()));
            alSourcePlay(voice.source);
        }
    } else if (state == AL_PLAYING) {
        alSourceStop(voice.source);
    }
    voice.playCount = src.playCount();
    // One-shots: each plays once, from its own voice, where the source is.
    for (const AudioSource::OneShot& shot : src.oneShots()) {
        // A shot may still be listed in later frames; with 7 as the last id, only 8 and up start.
        if (shot.id <= voice.lastOneShot) continue;
        // Noted before the source is requested, so a shot that gets none is skipped for good, not
        // retried late.
        voice.lastOneShot = shot.id;
        const ALuint id = NewSource();
        if (id == 0) continue;
        Vector3 last;
        bool hasLast = false;
        // Zero dt means no velocity. Later frames do not touch the shot: it keeps the place, gain
        // and pitch it started with.
        Place(id, src.transform(), src.spatialBlend, last, hasLast, 0.0f, 0.0f);
        alSourcef(id, AL_GAIN, src.effectiveVolume() * std::max(0.0f, shot.volumeScale));
        alSourcef(id, AL_PITCH, pitch);
        alSourcei(id, AL_BUFFER, static_cast<ALint>(BufferFor(shot.clip)));
        alSourcePlay(id);
        S().oneShots.push_back(id);
    }
}

// Renders the next chunk of the engine and queues it behind the others. The buffer must not be in
// the queue at that moment, because AL refuses new data for a queued buffer.
void FillStream(EngineSound& e, Stream& st, ALuint buffer) {
    st.scratch.resize(kStreamChunk);
    st.pcm.resize(kStreamChunk);
    e.Render(st.scratch.data(), kStreamChunk, kStreamRate);
    for (int i = 0; i < kStreamChunk; ++i) st.pcm[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(st.scratch[static_cast<std::size_t>(i)] * 32767.0f);
    alBufferData(buffer, AL_FORMAT_MONO16, st.pcm.data(), kStreamChunk * static_cast<ALsizei>(sizeof(std::int16_t)),
                 kStreamRate);
    alSourceQueueBuffers(st.source, 1, &buffer);
}

// The first call fills all the buffers and starts playing. Later calls refill just those the
// device has finished: after a 50 ms frame that is about two.
void SyncStream(EngineSound& e, Stream& st, float dt) {
    if (st.source == 0) {
        st.source = NewSource();
        alGenBuffers(kStreamBuffers, st.buffers);
        for (ALuint b : st.buffers) FillStream(e, st, b);
        alSourcePlay(st.source);
    }
    // Thrown away after the call: a stream gets no doppler, so no position is remembered.
    Vector3 last;
    bool hasLast = false;
    Place(st.source, e.transform(), e.spatialBlend, last, hasLast, dt, 0.0f);
    const float listener = AudioListener::volume;
    alSourcef(st.source, AL_GAIN, std::isfinite(listener) ? std::clamp(listener, 0.0f, 1.0f) : 0.0f);
    ALint processed = 0;
    alGetSourcei(st.source, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
        ALuint b = 0;
        alSourceUnqueueBuffers(st.source, 1, &b);
        FillStream(e, st, b);
    }
    ALint state = AL_STOPPED;
    // Asked after the refill, so a stream that ran dry restarts on new chunks.
    alGetSourcei(st.source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) alSourcePlay(st.source);  // ran dry during a long frame
}

void FreeStream(Stream& st) {
    if (st.source == 0) return;
    alSourceStop(st.source);
    // Detaches the queue; AL will not delete buffers that a source still holds.
    alSourcei(st.source, AL_BUFFER, 0);
    alDeleteSources(1, &st.source);
    alDeleteBuffers(kStreamBuffers, st.buffers);
    st.source = 0;
}

// Takes over the device: if no context can be made current, it is closed here. State is filled in
// only after that, so a failed start leaves isOpen false.
bool Start(ALCdevice* device, const ALCint* attributes, bool loopback) {
    State& s = S();
    if (device == nullptr) return false;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(device);
        return false;
    }
    s.device = device;
    s.context = context;
    s.loopback = loopback;
    // Full volume up to the reference distance, then falling: with a reference of 2, a source at 4
    // plays at half gain.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    s.efx = alcIsExtensionPresent(device, "ALC_EXT_EFX") == ALC_TRUE;
    if (s.efx) {
        alGenEffects(1, &s.effect);
        alEffecti(s.effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
        alGenAuxiliaryEffectSlots(1, &s.slot);
        alAuxiliaryEffectSloti(s.slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(s.effect));
        alAuxiliaryEffectSlotf(s.slot, AL_EFFECTSLOT_GAIN, 0.0f);
        // An error in the setup turns the effect off, so NewSource and SyncReverb leave the slot
        // alone.
        s.efx = alGetError() == AL_NO_ERROR;
        s.reverbLevel = 0.0f;
    }
    return true;
}

}  // namespace

// Any device that is open counts, the loopback one included; OpenLoopback instead closes what is
// open and starts afresh.
bool AudioPlayback::OpenDevice() {
    if (isOpen()) return true;
    // A machine without a sound card is normal here: the caller says so once, quietly.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    return Start(alcOpenDevice(nullptr), nullptr, false);
}

bool AudioPlayback::OpenLoopback(int sampleRate) {
    if (isOpen()) Close();
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) return false;
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    // Pairs of name and value, ended by 0. Spatial filtering for headphones and the limiter are
    // off, so neither alters the rendered mix.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, sampleRate, ALC_HRTF_SOFT, ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};
    return Start(device, attributes, true);
}

// The buffer must hold two floats a frame: 480 frames need 960. It is left untouched when the
// loopback device is not open.
void AudioPlayback::RenderLoopback(float* out, int frames) {
    State& s = S();
    if (s.device == nullptr || !s.loopback || frames <= 0) return;
    alcRenderSamplesSOFT(s.device, out, frames);
}

bool AudioPlayback::isOpen() { return S().device != nullptr; }
bool AudioPlayback::reverbAvailable() { return S().efx; }

std::string AudioPlayback::deviceName() {
    State& s = S();
    if (s.device == nullptr) return {};
    const ALCchar* name = alcGetString(s.device, ALC_DEVICE_SPECIFIER);
    return name ? name : "";
}

// Sources go before buffers, since AL keeps a buffer that is in use. The next Sync builds
// everything again, and a source still playing resumes at its own time.
void AudioPlayback::DropVoices() {
    State& s = S();
    if (s.device == nullptr) return;
    for (auto& [key, entry] : s.voices)
        if (entry.second.source != 0) {
            alSourceStop(entry.second.source);
            alDeleteSources(1, &entry.second.source);
        }
    s.voices.clear();
    for (ALuint id : s.oneShots) {
        alSourceStop(id);
        alDeleteSources(1, &id);
    }
    s.oneShots.clear();
    for (auto& [key, entry] : s.streams) FreeStream(entry.second);
    s.streams.clear();
    for (auto& [key, b] : s.buffers) alDeleteBuffers(1, &b.id);
    s.buffers.clear();
    // The next listener position then counts as a first one, so a jump to a new scene gives no
    // velocity.
    s.hasListener = false;
    if (s.efx) {
        alAuxiliaryEffectSlotf(s.slot, AL_EFFECTSLOT_GAIN, 0.0f);
        s.reverbLevel = 0.0f;
    }
}

void AudioPlayback::Close() {
    State& s = S();
    if (s.device == nullptr) return;
    DropVoices();
    if (s.efx) {
        alDeleteAuxiliaryEffectSlots(1, &s.slot);
        alDeleteEffects(1, &s.effect);
    }
    // The AL objects above had to go while the context was current; only now can it be released,
    // then destroyed, then its device closed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(s.context);
    alcCloseDevice(s.device);
    s = State{};
}

void AudioPlayback::Sync(float dt) {
    State& s = S();
    if (s.device == nullptr) return;
    SyncListener(dt);
    SyncReverb();
    for (auto& [key, entry] : s.voices) entry.second.seen = false;
    for (AudioSource* src : Object::FindObjectsOfType<AudioSource>()) {
        auto& entry = s.voices[src];
        if (entry.first.Get() != src) entry = {Ref<AudioSource>(src), Voice{}};  // a new source at an old address
        entry.second.seen = true;
        SyncSource(*src, entry.second, dt);
    }
    // Sources that are gone, or whose objects are inactive, fall silent.
    for (auto it = s.voices.begin(); it != s.voices.end();) {
        if (it->second.second.seen) {
            ++it;
            continue;
        }
        if (it->second.second.source != 0) {
            alSourceStop(it->second.second.source);
            alDeleteSources(1, &it->second.second.source);
        }
        it = s.voices.erase(it);
    }
    // Nothing else refers to a finished shot, so its source is deleted here.
    std::erase_if(s.oneShots, [](ALuint id) {
        ALint state = AL_STOPPED;
        alGetSourcei(id, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) return false;
        alDeleteSources(1, &id);
        return true;
    });
    for (auto& [key, entry] : s.streams) entry.second.seen = false;
    for (EngineSound* e : Object::FindObjectsOfType<EngineSound>()) {
        // Left unmarked, a disabled engine loses its stream in the sweep below and gets a new one
        // when enabled again.
        if (!e->enabled()) continue;
        auto& entry = s.streams[e];
        // Also true for an entry just created, whose Ref is empty; FreeStream then has nothing to
        // do.
        if (entry.first.Get() != e) {
            FreeStream(entry.second);
            entry = {Ref<EngineSound>(e), Stream{}};
        }
        entry.second.seen = true;
        SyncStream(*e, entry.second, dt);
    }
    for (auto it = s.streams.begin(); it != s.streams.end();) {
        if (it->second.second.seen) {
            ++it;
        } else {
            FreeStream(it->second.second);
            it = s.streams.erase(it);
        }
    }
    // Buffers of clips that are gone.
    for (auto it = s.buffers.begin(); it != s.buffers.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.id);
            it = s.buffers.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
