#pragma once
// The money model: a stored balance that only grows by `Add` and shrinks by `Spend`.
#include <string>

#include "Engine/Core/Event.h"
#include "IdleGame/Model/SavedObject.h"

namespace Brenvik::IdleGame::Model {

/// A balance stored under its key as {"_value": n}; 0 when nothing is stored. Loading raises no event.
class Currency : public SavedObject<Currency> {
public:
    Currency(Engine::PreferenceStore& store, std::string guid);

    /// Raised after every `Add` and every `Spend`.
    Engine::Event<> Changed;

    int Value() const { return _value; }
    /// Adds `value` (1 or more, else ArgumentOutOfRangeError "value"); the balance stops at the
    /// largest 32-bit value instead of wrapping round to a negative one.
    void Add(int value);
    /// Takes `value` (1 or more, else ArgumentOutOfRangeError "value"); the balance stops at 0.
    void Spend(int value);

protected:
    void OnLoad(const Currency& loadedObject) override;
    nlohmann::ordered_json ToDocument() const override;
    std::unique_ptr<Currency> FromDocument(const nlohmann::ordered_json& document) const override;

private:
    int _value = 0;
};

}  // namespace Brenvik::IdleGame::Model
