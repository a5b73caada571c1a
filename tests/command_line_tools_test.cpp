// The command-line front end: which arguments it takes from the editor, and
// what it will send to a terminal.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convert/CommandLineTools.h"
#include "support/ScratchDir.h"

namespace tg::test {
namespace {

// A result of nullopt means the arguments are left for the editor; a number is the tool's exit
// status.
std::optional<int> RunTool(std::vector<std::string_view> args, std::FILE* out, std::FILE* err) {
  return RunCommandLineTool(args, out, err);
}

TEST(CommandLineTools, LeaveTheEditorsArgumentsToTheEditor) {
  std::FILE* sink = std::tmpfile();
  ASSERT_NE(sink, nullptr);
  // Bare names, "M" or "C" with a file, "--version", anything after "--" and a path that only
  // looks like an option all go to the editor. ftell being 0 proves nothing was written.
  for (const std::vector<std::string_view>& args : std::vector<std::vector<std::string_view>>{
           {}, {"M"}, {"C", "pic.scr"}, {"pic.scr"}, {"--version"}, {"--", "--x"}, {"./--x"}}) {
    EXPECT_EQ(RunTool(args, sink, sink), std::nullopt) << (args.empty() ? "" : args[0]);
  }
  EXPECT_EQ(std::ftell(sink), 0);
  std::fclose(sink);
}

// Rewinds the file and reads it to the end, so it returns everything written so far.
std::string Contents(std::FILE* file) {
  std::rewind(file);
  std::string text;
  for (int c; (c = std::fgetc(file)) != EOF;) text.push_back(static_cast<char>(c));
  return text;
}

TEST(CommandLineTools, AnUnknownOptionIsWrongUsage) {
  for (const std::vector<std::string_view>& args : std::vector<std::vector<std::string_view>>{
           {"--bogus"}, {"--exporter", "utf8"}, {"--version=2"}, {"--trim", "pic.scr"}}) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    EXPECT_EQ(RunTool(args, out, err), 2) << args[0];
    EXPECT_EQ(Contents(out), "");
    const std::string said = Contents(err);
    EXPECT_EQ(said.substr(0, said.find('\n') + 1), "tessellographer: unknown option '" +
                                                       std::string(args[0]) +
                                                       "' (see tessellographer --help)\n");
    EXPECT_NE(said.find("\nUsage: tessellographer [M|C] [FILE]\n"), std::string::npos) << said;
    std::fclose(out);
    std::fclose(err);
  }
}

// What the terminal's side of a pseudo-terminal received.
std::string Received(int master) {
  std::string got;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(master, buffer, sizeof buffer)) > 0) got.append(buffer, n);
  return got;
}

// Text goes to a terminal; bytes that a terminal would act on do not.
TEST(CommandLineTools, SendOnlyTextToATerminal) {
  // The scratch directory lets "pic.scr" be a relative name.
  ScratchDir dir;
  WriteWholeFile("pic.scr", "Hi\x1b[2J\x07\r\n");
  int master = -1, slave = -1;
  // The slave end is a real terminal, so the tool sees that its output is a terminal.
  ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  ::fcntl(master, F_SETFL, O_NONBLOCK);
  std::FILE* terminal = ::fdopen(slave, "w");
  std::FILE* err = std::tmpfile();
  ASSERT_NE(terminal, nullptr);

  // Exports and imports written to "-", standard output here, are refused with status 2 when that
  // output is a terminal. The empty Received result proves not one byte got through.
  for (const std::string_view format : {"ans", "png"}) {
    EXPECT_EQ(RunTool({"--export", format, "pic.scr", "-"}, terminal, err), 2) << format;
  }
  for (const std::string_view format : {"utf8", "ans"}) {
    EXPECT_EQ(RunTool({"--import", format, "pic.scr", "-"}, terminal, err), 2) << format;
  }
  EXPECT_EQ(Received(master), "");

  // A trimmed utf8 export is allowed. ESC and BEL arrive as printable glyphs, so no ESC byte
  // reaches the terminal.
  EXPECT_EQ(RunTool({"--export", "utf8", "--trim", "pic.scr"}, terminal, err), 0);
  const std::string text = Received(master);
  EXPECT_NE(text.find("Hi\u2190[2J\u2022"), std::string::npos) << text;
  EXPECT_EQ(text.find('\x1b'), std::string::npos);

  // The first message on err comes from the first refused run above.
  std::rewind(err);
  char line[200] = {};
  ASSERT_NE(std::fgets(line, sizeof line, err), nullptr);
  EXPECT_EQ(std::string(line),
            "tessellographer: standard output is a terminal: name an output file or redirect "
            "it\n");
  std::fclose(err);
  std::fclose(terminal);
  ::close(master);
}

}  // namespace
}  // namespace tg::test
