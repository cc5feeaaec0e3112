/*
 * Runs the effect's clock, which Play restarts and Update advances.
 */
#include "Engine/Visual/ParticleEffect.h"

#include "Engine/Core/Time.h"

namespace Engine {

void ParticleEffect::Play() {
    _playing = true;
    _time = 0.0f;
    SetUpdateIdle(false);
}

void ParticleEffect::Stop() {
    _playing = false;
    // Update only counts a playing effect's time.
    SetUpdateIdle(true);
}

void ParticleEffect::OnEnable() {
    if (_playOnAwake) Play();
    SetUpdateIdle(!_playing);
}

void ParticleEffect::Update() {
    if (!_playing) return;
    _time += GetTime().DeltaTime();
    // Stop leaves _time alone, so PlayTime still gives the length of the last run until the next
    // Play.
    if (!_loop && _time >= _duration) Stop();
}

}  // namespace Engine
