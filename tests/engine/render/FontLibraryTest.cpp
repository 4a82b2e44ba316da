// One lookup finds the faces of both text paths: the regular face follows $OVERTAKE_FONT, bold and
// monospace stay DejaVu's, and a folder set by code (tests) takes every face, whatever the
// environment says.
#include "engine/render/FontLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/ui/Font.h"
#include "support/EngineFixture.h"

namespace {

using engine::FontLibrary;
using engine::FontStyle;

// Sets or clears the font variable for a test and puts back what was there.
class FontVariable {
public:
    explicit FontVariable(const char* value) {
        if (const char* was = std::getenv(FontLibrary::kFontPathVariable)) saved_ = was;
        if (value != nullptr) {
            setenv(FontLibrary::kFontPathVariable, value, 1);
        } else {
            unsetenv(FontLibrary::kFontPathVariable);
        }
    }
    ~FontVariable() {
        if (saved_) {
            setenv(FontLibrary::kFontPathVariable, saved_->c_str(), 1);
        } else {
            unsetenv(FontLibrary::kFontPathVariable);
        }
    }
    FontVariable(const FontVariable&) = delete;
    FontVariable& operator=(const FontVariable&) = delete;

private:
    std::optional<std::string> saved_;
};

class FontLibraryTest : public testsupport::EngineFixture {};

TEST_F(FontLibraryTest, TheRegularFaceFollowsTheVariableAndAFolderSetByCodeTakesEveryFace) {
    const std::string dejavu = FontLibrary::kFolder;
    const struct Row {
        const char* what;
        const char* variable;  // null: not set
        const char* folder;    // "": none set by code
        std::string regular, bold, monospace;
    } rows[] = {
        {"nothing set", nullptr, "", dejavu + "/DejaVuSans.ttf", dejavu + "/DejaVuSans-Bold.ttf",
         dejavu + "/DejaVuSansMono.ttf"},
        {"the variable empty", "", "", dejavu + "/DejaVuSans.ttf", dejavu + "/DejaVuSans-Bold.ttf",
         dejavu + "/DejaVuSansMono.ttf"},
        {"the variable set", "/opt/fonts/Other.ttf", "", "/opt/fonts/Other.ttf", dejavu + "/DejaVuSans-Bold.ttf",
         dejavu + "/DejaVuSansMono.ttf"},
        {"a folder set by code, the variable too", "/opt/fonts/Other.ttf", "/tmp/faces", "/tmp/faces/DejaVuSans.ttf",
         "/tmp/faces/DejaVuSans-Bold.ttf", "/tmp/faces/DejaVuSansMono.ttf"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const FontVariable variable(row.variable);
        FontLibrary::folderOverride = row.folder;
        EXPECT_EQ(FontLibrary::PathOf(FontStyle::Regular), row.regular);
        EXPECT_EQ(FontLibrary::PathOf(FontStyle::Bold), row.bold);
        EXPECT_EQ(FontLibrary::PathOf(FontStyle::Monospace), row.monospace);
        FontLibrary::ResetLookup();
    }
}

TEST_F(FontLibraryTest, TheUisFacesAreTheOnesTheLookupFinds) {
    const FontVariable variable("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    EXPECT_EQ(engine::Font::Default()->path(), "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    EXPECT_EQ(engine::Font::DefaultBold()->path(), FontLibrary::PathOf(FontStyle::Bold));
    // The engine's reset forgets the faces and the folder set by code; the next look finds them anew.
    FontLibrary::folderOverride = "/nowhere";
    testsupport::ResetEngineState();
    EXPECT_TRUE(FontLibrary::folderOverride.empty());
    EXPECT_EQ(engine::Font::DefaultBold()->path(), FontLibrary::PathOf(FontStyle::Bold));
    EXPECT_TRUE(engine::Font::DefaultBold()->available()) << "the DejaVu fonts are missing";
}

}  // namespace
