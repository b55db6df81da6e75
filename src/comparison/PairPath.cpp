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
  people::DiurnalInputWindow& w = app.inputD1;
  w.chk2ndPerson.SetValue(0);
  if (!people::LoadNameRecordIntoNatalInput(app, i)) return false;
  w.chk2ndPerson.SetValue(1);
  const std::string& name = app.people.NameRecords.NamesFileNames[static_cast<size_t>(j)];
  w.chk2ndPerson.SetCaption(name);
  app.people.SecondPersonName = name;
  return people::LoadNameRecordIntoDiurnalInput(app, j);
}

}  // namespace comparison
