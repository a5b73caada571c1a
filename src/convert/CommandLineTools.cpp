/*
 * Runs the command-line conversions. RunCommandLineTool answers help, rejects unknown options and
 * returns no status for anything but --export or --import, leaving those arguments to its caller.
 * A Tool parses the words into a Request, checking each option and the count of files against
 * kKinds, then hands it to Export, Import (UTF-8 text) or ImportArt (ANSI art). Each reads its
 * input, from standard input for "-", converts it, writes through Write and reports on err_. The
 * exit status is 0, 1 from Failure, 2 from Usage or for binary output to a terminal, or 3 for
 * blanked characters or a strict stop.
 */
#include "convert/CommandLineTools.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "convert/AnsExport.h"
#include "convert/AnsImport.h"
#include "convert/ImportMessages.h"
#include "convert/PngExport.h"
#include "convert/Sauce.h"
#include "convert/UnicodeData.h"
#include "convert/Utf8Export.h"
#include "convert/Utf8Import.h"
#include "core/Document.h"
#include "files/InputFile.h"
#include "files/ReadScreenFile.h"
#include "files/SafeWrite.h"
#include "files/ScreenFile.h"
#include "screenkit/Cp437.h"

namespace tg {
namespace {

// Printed with kDetails for --help, and alone on the error stream after an unknown first option.
constexpr const char* kSynopsis =
    "Usage: tessellographer [M|C] [FILE]\n"
    "       tessellographer [M|C] -- FILE\n"
    "       tessellographer --export utf8 [--trim] SCREEN [OUT]\n"
    "       tessellographer --export ans [--title T] [--author A] [--group G] SCREEN [OUT]\n"
    "       tessellographer --export png [--font NAME] [--columns-9] SCREEN OUT.png\n"
    "       tessellographer --import utf8 [--strict] [--from LINE,COLUMN] TEXT OUT\n"
    "       tessellographer --import ans [--from ROW,COLUMN] ART OUT\n";
constexpr const char* kDetails =
    "\n"
    "Paint an 80 by 24 screen of code page 437 characters in the terminal.\n"
    "\n"
    "  M      draw without colour (also when NO_COLOR is set)\n"
    "  C      draw in colour (the default)\n"
    "  FILE   a screen file to open (24 lines of 80 characters)\n"
    "\n"
    "Keys: F1 help, F2 file menu, F3 special box, F4 program export,\n"
    "F5 intersection, F6 line draw, F7 redraw, F8 graphics input, F9 start\n"
    "afresh, F10 exit. Alt+1 ... Alt+0 (Esc and the digit) are F1 ... F10 too,\n"
    "for terminals that keep function keys. Alt+Z undo, Alt+Y redo, Alt+W copy\n"
    "the screen to the terminal's clipboard as text. Pasted text is placed as\n"
    "text, never read as keys: each line starts under the one before. The\n"
    "terminal must be at least 80 x 25; Esc 0 ends the program from its notice\n"
    "when it is smaller.\n"
    "\n"
    "Conversions, which need no terminal:\n"
    "  --export utf8  the screen as UTF-8 text, 24 lines of 80 characters;\n"
    "                 --trim drops trailing blanks and blank lines at the end\n"
    "  --export ans   ANSI art with a SAUCE record, for BBSes and art viewers;\n"
    "                 --title, --author and --group fill its fields (35, 20\n"
    "                 and 20 characters)\n"
    "  --export png   a picture in the PC text font; --font 80x25, 80x50 or\n"
    "                 terminus; --columns-9 draws cells 9 pixels wide\n"
    "  --import utf8  UTF-8 text as a screen file, laid out as a terminal\n"
    "                 shows it (accents composed, wide characters in two\n"
    "                 cells, tabs every 8 columns); a character without a code\n"
    "                 page 437 form becomes the nearest shape, or a blank when\n"
    "                 none comes near; each is reported once; --strict stops\n"
    "                 at the first and writes nothing\n"
    "  --import ans   ANSI art as a screen file, drawn as art viewers draw it,\n"
    "                 without its colours; its SAUCE fields are reported\n"
    "  --from LINE,COLUMN  where the 80 x 24 taken starts (default 1,1); what\n"
    "                 lies below or right of it is reported\n"
    "OUT \"-\" or left out is standard output; SCREEN, TEXT or ART \"-\" is\n"
    "standard input. Exit status: 0 done, 1 a file could not be read or\n"
    "written or a picture drawn, 2 wrong usage, 3 characters that became\n"
    "blanks, 70 the editor stopped by an unexpected error (the terminal given\n"
    "back, unsaved work rescued).\n"
    "\n"
    "  --help     show this text\n"
    "  --version  show the version\n"
    "  --         what follows is the file, even if it starts with \"--\"\n";

void PrintUsage(std::FILE* out) {
  std::fputs(kSynopsis, out);
  std::fputs(kDetails, out);
}

// As an input it names standard input, and as an output standard output; Parse always takes it as
// a file, never as an option.
constexpr std::string_view kStandardStream = "-";
constexpr const char* kStandardInputName = "<stdin>";

enum class Kind { kExportUtf8, kExportAns, kExportPng, kImportUtf8, kImportAns };

// Filled by Parse; its views point into the argument words, which outlive it within Run. `files`
// holds the input first and then the output, when one is given.
struct Request {
  Kind kind = Kind::kExportUtf8;
  bool trim = false;
  bool strict = false;
  TextPosition from = {1, 1};
  PngOptions png;
  std::string_view title, author, group;  // of the SAUCE record, as UTF-8
  std::vector<std::string_view> files;
};

// The options, each a bit of the set a kind accepts.
enum Option : unsigned {
  // Each option is its own bit, so a kind's accepted set is an OR of them and Parse tests one with
  // &.
  kTrim = 1,
  kStrict = 2,
  kFont = 4,
  kColumns9 = 8,
  kFrom = 16,
  kTitle = 32,
  kAuthor = 64,
  kGroup = 128,
};

// Looked up by the name left after SplitValue removes any "=value"; a name missing here is an
// unknown option.
constexpr std::pair<std::string_view, Option> kOptions[] = {
    {"--trim", kTrim}, {"--strict", kStrict}, {"--font", kFont},     {"--columns-9", kColumns9},
    {"--from", kFrom}, {"--title", kTitle},   {"--author", kAuthor}, {"--group", kGroup}};

// The options that take a value.
constexpr unsigned kValued = kFont | kFrom | kTitle | kAuthor | kGroup;

// What each kind is called, and which options and how many files it takes.
struct KindEntry {
  std::string_view direction;  // "--export" or "--import"
  std::string_view format;
  Kind kind;
  unsigned options;
  // The input is always files[0]; utf8 and ans export take 1 or 2 files, the output then
  // defaulting to standard output, and the other kinds need both.
  std::size_t minFiles, maxFiles;
};

constexpr KindEntry kKinds[] = {
    {"--export", "utf8", Kind::kExportUtf8, kTrim, 1, 2},
    {"--export", "ans", Kind::kExportAns, kTitle | kAuthor | kGroup, 1, 2},
    {"--export", "png", Kind::kExportPng, kFont | kColumns9, 2, 2},
    {"--import", "utf8", Kind::kImportUtf8, kStrict | kFrom, 2, 2},
    {"--import", "ans", Kind::kImportAns, kFrom, 2, 2},
};

// The formats of a direction, for a message: "utf8, ans or png".
std::string FormatsOf(std::string_view direction) {
  std::vector<std::string_view> formats;
  for (const KindEntry& entry : kKinds) {
    if (entry.direction == direction) formats.push_back(entry.format);
  }
  std::string list;
  for (std::size_t i = 0; i < formats.size(); ++i) {
    // Joins with ", " and puts " or " before the last: for --export, i = 1 adds ", " and i = 2
    // adds " or ", giving "utf8, ans or png".
    if (i > 0) list += i + 1 == formats.size() ? " or " : ", ";
    list += formats[i];
  }
  return list;
}

class Tool {
 public:
  Tool(std::FILE* out, std::FILE* err) : out_(out), err_(err) {}

