#pragma once
// The assets one scene file defines, by kind and name. Components hold plain pointers into it
// (`AssetPtr<T>`), so a table lives as long as the scene that loaded it.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

struct AssetKind;

class AssetTable {
public:
    /// Makes an asset of `kind` named `name`; null if that kind already has an asset of that name.
    void* Add(const AssetKind& kind, const std::string& name);

    /// The asset of C++ type `type` named `name`, or null.
    const void* Find(std::type_index type, std::string_view name) const;
    template <typename T>
    const T* Find(std::string_view name) const {
        return static_cast<const T*>(Find(std::type_index(typeid(T)), name));
    }
    /// The name of `asset`, an asset of C++ type `type`; empty if the table does not hold it.
    std::string NameOf(std::type_index type, const void* asset) const;
    /// The names of the assets of one type, sorted.
    std::vector<std::string> Names(std::type_index type) const;

private:
    std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> _assets;
};

}  // namespace Engine
