/*
 * Swings a door open by two triggers and shut again once both are left. The two abandoned flags
 * remember which side is occupied, and _isOpen keeps a second entry from starting another swing.
 */
#include "Game/Prisoners/OfficeDoor.h"

#include "Engine/Tween/Tweens.h"

void OfficeDoor::Reflect(Engine::Reflector& r) {
    r.Field("_inYMaxRotation", _inYMaxRotation, Engine::Range::Degrees());
    r.Field("_outYMaxRotation", _outYMaxRotation, Engine::Range::Degrees());
    r.Field("_triggerIn", _triggerIn);
    r.Field("_triggerOut", _triggerOut);
}

void OfficeDoor::Start() {
    // The pose held at Start is the one Close returns to.
    _defaultRotation = Node().EulerAngles();
}

void OfficeDoor::OnEnable() {
    if (auto* in = _triggerIn.Get()) {
        _enterIn = in->Enter.Subscribe([this] { OnEnterIn(); });
        _exitIn = in->Exit.Subscribe([this] { OnExitIn(); });
    }
    if (auto* out = _triggerOut.Get()) {
        _enterOut = out->Enter.Subscribe([this] { OnEnterOut(); });
        _exitOut = out->Exit.Subscribe([this] { OnExitOut(); });
    }
}

void OfficeDoor::OnDisable() {
    _enterIn.Reset();
    _exitIn.Reset();
    _enterOut.Reset();
    _exitOut.Reset();
}

void OfficeDoor::OnEnterIn() {
    _inTriggerAbandoned = false;
    Open(_inYMaxRotation);
}

void OfficeDoor::OnEnterOut() {
    _outTriggerAbandoned = false;
    Open(_outYMaxRotation);
}

void OfficeDoor::OnExitIn() {
    _inTriggerAbandoned = true;
    // Someone walking through enters the out trigger before leaving this one: the door then stays
    // open until OnExitOut finds both flags set.
    if (_outTriggerAbandoned) Close();
}

void OfficeDoor::OnExitOut() {
    _outTriggerAbandoned = true;
    if (_inTriggerAbandoned) Close();
}

void OfficeDoor::Open(float rotation) {
    // The side entered first decides the angle: with the defaults, entering in turns y to -270,
    // and entering out meanwhile changes nothing.
    if (_isOpen) return;
    const glm::vec3 now = Node().LocalEulerAngles();
    Engine::Tweens::LocalRotate(Node(), {now.x, rotation, now.z}, SwingDuration);
    _isOpen = true;
}

void OfficeDoor::Close() {
    if (!_isOpen) return;
    Engine::Tweens::Rotate(Node(), _defaultRotation, SwingDuration);
    _isOpen = false;
}
