// The entry of the front-end tests that need a real window system: a QApplication on
// the X display that xvfb-run provides.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no window system.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) return RUN_ALL_TESTS();
  }
  if (std::getenv("DISPLAY") == nullptr) {
    std::cerr << "these tests need an X display; run them under xvfb-run\n";
    return 1;
  }
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  QApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  return RUN_ALL_TESTS();
}
