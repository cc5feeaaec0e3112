/*
 * Asks fontconfig for its best match to a Chinese sans-serif pattern, then accepts it only if it
 * covers the required characters. The path and face index are copied out before the fontconfig
 * objects are freed.
 */
#include "Window/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace Gaolkeeper {
namespace {

// These deleters let unique_ptr release each handle with fontconfig's own function, on the early
// returns as well.
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct CharSetDeleter {
    void operator()(FcCharSet* c) const { FcCharSetDestroy(c); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;
using CharSet = std::unique_ptr<FcCharSet, CharSetDeleter>;
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;

CharSet RequiredChars() {
    CharSet set(FcCharSetCreate());
    const auto* text = reinterpret_cast<const FcChar8*>(FontLocator::RequiredText);
    // The length is in bytes, not characters. In UTF-8 the 11 Latin characters take one byte each
    // and the 4 Chinese ones three, so 23 bytes yield 15 characters.
    int left = static_cast<int>(std::char_traits<char>::length(FontLocator::RequiredText));
    while (left > 0) {
        FcChar32 ch = 0;
        int used = FcUtf8ToUcs4(text, &ch, left);
        // The call returns how many bytes it read, or zero or less on bad input. Without this stop
        // the loop would not advance.
        if (used <= 0) break;
        FcCharSetAddChar(set.get(), ch);
        text += used;
        left -= used;
    }
    return set;
}

}  // namespace

bool FontLocator::Find(FontFace& face, std::string& error) {
    // A configuration of our own, freed when done: nothing of fontconfig stays behind.
    Config config(FcInitLoadConfigAndFonts());
    if (!config) {
        error = "fontconfig could not be initialised";
        return false;
    }
    CharSet required = RequiredChars();
    Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn")));
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, required.get());
    // Both substitutions must come before FcFontMatch: the first applies the configuration's
    // rules, the second fills in what the pattern still leaves open.
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(config.get(), pattern.get(), &result));
    // Both pointers will refer to data owned by match, so they must not be freed here or used
    // after match is gone.
    FcChar8* file = nullptr;
    FcCharSet* has = nullptr;
    // fontconfig falls back to any font at all; only one that has every label character will do.
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &has) != FcResultMatch ||
        !FcCharSetIsSubset(required.get(), has)) {
        error =
            "no installed font has the game's Chinese labels; install fonts-wqy-microhei (scripts/setup "
            "does)";
        return false;
    }
    // Stays 0, the first face, when the pattern has no index.
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    face.file = reinterpret_cast<const char*>(file);
    face.index = index;
    return true;
}

}  // namespace Gaolkeeper
