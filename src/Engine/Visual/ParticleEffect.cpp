#include "Engine/Visual/ParticleEffect.h"

#include "Engine/Core/Time.h"

namespace Engine {

void ParticleEffect::Play() {
    _playing = true;
    _time = 0.0f;
}

void ParticleEffect::OnEnable() {
    if (_playOnAwake) Play();
}

void ParticleEffect::Update() {
    if (!_playing) return;
    _time += GetTime().DeltaTime();
    if (!_loop && _time >= _duration) _playing = false;
}

}  // namespace Engine
