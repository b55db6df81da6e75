#pragma once
// The two input windows: InputD holds the natal birth data (chart 1), InputD1 the
// data of chart 2 and the chart options that the engines read directly. Their field
// rules keep the typed values in the forms the chart computation reads: the hour on
// a 12-hour clock with A.M./P.M., and a zone whose sign follows the East/West choice.

#include "common/ChartTypes.h"
#include "common/DateText.h"
#include "ui/Buttons.h"
#include "ui/Form.h"
#include "ui/Static.h"
#include "ui/TextBox.h"

class App;

namespace people {

// The controls both windows have for one chart's birth data, with their rules.
struct BirthDataControls {
  ui::TextBox& month;
  ui::TextBox& day;
  ui::TextBox& year;
  ui::TextBox& hour;
  ui::TextBox& minute;
  ui::OptionButton& am;
  ui::OptionButton& pm;
  ui::TextBox& zone;
  ui::TextBox& longDeg;
  ui::TextBox& longMin;
  ui::OptionButton& east;
  ui::OptionButton& west;
  ui::TextBox& latDeg;
  ui::TextBox& latMin;
  ui::OptionButton& north;
  ui::OptionButton& south;
};

// What one window's birth data boxes hold now (the e-mail is left empty).
common::BirthData BirthDataOf(const BirthDataControls& controls);

// What the hour rule leaves in an hour box that was given this text: 0 becomes 12 and
// an hour above 12 loses 12 until it is 12 or less (and selects P.M.); any other text
// stays.
std::string HourRuleText(const std::string& text);

class NatalInputWindow : public ui::Form {
 public:
  explicit NatalInputWindow(App& app);

  ui::Label lblName;
  ui::TextBox txtName;
  ui::Label lblMonth;
  ui::TextBox txtMonth;
  ui::Label lblDay;
  ui::TextBox txtDay;
  ui::Label lblYear;
  ui::TextBox txtYear;
  ui::Label lblBirthHour;
  ui::TextBox txtBirthHour;
  ui::Label lblBirthMinute;
  ui::TextBox txtBirthMinute;
  ui::Frame fraAmPm;
  ui::OptionButton optAM;
  ui::OptionButton optPM;
  ui::Label lblBirthTZ;
  ui::TextBox txtTZ;
  ui::Label lblLongDeg;
  ui::TextBox txtLongDeg;
  ui::Label lblLongMin;
  ui::TextBox txtLongMin;
  ui::Frame fraEastWest;
  ui::OptionButton optEast;
  ui::OptionButton optWest;
  ui::Label lblLatDeg;
  ui::TextBox txtLatDeg;
  ui::Label lblLatMin;
  ui::TextBox txtLatMin;
  ui::Frame fraNorthSouth;
  ui::OptionButton optNorth;
  ui::OptionButton optSouth;
  ui::Label lblEmail;
  ui::TextBox txtEmail;
  ui::CommandButton cmdNow;
  ui::CommandButton cmdSave;
  ui::CommandButton cmdOK;
  ui::Label Label1;  // "TZ Help"
  ui::Label Label2;  // "ACS Atlas"

  BirthDataControls Birth();
  void cmdOK_Click();
  void cmdNow_Click();

 private:
  void Form_Load();
  App& app_;
};

class DiurnalInputWindow : public ui::Form {
 public:
  explicit DiurnalInputWindow(App& app);

  ui::Label lblDiurnalMonth;
  ui::TextBox txtDiurnalMonth;
  ui::Label lblDiurnalDay;
  ui::TextBox txtDiurnalDay;
  ui::Label lblDiurnalYear;
  ui::TextBox txtDiurnalYear;
  ui::Label lblDiurnalHour;
  ui::TextBox txtDiurnalHour;
  ui::Label lblDiurnalMinute;
  ui::TextBox txtDiurnalMinute;
  ui::Frame fraDiurnalAmPm;
  ui::OptionButton optDiurnalAM;
  ui::OptionButton optDiurnalPM;
  ui::Label lblDiurnalTZ;
  ui::TextBox txtDiurnalTZ;
  ui::Label lblDiurnalLongDeg;
  ui::TextBox txtDiurnalLongDeg;
  ui::Label lblDiurnalLongMin;
  ui::TextBox txtDiurnalLongMin;
  ui::Frame fraDiurnalEastWest;
  ui::OptionButton optDiurnalEast;
  ui::OptionButton optDiurnalWest;
  ui::Label lblDiurnalLatDeg;
  ui::TextBox txtDiurnalLatDeg;
  ui::Label lblDiurnalLatMin;
  ui::TextBox txtDiurnalLatMin;
  ui::Frame fraDiurnalNorthSouth;
  ui::OptionButton optDiurnalNorth;
  ui::OptionButton optDiurnalSouth;
  ui::Label lblDiurnalEmail;
  ui::TextBox txtDiurnalEmail;
  ui::Label Label1;  // "TZ Help"
  ui::Label Label2;  // "ACS Atlas"

  // The chart options.
  ui::CheckBox chkNatOrNow;
  ui::CheckBox chk2ndPerson;
  ui::CheckBox chkRelationship;
  ui::CheckBox ChkOuterP;
  ui::CheckBox chkCheck2;
  ui::CheckBox chkChiron;
  ui::Frame Frame4;
  ui::OptionButton Option1;
  ui::OptionButton Option2;
  ui::OptionButton Option3;

  BirthDataControls Birth();

 private:
  void chk2ndPerson_Click();
  void chkNatOrNow_Click();
  App& app_;
};

// The P.M. test of "now": the hour on a 24-hour desktop, else whether the desktop's
// own date-and-time text ends in "PM".
bool IsAfternoon(App& app, const common::DateTime& now);
// The present date and clock (the hour 0 to 23, which the hour rule turns into a
// 12-hour clock) into one window's boxes.
void WriteNowDateAndTime(const BirthDataControls& controls, const common::DateTime& now);

// The present moment and the home place into the second-chart window.
void SetDiurnalToNow(App& app);
// The natal clock time and place into the second-chart window (not the date).
void CopyNatalPlaceToDiurnal(App& app);
// What the "Use natal data" box asks of the second-chart window: when it is ticked,
// the natal clock time and place; else the present moment and the home place.
void ApplyUseNatalData(App& app);

}  // namespace people
