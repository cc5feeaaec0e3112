#pragma once
// The suitcase prop's trigger volume: the player walking in opens the suitcase panel (and its
// interstitial). Other bodies, assistants and prisoners, open nothing.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include "Ads/SuitcasePanel.h"

class SuitcaseTrigger : public Engine::Component {
public:
    static constexpr const char* TypeName = "SuitcaseTrigger";

    void Reflect(Engine::Reflector& r) override { r.Field("suitcasePanel", suitcasePanel); }
    void Awake() override;
    void OnVolumeEnter(Engine::Volume& other) override;

private:
    Engine::Ref<SuitcasePanel> suitcasePanel;
};
