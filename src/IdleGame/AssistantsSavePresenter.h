#pragma once
// Keeps the assistants' record: reads it before the first frame and writes every upgrade and hire.
#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "IdleGame/GUIDComponent.h"
#include "IdleGame/Model/AssistantsSaves.h"
#include "IdleGame/StartOrder.h"

namespace Brenvik::IdleGame {

class SoftCurrencyHolder;

/// The assistants' save presenter. It only keeps the record; the assistants shop applies the stored
/// speed and capacity to the assistants (0 meaning "not upgraded").
class AssistantsSavePresenter : public GUIDComponent {
public:
    static constexpr const char* TypeName = "AssistantsSavePresenter";
    static constexpr int ExecutionOrder = StartOrder::AssistantsRecord;

    /// The record has been read.
    Engine::Event<> Loaded;
    /// The stored number of hired assistants grew (the new count), after it was written.
    Engine::Event<int> CountChanged;

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void Start() override;

    int SpeedLevel() const { return _saves ? _saves->SpeedLevel() : 0; }
    float Speed() const { return _saves ? _saves->Speed() : 0.0f; }
    int CapacityLevel() const { return _saves ? _saves->CapacityLevel() : 0; }
    int Capacity() const { return _saves ? _saves->StackCapacity() : 0; }
    int Count() const { return _saves ? _saves->Count() : 0; }
    /// The player's balance.
    int Money() const;

    /// An assistant zone bought assistant number `value`: the count only grows, and is written when
    /// it does.
    void ChangeCount(int value);
    /// The assistants shop sold a speed level: stored, paid, written.
    void OnSpeedUpgraded(int level, float value, int price);
    /// The assistants shop sold a capacity level: stored, paid, written.
    void OnCapacityUpgraded(int level, int value, int price);
    /// The assistants shop sold a hire: stored, paid, written.
    void OnCountUpgraded(int count, int price);

private:
    void Spend(int price);

    Engine::Ref<SoftCurrencyHolder> _softCurrencyHolder;
    std::unique_ptr<Model::AssistantsSaves> _saves;
};

}  // namespace Brenvik::IdleGame
