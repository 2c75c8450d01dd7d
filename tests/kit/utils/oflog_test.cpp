#include "kit/utils/oflog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct QuoteCase {
  const char* name;
  std::string text;
  std::string quoted;
};

void PrintTo(const QuoteCase& row, std::ostream* out) {
  *out << row.name;
}

const QuoteCase kQuoteCases[] = {
    {"PlainTextStays", "data/hit.wav", "data/hit.wav"},
    {"ControlBytesEscaped", "a\nb\x1b[2J\x7f", "a\\x0ab\\x1b[2J\\x7f"},
    {"EightyCharactersStay", std::string(80, 'x'), std::string(80, 'x')},
    {"LongerIsCut", std::string(81, 'x'), std::string(80, 'x') + "..."},
    // Escapes count as the one character they stand for.
    {"EscapesCountAsOne", std::string(90, '\n'),
     [] {
       std::string escaped;
       for (int i = 0; i < 80; ++i)
         escaped += "\\x0a";
       return escaped + "...";
     }()},
    // A letter of several bytes is one character, and never split at the cut.
    {"LettersStayWhole", std::string(79, 'x') + "\xc3\xa9\xc3\xa9",
     std::string(79, 'x') + "\xc3\xa9..."},
};

class QuoteForMessage : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteForMessage, ShortensAndEscapes) {
  EXPECT_EQ(ofQuoteForMessage(GetParam().text), GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(Table, QuoteForMessage, ::testing::ValuesIn(kQuoteCases),
                         [](const ::testing::TestParamInfo<QuoteCase>& info) {
                           return std::string(info.param.name);
                         });

// A message that forgot to quote still gives one line that cannot drive the terminal.
TEST(LogLine, NeverWritesARawControlByte) {
  testing::internal::CaptureStderr();
  ofLogLine("app", "cannot read bad\nline\x1b[2J: no such file");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "veltrane: app: cannot read bad\\x0aline\\x1b[2J: no such file\n");
}

}  // namespace
