#pragma once
// What the suitcase panel and the money-gift panel share: a background and a panel shown together
// by `Open()` and hidden by `Close()`, and the money holder their reward is paid into.
#include <span>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "IdleGame/SoftCurrencyHolder.h"
#include "Platform/MessageTarget.h"

class OfferPanel : public Engine::Component, public Platform::MessageTarget {
public:
    /// Shows the background and the panel, then asks for this panel's interstitial.
    void Open();
    /// Hides the background and the panel.
    void Close();
    bool IsOpen() const;

    bool ReceiveMessage(std::string_view operation, std::span<const std::string> args) override;

    void Reflect(Engine::Reflector& r) override {
        r.Field("_holder", _holder);
        r.Field("bkg", bkg);
        r.Field("panel", panel);
    }

protected:
    virtual void ShowAd() = 0;
    Brenvik::IdleGame::SoftCurrencyHolder* Holder() const { return _holder.Get(); }

private:
    void SetShown(bool shown);

    Engine::Ref<Brenvik::IdleGame::SoftCurrencyHolder> _holder;
    Engine::Ref<Engine::SceneNode> bkg;
    Engine::Ref<Engine::SceneNode> panel;
};