  int Run(std::span<const std::string_view> args);

 private:
  int Usage(const std::string& problem);
  int Failure(std::string_view name, std::string_view reason);
  std::optional<int> Parse(std::span<const std::string_view> args, Request& request);
  std::optional<ScreenRowsText> ReadScreen(std::string_view name);
  int Export(const Request& request);
  int Import(const Request& request);
  int ImportArt(const Request& request);
  // The SAUCE title, author and group asked for, in code page 437; a status
  // when one cannot be.
  std::optional<int> SauceFields(const Request& request, SauceRecord& about);
  int Write(std::string_view name, std::string_view bytes, bool text);
  // One line about a place in the file `name`: "NAME:LINE:COLUMN: what".
  void Report(std::string_view name, const TextPosition& at, const std::string& what);
  // Lines on `err_`, each ended there.
  void Say(const std::vector<std::string>& lines);

  std::FILE* out_;
  std::FILE* err_;
};

// Returns 2, the wrong-usage status, so that callers can return it directly.
int Tool::Usage(const std::string& problem) {
  std::fprintf(err_, "tessellographer: %s (see tessellographer --help)\n", problem.c_str());
  return 2;
}

// Returns 1; %.*s takes explicit lengths because the views need not end in a null byte.
int Tool::Failure(std::string_view name, std::string_view reason) {
  std::fprintf(err_, "tessellographer: %.*s: %.*s\n", static_cast<int>(name.size()), name.data(),
               static_cast<int>(reason.size()), reason.data());
  return 1;
}

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// Splits "--name=value" into its two halves; `value` stays empty otherwise.
std::string_view SplitValue(std::string_view arg, std::optional<std::string_view>& value) {
  const std::size_t equals = arg.find('=');
  // Only a word starting with "--" is split, at its first '=': "--from=3,4" gives "--from" and
  // "3,4", "--title=a=b" the value "a=b"; "-x=1" stays whole.
  if (arg.substr(0, 2) != "--" || equals == std::string_view::npos) return arg;
  value = arg.substr(equals + 1);
  return arg.substr(0, equals);
}

// A number from 1 to a million: more lines or columns than any art has.
std::optional<int> ParseCount(std::string_view text) {
  constexpr int kMost = 1000000;
  // Seven digits at most keep the value below 10,000,000, so the int never overflows; leading
  // zeros pass, "0007" giving 7, and the range check rejects 0.
  if (text.empty() || text.size() > 7) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < 1 || value > kMost) return std::nullopt;
  return value;
}

// "LINE,COLUMN", or "LINE" for its first column.
std::optional<TextPosition> ParseFrom(std::string_view text) {
  const std::size_t comma = text.find(',');
  const std::optional<int> line = ParseCount(text.substr(0, comma));
  const std::optional<int> column =
      comma == std::string_view::npos ? std::optional<int>(1) : ParseCount(text.substr(comma + 1));
  if (!line || !column) return std::nullopt;
  return TextPosition{*line, *column};
}

// No status means the request is complete; otherwise the message has been printed and its status
// is returned. args must hold at least one word.
std::optional<int> Tool::Parse(std::span<const std::string_view> args, Request& request) {
  std::optional<std::string_view> format;
  // The first word is the direction, with the format either attached after "=" or given as the
  // next word.
  const std::string_view direction = SplitValue(args[0], format);
  std::size_t next = 1;
  if (!format) {
    if (args.size() < 2) return Usage(std::string(direction) + " needs a format");
    format = args[next++];
  }
  const KindEntry* entry = nullptr;
  for (const KindEntry& candidate : kKinds) {
    if (candidate.direction == direction && candidate.format == *format) entry = &candidate;
  }
  if (entry == nullptr) {
    return Usage("unknown format " + Quoted(*format) + " for " + std::string(direction) + " (" +
                 FormatsOf(direction) + ")");
  }
  request.kind = entry->kind;

  bool optionsEnded = false;
  for (; next < args.size(); ++next) {
    const std::string_view arg = args[next];
    // A lone "-", an empty word, a word not starting with '-' and anything after "--" are files;
    // any other word starting with '-' must be a known option.
    if (optionsEnded || arg == kStandardStream || arg.empty() || arg[0] != '-') {
      request.files.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    std::optional<std::string_view> value;
    const std::string_view name = SplitValue(arg, value);
    const auto* option = std::find_if(std::begin(kOptions), std::end(kOptions),
                                      [name](const auto& o) { return o.first == name; });
    if (option == std::end(kOptions)) return Usage("unknown option " + Quoted(arg));
    if ((entry->options & option->second) == 0) {
      return Usage(Quoted(name) + " does not go with " + std::string(direction) + " " +
                   std::string(*format));
    }
    if ((option->second & kValued) == 0) {
      if (value) return Usage(Quoted(name) + " takes no value");
      // Flags OR into the request, so giving one twice is the same as giving it once.
      request.trim = request.trim || option->second == kTrim;
      request.strict = request.strict || option->second == kStrict;
      request.png.nineColumns = request.png.nineColumns || option->second == kColumns9;
      continue;
    }
    if (!value) {
      // Without "=value", the next word is the value, whatever it is, "-" or "--" included; the
      // value is missing only when the option is the last word.
      if (next + 1 == args.size()) {
        return Usage(std::string(name) + (option->second == kFont   ? " needs a font name"
                                          : option->second == kFrom ? " needs LINE,COLUMN"
                                                                    : " needs a text"));
      }
      value = args[++next];
    }
    // Assigned, so a repeated --title, --author or --group keeps the last value given.
    if (option->second == kTitle || option->second == kAuthor || option->second == kGroup) {
      (option->second == kTitle    ? request.title
       : option->second == kAuthor ? request.author
                                   : request.group) = *value;
      continue;
    }
    if (option->second == kFrom) {
      const std::optional<TextPosition> from = ParseFrom(*value);
      if (!from) return Usage("--from takes LINE,COLUMN, both from 1, not " + Quoted(*value));
      request.from = *from;
      continue;
    }
    // Only --font is left of the valued options here.
    const std::optional<PngFont> font = PngFontNamed(*value);
    if (!font) {
      return Usage("unknown font " + Quoted(*value) + " (" + std::string(kPngFontNames) + ")");
    }
    request.png.font = *font;
  }
  // With no file at all, the input is what is missing, named after the kind; with one file, the
  // output is: "--import ans art.ans" needs an output file.
  if (request.files.size() < entry->minFiles) {
    const bool input = request.files.empty();
    return Usage(std::string(direction) + " " + std::string(*format) + " needs " +
                 (!input                             ? "an output file"
                  : entry->kind == Kind::kImportUtf8 ? "a text file"
                  : entry->kind == Kind::kImportAns  ? "an ANSI art file"
                                                     : "a screen file"));
  }
  if (request.files.size() > entry->maxFiles) {
    return Usage("one file too many: " + Quoted(request.files.back()));
  }
  return std::nullopt;
}

// The date of a SAUCE record: the day of SOURCE_DATE_EPOCH when it is set,
// so that the same screen gives the same file, otherwise today.
std::string SauceDate() {
  std::time_t now = std::time(nullptr);
  std::tm day{};
  const char* fixed = std::getenv("SOURCE_DATE_EPOCH");
  char* end = nullptr;
  const long long epoch = fixed != nullptr ? std::strtoll(fixed, &end, 10) : 0;
  // SOURCE_DATE_EPOCH counts only when it is a whole non-negative decimal number; an empty value,
  // "12x" or "-5" fall back to today. The fixed day is taken in UTC, today in local time.
  if (fixed != nullptr && *fixed != '\0' && *end == '\0' && epoch >= 0) {
    now = static_cast<std::time_t>(epoch);
    gmtime_r(&now, &day);
  } else {
    localtime_r(&now, &day);
  }
  char text[32];
  // strftime returns the number of characters written, eight for a four-digit year, or 0 when they
  // do not fit, so the string is exactly the date.
  return std::string(text, std::strftime(text, sizeof text, "%Y%m%d", &day));
}

InputFile OpenInput(std::string_view name) {
  return name == kStandardStream ? InputFile::StandardInput() : InputFile(name);
}

std::string_view ShownName(std::string_view name) {
  return name == kStandardStream ? kStandardInputName : name;
}

int Tool::Write(std::string_view name, std::string_view bytes, bool text) {
  if (name != kStandardStream) {
    const std::string error = WriteFileSafely(name, bytes);
    return error.empty() ? 0 : Failure(name, error);
  }
  // Only UTF-8 text export passes text = true; screen files, ANSI art and PNG bytes bound for a
  // terminal are refused with status 2 before anything is written.
  if (!text && ::isatty(::fileno(out_))) {
    std::fputs(
        "tessellographer: standard output is a terminal: name an output file or redirect it\n",
        err_);
    return 2;
  }
  // errno is cleared so that a failed write that sets no errno reports "write error"; the flush
  // makes buffered bytes fail here, where the status can still say so.
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size() || std::fflush(out_) != 0) {
    return Failure("standard output", errno != 0 ? std::strerror(errno) : "write error");
  }
  return 0;
}

// Warns, but still returns the rows, when the lines end in line feeds alone; on any other status
// it prints the error and returns nothing, which Export turns into 1.
std::optional<ScreenRowsText> Tool::ReadScreen(std::string_view name) {
  InputFile file = OpenInput(name);
  const ScreenFileContents screen = ReadScreenFile(file);
  if (screen.status == ScreenFileContents::Status::kRead) {
    if (screen.lineFeedsOnly) {
      const std::string_view shown = ShownName(name);
      std::fprintf(err_,
                   "tessellographer: %.*s: lines end in line feeds alone, which a screen file "
                   "takes as one long line; --import utf8 reads such text as lines\n",
                   static_cast<int>(shown.size()), shown.data());
    }
    return screen.rows;
  }
  Failure(ShownName(name), screen.error);
  return std::nullopt;
}

int Tool::Export(const Request& request) {
  // The PNG library and the SAUCE fields are checked before the screen is opened, so such a
  // failure reads no input.
  if (request.kind == Kind::kExportPng) {
    if (const std::string why = PngUnavailable(); !why.empty()) {
      std::fprintf(err_, "tessellographer: %s\n", why.c_str());
      return 1;
    }
  }
  SauceRecord about;
  if (request.kind == Kind::kExportAns) {
    const std::optional<int> status = SauceFields(request, about);
    if (status) return *status;
  }
  const std::string_view input = request.files[0];
  const std::optional<ScreenRowsText> rows = ReadScreen(input);
  if (!rows) return 1;
  const std::string_view output = request.files.size() > 1 ? request.files[1] : kStandardStream;
  if (request.kind == Kind::kExportUtf8) {
    return Write(output, FormatUtf8Text(*rows, request.trim), true);
  }
  if (request.kind == Kind::kExportPng) {
    const PngImage image = RenderPng(*rows, request.png);
    if (!image.error.empty()) return Failure(output, image.error);
    return Write(output, image.bytes, false);
  }
  // Only ans export reaches here, since utf8 and png returned above; the date is filled after
  // SauceFields, which sets only the title, author and group.
  about.date = SauceDate();
  const AnsFile ans = FormatAnsFile(*rows, about);
  const int status = Write(output, ans.bytes, false);
  if (status != 0) return status;
  // Substitutions are reported only once the file is written, each as INPUT:ROW:COLUMN, with
  // "<stdin>" when the input came from standard input.
  for (const AnsSubstitution& s : ans.substituted) {
    Report(input, {s.row, s.column},
           "code " + std::to_string(s.code) + " is a control to ANSI viewers; written as " +
               std::to_string(s.written));
  }
  return 0;
}

// Code page 437 text as UTF-8, to be read on a terminal.
std::string Shown(std::string_view cp437Text) {
  std::string out;
  for (const char c : cp437Text) cp437::AppendUtf8(static_cast<std::uint8_t>(c), out);
  return out;
}

std::optional<int> Tool::SauceFields(const Request& request, SauceRecord& about) {
  // Binds each option to its size limit and to the field of `about` it fills; `field` is a
  // reference, so the loop writes into `about`.
  const struct {
    std::string_view option, given;
    std::size_t size;
    std::string& field;
  } fields[] = {{"--title", request.title, kSauceTitleSize, about.title},
                {"--author", request.author, kSauceAuthorSize, about.author},
                {"--group", request.group, kSauceGroupSize, about.group}};
  for (const auto& f : fields) {
    const SauceText text = ToSauceText(f.given, f.size);
    // The first field that fails stops with status 2, leaving the later fields unchecked.
    if (text.invalid) return Usage(std::string(f.option) + " is not UTF-8");
    if (text.unshown) {
      char point[16];
      // %04 with PRIX32 gives at least four upper-case hex digits: code point 233 prints as
      // U+00E9.
      std::snprintf(point, sizeof point, "U+%04" PRIX32, static_cast<std::uint32_t>(*text.unshown));
      return Usage(std::string(f.option) + " holds " + point +
                   ", which a SAUCE field cannot show in code page 437");
    }
    // A field cut to its size gets a warning, not an error: the shortened text is still used.
    if (text.cut) {
      std::fprintf(err_, "tessellographer: %.*s cut to its first %zu characters: \"%s\"\n",
                   static_cast<int>(f.option.size()), f.option.data(), f.size,
                   Shown(text.text).c_str());
    }
    f.field = text.text;
  }
  return std::nullopt;
}

int Tool::ImportArt(const Request& request) {
  const std::string_view input = request.files[0];
  const std::string_view shown = ShownName(input);
  InputFile file = OpenInput(input);
  if (!file.open()) return Failure(shown, file.error());
  std::string bytes;
  // Reading up to one byte past kMaxAnsFileBytes lets the check below tell a file of exactly the
  // bound from a larger one.
  const std::string error = file.Read(kMaxAnsFileBytes + 1, [&bytes](std::string_view piece) {
    bytes.append(piece);
    return true;
  });
  if (!error.empty()) return Failure(shown, error);
  if (bytes.size() > kMaxAnsFileBytes) {
    return Failure(shown, "larger than " + std::to_string(kMaxAnsFileBytes >> 20) +
                              " MiB, more than any ANSI art; not read");
  }
  const ImportedAnsFile imported = ReadAnsFile(bytes, request.from);
  const std::string name = "tessellographer: " + std::string(shown);
  if (imported.sauce) {
    std::string fields;
    // Adds only non-empty fields, joined by ", ": a record with a title and a group gives SAUCE
    // title "T", group "G".
    const auto add = [&fields](const char* what, const std::string& text) {
      if (!text.empty())
        fields += std::string(fields.empty() ? "" : ", ") + what + " \"" + Shown(text) + "\"";
    };
    add("title", imported.sauce->title);
    add("author", imported.sauce->author);
    add("group", imported.sauce->group);
    if (!fields.empty()) Say({name + ": SAUCE " + fields});
    // Said only when the record's width differs from Document::kCols.
    if (imported.width != Document::kCols) {
      Say({name + ": drawn " + std::to_string(imported.width) +
           " columns wide, as its SAUCE record says"});
    }
  }
  const ImportedArt& art = imported.art;
  if (art.coloursDropped)
    Say({name + ": colours and blinking dropped: a screen holds characters only"});
  // ignoredCount counts every sequence passed over, while `ignored` holds each final byte once:
  // sequences ending in 'z', 'q' and 'z' give "3 escape sequences passed over (ending in 'z',
  // 'q')".
  if (art.ignoredCount > 0) {
    std::string finals;
    for (const char final : art.ignored) {
      finals += std::string(finals.empty() ? "" : ", ") + "'" + std::string(1, final) + "'";
    }
    Say({name + ": " + std::to_string(art.ignoredCount) +
         (art.ignoredCount == 1 ? " escape sequence" : " escape sequences") +
         " passed over (ending in " + finals + ")"});
  }
  Say(DescribeLeftOut(shown, art.leftOut, "rows", request.from));
  Document doc;
  // Rows are numbered from 1 in the Document and from 0 in art.rows.
  for (int row = 1; row <= Document::kRows; ++row) doc.SetRow(row, art.rows[row - 1]);
  return Write(request.files[1], FormatScreenFile(doc), false);
}

void Tool::Report(std::string_view name, const TextPosition& at, const std::string& what) {
  const std::string_view shown = ShownName(name);
  std::fprintf(err_, "%.*s:%d:%d: %s\n", static_cast<int>(shown.size()), shown.data(), at.line,
               at.column, what.c_str());
}

int Tool::Import(const Request& request) {
  const std::string_view input = request.files[0];
  const std::string_view shown = ShownName(input);
  const UnicodeData* unicode = UnicodeData::Get();
  // The Unicode tables are needed to lay the text out, so without them this fails with status 1
  // before the input is opened.
  if (unicode == nullptr) return Failure(shown, UnicodeData::OpenError());
  InputFile file = OpenInput(input);
  if (!file.open()) return Failure(shown, file.error());
  Utf8TextReader reader(*unicode, {request.from, request.strict});
  // The callback returns false once the reader reports done, so later bytes are not read.
  const std::string error = file.Read(kMaxScreenFileBytes, [&reader](std::string_view bytes) {
    reader.Feed(bytes);
    return !reader.done();
  });
  if (!error.empty()) return Failure(shown, error);
  const ImportedText text = reader.Finish();
  // Invalid UTF-8 outranks every other outcome: it is reported at its position with status 1,
  // nothing is written and no notes are said.
  if (text.invalid) {
    Report(input, *text.invalid, "invalid UTF-8; nothing written");
    return 1;
  }
  Say(DescribeNotes(shown, text.notes, *unicode, request.strict));
  // A strict stop has had its notes said above; it writes nothing and returns status 3.
  if (text.stopped) return 3;
  Say(DescribeLeftOut(shown, text.leftOut, "lines", request.from));
  Document doc;
  for (int row = 1; row <= Document::kRows; ++row) doc.SetRow(row, text.rows[row - 1]);
  const int status = Write(request.files[1], FormatScreenFile(doc), false);
  if (status != 0) return status;
  // The screen is written even when characters became blanks, and status 3 then tells the caller
  // so.
  return text.Blanked() ? 3 : 0;
}

void Tool::Say(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) std::fprintf(err_, "%s\n", line.c_str());
}

