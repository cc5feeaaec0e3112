#pragma once
// The kinds of asset a scene file may define (materials, data assets such as the layer-name table or
// an upgrade ladder). A kind is a value type with a `Reflect(Reflector&)` listing its settings,
// registered once under the name scene files use for it:
//     assets.Add<Engine::Material>("Material");
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Engine/Core/Reflect.h"

namespace Engine {

/// One kind of asset: how to make one (named), how to list its settings, and what to call once
/// the file's settings are in (may be empty).
struct AssetKind {
    std::string name;
    std::type_index type;
    std::function<std::shared_ptr<void>(const std::string& assetName)> create;
    std::function<void(void* asset, Reflector&)> reflect;
    std::function<void(void* asset)> loaded;
};

/// Asset kinds by scene-file name and by C++ type.
class AssetRegistry {
public:
    /// Registers T, a default-constructible type with `Reflect(Reflector&)`. If T has
    /// `SetName(std::string)` or a `name` member, a made asset carries its name from the file; if
    /// it has `OnLoaded()`, that is called once every asset of the file has its settings.
    template <typename T>
    void Add(std::string_view kind) {
        static_assert(SelfReflecting<T>, "an asset lists its settings in Reflect(Reflector&)");
        std::function<void(void*)> loaded;
        if constexpr (requires(T & t) { t.OnLoaded(); })
            loaded = [](void* asset) { static_cast<T*>(asset)->OnLoaded(); };
        Add(AssetKind{std::string(kind), std::type_index(typeid(T)),
                      [](const std::string& assetName) -> std::shared_ptr<void> {
                          auto made = std::make_shared<T>();
                          if constexpr (requires { made->SetName(assetName); })
                              made->SetName(assetName);
                          else if constexpr (requires { made->name = assetName; })
                              made->name = assetName;
                          return made;
                      },
                      [](void* asset, Reflector& r) { static_cast<T*>(asset)->Reflect(r); },
                      std::move(loaded)});
    }
    /// Giving a kind name to two types throws InvalidOperationError.
    void Add(AssetKind kind);

    const AssetKind* Find(std::string_view kind) const;
    const AssetKind* Find(std::type_index type) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, AssetKind, std::less<>> _byName;
    std::map<std::type_index, std::string> _names;
};

}  // namespace Engine
