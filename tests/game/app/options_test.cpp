/*
 * Checks how command-line words become an Options value, and holds the help text, the README and
 * the manual page to the flags the parser takes. The parsing cases fill a fresh Options through
 * one helper that adds the program name, then read its fields or its error text. The later tests
 * pick the help text and the two documents apart line by line or with regular expressions, so a
 * change of layout can fail them as well as a change of flags. Both documents are read from the
 * source tree when the test runs.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool ParseArguments(Options& options, std::vector<std::string> arguments) {
  // The program's name takes slot 0, as it does in main, so callers list only the real arguments.
  arguments.insert(arguments.begin(), "veltrane");
  // These pointers borrow from the strings in arguments, so the insertion has to come first. No
  // null pointer closes the list: the count alone tells Parse where it ends.
  std::vector<const char*> argv;
  for (const auto& argument : arguments)
    argv.push_back(argument.c_str());
  return options.Parse(static_cast<int>(argv.size()), argv.data());
}

TEST(Options, NoFlagsKeepTheDefaults) {
  Options options;
  ASSERT_TRUE(ParseArguments(options, {}));
  EXPECT_EQ(options.run.maxFrames, -1);
  EXPECT_EQ(options.game.first_slot, 0u);
  EXPECT_EQ(options.autoplay, Options::Autoplay::kOff);
  // Whether a seed was given is kept apart from the seed's value.
  EXPECT_FALSE(options.seeded);
  EXPECT_TRUE(options.data_dir.empty());
  EXPECT_TRUE(options.game.settings_file.empty());
}

TEST(Options, ReadsEveryFlag) {
  Options options;
  // The list mixes both ways of giving a value, as the next word and after an equals sign.
  ASSERT_TRUE(ParseArguments(options, {"--data",
                                       "/tmp/d",
                                       "--seed=42",
                                       "--fixed-clock",
                                       "--uncapped",
                                       "--frames",
                                       "60",
                                       "--scene=9",
                                       "--autoplay=quit",
                                       "--record",
                                       "r.txt",
                                       "--input=i.txt",
                                       "--screenshot",
                                       "30:a.png",
                                       "--screenshot=0:b:c.png",
                                       "--record-audio",
                                       "m.wav",
                                       "--mute",
                                       "--fullscreen",
                                       "--list-parameters",
                                       "--trace",
                                       "--settings",
                                       "s.xml",
                                       "--help"}));
  EXPECT_EQ(options.data_dir, "/tmp/d");
  EXPECT_TRUE(options.seeded);
  EXPECT_EQ(options.seed, 42u);
  EXPECT_TRUE(options.run.fixedClock);
  EXPECT_TRUE(options.run.uncapped);
  EXPECT_EQ(options.run.maxFrames, 60);
  EXPECT_EQ(options.game.first_slot, 9u);
  EXPECT_EQ(options.autoplay, Options::Autoplay::kQuit);
  EXPECT_EQ(options.run.recordFile, "r.txt");
  EXPECT_EQ(options.run.inputFile, "i.txt");
  // Only the first colon separates frame from file, so "0:b:c.png" is frame 0 and file "b:c.png".
  // A repeated flag adds an entry, and entries stay in the order given, not sorted by frame.
  const std::vector<std::pair<long long, std::string>> shots = {{30, "a.png"}, {0, "b:c.png"}};
  EXPECT_EQ(options.run.screenshots, shots);
  EXPECT_EQ(options.record_audio_file, "m.wav");
  EXPECT_TRUE(options.game.mute);
  EXPECT_TRUE(options.run.fullscreen);
  EXPECT_TRUE(options.list_parameters);
  EXPECT_TRUE(options.game.trace);
  EXPECT_EQ(options.game.settings_file, "s.xml");
  EXPECT_TRUE(options.help);
}

TEST(Options, ShortHelpAndVersion) {
  struct Case {
    std::vector<std::string> arguments;
    bool help;
    bool version;
  };
  // The last case has no arguments and shows that neither field is set by default.
  const Case cases[] = {{{"-h"}, true, false}, {{"--version"}, false, true}, {{}, false, false}};
  for (const Case& c : cases) {
    Options options;
    ASSERT_TRUE(ParseArguments(options, c.arguments));
    EXPECT_EQ(options.help, c.help);
    EXPECT_EQ(options.version, c.version);
  }
}

// --data alone when given; else the build tree's data/, then an install's share/veltrane,
// then the Debian package's share/games/veltrane.
TEST(Options, DataFoldersInTheOrderTheyAreSearched) {
  Options installed;
  ASSERT_TRUE(ParseArguments(installed, {}));
  // The first entry lies inside the given folder; the other two go through its parent, so
  // /opt/game/bin leads to /opt/game/share. The comparison is of plain strings in order, so
  // spelling counts too.
  const std::vector<std::string> searched = {"/opt/game/bin/data", "/opt/game/share/veltrane",
                                             "/opt/game/share/games/veltrane"};
  EXPECT_EQ(installed.DataFolders("/opt/game/bin"), searched);
  Options chosen;
  ASSERT_TRUE(ParseArguments(chosen, {"--data", "/tmp/d"}));
  EXPECT_EQ(chosen.DataFolders("/opt/game/bin"), std::vector<std::string>{"/tmp/d"});
}

TEST(Options, PlainAutoplayPlaysAgain) {
  Options options;
  ASSERT_TRUE(ParseArguments(options, {"--autoplay"}));
  // The bare flag picks another mode than "--autoplay=quit"; any other word after the equals sign,
  // such as "yes", belongs with the refused values below.
  EXPECT_EQ(options.autoplay, Options::Autoplay::kPlayAgain);
}

TEST(Options, RejectsUnknownFlagsAndBadValues) {
  // Several values sit just past a limit: 4294967296 is 2^32, one more than 32 unsigned bits hold,
  // and scene 10 follows the 9 accepted above. Others leave out a needed value, or give one to a
  // flag that takes none.
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"bogus"},
      {"-h=1"},
      {"-x"},
      {"--version=2"},
      {"--seed"},
      {"--seed", "-1"},
      {"--seed", "4294967296"},
      {"--seed", "12x"},
      {"--frames", "0"},
      {"--frames", "ten"},
      {"--frames", "+5"},
      {"--scene", "10"},
      {"--scene", ""},
      {"--autoplay=yes"},
      {"--screenshot", "30"},
      {"--screenshot", "x:a.png"},
      {"--screenshot", "30:"},
      {"--screenshot", "-1:a.png"},
      {"--data"},
      {"--data="},
      {"--input"},
      {"--trace=1"},
      {"--mute=no"},
  };
  for (const auto& arguments : cases) {
    // A fresh object for each case keeps an earlier error from satisfying the checks below.
    Options options;
    std::string shown;
    for (const auto& argument : arguments)
      shown += argument + " ";
    EXPECT_FALSE(ParseArguments(options, arguments)) << shown;
    // The message is a single line that starts with the program's name and carries no newline, not
    // even at its end.
    EXPECT_EQ(options.GetError().rfind("veltrane: ", 0), 0u) << shown;
    EXPECT_EQ(options.GetError().find('\n'), std::string::npos) << shown;
  }
}

TEST(Options, ErrorNamesTheUnknownFlag) {
  Options options;
  // The first flag is valid, so the error has to point at the second.
  EXPECT_FALSE(ParseArguments(options, {"--fixed-clock", "--wobble"}));
  EXPECT_NE(options.GetError().find("--wobble"), std::string::npos);
}

// A stray word is not taken for a flag: its own line says what it is.
TEST(Options, APositionalArgumentHasItsOwnError) {
  Options options;
  // --mute takes no value, so the word after it stands alone.
  EXPECT_FALSE(ParseArguments(options, {"--mute", "level3"}));
  EXPECT_EQ(options.GetError(),
            "veltrane: unexpected argument 'level3': the game takes only flags");
}

// --help as a person reads it in a terminal: within 80 columns, every text in one column, the
// player's flags first and the testing and recording flags under their own heading.
TEST(Options, UsageReadsInEightyColumnsWithThePlayersFlagsFirst) {
  const std::string usage = Options::Usage();
  std::istringstream lines(usage);
  const std::string heading = "testing and recording:";
  bool testing = false;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(line.size(), 80u) << line;
    // Once the heading is met this stays true, so each flag below it must belong to the test group
    // and each flag above it must not.
    testing = testing || line == heading;
    if (line.rfind("  ", 0) != 0)
      continue;
    // The text column is 27: after the left side and its gap, or on a line of its own.
    const bool continued = line[2] == ' ';
    // The search starts after the two-space indent, so the next pair of spaces is the gap before
    // the text. For a line starting "  --mute" followed by padding, the gap is at 8 and the first
    // character after the padding must be at 27. A left side with no text beside it has no gap and
    // is not measured.
    const std::size_t gap = line.find("  ", 2);
    if (continued || gap != std::string::npos) {
      EXPECT_EQ(line.find_first_not_of(' ', continued ? 0 : gap), 27u) << line;
    }
    if (line.rfind("  --", 0) != 0 && line.rfind("  -h", 0) != 0)
      continue;
    // The name runs from the first "--" to a space, bracket or equals sign: "-h, --help" gives
    // "--help" and "--autoplay[=quit]" gives "--autoplay".
    const std::string name =
        line.substr(line.find("--"), line.find_first_of(" [=", line.find("--")) - line.find("--"));
    // The begin and end come from separate calls, so Flags() has to return the same container each
    // time.
    const auto flag = std::find_if(Options::Flags().begin(), Options::Flags().end(),
                                   [&](const Options::Flag& f) { return name == f.name; });
    // This must stop the test on failure, because the next line dereferences flag.
    ASSERT_NE(flag, Options::Flags().end()) << line;
    EXPECT_EQ(flag->group == Options::Flag::Group::kTest, testing) << line;
  }
  EXPECT_TRUE(testing) << "no heading \"" << heading << "\"";
}

// Every "--flag" written in the text.
std::set<std::string> FlagsIn(const std::string& text) {
  // A letter must follow the two dashes, so a rule such as "---" is no flag, and the match ends
  // before "=", a bracket or a comma.
  static const std::regex flag("--[a-z][a-z-]*");
  std::set<std::string> flags;
  for (std::sregex_iterator it(text.begin(), text.end(), flag), end; it != end; ++it) {
    flags.insert(it->str());
  }
  return flags;
}

// What the player reads: --help and the README's command line must not drift apart, nor
// from what the parser takes.
TEST(Options, UsageListsTheFlagsTheParserTakesAndTheReadmeTheSame) {
  const std::string usage = Options::Usage();
  // A flag's line: "  [-x, ]--name[=quit] [VALUE]".
  static const std::regex line("\\n  (?:-[a-z], )?(--[a-z-]+)(\\[=quit\\])?( ([A-Z:]+))? ");
  // Each placeholder in the help needs a value here that every flag using it accepts. A new
  // placeholder without an entry would have its flag parsed with no value.
  const std::vector<std::pair<std::string, std::string>> samples = {
      {"N", "1"}, {"DIR", "/tmp"}, {"FILE", "f.txt"}, {"FRAME:FILE", "1:f.png"}};
  int flags = 0;
  for (std::sregex_iterator it(usage.begin(), usage.end(), line), end; it != end; ++it, ++flags) {
    std::vector<std::string> arguments = {(*it)[1]};
    for (const auto& [placeholder, value] : samples) {
      // Group 4 is the placeholder without its leading space. For a flag that takes no value the
      // group is unmatched and compares as empty, so nothing is added.
      if ((*it)[4] == placeholder)
        arguments.push_back(value);
    }
    Options options;
    EXPECT_TRUE(ParseArguments(options, arguments)) << it->str() << options.GetError();
  }
  // Fails when the help mentions a flag that has no line of the expected form, which the loop
  // above would otherwise pass over silently.
  EXPECT_EQ(flags, int(FlagsIn(usage).size()));

  std::ifstream file(std::string(VELTRANE_SOURCE_DIR) + "/README.md");
  std::stringstream readme;
  readme << file.rdbuf();
  const std::string text = readme.str();
  const auto start = text.find("## Command line");
  // An unreadable README gives empty text and stops here, before substr could throw on a start of
  // npos.
  ASSERT_NE(start, std::string::npos);
  const auto end = text.find("\n## ", start + 1);
  // When no further heading follows, end is npos and the difference still exceeds what is left, so
  // substr takes the rest of the text.
  EXPECT_EQ(FlagsIn(text.substr(start, end - start)), FlagsIn(usage));
}

// The manual page's OPTIONS describe the flags of the table, each with the value --help
// names, and no others.
TEST(Options, ManualPageDescribesTheFlagsOfTheTable) {
  std::ifstream file(std::string(VELTRANE_SOURCE_DIR) + "/packaging/veltrane.6");
  std::map<std::string, std::string> tags;  // flag -> its tag line, roff escapes undone
  bool in_options = false;
  for (std::string line; std::getline(file, line);) {
    // Each section heading sets this anew, so reading stops at the one after OPTIONS.
    if (line.rfind(".SH", 0) == 0)
      in_options = line == ".SH OPTIONS";
    if (!in_options || line.rfind(".B", 0) != 0)
      continue;
    // In the page "\-\-seed" stands for "--seed"; without this step the pattern below would miss
    // the names.
    line = std::regex_replace(line, std::regex("\\\\-"), "-");
    static const std::regex flag("(^| )(--?[a-z][a-z-]*)");
    for (std::sregex_iterator it(line.begin(), line.end(), flag), end; it != end; ++it) {
      // emplace keeps the first line found for a flag; later mentions do not replace it.
      tags.emplace((*it)[2], line);
    }
  }
  std::set<std::string> table;
  for (const Options::Flag& flag : Options::Flags()) {
    table.insert(flag.name);
    // An alias counts as a name of its own, so the manual has to show it as well.
    if (flag.alias != nullptr)
      table.insert(flag.alias);
    const std::string synopsis = flag.synopsis;
    const auto space = synopsis.find(' ');
    // The placeholder is what follows the first space, "N" in a synopsis like "--frames N". For a
    // flag the manual lacks, tags[...] adds an empty line, so the gap shows in this check and no
    // longer in the set comparison below.
    if (flag.kind == Options::Flag::Kind::kValue && space != std::string::npos) {
      EXPECT_NE(tags[flag.name].find(synopsis.substr(space + 1)), std::string::npos) << flag.name;
    }
  }
  std::set<std::string> manual;
  for (const auto& [name, line] : tags)
    manual.insert(name);
  // Comparing whole sets catches a name found only in the manual as well as an undocumented flag
  // or alias that the loop did not look up.
  EXPECT_EQ(manual, table);
}

}  // namespace
