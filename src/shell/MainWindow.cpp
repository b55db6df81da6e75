/*
 * Builds the main window's menu bar and clock timer and connects them to the program's commands.
 * The constructor does nearly all the work: it places the items in their menus, gives them
 * captions and shortcuts, then attaches the handlers. The handlers hold little logic of their own
 * and pass the shared App to functions that do the work. The close box and File, Exit both ask
 * EditorsAllowExit before anything is shut down, and both lead to ShutDown.
 */
#include "shell/MainWindow.h"

#include <string>
#include <utility>

#include "app/App.h"
#include "cosmodynes/Scans.h"
#include "shell/DataMenu.h"
#include "shell/HelpPages.h"
#include "shell/MainCommands.h"
#include "shell/SmallWindows.h"
#include "shell/Startup.h"
#include "shell/TextFileEditor.h"
#include "wheels/WheelCommands.h"

namespace shell {

namespace {

// Sets both texts of a menu item. Without a third argument the shortcut is set to the empty
// string, which is how menu headings, separators and the less used items are entered.
void Item(ui::MenuItem& item, const char* caption, const char* shortcut = "") {
  item.SetCaption(caption);
  item.SetShortcut(shortcut);
}

}  // namespace

// The pointer given as an item's last argument is its parent menu, and an item without one stands
// on the menu bar itself. Menus nest this way: mnuDataNatalData lies under mnuDataNatal, which
// lies under mnuData. A new item needs its place here, a caption further down and a handler after
// that; with no handler it would appear in the menu but have no command attached.
MainWindow::MainWindow(App& app)
    : ui::Form(app.desktop, "KOUPLERA"),
      Timer1(*this, "Timer1"),
      mnuFile(*this, "mnuFile"),
      mnuFileExit(*this, "mnuFileExit", &mnuFile),
      mnuInputData(*this, "mnuInputData"),
      mnuHouseSystem(*this, "mnuHouseSystem"),
      mnuHousePlacidus(*this, "mnuHousePlacidus", &mnuHouseSystem),
      mnuHouseRegiomontanus(*this, "mnuHouseRegiomontanus", &mnuHouseSystem),
      mnuHouseKoch(*this, "mnuHouseKoch", &mnuHouseSystem),
      mnuHouseCampanus(*this, "mnuHouseCampanus", &mnuHouseSystem),
      mnuHousePorphyry(*this, "mnuHousePorphyry", &mnuHouseSystem),
      mnuHouseEqualAsc(*this, "mnuHouseEqualAsc", &mnuHouseSystem),
      mnuHouseEqualMC(*this, "mnuHouseEqualMC", &mnuHouseSystem),
      mnuHouseMeridian(*this, "mnuHouseMeridian", &mnuHouseSystem),
      mnuHouseMorinus(*this, "mnuHouseMorinus", &mnuHouseSystem),
      mnuHouseAntique(*this, "mnuHouseAntique", &mnuHouseSystem),
      mnuData(*this, "mnuData"),
      mnuDataNatal(*this, "mnuDataNatal", &mnuData),
      mnuDataNatalData(*this, "mnuDataNatalData", &mnuDataNatal),
      mnuDataNatalAspects(*this, "mnuDataNatalAspects", &mnuDataNatal),
      mnuCoLAspects(*this, "mnuCoLAspects", &mnuDataNatal),
      mnuDataCosmodynes(*this, "mnuDataCosmodynes", &mnuDataNatal),
      mnuDataCosmodynesEveryMinute(*this, "mnuDataCosmodynesEveryMinute", &mnuDataNatal),
      mnuDataTransits(*this, "mnuDataTransits", &mnuData),
      mnuDataTransitData(*this, "mnuDataTransitData", &mnuDataTransits),
      mnuDataTransitsAspectstoNatal(*this, "mnuDataTransitsAspectstoNatal", &mnuDataTransits),
      mnuDataTransitAspectsToTransits(*this, "mnuDataTransitAspectsToTransits", &mnuDataTransits),
      mnuDataTransitCosmodynes(*this, "mnuDataTransitCosmodynes", &mnuDataTransits),
      mnuDataTransitCosmodynesAspects(*this, "mnuDataTransitCosmodynesAspects", &mnuDataTransits),
      mnuDataComposite(*this, "mnuDataComposite", &mnuData),
      mnuDataCompositeDC(*this, "mnuDataCompositeDC", &mnuData),
      mnuWheels(*this, "mnuWheels"),
      mnuWheelsSingleNatal(*this, "mnuWheelsSingleNatal", &mnuWheels),
      mnuWheelsSingleTransits(*this, "mnuWheelsSingleTransits", &mnuWheels),
      mnuWheelsSingleComposite(*this, "mnuWheelsSingleComposite", &mnuWheels),
      mnuWheelsDualNatTran(*this, "mnuWheelsDualNatTran", &mnuWheels),
      mnuOptions(*this, "mnuOptions"),
      mnuHelp(*this, "mnuHelp"),
      mnuHelpTipOfTheDay(*this, "mnuHelpTipOfTheDay", &mnuHelp),
      mnuHelpKOUPLERA(*this, "mnuHelpKOUPLERA", &mnuHelp),
      mnuMainMenuHelp(*this, "mnuMainMenuHelp", &mnuHelpKOUPLERA),
      mnuDataNatalTransitsHelp(*this, "mnuDataNatalTransitsHelp", &mnuHelpKOUPLERA),
      mnuDataNatalCosmodynesHelp(*this, "mnuDataNatalCosmodynesHelp", &mnuHelpKOUPLERA),
      mnuPhilosophyHelp(*this, "mnuPhilosophyHelp", &mnuHelpKOUPLERA),
      mnuHelpSeparator1(*this, "mnuHelpSeparator1", &mnuHelp),
      mnuHelpInputD(*this, "mnuHelpInputD", &mnuHelp),
      mnuHelpInputD1(*this, "mnuHelpInputD1", &mnuHelp),
      mnuHelpNames(*this, "mnuHelpNames", &mnuHelp),
      mnuHelpCities(*this, "mnuHelpCities", &mnuHelp),
      mnuHelpOptions(*this, "mnuHelpOptions", &mnuHelp),
      mnuHelpOutputD1(*this, "mnuHelpOutputD1", &mnuHelp),
      mnuHelpWheels(*this, "mnuHelpWheels", &mnuHelp),
      mnuHelpNameedit(*this, "mnuHelpNameedit", &mnuHelp),
      mnuHelpLongLat(*this, "mnuHelpLongLat", &mnuHelp),
      mnuHelpSelect(*this, "mnuHelpSelect", &mnuHelp),
      mnuHelpPrntfile(*this, "mnuHelpPrntfile", &mnuHelp),
      mnuHelpParams(*this, "mnuHelpParams", &mnuHelp),
      mnuHelpSeparator2(*this, "mnuHelpSeparator2", &mnuHelp),
      mnuHelpHints(*this, "mnuHelpHints", &mnuHelp),
      mnuHintsHow(*this, "mnuHintsHow", &mnuHelpHints),
      mnuHintsReadingList(*this, "mnuHintsReadingList", &mnuHelpHints),
      mnuHintsTips(*this, "mnuHintsTips", &mnuHelpHints),
      mnuHelpUpgrades(*this, "mnuHelpUpgrades", &mnuHelp),
      mnuShortcutKeys(*this, "mnuShortcutKeys", &mnuHelp),
      mnuHelpLicense(*this, "mnuHelpLicense", &mnuHelp),
      mnuHelpSeparator3(*this, "mnuHelpSeparator3", &mnuHelp),
      mnuHelpRevisions(*this, "mnuHelpRevisions", &mnuHelp),
      mnuHelpAbout(*this, "mnuHelpAbout", &mnuHelp),
      app_(app) {
  SetCaption("KoupLera");
  SetGeometry({0, 0, 8550, 675});
  SetFont({"Courier New", 9, true, true, false});

  Timer1.SetInterval(1000);

  // In a caption, "&" marks the next letter as the item's access key, so "E&xit" is reached with
  // x. The shortcut is separate text, and each one in this constructor is given to a single item;
  // check the whole list before adding another.
  Item(mnuFile, "&File");
  Item(mnuFileExit, "E&xit", "F12");
  // Input has no items beneath it, so its own click runs the command. Options further down works
  // the same way, while the other menu bar entries only open their menus.
  Item(mnuInputData, "&Input");

  Item(mnuHouseSystem, "Hou&ses");
  Item(mnuHousePlacidus, "&Placidus", "Shift+F1");
  Item(mnuHouseRegiomontanus, "&Regiomontanus", "Shift+F2");
  Item(mnuHouseKoch, "&Koch", "Shift+F3");
  Item(mnuHouseCampanus, "&Campanus", "Shift+F4");
  Item(mnuHousePorphyry, "P&orphyry", "Shift+F5");
  Item(mnuHouseEqualAsc, "&Equal - Asc", "Shift+F6");
  Item(mnuHouseEqualMC, "E&qual - MC", "Shift+F7");
  Item(mnuHouseMeridian, "&Meridian", "Shift+F8");
  Item(mnuHouseMorinus, "Mor&inus", "Shift+F9");
  // The tenth system takes Shift+F11, so the run of shortcuts skips Shift+F10.
  Item(mnuHouseAntique, "Antique", "Shift+F11");

  Item(mnuData, "&Data");
  // Data starts hidden, as Wheels does below, and the constructor leaves both that way; they
  // appear once SetVisible(true) is called on them.
  mnuData.SetVisible(false);
  Item(mnuDataNatal, "&Natal");
  Item(mnuDataNatalData, "&Data", "F2");
  Item(mnuDataNatalAspects, "&Aspects", "F3");
  Item(mnuCoLAspects, "Church of Light Aspects", "F4");
  Item(mnuDataCosmodynes, "Cosmo&dynes", "Ctrl+D");
  Item(mnuDataCosmodynesEveryMinute, "Cosmodynes every minute of a day", "Ctrl+K");
  Item(mnuDataTransits, "&Transits");
  Item(mnuDataTransitData, "&Data", "F5");
  Item(mnuDataTransitsAspectstoNatal, "&Aspects to Natal", "F6");
  Item(mnuDataTransitAspectsToTransits, "Aspects to &Transits", "F7");
  // Ctrl+C and Ctrl+V start cosmodyne reports from this menu, and Ctrl+S below starts the
  // composite one, so these keys do not have their customary copy, paste and save meanings here.
  Item(mnuDataTransitCosmodynes, "Cosmodynes", "Ctrl+C");
  Item(mnuDataTransitCosmodynesAspects, "Cosmodynes with indiv. aspects", "Ctrl+V");
  Item(mnuDataComposite, "&Composite", "Ctrl+S");
  Item(mnuDataCompositeDC, "&Composite - Dual Cosmodynes", "Ctrl+W");

  Item(mnuWheels, "&Wheels");
  mnuWheels.SetVisible(false);
  Item(mnuWheelsSingleNatal, "&Natal", "F9");
  Item(mnuWheelsSingleTransits, "&Transits", "F8");
  Item(mnuWheelsSingleComposite, "&Composite", "Ctrl+F1");
  Item(mnuWheelsDualNatTran, "&Transits vs Natal", "F11");

  Item(mnuOptions, "&Options");

  Item(mnuHelp, "&Help");
  Item(mnuHelpTipOfTheDay, "Tip of the Day", "Ctrl+T");
  Item(mnuHelpKOUPLERA, "&KOUPLERA Window");
  Item(mnuMainMenuHelp, "KOUPLERA Main Menu", "F1");
  Item(mnuDataNatalTransitsHelp, "DATA - Transits/2nd Person");
  Item(mnuDataNatalCosmodynesHelp, "DATA - Cosmodynes");
  Item(mnuPhilosophyHelp, "Philosophy");
  // A caption of a single hyphen makes the entry a dividing line; the three separators get neither
  // a shortcut nor a handler.
  Item(mnuHelpSeparator1, "-");
  Item(mnuHelpInputD, "Natal &Input Data Window");
  Item(mnuHelpInputD1, "&Diurnal Input Data Window");
  Item(mnuHelpNames, "&Names Window");
  Item(mnuHelpCities, "Cities &Window");
  Item(mnuHelpOptions, "&Options Window");
  Item(mnuHelpOutputD1, "Da&ta Window");
  Item(mnuHelpWheels, "&Chartwheels Window");
  Item(mnuHelpNameedit, "&Edit A Name File Window");
  Item(mnuHelpLongLat, "Edit A Cit&y File Window");
  Item(mnuHelpSelect, "&Select A File Window");
  Item(mnuHelpPrntfile, "&File To Print  Window");
  Item(mnuHelpParams, "Params Window");
  Item(mnuHelpSeparator2, "-");
  Item(mnuHelpHints, "Hints");
  Item(mnuHintsHow, "&How Do I...?");
  Item(mnuHintsReadingList, "&Reading List");
  Item(mnuHintsTips, "&Tips");
  Item(mnuHelpUpgrades, "Up&grades");
  Item(mnuShortcutKeys, "Shortcut &keys");
  Item(mnuHelpLicense, "&License Agreement");
  Item(mnuHelpSeparator3, "-");
  Item(mnuHelpRevisions, "Re&vision History");
  Item(mnuHelpAbout, "Abo&ut");

  // The handlers from here on capture this, so the window has to stay at the same address for as
  // long as they can be called.
  onUnload = [this](int& cancel) { Form_Unload(cancel); };
  // The close box ends the program as File, Exit does: an editor holding changes asks
  // first, and its Cancel keeps the program running.
  onUserClose = [this] {
    // Unloading runs Form_Unload, which shuts the program down without a further question, so the
    // editors must be asked before this call. When they refuse, nothing has been touched yet.
    if (EditorsAllowExit(app_)) Unload();
  };
  Timer1.onTimer = [this] { Timer1_Timer(); };
  mnuFileExit.onClick = [this] { mnuFileExit_Click(); };
  mnuOptions.onClick = [this] { mnuOptions_Click(); };
  mnuHelpTipOfTheDay.onClick = [this] { mnuHelpTipOfTheDay_Click(); };
  mnuHelpAbout.onClick = [this] { mnuHelpAbout_Click(); };
  // Every other Help item shows its page of the program folder.
  const std::pair<ui::MenuItem*, const char*> helpPages[] = {
      {&mnuMainMenuHelp, "\\KOUPLERA.HLP"},
      {&mnuDataNatalTransitsHelp, "\\TRANSITS.HLP"},
      {&mnuDataNatalCosmodynesHelp, "\\COSMODYN.HLP"},
      {&mnuPhilosophyHelp, "\\PHILO.HLP"},
      {&mnuHelpInputD, "\\INPUTD.HLP"},
      {&mnuHelpInputD1, "\\INPUTD1.HLP"},
      {&mnuHelpNames, "\\NAMES.HLP"},
      {&mnuHelpCities, "\\GEOGRAPH.HLP"},
      {&mnuHelpOptions, "\\OPTIONS.HLP"},
      {&mnuHelpOutputD1, "\\OUTPUTD1.HLP"},
      {&mnuHelpWheels, "\\WHEELS.HLP"},
      {&mnuHelpNameedit, "\\NAMEEDIT.HLP"},
      {&mnuHelpLongLat, "\\LONGLAT.HLP"},
      {&mnuHelpSelect, "\\SELECT.HLP"},
      {&mnuHelpPrntfile, "\\PRNTFILE.HLP"},
      {&mnuHelpParams, "\\PARAMS.HLP"},
      {&mnuHintsHow, "\\HOW_DO_I.HLP"},
      {&mnuHintsReadingList, "\\READING.HLP"},
      {&mnuHintsTips, "\\TIPS.HLP"},
      {&mnuHelpUpgrades, "\\UPGRADES.HLP"},
      {&mnuShortcutKeys, "\\SHORTCUT.HLP"},
      {&mnuHelpLicense, "\\LICENSE.HLP"},
      {&mnuHelpRevisions, "\\REVISION.HLP"},
  };
  // Each handler keeps its own string, since the table is local to the constructor while the click
  // comes much later. Choosing the Names item, for example, calls ShowHelpPage with "\NAMES.HLP",
  // which stores that name and then shows the page. A new help page needs only a row in the table
  // besides its menu item.
  for (const auto& [item, file] : helpPages) {
    item->onClick = [this, page = std::string(file)] { ShowHelpPage(app_, page); };
  }
  mnuInputData.onClick = [this] { InputCommand(app_); };
  mnuDataNatalData.onClick = [this] { NatalDataCommand(app_); };
  mnuDataNatalAspects.onClick = [this] { NatalAspectsCommand(app_); };
  mnuCoLAspects.onClick = [this] { ChurchOfLightCommand(app_); };
  mnuDataTransitData.onClick = [this] { TransitDataCommand(app_); };
  mnuDataTransitsAspectstoNatal.onClick = [this] { AspectsToNatalCommand(app_); };
  mnuDataTransitAspectsToTransits.onClick = [this] { AspectsToTransitsCommand(app_); };
  // Both transit cosmodyne items share one command; the flag is true for the item whose caption
  // promises the individual aspects.
  mnuDataTransitCosmodynes.onClick = [this] { TransitCosmodynesCommand(app_, false); };
  mnuDataTransitCosmodynesAspects.onClick = [this] { TransitCosmodynesCommand(app_, true); };
  mnuDataCompositeDC.onClick = [this] { CompositeDualCosmodynesCommand(app_); };
  mnuDataCosmodynes.onClick = [this] { NatalCosmodynesCommand(app_); };
  mnuDataComposite.onClick = [this] { CompositeCosmodynesCommand(app_); };
  mnuWheelsSingleNatal.onClick = [this] { wheels::SingleNatalWheelCommand(app_); };
  // The item captioned Transits draws chart 2.
  mnuWheelsSingleTransits.onClick = [this] { wheels::SingleChart2WheelCommand(app_); };
  mnuWheelsSingleComposite.onClick = [this] { wheels::SingleCompositeWheelCommand(app_); };
  mnuWheelsDualNatTran.onClick = [this] { wheels::DualWheelCommand(app_); };
  mnuDataCosmodynesEveryMinute.onClick = [this] { cosmodynes::RunMinuteCosmodynes(app_); };
  auto houses = HouseSystemItems();
  // The handler keeps the position, not the item, and PickHouseSystem looks that position up in
  // HouseSystemItems again. Clicking the entry at position 2 therefore checks entry 2 of the same
  // list. PickHouseSystem does not test the range of its index; this loop hands out only positions
  // from 0 to the list's size less one.
  for (size_t i = 0; i < houses.size(); ++i) {
    houses[i]->onClick = [this, i] { PickHouseSystem(app_, static_cast<int>(i)); };
  }
}

// The cancel argument is left unnamed and unchanged, so this handler never refuses an unload. Any
// question to the user has to come earlier, as in onUserClose.
void MainWindow::Form_Unload(int&) { ShutDown(app_); }

// Runs at each tick of Timer1 and brings the clock caption up to date.
void MainWindow::Timer1_Timer() { UpdateClockCaption(app_); }

// Calls ShutDown directly instead of unloading the window first as the close box does. If an
// editor's question is answered with Cancel, the click has no effect.
void MainWindow::mnuFileExit_Click() {
  if (EditorsAllowExit(app_)) ShutDown(app_);
}

void MainWindow::mnuOptions_Click() { OpenOptionsEditor(app_); }

void MainWindow::mnuHelpTipOfTheDay_Click() { app_.tipWindow.Show(); }

void MainWindow::mnuHelpAbout_Click() { app_.aboutWindow.Show(); }

}  // namespace shell
