/*
 * Builds the two input windows, natal and second chart, and keeps what stands in their boxes
 * consistent. Each window hands out its boxes and buttons as one BirthDataControls, so the rules,
 * the "now" and home place writers and the copy from natal to second chart are written once for
 * both. Much of the work runs through change and click events: writing an hour runs the hour rule,
 * and selecting East or West runs the zone sign rule on the zone box. The order in which code
 * writes a zone and its side therefore decides the sign that the zone ends with.
 */
#include "people/InputWindows.h"

#include <cctype>
#include <cmath>

#include "app/App.h"
#include "chart/ChartDriver.h"
#include "chart/RelationshipChart.h"
#include "common/NumberText.h"
#include "common/OptionReads.h"
#include "people/Atlas.h"
#include "people/NamesFile.h"
#include "people/NamesWindow.h"
#include "people/TimeZoneList.h"
#include "shell/ControlFrames.h"
#include "shell/MainWindow.h"

namespace people {

namespace {

// The characters a filtered box accepts when typed; Backspace always.
enum class Accepts { Anything, Digits, DigitsMinus, DigitsPoint, DigitsMinusPoint };

// Characters are judged one at a time and not by their position, so "5-" or "1.2.3" can still be
// typed; the code that reads a box must cope with a text that is no number.
bool Accepted(Accepts accepts, int key) {
  if (accepts == Accepts::Anything) return true;
  if (key == ui::kKeyBackspace || (key >= '0' && key <= '9')) return true;
  bool minus = accepts == Accepts::DigitsMinus || accepts == Accepts::DigitsMinusPoint;
  bool point = accepts == Accepts::DigitsPoint || accepts == Accepts::DigitsMinusPoint;
  return (minus && key == '-') || (point && key == '.');
}

// A text box of an input window: its filter, and its whole text selected when it gets the focus.
void SetUpBox(ui::TextBox& box, Accepts accepts) {
  if (accepts != Accepts::Anything) {
    box.onKeyPress = [accepts](int& key) {
      // Setting the key to 0 refuses the character; the handler has no other way to say so.
      if (!Accepted(accepts, key)) key = 0;
    };
  }
  box.onGotFocus = [&box] { box.SelectAll(); };
}

void Place(ui::Label& label, const char* caption, ui::TextBox& box, double top) {
  // The label ends at 120 + 1695 = 1815 and the box starts at 1920. Rows that follow each other
  // stand 300 apart at a height of 285, which leaves 15 between them.
  label.SetCaption(caption);
  label.SetGeometry({120, top, 1695, 285});
  box.SetGeometry({1920, top, 1215, 285});
}

void PlacePair(ui::Frame& frame, const char* caption, ui::OptionButton& first, const char* firstCaption,
               ui::OptionButton& second, const char* secondCaption, double left, double top) {
  frame.SetCaption(caption);
  // As wide as the boxes above it, so that each button has room for "AM" or "PM"
  // beside its circle.
  frame.SetGeometry({left, top, 1215, 495});
  // The buttons' places count from the frame's corner: 60 + 555 is 615, where the second button
  // starts, and 615 + 555 is 1170, still inside the frame's width of 1215.
  first.SetCaption(firstCaption);
  first.SetGeometry({60, 210, 555, 240});
  second.SetCaption(secondCaption);
  second.SetGeometry({615, 210, 555, 240});
}

void Link(ui::Label& label, const char* caption, double left, double top) {
  label.SetCaption(caption);
  label.SetGeometry({left, top, 1215, 285});
  label.SetForeColor(ui::kRed);
  label.SetBackColor(ui::kGray);
  label.SetAlignment(ui::Alignment::Center);
  label.SetBordered(true);
}

// The hour rule: an empty hour is reported; 0 becomes 12; an hour above 12 selects
// P.M. and loses 12 (the rewrite runs the rule again); a text that is no number is
// reported and selected.
void HourRule(App& app, ui::TextBox& hour, ui::OptionButton& pm, const char* emptyMessage) {
  // Handled before the number is read, so that a box cleared for a new hour gives this message and
  // not the one about typing too fast.
  if (hour.Text().empty()) {
    ui::ShowMessage(app.platform, emptyMessage, ui::MsgIcon::Information, "Warning!");
    return;
  }
  std::optional<double> value = common::WholeNumber(hour.Text());
  if (value && *value == 0) {
    // Writing the box runs this rule again through its change event; the nested run finds 12,
    // which needs no change, and ends there. The A.M. or P.M. choice is left alone, so 0 with A.M.
    // selected becomes 12 A.M.
    hour.SetText(common::PlainNumberText(*value + 12));
    value = common::WholeNumber(hour.Text());
  }
  if (value && *value > 12) {
    // The hour the repeated subtraction of 12 would reach, written in one step, so
    // that a huge number cannot nest a change event for every subtraction.
    pm.SetValue(true);
    // The text written here is at most 12, so the nested run of the rule changes nothing more: 15
    // becomes 3 and 24 becomes 12, both with P.M. selected just before.
    hour.SetText(HourRuleText(hour.Text()));
  }
  if (!value) {
    ui::ShowMessage(app.platform, "You are typing too fast. Please slow down.", ui::MsgIcon::Information,
                    "Warning!");
    hour.SelectAll();
  }
}

// The zone sign rule: East zones are negative, West zones positive. A zone text that
// is no number is left as it stands.
void ZoneSignRule(ui::TextBox& zone, bool east) {
  // The sign is put on the absolute value, so the rule can run repeatedly without flipping it: in
  // the East 5 becomes -5 and -5 stays, and in the West -5 becomes 5 again.
  std::optional<double> value = common::WholeNumber(zone.Text());
  if (!value) return;
  zone.SetText(common::PlainNumberText(east ? -std::fabs(*value) : std::fabs(*value)));
}

}  // namespace

// The hour rule on the text alone, with no window or button touched. An hour from 1 to 12, and a
// text that is no number, come back unchanged.
std::string HourRuleText(const std::string& text) {
  std::optional<double> value = common::WholeNumber(text);
  if (!value) return text;
  if (*value == 0) return common::PlainNumberText(*value + 12);
  // The ceiling counts the twelves to take off so that the rest is above 0 and at most 12: 13
  // loses one and gives 1, 24 loses one and gives 12, 25 has ceil(13 / 12) = 2 and gives 1. A
  // plain remainder would turn 24 into 0, which is no hour here.
  if (*value > 12) return common::PlainNumberText(*value - 12 * std::ceil((*value - 12) / 12));
  return text;
}

// The texts go over as they stand in the boxes, unchecked and unconverted. One button of each pair
// is enough, since the other is its opposite: AM false stands for P.M., East false for West and
// South false for North.
common::BirthData BirthDataOf(const BirthDataControls& c) {
  common::BirthData d;
  d.Month = c.month.Text();
  d.Day = c.day.Text();
  d.Year = c.year.Text();
  d.Hour = c.hour.Text();
  d.Minute = c.minute.Text();
  d.AM = c.am.Value();
  d.TimeZone = c.zone.Text();
  d.LongitudeDegrees = c.longDeg.Text();
  d.LongitudeMinutes = c.longMin.Text();
  d.East = c.east.Value();
  d.LatitudeDegrees = c.latDeg.Text();
  d.LatitudeMinutes = c.latMin.Text();
  d.South = c.south.Value();
  return d;
}

namespace {

void SelectAmPmNow(App& app, const BirthDataControls& c, const common::DateTime& now) {
  // A.M. is selected first as the default; when P.M. follows, it clears A.M., because the two
  // buttons share a frame.
  c.am.SetValue(true);
  if (IsAfternoon(app, now)) c.pm.SetValue(true);
}

// The home place of the options: zone 18, longitude 19-20 (21 East), latitude 22-23
// (24 South). The sides are chosen first and the zone written after them, so that
// it stands exactly as stored whatever side was selected before.
void WriteHomePlace(App& app, const BirthDataControls& c) {
  const common::OptionValues& o = app.shell.OptionValues;
  (Slot::On(o, Slot::Switch::HomeEast) ? c.east : c.west).SetValue(true);
  (Slot::On(o, Slot::Switch::HomeSouth) ? c.south : c.north).SetValue(true);
  c.zone.SetText(common::PlainNumberText(o[Slot::HomeTimeZone]));
  c.longDeg.SetText(common::PlainNumberText(o[Slot::HomeLongitudeDegrees]));
  c.longMin.SetText(common::PlainNumberText(o[Slot::HomeLongitudeMinutes]));
  c.latDeg.SetText(common::PlainNumberText(o[Slot::HomeLatitudeDegrees]));
  c.latMin.SetText(common::PlainNumberText(o[Slot::HomeLatitudeMinutes]));
}

void WireBirthRules(App& app, const BirthDataControls& c, const char* emptyHourMessage) {
  // Only the year and the zone accept a minus sign, and only the minute and the zone a decimal
  // point. The degrees need no sign, because the side buttons carry it.
  SetUpBox(c.month, Accepts::Digits);
  SetUpBox(c.day, Accepts::Digits);
  SetUpBox(c.year, Accepts::DigitsMinus);
  SetUpBox(c.hour, Accepts::Digits);
  SetUpBox(c.minute, Accepts::DigitsPoint);
  SetUpBox(c.zone, Accepts::DigitsMinusPoint);
  SetUpBox(c.longDeg, Accepts::Digits);
  SetUpBox(c.longMin, Accepts::Digits);
  SetUpBox(c.latDeg, Accepts::Digits);
  SetUpBox(c.latMin, Accepts::Digits);
  // The handlers below outlive this call, while c may be a temporary, as it is when a constructor
  // passes Birth(). They therefore capture references to the controls themselves and not to c.
  ui::TextBox& hour = c.hour;
  ui::OptionButton& pm = c.pm;
  ui::TextBox& zone = c.zone;
  // The handler keeps the message as a bare pointer, so the text must live as long as the window;
  // the constructors pass string literals.
  hour.onChange = [&app, &hour, &pm, emptyHourMessage] { HourRule(app, hour, pm, emptyHourMessage); };
  c.east.onClick = [&zone] { ZoneSignRule(zone, true); };
  c.west.onClick = [&zone] { ZoneSignRule(zone, false); };
}

}  // namespace

NatalInputWindow::NatalInputWindow(App& app)
    : ui::Form(app.desktop, "InputD"),
      lblName(*this, "lblName"),
      txtName(*this, "txtName"),
      lblMonth(*this, "lblMonth"),
      txtMonth(*this, "txtMonth"),
      lblDay(*this, "lblDay"),
      txtDay(*this, "txtDay"),
      lblYear(*this, "lblYear"),
      txtYear(*this, "txtYear"),
      lblBirthHour(*this, "lblBirthHour"),
      txtBirthHour(*this, "txtBirthHour"),
      lblBirthMinute(*this, "lblBirthMinute"),
      txtBirthMinute(*this, "txtBirthMinute"),
      fraAmPm(*this, "fraAmPm"),
      optAM(*this, "optAM", &fraAmPm),
      optPM(*this, "optPM", &fraAmPm),
      lblBirthTZ(*this, "lblBirthTZ"),
      txtTZ(*this, "txtTZ"),
      lblLongDeg(*this, "lblLongDeg"),
      txtLongDeg(*this, "txtLongDeg"),
      lblLongMin(*this, "lblLongMin"),
      txtLongMin(*this, "txtLongMin"),
      fraEastWest(*this, "fraEastWest"),
      optEast(*this, "optEast", &fraEastWest),
      optWest(*this, "optWest", &fraEastWest),
      lblLatDeg(*this, "lblLatDeg"),
      txtLatDeg(*this, "txtLatDeg"),
      lblLatMin(*this, "lblLatMin"),
      txtLatMin(*this, "txtLatMin"),
      fraNorthSouth(*this, "fraNorthSouth"),
      optNorth(*this, "optNorth", &fraNorthSouth),
      optSouth(*this, "optSouth", &fraNorthSouth),
      lblEmail(*this, "lblEmail"),
      txtEmail(*this, "txtEmail"),
      cmdNow(*this, "cmdNow"),
      cmdSave(*this, "cmdSave"),
      cmdOK(*this, "cmdOK"),
      Label1(*this, "Label1"),
      Label2(*this, "Label2"),
      app_(app) {
  MakeFixedDialog();
  closeBoxHides = true;  // what was typed stays for the next show
  SetCaption("Natal Input Data");
  SetGeometry({45, 345, 3495, 6795});
  Place(lblName, "Name", txtName, 60);
  // Place has put the box beside its label. The name needs more room, so its box moves to the row
  // below and takes the window's width, 3015 instead of 1215; the e-mail box further down is
  // treated the same way.
  txtName.SetGeometry({120, 360, 3015, 285});
  Place(lblMonth, "Birth Month", txtMonth, 720);
  Place(lblDay, "Birth Day", txtDay, 1020);
  Place(lblYear, "Birth Year", txtYear, 1320);
  Place(lblBirthHour, "Birth Hour", txtBirthHour, 1620);
  Place(lblBirthMinute, "Birth Minute", txtBirthMinute, 1920);
  PlacePair(fraAmPm, "Am/Pm", optAM, "AM", optPM, "PM", 1920, 2220);
  // The starting buttons are selected before WireBirthRules sets the click handlers, so no zone
  // rule runs while the window is being built.
  optAM.SetValue(true);
  Place(lblBirthTZ, "Time Zone", txtTZ, 2760);
  Place(lblLongDeg, "Long Degrees", txtLongDeg, 3060);
  Place(lblLongMin, "Long Minutes", txtLongMin, 3360);
  PlacePair(fraEastWest, "Ea/We", optEast, "E", optWest, "W", 1920, 3660);
  optWest.SetValue(true);
  Place(lblLatDeg, "Lat Degrees", txtLatDeg, 4200);
  Place(lblLatMin, "Lat Minutes", txtLatMin, 4500);
  PlacePair(fraNorthSouth, "No/So", optNorth, "N", optSouth, "S", 1920, 4800);
  optNorth.SetValue(true);
  Place(lblEmail, "E-mail", txtEmail, 5340);
  txtEmail.SetGeometry({120, 5640, 3015, 285});
  Link(Label1, "TZ Help", 120, 2310);
  Link(Label2, "ACS Atlas", 120, 3750);
  cmdNow.SetCaption("NOW");
  cmdNow.SetGeometry({120, 6000, 960, 345});
  cmdSave.SetCaption("Save to disk");
  cmdSave.SetGeometry({1140, 6000, 1140, 345});
  cmdOK.SetCaption("OK");
  cmdOK.SetGeometry({2340, 6000, 795, 345});
  SetDefaultButton(&cmdOK);
  SetUpBox(txtName, Accepts::Anything);
  SetUpBox(txtEmail, Accepts::Anything);
  WireBirthRules(app, Birth(), "Please fill in a value for birth hour.");

  onLoad = [this] { Form_Load(); };
  cmdOK.onClick = [this] { cmdOK_Click(); };
  cmdNow.onClick = [this] { cmdNow_Click(); };
  cmdSave.onClick = [this] { SaveNatalPersonToNamesFile(app_); };
  Label1.onClick = [this] { ShowTimeZoneList(app_, kTimeZoneTargetNatal); };
  Label2.onClick = [this] { TakePlaceFromAtlas(app_, Birth()); };
  onMouseUp = [this](ui::MouseButton button) {
    if (button == ui::MouseButton::Right) app_.mainWindow.SetFocus();
  };
  onPaint = [this] {
    // The frames are drawn on the form's canvas and are no part of the labels, so a paint clears
    // the canvas and draws them again around each label.
    canvas().Cls();
    for (ui::Label* label :
         {&lblName, &lblMonth, &lblDay, &lblYear, &lblBirthHour, &lblBirthMinute, &lblBirthTZ, &lblLongDeg,
          &lblLongMin, &lblLatDeg, &lblLatMin, &Label1, &Label2, &lblEmail}) {
      shell::DrawControlFrame(*this, *label);
    }
  };
}

// The controls are matched to the struct's fields by position alone. Two boxes swapped here would
// still compile, and the chart would then take, say, minutes for degrees, so a change in the
// struct's order must be followed in both windows.
BirthDataControls NatalInputWindow::Birth() {
  return {txtMonth,   txtDay,     txtYear, txtBirthHour, txtBirthMinute, optAM,     optPM,    txtTZ,
          txtLongDeg, txtLongMin, optEast, optWest,      txtLatDeg,      txtLatMin, optNorth, optSouth};
}

void NatalInputWindow::Form_Load() {
  // The clock is read once and the moment handed on, so that the date, the hour and the A.M. or
  // P.M. choice cannot fall on two sides of a change of hour or day.
  common::DateTime now = app_.platform.Now();
  txtName.SetText("Now");
  WriteNowDateAndTime(Birth(), now);
  SelectAmPmNow(app_, Birth(), now);
  WriteHomePlace(app_, Birth());
  app_.names.Show();
  // When the second-chart window is not loaded yet, showing it runs its own load, which sets it to
  // now and the home place too.
  app_.inputD1.Show();
}

void NatalInputWindow::cmdNow_Click() {
  common::DateTime now = app_.platform.Now();
  txtName.SetText("Now");
  // A.M. or P.M. is chosen before the hour is written. An hour above 12 then selects P.M. through
  // the hour rule, even where IsAfternoon finds no "PM" in the clock's text.
  optAM.SetValue(true);
  if (IsAfternoon(app_, now)) optPM.SetValue(true);
  WriteNowDateAndTime(Birth(), now);
  // This replaces any place typed or taken from a list before. The second-chart window is not
  // touched here, even when "Use natal data" is ticked.
  WriteHomePlace(app_, Birth());
}

void NatalInputWindow::cmdOK_Click() { chart::HideInputAndCompute(app_); }

DiurnalInputWindow::DiurnalInputWindow(App& app)
    : ui::Form(app.desktop, "InputD1"),
      lblDiurnalMonth(*this, "lblDiurnalMonth"),
      txtDiurnalMonth(*this, "txtDiurnalMonth"),
      lblDiurnalDay(*this, "lblDiurnalDay"),
      txtDiurnalDay(*this, "txtDiurnalDay"),
      lblDiurnalYear(*this, "lblDiurnalYear"),
      txtDiurnalYear(*this, "txtDiurnalYear"),
      lblDiurnalHour(*this, "lblDiurnalHour"),
      txtDiurnalHour(*this, "txtDiurnalHour"),
      lblDiurnalMinute(*this, "lblDiurnalMinute"),
      txtDiurnalMinute(*this, "txtDiurnalMinute"),
      fraDiurnalAmPm(*this, "fraDiurnalAmPm"),
      optDiurnalAM(*this, "optDiurnalAM", &fraDiurnalAmPm),
      optDiurnalPM(*this, "optDiurnalPM", &fraDiurnalAmPm),
      lblDiurnalTZ(*this, "lblDiurnalTZ"),
      txtDiurnalTZ(*this, "txtDiurnalTZ"),
      lblDiurnalLongDeg(*this, "lblDiurnalLongDeg"),
      txtDiurnalLongDeg(*this, "txtDiurnalLongDeg"),
      lblDiurnalLongMin(*this, "lblDiurnalLongMin"),
      txtDiurnalLongMin(*this, "txtDiurnalLongMin"),
      fraDiurnalEastWest(*this, "fraDiurnalEastWest"),
      optDiurnalEast(*this, "optDiurnalEast", &fraDiurnalEastWest),
      optDiurnalWest(*this, "optDiurnalWest", &fraDiurnalEastWest),
      lblDiurnalLatDeg(*this, "lblDiurnalLatDeg"),
      txtDiurnalLatDeg(*this, "txtDiurnalLatDeg"),
      lblDiurnalLatMin(*this, "lblDiurnalLatMin"),
      txtDiurnalLatMin(*this, "txtDiurnalLatMin"),
      fraDiurnalNorthSouth(*this, "fraDiurnalNorthSouth"),
      optDiurnalNorth(*this, "optDiurnalNorth", &fraDiurnalNorthSouth),
      optDiurnalSouth(*this, "optDiurnalSouth", &fraDiurnalNorthSouth),
      lblDiurnalEmail(*this, "lblDiurnalEmail"),
      txtDiurnalEmail(*this, "txtDiurnalEmail"),
      Label1(*this, "Label1"),
      Label2(*this, "Label2"),
      chkNatOrNow(*this, "chkNatOrNow"),
      chk2ndPerson(*this, "chk2ndPerson"),
      chkRelationship(*this, "chkRelationship"),
      ChkOuterP(*this, "ChkOuterP"),
      chkCheck2(*this, "chkCheck2"),
      chkChiron(*this, "chkChiron"),
      Frame4(*this, "Frame4"),
      Option1(*this, "Option1", &Frame4),
      Option2(*this, "Option2", &Frame4),
      Option3(*this, "Option3", &Frame4),
      app_(app) {
  MakeFixedDialog();
  closeBoxHides = true;  // what was set stays for the next show
  SetCaption("Diurnal Input Data");
  SetGeometry({6135, 345, 3390, 6795});
  Place(lblDiurnalMonth, "Diurnal Month", txtDiurnalMonth, 60);
  Place(lblDiurnalDay, "Diurnal Day", txtDiurnalDay, 360);
  Place(lblDiurnalYear, "Diurnal Year", txtDiurnalYear, 660);
  Place(lblDiurnalHour, "Diurnal Hour", txtDiurnalHour, 960);
  Place(lblDiurnalMinute, "Diurnal Min.", txtDiurnalMinute, 1260);
  PlacePair(fraDiurnalAmPm, "Am/Pm", optDiurnalAM, "AM", optDiurnalPM, "PM", 1920, 1560);
  optDiurnalAM.SetValue(true);
  Place(lblDiurnalTZ, "D. Time Zone", txtDiurnalTZ, 2100);
  Place(lblDiurnalLongDeg, "D. Long Deg.", txtDiurnalLongDeg, 2400);
  Place(lblDiurnalLongMin, "D. Long Min.", txtDiurnalLongMin, 2700);
  PlacePair(fraDiurnalEastWest, "Ea/We", optDiurnalEast, "E", optDiurnalWest, "W", 1920, 3000);
  optDiurnalWest.SetValue(true);
  Place(lblDiurnalLatDeg, "D. Lat Deg.", txtDiurnalLatDeg, 3540);
  Place(lblDiurnalLatMin, "D. Lat Min.", txtDiurnalLatMin, 3840);
  PlacePair(fraDiurnalNorthSouth, "No/So", optDiurnalNorth, "N", optDiurnalSouth, "S", 1920, 4140);
  optDiurnalNorth.SetValue(true);
  Place(lblDiurnalEmail, "E-mail", txtDiurnalEmail, 4680);
  // A short label, so that the box beside it holds a whole address.
  lblDiurnalEmail.SetGeometry({120, 4680, 735, 285});
  txtDiurnalEmail.SetGeometry({915, 4680, 2220, 285});
  Link(Label1, "TZ Help", 120, 1650);
  Link(Label2, "ACS Atlas", 120, 3090);

  // Two columns of options; "2nd Person" has a row of its own, for it shows the
  // second person's name, and so has "Incl. Angles?" for its three buttons.
  const struct {
    // A reference, so that the loop below sets up the window's own boxes and not copies of them.
    ui::CheckBox& box;
    const char* caption;
    int value;
    double left, top, width;
  } options[] = {
      {chkNatOrNow, "Use natal data", 1, 60, 5010, 1560},
      {chkCheck2, "Benefics/Malefics?", 1, 1680, 5010, 1560},
      {chk2ndPerson, "2nd Person", 0, 60, 5250, 3180},
      {chkRelationship, "Relationship chart", 0, 60, 5490, 1560},
      {chkChiron, "Use Chiron?", 0, 1680, 5490, 1560},
      {ChkOuterP, "Outer planets", 0, 60, 5730, 1560},
  };
  for (const auto& o : options) {
    o.box.SetCaption(o.caption);
    // The click handlers are assigned further down, so the values given here neither copy natal
    // data nor change the menus.
    o.box.SetValue(o.value);
    o.box.SetGeometry({o.left, o.top, o.width, 240});
  }
  Frame4.SetCaption("Incl. Angles?");
  Frame4.SetGeometry({60, 5970, 3180, 420});
  Option1.SetCaption("None");
  Option1.SetGeometry({60, 165, 780, 240});
  Option2.SetCaption("Asc only");
  Option2.SetGeometry({900, 165, 1020, 240});
  Option3.SetCaption("Asc + MC");
  Option3.SetGeometry({2040, 165, 1080, 240});
  Option2.SetValue(true);
  SetUpBox(txtDiurnalEmail, Accepts::Anything);
  WireBirthRules(app, Birth(), "Please fill in a value for diurnal hour.");

  onLoad = [this] {
    // The window starts on now and the home place although "Use natal data" begins ticked; the
    // natal time and place come over when ApplyUseNatalData runs.
    SetDiurnalToNow(app_);
    app_.names.Show();
  };
  chk2ndPerson.onClick = [this] { chk2ndPerson_Click(); };
  chkNatOrNow.onClick = [this] { chkNatOrNow_Click(); };
  Label1.onClick = [this] { ShowTimeZoneList(app_, kTimeZoneTargetDiurnal); };
  chkRelationship.onClick = [this] {
    // A relationship chart needs two persons, so without "2nd Person" a click here builds nothing.
    if (chk2ndPerson.Value() == 1) chart::BuildRelationshipChart(app_);
  };
  Label2.onClick = [this] { TakePlaceFromAtlas(app_, Birth()); };
  onMouseUp = [this](ui::MouseButton button) {
    // A left click on the window itself does the work of the natal window's OK button, so a
    // computation can be started from here without going back to that window.
    if (button == ui::MouseButton::Left) app_.inputD.cmdOK.Press();
    if (button == ui::MouseButton::Right) app_.mainWindow.SetFocus();
  };
  onPaint = [this] {
    canvas().Cls();
    for (ui::Label* label : {&lblDiurnalMonth, &lblDiurnalDay, &lblDiurnalYear, &lblDiurnalHour,
                             &lblDiurnalMinute, &lblDiurnalTZ, &lblDiurnalLongDeg, &lblDiurnalLongMin,
                             &lblDiurnalLatDeg, &lblDiurnalLatMin, &Label1, &Label2, &lblDiurnalEmail}) {
      shell::DrawControlFrame(*this, *label);
    }
  };
}

// The same order of controls as in the natal window, so that code taking a BirthDataControls works
// on either window without knowing which one it has.
BirthDataControls DiurnalInputWindow::Birth() {
  return {txtDiurnalMonth,   txtDiurnalDay,     txtDiurnalYear,  txtDiurnalHour,
          txtDiurnalMinute,  optDiurnalAM,      optDiurnalPM,    txtDiurnalTZ,
          txtDiurnalLongDeg, txtDiurnalLongMin, optDiurnalEast,  optDiurnalWest,
          txtDiurnalLatDeg,  txtDiurnalLatMin,  optDiurnalNorth, optDiurnalSouth};
}

void DiurnalInputWindow::chk2ndPerson_Click() {
  // The transit menus become second-person menus, and the composite commands open.
  struct Caption {
    ui::MenuItem& item;
    const char* transit;
    const char* secondPerson;
  };
  shell::MainWindow& main = app_.mainWindow;
  // Both captions of a menu item stand side by side, so ticking and unticking go through the same
  // loop. An item added here needs both, or it would keep the wrong words after the box changes
  // back.
  const Caption captions[] = {
      {main.mnuDataTransits, "&Transits", "2nd &Person"},
      {main.mnuDataTransitData, "&Data", "&Natal Data"},
      {main.mnuDataTransitsAspectstoNatal, "&Aspects to Natal", "&Interchart Aspects"},
      {main.mnuDataTransitAspectsToTransits, "Aspects to &Transits", "Natal &Aspects"},
      {main.mnuWheelsSingleTransits, "&Transits", "2nd &Person"},
      {main.mnuWheelsDualNatTran, "&Transits vs Natal", "2nd &Person Natal vs Natal"},
  };
  // Cleared on ticking and on unticking alike, so that the text does not outlive a change of who
  // the second chart belongs to.
  app_.chart.CompositeLatitudeText.clear();
  bool ticked = chk2ndPerson.Value() == 1;
  if (!ticked) {
    app_.wheels.DualWheelSwitched = 0;
    // The box may be showing the second person's name, so its own caption is put back. Ticking
    // leaves the caption as it is.
    chk2ndPerson.SetCaption("2nd Person");
  }
  for (const Caption& c : captions) c.item.SetCaption(ticked ? c.secondPerson : c.transit);
  // Composite commands combine two persons, so they can be chosen only while the box is ticked.
  main.mnuWheelsSingleComposite.SetEnabled(ticked);
  main.mnuDataCompositeDC.SetEnabled(ticked);
  main.mnuDataComposite.SetEnabled(ticked);
}

void DiurnalInputWindow::chkNatOrNow_Click() { ApplyUseNatalData(app_); }

void ApplyUseNatalData(App& app) {
  // Either way the second window's time and place are overwritten, whatever was typed there.
  // Ticked, its date stays; unticked, the date becomes today's as well.
  if (app.inputD1.chkNatOrNow.Value() == 1) {
    CopyNatalPlaceToDiurnal(app);
  } else {
    SetDiurnalToNow(app);
  }
}

bool IsAfternoon(App& app, const common::DateTime& now) {
  // With the 24-hour clock the hour number decides, so 12 counts as afternoon. Otherwise the last
  // two letters of the platform's text decide: "3:05:09 PM" gives true, and a text that does not
  // end in "PM" gives false at any hour.
  if (app.shell.TwentyFourHourClock == 1) return now.hour >= 12;
  std::string text = app.platform.DateTimeText(now);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  // Needed before the two letters are read: for a shorter text, size() - 2 would wrap round to a
  // huge index.
  if (text.size() < 2) return false;
  // The cast to unsigned char is required by toupper, whose result is undefined for the negative
  // values that a plain char can hold. Small letters are accepted too.
  return std::toupper(static_cast<unsigned char>(text[text.size() - 2])) == 'P' &&
         std::toupper(static_cast<unsigned char>(text.back())) == 'M';
}

void WriteNowDateAndTime(const BirthDataControls& c, const common::DateTime& now) {
  c.month.SetText(common::PlainNumberText(static_cast<double>(now.month)));
  c.day.SetText(common::PlainNumberText(static_cast<double>(now.day)));
  c.year.SetText(common::PlainNumberText(static_cast<double>(now.year)));
  // The hour goes in as the 24-hour clock gives it and the hour rule turns it: 15 becomes 3 with
  // P.M. selected, and 0 becomes 12. At noon the 12 stays and the rule selects nothing, so P.M.
  // must come from IsAfternoon.
  c.hour.SetText(common::PlainNumberText(static_cast<double>(now.hour)));
  c.minute.SetText(common::PlainNumberText(static_cast<double>(now.minute)));
}

void SetDiurnalToNow(App& app) {
  BirthDataControls c = app.inputD1.Birth();
  common::DateTime now = app.platform.Now();
  // Chosen before the hour is written, as in cmdNow_Click, so that the hour rule has the last word
  // on hours above 12.
  SelectAmPmNow(app, c, now);
  WriteNowDateAndTime(c, now);
  WriteHomePlace(app, c);
}

// Takes over the natal hour, minute, zone and place but not the month, day and year, so the second
// chart keeps its own date at the natal time and place. Each hour written here also runs the
// second window's hour rule, with that window's own message when the natal hour is empty.
void CopyNatalPlaceToDiurnal(App& app) {
  BirthDataControls natal = app.inputD.Birth();
  BirthDataControls diurnal = app.inputD1.Birth();
  // The texts first, then the choices (selecting one button clears its partner). A
  // side that changes applies the zone sign rule to the zone just copied: a natal zone
  // whose sign disagrees with its side, as a names-file record can leave it, takes the
  // side's sign in chart 2 when chart 2 stood on the other side.
  diurnal.hour.SetText(natal.hour.Text());
  diurnal.minute.SetText(natal.minute.Text());
  diurnal.zone.SetText(natal.zone.Text());
  diurnal.longDeg.SetText(natal.longDeg.Text());
  diurnal.longMin.SetText(natal.longMin.Text());
  diurnal.latDeg.SetText(natal.latDeg.Text());
  diurnal.latMin.SetText(natal.latMin.Text());
  // Pairs of target and source. The pointers lead to the windows' own buttons, which outlast the
  // two local sets of references.
  const std::pair<ui::OptionButton*, ui::OptionButton*> twins[] = {
      {&diurnal.am, &natal.am},     {&diurnal.pm, &natal.pm},       {&diurnal.east, &natal.east},
      {&diurnal.west, &natal.west}, {&diurnal.north, &natal.north}, {&diurnal.south, &natal.south},
  };
  for (const auto& [target, source] : twins) {
    // Only a selected natal button is passed on. Its partner in the second window is cleared by
    // the selection, so writing false is not needed.
    if (source->Value()) target->SetValue(true);
  }
}

}  // namespace people
