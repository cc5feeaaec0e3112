/*
 * Looks up an image and a text field below its object once, in Awake, and later writes the number
 * and state colours to them. Before Awake, or where such a child is missing, the setters do
 * nothing.
 */
#include "Ads/DebugViewer.h"

#include <string>

#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextField.h"

void DebugViewer::Awake() {
    _image = GetComponentInChildren<Engine::Image>(true);
    _text = GetComponentInChildren<Engine::TextField>(true);
    Colour({0.0f, 0.0f, 0.0f, 1.0f});
}

void DebugViewer::SetID(int id) {
    if (auto* text = _text.Get()) text->SetText(std::to_string(id));
}

void DebugViewer::SetCardState() {
    Colour(_cardState);
}

void DebugViewer::SetClothState() {
    Colour(_clothState);
}

void DebugViewer::SetFoodState() {
    Colour(_foodState);
}

void DebugViewer::Colour(glm::vec4 colour) {
    if (auto* image = _image.Get()) image->SetColour(colour);
}
