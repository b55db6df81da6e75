#pragma once
// The program's windows on the test's X screen. OnScreen<Base> gives the App of a
// fixture (its own program folder, filled from data/) the front end's renderer, so
// that every form shown becomes a real window; on the Qt platform the platform is
// told of the renderer too, so that its boxes and dialogs belong to the program's
// windows, and forgets it at the end. ScreenTest is the App on the Qt platform;
// OnScreen<AppTest> and OnScreen<InputTest> keep the scripted platform's answers.

#include <gtest/gtest.h>

#include <memory>

#include "app/App.h"
#include "qt/FormRenderer.h"
#include "qt/FormWindow.h"
#include "qt/QtPlatform.h"
#include "support/TestSupport.h"
#include "ui/Form.h"

namespace testing_support {

template <class Base>
class OnScreen : public Base {
 protected:
  OnScreen() : renderer(std::make_unique<qtfront::FormRenderer>(this->app->desktop)) {
    Link(this->platform, renderer.get());
  }
  ~OnScreen() override { Link(this->platform, nullptr); }

  qtfront::FormWindow* Window(const ui::Form& form) const { return renderer->WindowOf(form); }

  std::unique_ptr<qtfront::FormRenderer> renderer;

 private:
  static void Link(qtfront::QtPlatform& platform, qtfront::FormRenderer* to) { platform.SetRenderer(to); }
  static void Link(ui::Platform&, qtfront::FormRenderer*) {}
};

// An App on the Qt platform, on its own program folder.
class QtAppTest : public ::testing::Test {
 protected:
  QtAppTest() {
    FillProgramFolder(folder.path());
    app = std::make_unique<App>(platform, folder.path());
  }

  TempFolder folder;
  qtfront::QtPlatform platform;
  std::unique_ptr<App> app;
};

using ScreenTest = OnScreen<QtAppTest>;

}  // namespace testing_support
