/*
 * Scrolls the belt texture by a fixed step per frame until the creator's stack is full; without a
 * creator it keeps scrolling.
 */
#include "Game/Prisoners/Printer.h"

void Printer::Reflect(Engine::Reflector& r) {
    Construction::Reflect(r);
    r.Field("_itemCreator", _itemCreator);
    r.Field("_meshRenderer", _meshRenderer);
    r.Field("_conveerSpeed", _conveerSpeed, Engine::Range{-10, 10});
}

void Printer::Update() {
    Engine::MeshRenderer* renderer = _meshRenderer.Get();
    const Brenvik::IdleGame::ItemCreator* creator = _itemCreator.Get();
    // A renderer without a belt material has nothing to scroll.
    if (renderer == nullptr || renderer->MaterialCount() <= BeltMaterial) return;
    if (creator && creator->IStackIsFull()) return;
    // The step is per frame, not per second: at 0.005, 200 scrolling frames move the texture by 1.
    renderer->MaterialAt(BeltMaterial).mainTextureOffset += _vector2Speed;
}
