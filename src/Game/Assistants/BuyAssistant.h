#pragma once
// A hiring station: a body with money walking onto it hires every idle assistant of the station's
// pool that the balance covers, in pool order, each for `_price`.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class TextField;
}
namespace Brenvik::IdleGame {
class AssistantsSavePresenter;
}
class Assistant;

/// A hire is paid, the assistant shown and put to work, and the hire stored in the assistants'
/// record (the pool is in hiring order, so hiring pool member i makes the count at least i + 1).
class BuyAssistant : public Engine::Component {
public:
    static constexpr const char* TypeName = "BuyAssistant";

    void Reflect(Engine::Reflector& r) override;
    void Awake() override;
    void OnVolumeEnter(Engine::Volume& other) override;

private:
    int _price = 10;
    Engine::Ref<Engine::SceneNode> _poolAssistants;
    Engine::Ref<Engine::TextField> _text;
    Engine::Ref<Brenvik::IdleGame::AssistantsSavePresenter> _saves;
    std::vector<Engine::Ref<Assistant>> _assistants;
};
