/*
 * Grows and empties the nine parallel arrays together, so they stay equal in length and one index
 * reaches all the parts of a person.
 */
#include "people/NameRecord.h"

#include <cctype>

namespace people {

void NameRecord::Add(const std::vector<std::string>& fields) {
  // A short field list gives empty texts for what it lacks, so each array still gains one element.
  auto field = [&fields](size_t i) { return i < fields.size() ? fields[i] : std::string(); };
  std::string name = field(0);
  std::string sex =
      name.empty() ? std::string()
                   : std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(name[0]))));
  NamesFileSexCodes.push_back(sex);
  NamesFileNames.push_back(name);
  NamesFileDates.push_back(field(1));
  NamesFileTimes.push_back(field(2));
  NamesFileAmPm.push_back(field(3));
  NamesFileTimeZones.push_back(field(4));
  NamesFileLongitudes.push_back(field(5));
  NamesFileLatitudes.push_back(field(6));
  NamesFileEmails.push_back(field(7));
}

void NameRecord::Clear() { *this = NameRecord(); }

}  // namespace people
