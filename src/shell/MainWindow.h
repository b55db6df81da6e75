/*
 * Holds the window's menu items and timer as public members, so code outside the class can reach
 * them, while the event handlers and the App reference stay private. Exit, Options, Tip of the Day
 * and About each have a click method here; the other items have none in this class.
 * HouseSystemItems gives the house items as one list, for code that handles them by index.
 */
#pragma once
// KOUPLERA, the main window: a narrow strip holding the menu bar from which every
// command starts, and a clock in its caption. The program's start-up shows it;
// unloading it (or File > Exit) ends the program.

#include <array>

#include "ui/Form.h"
#include "ui/MenuItem.h"
#include "ui/Timer.h"

// Declared at global scope, because inside shell the name would make a separate type, shell::App.
// This is enough while the header only holds a reference.
class App;

namespace shell {

class MainWindow : public ui::Form {
 public:
  explicit MainWindow(App& app);

  ui::Timer Timer1;

  ui::MenuItem mnuFile;
  ui::MenuItem mnuFileExit;
  ui::MenuItem mnuInputData;
  ui::MenuItem mnuHouseSystem;
  ui::MenuItem mnuHousePlacidus;
  ui::MenuItem mnuHouseRegiomontanus;
  ui::MenuItem mnuHouseKoch;
  ui::MenuItem mnuHouseCampanus;
  ui::MenuItem mnuHousePorphyry;
  ui::MenuItem mnuHouseEqualAsc;
  ui::MenuItem mnuHouseEqualMC;
  ui::MenuItem mnuHouseMeridian;
  ui::MenuItem mnuHouseMorinus;
  ui::MenuItem mnuHouseAntique;
  ui::MenuItem mnuData;
  ui::MenuItem mnuDataNatal;
  ui::MenuItem mnuDataNatalData;
  ui::MenuItem mnuDataNatalAspects;
  ui::MenuItem mnuCoLAspects;
  ui::MenuItem mnuDataCosmodynes;
  ui::MenuItem mnuDataCosmodynesEveryMinute;
  ui::MenuItem mnuDataTransits;
  ui::MenuItem mnuDataTransitData;
  ui::MenuItem mnuDataTransitsAspectstoNatal;
  ui::MenuItem mnuDataTransitAspectsToTransits;
  ui::MenuItem mnuDataTransitCosmodynes;
  ui::MenuItem mnuDataTransitCosmodynesAspects;
  ui::MenuItem mnuDataComposite;
  ui::MenuItem mnuDataCompositeDC;
  ui::MenuItem mnuWheels;
  ui::MenuItem mnuWheelsSingleNatal;
  ui::MenuItem mnuWheelsSingleTransits;
  ui::MenuItem mnuWheelsSingleComposite;
  ui::MenuItem mnuWheelsDualNatTran;
  ui::MenuItem mnuOptions;
  ui::MenuItem mnuHelp;
  ui::MenuItem mnuHelpTipOfTheDay;
  ui::MenuItem mnuHelpKOUPLERA;
  ui::MenuItem mnuMainMenuHelp;
  ui::MenuItem mnuDataNatalTransitsHelp;
  ui::MenuItem mnuDataNatalCosmodynesHelp;
  ui::MenuItem mnuPhilosophyHelp;
  ui::MenuItem mnuHelpSeparator1;
  ui::MenuItem mnuHelpInputD;
  ui::MenuItem mnuHelpInputD1;
  ui::MenuItem mnuHelpNames;
  ui::MenuItem mnuHelpCities;
  ui::MenuItem mnuHelpOptions;
  ui::MenuItem mnuHelpOutputD1;
  ui::MenuItem mnuHelpWheels;
  ui::MenuItem mnuHelpNameedit;
  ui::MenuItem mnuHelpLongLat;
  ui::MenuItem mnuHelpSelect;
  ui::MenuItem mnuHelpPrntfile;
  ui::MenuItem mnuHelpParams;
  ui::MenuItem mnuHelpSeparator2;
  ui::MenuItem mnuHelpHints;
  ui::MenuItem mnuHintsHow;
  ui::MenuItem mnuHintsReadingList;
  ui::MenuItem mnuHintsTips;
  ui::MenuItem mnuHelpUpgrades;
  ui::MenuItem mnuShortcutKeys;
  ui::MenuItem mnuHelpLicense;
  ui::MenuItem mnuHelpSeparator3;
  ui::MenuItem mnuHelpRevisions;
  ui::MenuItem mnuHelpAbout;

  // The ten Houses items in menu order (Placidus first).
  std::array<ui::MenuItem*, 10> HouseSystemItems() {
    // The pointers lead into this window and must not outlive it. Index 0 is Placidus and index 9
    // Antique. The size is fixed at ten: an eleventh entry would not compile, and with one left
    // out the last pointer would be null.
    return {&mnuHousePlacidus, &mnuHouseRegiomontanus, &mnuHouseKoch,    &mnuHouseCampanus,
            &mnuHousePorphyry, &mnuHouseEqualAsc,      &mnuHouseEqualMC, &mnuHouseMeridian,
            &mnuHouseMorinus,  &mnuHouseAntique};
  }

 private:
  void Form_Unload(int& cancel);
  void Timer1_Timer();
  void mnuFileExit_Click();
  void mnuOptions_Click();
  void mnuHelpTipOfTheDay_Click();
  void mnuHelpAbout_Click();

  // Not owned, and a reference cannot be reseated, so the App must outlive the window.
  App& app_;
};

}  // namespace shell
