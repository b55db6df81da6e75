#include "comparison/PairPath.h"

#include "app/App.h"
#include "chart/ChartListings.h"
#include "comparison/ResultLine.h"
#include "people/InputWindows.h"
#include "people/NameRecordFill.h"

namespace comparison {

std::string OneVsAllHeader(const std::string& name, const std::string& dateText, int dateOrder,
                           const std::string& email) {
  std::string h = FirstWord(name) + "," + chart::FormatChartDate(dateText, dateOrder) + "," + email + ",";
  if (h.size() >= 2) h[1] = ',';
  return "  " + h + " ,vs All,birthdate,Power,Harmony,Power times Harmony";
}

bool LoadIntoWindows(App& app, int i, int j) {
  // Both records are read before anything is written, so that a pair with a record
  // that cannot be read leaves the windows as the previous pair left them.
  std::optional<people::RecordTexts> first = people::ReadNameRecordToLoad(app, i);
  if (!first) return false;
  std::optional<people::RecordTexts> second = people::ReadNameRecordToLoad(app, j);
  if (!second) return false;
  people::DiurnalInputWindow& w = app.inputD1;
  w.chk2ndPerson.SetValue(0);
  people::WriteNameRecordIntoNatalInput(app, *first);
  w.chk2ndPerson.SetValue(1);
  w.chk2ndPerson.SetCaption(second->name);
  app.people.SecondPersonName = second->name;
  people::WriteNameRecordIntoDiurnalInput(app, *second);
  return true;
}

}  // namespace comparison
