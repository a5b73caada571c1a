// libansilove is opened at run time, by the PNG export alone: where it
// cannot be, the export says what to install; a build without its header
// says that it has no PNG support. (The program's own start without it, and
// the mappings of the running editor, are checked by e2e.shared_objects and
// e2e.png_without_library.)

#include <gtest/gtest.h>

#include <string>

#include "convert/PngExport.h"
#include "support/Cases.h"
#ifdef TG_PNG_SUPPORT
#include "convert/AnsiloveLibrary.h"
#endif

namespace tg::test {
namespace {

bool Holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

#ifdef TG_PNG_SUPPORT

struct LoadCase {
  const char* name;
  const char* soname;
  const char* reason;  // part of the message
};
using test::PrintTo;

class PngLoading : public testing::TestWithParam<LoadCase> {};

TEST_P(PngLoading, ALibraryThatCannotServeNamesThePackage) {
  const LoadedAnsilove loaded = LoadAnsilove(GetParam().soname);
  EXPECT_FALSE(loaded.library.has_value());
  EXPECT_EQ(loaded.problem.rfind("--export png: ", 0), 0u) << loaded.problem;
  EXPECT_TRUE(Holds(loaded.problem, GetParam().reason)) << loaded.problem;
  EXPECT_TRUE(Holds(loaded.problem, "install the Debian package libansilove1")) << loaded.problem;
  EXPECT_EQ(loaded.problem.find('\n'), std::string::npos) << "one line";
}

INSTANTIATE_TEST_SUITE_P(
    Png, PngLoading,
    testing::Values(
        // Not installed at all.
        LoadCase{"Missing", "libtessellographer-no-such-library.so.1",
                 "libtessellographer-no-such-library.so.1: cannot open shared object file"},
        // A library by that name without the functions (another one, or a
        // version too old).
        LoadCase{"WithoutTheFunctions", "libm.so.6", "libm.so.6 has no ansilove_init"}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST(PngSupport, TheInstalledLibraryDraws) {
  EXPECT_EQ(PngUnavailable(), "");
  const LoadedAnsilove& loaded = Ansilove();
  ASSERT_TRUE(loaded.library.has_value()) << loaded.problem;
  const PngImage image = RenderPng(ScreenRowsText{}, PngOptions{});
  EXPECT_EQ(image.error, "");
  EXPECT_EQ(image.bytes.substr(1, 3), "PNG");
}

#else

TEST(PngSupport, ABuildWithoutTheHeaderSaysItHasNone) {
  EXPECT_TRUE(Holds(PngUnavailable(), "this build has no PNG support")) << PngUnavailable();
  const PngImage image = RenderPng(ScreenRowsText{}, PngOptions{});
  EXPECT_TRUE(image.bytes.empty());
  EXPECT_EQ(image.error, PngUnavailable());
}

#endif

}  // namespace
}  // namespace tg::test
