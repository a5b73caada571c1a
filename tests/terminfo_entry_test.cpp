// The compiled terminfo reader against ncurses' own tools: what `tput` says
// an installed entry holds, and entries compiled by `tic` from small sources.
// The keypad transmit strings the session sends come from here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/ScratchDir.h"
#include "terminal/KeypadTransmit.h"
#include "terminal/Terminfo.h"

namespace tg {
// Gtest finds this printer by argument-dependent lookup because it sits in namespace tg beside
// KeypadTransmit. It prints both strings, so a failed EXPECT_EQ shows whether on, off or both
// differ.
static void PrintTo(const KeypadTransmit& k, std::ostream* os) {
  *os << "{" << testing::PrintToString(k.on) << ", " << testing::PrintToString(k.off) << "}";
}

namespace {

namespace fs = std::filesystem;

// What `command` prints, or nothing when it fails.
std::optional<std::string> Output(const std::string& command) {
  // Stderr goes to /dev/null so a failing tool adds nothing to the test log. Only stdout is
  // captured.
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string text;
  char buffer[4096];
  // Appends exactly the n bytes each fread returns until it returns 0, so escape and other control
  // bytes in capability strings are kept unchanged.
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  // A nonzero exit status turns into nullopt, even when something was printed. The tests compare
  // this against the parser's own nullopt for an absent capability.
  if (pclose(pipe) != 0) return std::nullopt;
  return text;
}

// Sets an environment variable while it lives.
class Env {
 public:
  // Keeps any earlier value so the destructor can put it back. The overwrite flag 1 replaces an
  // existing value.
  Env(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  // Puts back the value seen at construction, or removes the variable if there was none, so each
  // test leaves the environment as it found it.
  ~Env() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // Copies are deleted because each copy would restore the variable again when destroyed.
  Env(const Env&) = delete;
  Env& operator=(const Env&) = delete;

 private:
  // Holds the caller's pointer, not a copy, so the name must outlive the Env. The string literals
  // passed here do.
  const char* name_;
  std::optional<std::string> old_;
};

// Compiles terminfo `source` into `dir` with tic; false when tic fails.
bool Compile(const fs::path& dir, const std::string& source) {
  // tic writes the compiled entries under the -o directory in per-letter subdirectories; the test
  // below copies from mine/t/tg-test.
  fs::create_directories(dir);
  const fs::path file = dir / "entry.src";
  // The temporary ofstream is flushed and closed at the end of this statement, before tic reads
  // the file.
  std::ofstream(file) << source;
  // -x also compiles user-defined capabilities. Only tic's exit status is used.
  return Output("tic -x -o '" + dir.string() + "' '" + file.string() + "'").has_value();
}

// Standard string capabilities by their index and name.
struct Capability {
  // Position in terminfo's standard string order, used directly as an index into the vector
  // ParseEntry returns.
  std::size_t index;
  const char* name;
};
// Mixes low and high positions with the keypad-transmit pair rmkx and smkx, which
// KeypadTransmitFor depends on.
constexpr Capability kCapabilities[] = {
    {1, "bel"},    {2, "cr"},    {28, "smcup"}, {40, "rmcup"}, {59, "kdch1"}, {66, "kf1"},
    {76, "khome"}, {88, "rmkx"}, {89, "smkx"},  {139, "ka1"},  {165, "kent"},
};

// The terminals whose keys the editor reads, and one entry with 32-bit numbers.
const char* const kTerminals[] = {"xterm",        "st-256color", "rxvt-unicode", "alacritty",
                                  "xterm-kitty",  "tmux",        "screen",       "linux",
                                  "vte-256color", "xterm-direct"};

TEST(Terminfo, ReadsWhatTputReadsFromEveryInstalledEntry) {
  int entries = 0;
  for (const char* name : kTerminals) {
    SCOPED_TRACE(name);
    const std::optional<std::string> file = terminfo::FindEntry(name, terminfo::SearchPath());
    if (!file) continue;
    const auto strings = terminfo::ParseEntry(*file);
    ASSERT_TRUE(strings.has_value());
    ++entries;
    for (const Capability& cap : kCapabilities) {
      SCOPED_TRACE(cap.name);
      const std::optional<std::string> tput =
          Output("tput -T '" + std::string(name) + "' " + cap.name);
      const std::optional<std::string> ours =
          cap.index < strings->size() ? (*strings)[cap.index] : std::nullopt;
      EXPECT_EQ(ours, tput);
    }
  }
  // Entries not found are skipped above. This floor keeps the test from passing when nearly none
  // are installed.
  EXPECT_GE(entries, 5) << "ncurses-base and ncurses-term are installed by test.sh";
}

TEST(Terminfo, RefusesWhatIsNoEntryAndReadsPastTheStandardPart) {
  const std::optional<std::string> xterm = terminfo::FindEntry("xterm", terminfo::SearchPath());
  ASSERT_TRUE(xterm.has_value());
  const auto whole = terminfo::ParseEntry(*xterm);
  ASSERT_TRUE(whole.has_value());
  // Where the string table ends: the extended part after it is never needed.
  const auto size = [&](int at) {
    return static_cast<std::size_t>(static_cast<unsigned char>((*xterm)[at]) |
                                    static_cast<unsigned char>((*xterm)[at + 1]) << 8);
  };
  // The header is six little-endian 16-bit fields, so 12 bytes come before the names. Then come
  // size(2) name bytes and size(4) boolean bytes. If names are 40 and booleans 37, this gives 89,
  // which is odd.
  std::size_t standard = 12 + size(2) + size(4);
  // One pad byte makes the start of the numbers even (89 becomes 90). Then come 2-byte numbers,
  // 2-byte string offsets and size(10) bytes of string table.
  standard += standard % 2 + size(6) * 2 + size(8) * 2 + size(10);
  // Ensures there is an extended part after the standard one, so the truncated copy below really
  // drops something.
  ASSERT_LT(standard, xterm->size());
  EXPECT_EQ(terminfo::ParseEntry(xterm->substr(0, standard)), whole);

  std::string badMagic = *xterm;
  badMagic[0] = 0x1b;
  std::string badOffset = *xterm;
  // Start of the string offset array: the end of the standard part minus the string table and the
  // array itself.
  const std::size_t offsets = standard - size(10) - size(8) * 2;
  // Writes 0x7fff little-endian as the kKeypadXmit offset, a positive offset far past the end of
  // the string table.
  badOffset[offsets + 2 * terminfo::kKeypadXmit] = '\xff';
  badOffset[offsets + 2 * terminfo::kKeypadXmit + 1] = '\x7f';
  std::string negative = *xterm;
  // Byte 9 is the high byte of the string count, so 0x80 makes that count negative when read as
  // signed 16-bit.
  negative[9] = '\x80';
  const std::string cases[] = {"",
                               xterm->substr(0, 11),
                               xterm->substr(0, standard - 1),
                               xterm->substr(0, standard / 2),
                               badMagic,
                               badOffset,
                               negative,
                               "#!/bin/sh\necho this is no terminfo entry\n"};
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes.size());
    EXPECT_FALSE(terminfo::ParseEntry(bytes).has_value());
  }
}

TEST(Terminfo, FindsEntriesWhereNcursesLooks) {
  test::ScratchDir scratch;
  const fs::path mine = scratch.path() / "mine";
  const fs::path hex = scratch.path() / "hex";
  // Only smkx and rmkx are given; tic places the entry in the directory named by its first letter.
  ASSERT_TRUE(Compile(mine, "tg-test|a test entry, smkx=\\E[?1h, rmkx=\\E[?1l,\n"));
  // 74 is the hexadecimal form of the letter t, an alternative first-letter directory layout that
  // FindEntry must also search.
  fs::create_directories(hex / "74");
  fs::copy(mine / "t" / "tg-test", hex / "74" / "tg-hex");

  // A missing directory earlier in the list is passed over.
  EXPECT_TRUE(terminfo::FindEntry("tg-test", {"/nowhere", mine.string()}).has_value());
  EXPECT_TRUE(terminfo::FindEntry("tg-hex", {hex.string()}).has_value());
  // Empty names, parent references and names with a path part are refused, even though
  // t/../tg-test would reach a real file under mine.
  for (const char* name : {"", "..", "t/../tg-test", "no-such-terminal"}) {
    EXPECT_FALSE(terminfo::FindEntry(name, {mine.string()}).has_value()) << name;
  }

  {
    // The empty element between the two colons stands for the system directories, as the message
    // below states. TERMINFO must come before all of them.
    const Env dirs("TERMINFO_DIRS", mine.string() + "::" + hex.string());
    const Env own("TERMINFO", hex.string());
    const std::vector<std::string> path = terminfo::SearchPath();
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(path.front(), hex.string());
    const auto at = [&](const std::string& dir) {
      return std::find(path.begin(), path.end(), dir) - path.begin();
    };
    EXPECT_LT(at(mine.string()), at("/lib/terminfo")) << "an empty element is the system's";
    EXPECT_NE(std::find(path.begin(), path.end(), hex.string()), path.end());
    EXPECT_EQ(path.back(), "/usr/share/terminfo");
  }
}

TEST(KeypadTransmit, TakesTheTerminalsOwnStringsOrXtermsWhenThereAreNone) {
  test::ScratchDir scratch;
  const fs::path dir = scratch.path() / "terminfo";
  ASSERT_TRUE(
      Compile(dir,
              "tg-padded|padding is left out, smkx=\\E=$<5>, rmkx=$<2/>\\E>,\n"
              "tg-none|no keypad mode, cr=\\r,\n"
              "tg-param|a parameter is never filled in, smkx=\\E[?%p1%dh, rmkx=\\E>,\n"
              "tg-long|too long to keep, smkx=\\E[?1000h\\E[?1000h\\E[?1000h\\E[?1000h\\E[?1000h, "
              "rmkx=\\E>,\n"));
  const Env own("TERMINFO", dir.string());
  const KeypadTransmit xterm = XtermKeypadTransmit();
  EXPECT_EQ(xterm, (KeypadTransmit{"\x1b[?1h\x1b=", "\x1b[?1l\x1b>"}));

  // Padding ($<..>) is dropped. An entry with no smkx or rmkx yields empty strings, not xterm's. A
  // parameterized string, an over-long one, an unknown TERM and a null TERM all fall back to
  // xterm's pair.
  const struct {
    const char* term;
    KeypadTransmit want;
  } cases[] = {
      {"tg-padded", {"\x1b=", "\x1b>"}},
      {"tg-none", {"", ""}},
      {"tg-param", xterm},
      {"tg-long", xterm},
      {"no-such-terminal", xterm},
      {nullptr, xterm},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeypadTransmitFor(c.term), c.want) << (c.term ? c.term : "no TERM");
  }
}

TEST(KeypadTransmit, IsWhatTheInstalledEntriesSay) {
  for (const char* name : kTerminals) {
    // A failed tput, as for a capability the entry lacks, counts as an empty string. infocmp's
    // exit status alone decides whether the entry is installed.
    const std::optional<std::string> on = Output("tput -T '" + std::string(name) + "' smkx");
    const std::optional<std::string> off = Output("tput -T '" + std::string(name) + "' rmkx");
    if (!Output("infocmp '" + std::string(name) + "'")) continue;  // not installed
    EXPECT_EQ(KeypadTransmitFor(name), (KeypadTransmit{on.value_or(""), off.value_or("")})) << name;
  }
}

}  // namespace
}  // namespace tg
