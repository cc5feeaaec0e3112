#pragma once
// Fading a group of interface elements in and out, as the free buy zone's button does.
namespace Engine {
class UiGroup;
}

/// The fades of interface groups. Each first finishes the group's running fades (their callbacks
/// run), so a fade started while another runs always starts from that one's end.
class Extentions {
public:
    /// Makes the group interactable and fades its opacity to 1 over `duration` seconds.
    static void EnableFade(Engine::UiGroup& group, float duration);
    /// Makes the group non-interactable and fades its opacity to 0 over `duration` seconds.
    static void DisableFade(Engine::UiGroup& group, float duration);
};
