/*
 * Fills its list from the pool's children in Awake and, when a currency holder enters the volume,
 * goes through that list once, paying for, activating and hiring each inactive assistant it can
 * afford.
 */
#include "Game/Assistants/BuyAssistant.h"

#include <string>

#include "Engine/Core/SceneNode.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Volume.h"
#include "Engine/Ui/TextField.h"
#include "Game/Assistants/Assistant.h"
#include "IdleGame/AssistantsSavePresenter.h"
#include "IdleGame/SoftCurrencyHolder.h"

void BuyAssistant::Reflect(Engine::Reflector& r) {
    r.Field("_price", _price, Engine::Range::Count(1000000000));
    r.Field("_poolAssistants", _poolAssistants);
    r.Field("_text", _text);
    r.Field("_saves", _saves);
}

void BuyAssistant::Awake() {
    _assistants.clear();
    // A child without an Assistant still takes a slot, so an index stays the child's place in the
    // pool, which the stored count relies on.
    if (Engine::SceneNode* pool = _poolAssistants.Get())
        for (Engine::SceneNode* child : pool->Children())
            _assistants.emplace_back(child->Object().GetComponent<Assistant>());
    if (auto* text = _text.Get()) text->SetText(std::to_string(_price));
}

void BuyAssistant::OnVolumeEnter(Engine::Volume& other) {
    auto* holder = other.Object().GetComponent<Brenvik::IdleGame::SoftCurrencyHolder>();
    if (!holder) return;
    for (std::size_t i = 0; i < _assistants.size(); ++i) {
        Assistant* assistant = _assistants[i].Get();
        if (!assistant || assistant->Object().ActiveSelf()) continue;
        // With a price of 10 and a balance of 25, two are hired and the rest are skipped at 5.
        if (holder->Value() < _price) continue;
        holder->Spend(_price);
        assistant->Object().SetActive(true);
        assistant->Hire();
        if (auto* saves = _saves.Get()) saves->ChangeCount(static_cast<int>(i) + 1);
    }
}
