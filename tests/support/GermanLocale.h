#pragma once
// A German locale, whose decimal separator is a comma, for the tests that check that
// numbers are still written and read with ".".

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

namespace testing_support {

// Switches the process to a German locale, whose decimal separator is a comma, for the
// life of the object; back to "C" afterwards.
class GermanLocale {
 public:
  GermanLocale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE", "de_DE.utf8"}) {
      if (std::setlocale(LC_ALL, name) != nullptr) {
        name_ = name;
        break;
      }
    }
    if (name_.empty()) return;
    try {
      std::locale::global(std::locale(name_));
    } catch (const std::runtime_error&) {
    }
  }
  ~GermanLocale() {
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
  }
  bool Active() const { return !name_.empty(); }

 private:
  std::string name_;
};

}  // namespace testing_support
