// The field reader of the comma-separated data files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/FieldReader.h"

namespace {

// Reads to the end the way a caller would, with AtEnd asked before each Next. The break matters: a
// reader that returns nothing without reaching its end would otherwise loop for ever.
std::vector<std::string> AllFields(const std::string& text) {
  common::FieldReader reader(text);
  std::vector<std::string> fields;
  while (!reader.AtEnd()) {
    std::optional<std::string> field = reader.Next();
    if (!field) {
      ADD_FAILURE() << "no field although not at the end";
      break;
    }
    fields.push_back(*field);
  }
  EXPECT_FALSE(reader.Next()) << "nothing is read past the end";
  return fields;
}

// Blanks and tabs before a field are dropped and those after it kept, unless a closing quote ends
// the field, when the rest up to the separator is lost. A comma at the end of the text opens one
// more, empty field, whereas a final line end does not.
TEST(FieldReaderTest, FieldsEndAtCommasAndLineEnds) {
  const struct {
    const char* text;
    std::vector<std::string> fields;
  } cases[] = {
      {"", {}},
      {"a,b\r\nc,d\r\n", {"a", "b", "c", "d"}},
      {"a,b\nc\rd", {"a", "b", "c", "d"}},
      {"  a , \tb", {"a ", "b"}},
      {"a,,b", {"a", "", "b"}},
      {"a,\r\n", {"a", ""}},
      {"a,", {"a", ""}},
      {"x\r\n\r\n", {"x", ""}},
      {"\"Paris, Texas\",US\r\n", {"Paris, Texas", "US"}},
      {"  \"q\" rest,z", {"q", "z"}},
      {"\"unclosed, up to the line end\r\nz", {"unclosed, up to the line end", "z"}},
      {"\"\",b", {"", "b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(AllFields(c.text), c.fields) << '"' << c.text << '"';
}

TEST(FieldReaderTest, RecordsAreCountedInFieldsNotLines) {
  // A line with a field missing pulls the next line's first field into its record.
  common::FieldReader reader("a,b\r\nc,d,e\r\n");
  std::vector<std::string> record;
  for (int i = 0; i < 3; ++i) record.push_back(reader.Next().value_or("?"));
  EXPECT_EQ(record, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(reader.Next(), "d");
  EXPECT_EQ(reader.Next(), "e");
  EXPECT_TRUE(reader.AtEnd());
}

// Leading blanks and commas survive only inside quotes, since the reader would otherwise trim or
// split there. The last, empty field checks that a final separator is not lost.
TEST(FieldReaderTest, WrittenFieldsReadBackAsTheyStood) {
  const std::vector<std::string> fields = {"Smith, John", " leading blank", "\tleading tab", "", "O\"Neil",
                                           "trailing blank ", "Ren\xE9" "e", ",", ""};
  EXPECT_EQ(AllFields(common::JoinFields(fields) + "\r\n"), fields);
  EXPECT_EQ(common::JoinFields({"a", "b"}), "a,b") << "plain fields are written without quotes";
}

// Next would still deliver empty fields from such lines, so AtEnd alone cannot tell that the data
// is over; RestIsBlank can.
TEST(FieldReaderTest, OnlyBlankLinesAreLeft) {
  common::FieldReader reader("a,b\r\n \r\n\t\n\r");
  reader.Next();
  EXPECT_FALSE(reader.RestIsBlank());
  reader.Next();
  EXPECT_TRUE(reader.RestIsBlank());
  common::FieldReader trailingComma("a,");
  trailingComma.Next();
  EXPECT_FALSE(trailingComma.RestIsBlank()) << "a final comma holds one more field";
}

}  // namespace
