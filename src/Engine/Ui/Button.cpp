/*
 * Decides whether a press counts and passes it on to the listeners of `Clicked`.
 */
#include "Engine/Ui/Button.h"

#include "Engine/Ui/UiGroup.h"

namespace Engine {

bool Button::CanBePressed() const {
    if (!_interactable || !Enabled() || !Object().ActiveInHierarchy() || IsDestroying()) return false;
    // Starts at the button's own node and climbs to the root; one blocking group is enough.
    for (const SceneNode* n = &Node(); n; n = n->Parent())
        for (auto* group : n->Object().GetComponents<UiGroup>())
            if (!group->Interactable()) return false;
    return true;
}

bool Button::Click() {
    if (!CanBePressed()) return false;
    Clicked.Invoke();
    return true;
}

}  // namespace Engine