int Tool::Run(std::span<const std::string_view> args) {
  // --help or -h anywhere before a "--" wins over parsing, so "--export utf8 x --help" prints the
  // help, while a "--help" after "--" is a file.
  for (const std::string_view arg : args) {
    if (arg == "--") break;
    if (arg == "--help" || arg == "-h") {
      PrintUsage(out_);
      return 0;
    }
  }
  Request request;
  if (const std::optional<int> status = Parse(args, request)) return *status;
  switch (request.kind) {
    case Kind::kImportUtf8:
      return Import(request);
    case Kind::kImportAns:
      return ImportArt(request);
    default:
      return Export(request);
  }
}

bool IsToolCommand(std::string_view arg) {
  for (const std::string_view start : {"--export", "--import"}) {
    // When arg is not start itself but starts with it, it is longer, so arg[start.size()] is in
    // range; "--exporter" fails the '=' test.
    if (arg == start || (arg.starts_with(start) && arg[start.size()] == '=')) return true;
  }
  return false;
}

// A first word that is written as an option but is none of ours: "--"
// alone ends the options (a file whose name starts with "--" follows), and
// --version is the program's own.
bool IsUnknownOption(std::string_view arg) {
  // Words with one dash, such as "-x", are not caught here; -h is answered before this is asked.
  return arg.starts_with("--") && arg != "--" && arg != "--version" && !IsToolCommand(arg);
}

}  // namespace

std::optional<int> RunCommandLineTool(std::span<const std::string_view> args, std::FILE* out,
                                      std::FILE* err) {
  // No status means the arguments are not a conversion: none were given, or the first word, such
  // as "M", a file name, "--" or "--version", is left to the caller.
  if (args.empty()) return std::nullopt;
  if (args[0] == "--help" || args[0] == "-h") {
    PrintUsage(out);
    return 0;
  }
  if (IsUnknownOption(args[0])) {
    std::fprintf(err, "tessellographer: unknown option %s (see tessellographer --help)\n",
                 Quoted(args[0]).c_str());
    std::fputs(kSynopsis, err);
    return 2;
  }
  if (!IsToolCommand(args[0])) return std::nullopt;
  return Tool(out, err).Run(args);
}

}  // namespace tg
