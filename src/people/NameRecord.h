#pragma once
// The people of the current names file, held as parallel text arrays: record k is
// element k of each array, in file order.

#include <string>
#include <vector>

namespace people {

struct NameRecord {
  std::vector<std::string> NamesFileSexCodes;  // first character of the name, lower-cased
  std::vector<std::string> NamesFileNames;
  std::vector<std::string> NamesFileDates;
  std::vector<std::string> NamesFileTimes;
  std::vector<std::string> NamesFileAmPm;
  std::vector<std::string> NamesFileTimeZones;
  std::vector<std::string> NamesFileLongitudes;
  std::vector<std::string> NamesFileLatitudes;
  std::vector<std::string> NamesFileEmails;

  int Count() const { return static_cast<int>(NamesFileNames.size()); }
  // Appends one record from its eight fields (name, date, time, A/P, zone,
  // longitude, latitude, e-mail).
  void Add(const std::vector<std::string>& fields);
  void Clear();
};

}  // namespace people
