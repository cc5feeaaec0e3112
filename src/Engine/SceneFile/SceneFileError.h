#pragma once
// One fault found in a scene file, with where it is: the file, the object (or prefab, asset) it
// belongs to, the field, and for faults of the text itself the line and column.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A fault in a scene file. `objectPath` is "/Prison/Shower" for a scene object, "prefab:Bill/Hand"
/// for an object of a prefab, "asset:Material/Brick" for an asset, "navigation" for the walkable
/// surface, and empty for the file as a whole. `field` is e.g. "StackPresenter._capacity",
/// "position" or "components[2].type".
struct SceneFileError {
    std::string file;
    std::string objectPath;
    std::string field;
    std::string message;
    /// 1-based; 0 when the fault has no single place in the text.
    int line = 0;
    int column = 0;

    /// "scenes/Main.scene.json: /Prison/Shower: StackPresenter._capacity: expected an integer, got "five""
    /// or "scenes/Main.scene.json:12:7: ..." for faults of the text.
    std::string ToString() const;
};

/// Every fault on its own line.
std::string JoinErrors(const std::vector<SceneFileError>& errors);

/// The faults of one file as they are found.
class SceneFileErrors {
public:
    explicit SceneFileErrors(std::string file) : _file(std::move(file)) {}

    void Add(std::string objectPath, std::string field, std::string message) {
        _errors.push_back({_file, std::move(objectPath), std::move(field), std::move(message)});
    }
    void Add(SceneFileError error) { _errors.push_back(std::move(error)); }
    const std::string& File() const { return _file; }
    bool Empty() const { return _errors.empty(); }
    std::vector<SceneFileError>& All() { return _errors; }

private:
    std::string _file;
    std::vector<SceneFileError> _errors;
};

/// " (did you mean '_capacity'?)" when one of `known` is a near miss of `name`, else empty.
std::string DidYouMean(std::string_view name, const std::vector<std::string>& known);

}  // namespace Engine
