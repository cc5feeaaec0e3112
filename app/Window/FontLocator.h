#pragma once
// Finds, through fontconfig, an installed font that can draw the game's labels, Chinese ones
// included ("满级", "免费").
#include <filesystem>
#include <string>

namespace Gaolkeeper {

/// A font file and the face within it (.ttc files hold several).
struct FontFace {
    std::filesystem::path file;
    int index = 0;
};

class FontLocator {
public:
    /// Characters every label font must have: the Latin digits and the game's Chinese labels.
    static constexpr const char* RequiredText = "$0123456789满级免费";

    /// The best sans-serif face for simplified Chinese that covers `RequiredText`. Returns false with
    /// a message in `error` (naming the package to install) when there is none.
    static bool Find(FontFace& face, std::string& error);
};

}  // namespace Gaolkeeper
