/*
 * Chooses the file for each font style, trying the folder override first, then the environment
 * variable for the regular face, then the default folder.
 */
#include "engine/render/FontLibrary.h"

#include <cstdlib>

namespace engine {

namespace {
const char* FileOf(FontStyle style) {
    switch (style) {
        case FontStyle::Bold: return FontLibrary::kBoldFile;
        case FontStyle::Monospace: return FontLibrary::kMonospaceFile;
        case FontStyle::Regular: break;
    }
    return FontLibrary::kRegularFile;
}
}  // namespace

std::string FontLibrary::PathOf(FontStyle style) {
    if (!folderOverride.empty()) return folderOverride + "/" + FileOf(style);
    if (style == FontStyle::Regular) {
        // A variable that is set but empty counts as unset.
        if (const char* env = std::getenv(kFontPathVariable); env != nullptr && *env != '\0') return env;
    }
    return std::string(kFolder) + "/" + FileOf(style);
}

}  // namespace engine
