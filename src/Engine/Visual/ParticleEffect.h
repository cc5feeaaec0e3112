#pragma once
// A particle effect (money sparkles, dust of a new machine): playing or not. A looping effect
// plays until stopped; a one-shot effect stops by itself after its duration. An effect stops when
// its object goes inactive (or it is disabled); with play-on-awake it starts each time it comes back.
#include "Engine/Core/Component.h"

namespace Engine {

class ParticleEffect : public Component {
public:
    static constexpr const char* TypeName = "ParticleEffect";

    /// Starts (again) from the beginning.
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    /// Seconds since the effect last started playing.
    float PlayTime() const { return _time; }
    bool Loops() const { return _loop; }
    float EffectDuration() const { return _duration; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;
    void Reflect(Reflector& r) override {
        r.Field("_playOnAwake", _playOnAwake);
        r.Field("_loop", _loop);
        r.Field("_duration", _duration, Range::Duration());
    }

private:
    bool _playOnAwake = true;
    bool _loop = true;
    float _duration = 1.0f;
    bool _playing = false;
    float _time = 0.0f;
};

}  // namespace Engine
