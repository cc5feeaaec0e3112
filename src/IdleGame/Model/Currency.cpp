/*
 * Keeps a balance between payments in and out, checking the amount first, then storing a limited
 * result, then raising `Changed`. A rejected amount therefore alters nothing and notifies nobody.
 */
#include "IdleGame/Model/Currency.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Engine/Core/Errors.h"

namespace Brenvik::IdleGame::Model {

namespace {

void RequirePositive(int value) {
    if (value <= 0) throw Engine::ArgumentOutOfRangeError("value");
}

}  // namespace

Currency::Currency(Engine::PreferenceStore& store, std::string guid) : SavedObject(store, std::move(guid)) {}

void Currency::Add(int value) {
    RequirePositive(value);
    // Summed in 64 bits: a stored balance may be anything, and the sum must not overflow.
    const std::int64_t sum = std::int64_t{_value} + value;
    // Holding 2147483640 and adding 10 gives 2147483650, which is cut to 2147483647.
    _value = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
    Changed.Invoke();
}

void Currency::Spend(int value) {
    RequirePositive(value);
    const std::int64_t rest = std::int64_t{_value} - value;
    // Spending 50 from 30 gives -20, stored as 0. The shortfall is not reported, so a caller that
    // cares compares with `Value()` first.
    _value = static_cast<int>(std::max<std::int64_t>(rest, 0));
    Changed.Invoke();
}

void Currency::OnLoad(const Currency& loadedObject) {
    _value = loadedObject._value;
}

nlohmann::ordered_json Currency::ToDocument() const {
    nlohmann::ordered_json document;
    document["_value"] = _value;
    return document;
}

std::unique_ptr<Currency> Currency::FromDocument(const nlohmann::ordered_json& document) const {
    auto loaded = std::make_unique<Currency>(Store(), Guid());
    loaded->_value = Engine::JsonRecord::ReadInt(document, "_value");
    return loaded;
}

}  // namespace Brenvik::IdleGame::Model
