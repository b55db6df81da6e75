#pragma once
// An App ready for a run: a program folder of its own, the people on its names file,
// the shipped options read, both input windows typed and the natal name the first
// person's.

#include <optional>
#include <vector>

#include "app/App.h"
#include "comparison/BatchRunsSupport.h"
#include "shell/OptionsFiles.h"
#include "support/InputFixture.h"

namespace testing_support {

struct RunApp {
  explicit RunApp(const std::vector<Person>& people) {
    FillProgramFolder(folder.path());
    WriteNamesFile(folder.path() / "NAMES.FIL", people);
    app.emplace(platform, folder.path());
    shell::ReadOptionsFile(*app);
    app->inputD.Touch();
    app->names.Touch();
    Apply(*app, RunSettings{});
    app->inputD.txtName.SetText(people.front().name);
    TypeBirth(kNatalBirth, app->inputD.Birth());
    TypeBirth(kSecondBirth, app->inputD1.Birth());
  }
  TempFolder folder;
  TestPlatform platform;
  std::optional<App> app;
};

}  // namespace testing_support
