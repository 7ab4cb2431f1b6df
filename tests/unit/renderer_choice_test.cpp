// The choice of SDL's renderer: from the environment when it has chosen,
// else from what OpenGL really is.
#include "screen/renderer_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "support.h"

namespace {

// Each renderer name is tried twice. With false the name decides; with true, meaning the
// environment has already chosen, the result is FromEnvironment whatever the name.
TEST(RendererChoice, FollowsWhatOpenGLReallyIs) {
  struct Case {
    const char* glRenderer;
    RendererChoice expected;
  } cases[] = {
      {"", RendererChoice::Software},  // no OpenGL at all
      {"llvmpipe (LLVM 15.0.6, 256 bits)", RendererChoice::Software},
      {"softpipe", RendererChoice::Software},
      {"Software Rasterizer", RendererChoice::Software},
      {"Mesa X11 swrast", RendererChoice::Software},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", RendererChoice::OpenGL},
      // A hardware driver built with LLVM is no software rasterizer.
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)",
       RendererChoice::OpenGL},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", RendererChoice::OpenGL},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chooseRenderer(false, c.glRenderer), c.expected) << c.glRenderer;
    EXPECT_EQ(chooseRenderer(true, c.glRenderer), RendererChoice::FromEnvironment) << c.glRenderer;
  }
}

// Gives an unset variable a visible text of its own, so it can be told from one set to nothing and
// a null pointer never reaches std::string.
std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "(unset)";
}

TEST(RendererChoice, WithoutAnX11DisplayTheSoftwareRendererIsSetWithNearestScaling) {
  // The cast gives both list elements the type const char*, without which the loop could not
  // deduce the list's type.
  for (const char* scaling : {static_cast<const char*>(nullptr), "linear"}) {
    // The variables are scoped to one round. Otherwise the values set by chooseRendererForDisplay
    // in the first round would look like the environment's own choice in the second.
    testsupport::ScopedVariable driver("SDL_VIDEODRIVER", "dummy");
    testsupport::ScopedVariable render("SDL_RENDER_DRIVER", nullptr);
    testsupport::ScopedVariable acceleration("SDL_FRAMEBUFFER_ACCELERATION", nullptr);
    testsupport::ScopedVariable method("SDL12COMPAT_SCALE_METHOD", scaling);
    EXPECT_EQ(probeGlRenderer(), "");
    chooseRendererForDisplay();
    EXPECT_EQ(variable("SDL_RENDER_DRIVER"), "software");
    EXPECT_EQ(variable("SDL_FRAMEBUFFER_ACCELERATION"), "0");
    // A scaling method already set is kept, so the second round still reads linear; nearest is
    // filled in only when there was none.
    EXPECT_EQ(variable("SDL12COMPAT_SCALE_METHOD"), scaling ? scaling : "nearest");
  }
}

// Either variable alone counts as a choice. Each round sets one of them and expects the other, and
// the scaling method too, to remain unset.
TEST(RendererChoice, TheEnvironmentsOwnChoiceIsLeftAlone) {
  for (const char* name : {"SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION"}) {
    testsupport::ScopedVariable driver("SDL_VIDEODRIVER", "dummy");
    testsupport::ScopedVariable render("SDL_RENDER_DRIVER", nullptr);
    testsupport::ScopedVariable acceleration("SDL_FRAMEBUFFER_ACCELERATION", nullptr);
    testsupport::ScopedVariable method("SDL12COMPAT_SCALE_METHOD", nullptr);
    // Set after the scoped variables have cleared the environment, so this is the only choice that
    // chooseRendererForDisplay can find.
    setenv(name, "opengl", 1);
    chooseRendererForDisplay();
    EXPECT_EQ(variable("SDL_RENDER_DRIVER"),
              std::string(name) == "SDL_RENDER_DRIVER" ? "opengl" : "(unset)");
    EXPECT_EQ(variable("SDL_FRAMEBUFFER_ACCELERATION"),
              std::string(name) == "SDL_FRAMEBUFFER_ACCELERATION" ? "opengl" : "(unset)");
    EXPECT_EQ(variable("SDL12COMPAT_SCALE_METHOD"), "(unset)");
  }
}

}  // namespace
