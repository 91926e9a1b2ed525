/*
 * Plays sound clips through SDL_mixer. Decode loads each file once, as 16-bit samples in the
 * device's format, and both LoadClip and Play draw on that cache. Play wraps the samples,
 * resampled first if the pitch differs from 1, in a chunk and records it in the mix_ slot with the
 * mixer channel's number. That slot keeps the samples alive while the channel reads them, so a
 * channel has to be finished or halted before its slot is released.
 */
#include "engine/backend/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Sprite.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

// Changes speed and pitch together by stepping through the input at the given rate and blending
// neighbouring frames. At pitch 1.5, output frame 1 reads position 1.5, halfway between input
// frames 1 and 2. The second neighbour is held at the last frame so the end does not read past the
// input.
std::vector<short> Resample(const std::vector<short>& in, int channels, float pitch) {
    const std::size_t frames = in.size() / static_cast<std::size_t>(channels);
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / pitch);
    std::vector<short> out(outFrames * static_cast<std::size_t>(channels));
    for (std::size_t f = 0; f < outFrames; ++f) {
        const double src = static_cast<double>(f) * pitch;
        const auto i0 = static_cast<std::size_t>(src);
        const std::size_t i1 = std::min(i0 + 1, frames - 1);
        const auto t = static_cast<float>(src - static_cast<double>(i0));
        for (int c = 0; c < channels; ++c) {
            const float a = in[i0 * channels + c];
            const float b = in[i1 * channels + c];
            out[f * channels + c] = static_cast<short>(std::lround(a + (b - a) * t));
        }
    }
    return out;
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("[Audio] No sound device: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("[Audio] Cannot open the sound device: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // Decode treats the chunk bytes as shorts and divides by the channel count, so any other
    // format or a zero count has to be refused here.
    if (format != AUDIO_S16SYS || channels <= 0) {
        Log::Warning("[Audio] The sound device refused 16-bit samples");
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The mixer gets as many channels as mix_ has slots, which lets a channel number serve
    // directly as an index.
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(frequency, channels));
}

SdlAudioBackend::SdlAudioBackend(int frequency, int channels)
    : frequency_(frequency), channels_(channels), mix_(kChannels) {}

SdlAudioBackend::~SdlAudioBackend() {
    // Everything is halted first because playing channels read samples that the slots own; the
    // chunks are then freed while the mixer is still open.
    Mix_HaltChannel(-1);
    for (Channel& c : mix_) Release(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SdlAudioBackend::Decoded> SdlAudioBackend::Decode(const std::string& path) {
    if (path.empty()) return nullptr;
    auto it = decoded_.find(path);
    if (it != decoded_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        Log::Error("[Audio] Cannot read sound file: " + path + " (" + Mix_GetError() + ")");
        decoded_[path] = nullptr;  // do not retry on every play
        return nullptr;
    }
    auto decoded = std::make_shared<Decoded>();
    // alen counts bytes. In stereo a frame is 4 bytes, so 176400 bytes make 44100 frames; a
    // partial frame at the end is dropped.
    const std::size_t frames = chunk->alen / (sizeof(short) * static_cast<std::size_t>(channels_));
    decoded->samples.resize(frames * static_cast<std::size_t>(channels_));
    std::memcpy(decoded->samples.data(), chunk->abuf, decoded->samples.size() * sizeof(short));
    Mix_FreeChunk(chunk);
    decoded_[path] = decoded;
    return decoded;
}

std::shared_ptr<AudioClip> SdlAudioBackend::LoadClip(const std::string& path) {
    auto decoded = Decode(path);
    if (!decoded || decoded->samples.empty()) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = path;
    clip->path = path;
    clip->length = static_cast<float>(static_cast<double>(decoded->samples.size() / channels_) / frequency_);
    return clip;
}

// Resetting the slot drops its samples and sets its voice back to the free state. The channel must
// no longer be playing them.
void SdlAudioBackend::Release(Channel& channel) {
    if (channel.chunk) Mix_FreeChunk(channel.chunk);  // quick-loaded: frees the header, not the samples
    channel = Channel{};
}

VoiceId SdlAudioBackend::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    if (!clip) return 0;
    std::shared_ptr<Decoded> decoded = Decode(clip->path);
    if (!decoded || decoded->samples.empty()) return 0;
    // Free the chunks of channels that finished, so their slot can take this voice.
    for (int i = 0; i < kChannels; ++i)
        if (mix_[i].voice != 0 && !Mix_Playing(i)) Release(mix_[i]);

    Channel slot;
    slot.decoded = decoded;
    // The lower bound also limits memory: at 0.1 the resampled copy is ten times as long as the
    // original.
    const float pitch = std::clamp(settings.pitch, 0.1f, 3.0f);
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (std::fabs(pitch - 1.0f) < 1e-3f) {
        // The samples stay alive in the slot while they play.
        data = reinterpret_cast<Uint8*>(decoded->samples.data());
        bytes = static_cast<Uint32>(decoded->samples.size() * sizeof(short));
    } else {
        slot.resampled = Resample(decoded->samples, channels_, pitch);
        if (slot.resampled.empty()) return 0;
        data = reinterpret_cast<Uint8*>(slot.resampled.data());
        bytes = static_cast<Uint32>(slot.resampled.size() * sizeof(short));
    }
    slot.chunk = Mix_QuickLoad_RAW(data, bytes);
    if (!slot.chunk) return 0;
    // Channel -1 asks for any free one. When all are busy the call fails, and the new sound is
    // dropped with voice 0 rather than cutting off another.
    const int channel = Mix_PlayChannel(-1, slot.chunk, settings.loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        Mix_FreeChunk(slot.chunk);
        return 0;
    }
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(settings.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // The channel may have finished after the sweep above, in which case its slot still holds the
    // old chunk.
    Release(mix_[channel]);
    slot.voice = next_++;
    // The mixer already holds a pointer into the samples. Moving the slot hands over the resampled
    // buffer without copying it, so that pointer stays valid.
    mix_[channel] = std::move(slot);
    return mix_[channel].voice;
}

int SdlAudioBackend::Find(VoiceId voice) const {
    // Free slots carry voice 0, so a search for 0 would match one of them.
    if (voice == 0) return -1;
    for (int i = 0; i < kChannels; ++i)
        if (mix_[i].voice == voice) return i;
    return -1;
}

void SdlAudioBackend::Stop(VoiceId voice) {
    const int i = Find(voice);
    if (i < 0) return;
    Mix_HaltChannel(i);
    Release(mix_[i]);
}

bool SdlAudioBackend::IsPlaying(VoiceId voice) const {
    const int i = Find(voice);
    // A finished voice keeps its slot until a later Play sweeps it, so finding the slot is not
    // enough and the mixer is asked as well.
    return i >= 0 && Mix_Playing(i) != 0;
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    const int i = Find(voice);
    if (i >= 0) Mix_Volume(i, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlAudioBackend::SetPaused(bool paused) {
    // Channel -1 means all of them. SDL_mixer still counts a paused channel as playing, so Play's
    // sweep does not release paused voices.
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

}  // namespace engine
