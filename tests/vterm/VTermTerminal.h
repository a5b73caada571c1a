#pragma once

#include <vterm.h>

#include <string>
#include <string_view>
#include <utility>

#include "screenkit/Cp437.h"

// A terminal emulator (libvterm, 25 by 80 unless told) for checking what
// rendered bytes really show, set up as the session sets up the real
// terminal: UTF-8 (unless told), autowrap off. What it answers (a cursor
// position report) and the bytes of keys pressed on it are kept for
// TakeAnswers(). Rows and columns count from 1.
class VTermTerminal {
 public:
  // Marks a colour given as 24-bit RGB in CellView: kRgb | 0xRRGGBB.
  static constexpr int kRgb = 1 << 24;

  // A cell as the terminal shows it. Colours are palette indexes, -1 for the
  // terminal's default colour, or kRgb with the colour's RGB value.
  struct CellView {
    char32_t ch = U' ';  // an empty cell reads as a blank
    int fg = -1;
    int bg = -1;
    bool blink = false;
    bool reverse = false;
    bool otherAttributes = false;  // bold, underline, italic, strike or a font
    bool operator==(const CellView&) const = default;
  };

  // Without `altScreen` the alternate screen is not there, as in screen with
  // its default settings: switching to it keeps the one screen.
  explicit VTermTerminal(int rows = 25, int cols = 80, bool utf8 = true, bool altScreen = true)
      : vt_(vterm_new(rows, cols)) {
    vterm_set_utf8(vt_, utf8 ? 1 : 0);
    vterm_output_set_callback(vt_, &VTermTerminal::OnOutput, this);
    screen_ = vterm_obtain_screen(vt_);
    callbacks_.settermprop = &VTermTerminal::OnTermProp;
    callbacks_.bell = &VTermTerminal::OnBell;
    vterm_screen_set_callbacks(screen_, &callbacks_, this);
    vterm_screen_enable_altscreen(screen_, altScreen ? 1 : 0);
    vterm_screen_reset(screen_, 1);
    Feed("\x1b[?7l");
  }
  ~VTermTerminal() { vterm_free(vt_); }
  VTermTerminal(const VTermTerminal&) = delete;
  VTermTerminal& operator=(const VTermTerminal&) = delete;

  void Feed(std::string_view bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }

  CellView At(int row, int col) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &cell);
    CellView view;
    if (cell.chars[0] != 0) view.ch = cell.chars[0];
    view.fg = ColorIndex(cell.fg, VTERM_COLOR_IS_DEFAULT_FG(&cell.fg));
    view.bg = ColorIndex(cell.bg, VTERM_COLOR_IS_DEFAULT_BG(&cell.bg));
    view.blink = cell.attrs.blink;
    view.reverse = cell.attrs.reverse;
    view.otherAttributes = cell.attrs.bold || cell.attrs.underline || cell.attrs.italic ||
                           cell.attrs.strike || cell.attrs.font || cell.chars[1] != 0 ||
                           cell.width != 1;
    return view;
  }

  // Row `row` as UTF-8 text, blanks at its end left out.
  std::string RowText(int row) const {
    int rows = 0, cols = 0;
    vterm_get_size(vt_, &rows, &cols);
    std::string text;
    for (int col = 1; col <= cols; ++col) tg::cp437::AppendCodePoint(At(row, col).ch, text);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }

  // Every cell and the cursor, for comparing two moments.
  std::string Snapshot() const {
    int rows = 0, cols = 0;
    vterm_get_size(vt_, &rows, &cols);
    std::string all;
    for (int row = 1; row <= rows; ++row) {
      for (int col = 1; col <= cols; ++col) {
        const CellView c = At(row, col);
        tg::cp437::AppendCodePoint(c.ch, all);
        all += "/" + std::to_string(c.fg) + "," + std::to_string(c.bg) + (c.blink ? "b" : "") +
               (c.reverse ? "r" : "") + (c.otherAttributes ? "o" : "") + " ";
      }
      all += "\n";
    }
    all += "cursor " + std::to_string(cursorRow()) + "," + std::to_string(cursorCol()) +
           (cursorVisible_ ? " shown " : " hidden ") + std::to_string(cursorShape_) +
           (cursorBlinks_ ? " blinking" : "");
    return all;
  }

  void Resize(int rows, int cols) { vterm_set_size(vt_, rows, cols); }

  // What the terminal has sent back since the last call.
  std::string TakeAnswers() { return std::exchange(answers_, {}); }

  // Presses a key on the terminal's keyboard: its bytes, as the terminal's
  // modes (keypad transmit mode among them) make them, join the answers.
  void PressKey(VTermKey key, VTermModifier mods = VTERM_MOD_NONE) {
    vterm_keyboard_key(vt_, key, mods);
  }
  void PressChar(char32_t c, VTermModifier mods = VTERM_MOD_NONE) {
    vterm_keyboard_unichar(vt_, c, mods);
  }

  // What the terminal sends before and after pasted text: the bracketed
  // paste markers while the program has asked for them, else nothing.
  std::string StartPaste() { return Sent(vterm_keyboard_start_paste); }
  std::string EndPaste() { return Sent(vterm_keyboard_end_paste); }

  bool altScreen() const { return altScreen_; }
  int cursorRow() const { return CursorPos().row + 1; }
  int cursorCol() const { return CursorPos().col + 1; }
  bool cursorVisible() const { return cursorVisible_; }
  int cursorShape() const { return cursorShape_; }  // VTERM_PROP_CURSORSHAPE_*
  bool cursorBlinks() const { return cursorBlinks_; }
  int bells() const { return bells_; }

 private:
  static void OnOutput(const char* bytes, size_t len, void* user) {
    static_cast<VTermTerminal*>(user)->answers_.append(bytes, len);
  }

  // What `action` makes the terminal send, apart from the answers kept.
  std::string Sent(void (*action)(VTerm*)) {
    std::string kept = TakeAnswers();
    action(vt_);
    std::string sent = TakeAnswers();
    answers_ = std::move(kept);
    return sent;
  }

  static int ColorIndex(const VTermColor& color, bool isDefault) {
    if (isDefault) return -1;
    if (!VTERM_COLOR_IS_INDEXED(&color)) {
      return kRgb | color.rgb.red << 16 | color.rgb.green << 8 | color.rgb.blue;
    }
    return color.indexed.idx;
  }

  VTermPos CursorPos() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos;
  }

  static int OnTermProp(VTermProp prop, VTermValue* value, void* user) {
    auto* self = static_cast<VTermTerminal*>(user);
    switch (prop) {
      case VTERM_PROP_CURSORVISIBLE:
        self->cursorVisible_ = value->boolean;
        break;
      case VTERM_PROP_CURSORSHAPE:
        self->cursorShape_ = value->number;
        break;
      case VTERM_PROP_CURSORBLINK:
        self->cursorBlinks_ = value->boolean;
        break;
      case VTERM_PROP_ALTSCREEN:
        self->altScreen_ = value->boolean;
        break;
      default:
        break;
    }
    return 1;
  }

  static int OnBell(void* user) {
    ++static_cast<VTermTerminal*>(user)->bells_;
    return 1;
  }

  VTerm* vt_;
  VTermScreen* screen_;
  VTermScreenCallbacks callbacks_{};
  bool cursorVisible_ = true;
  int cursorShape_ = VTERM_PROP_CURSORSHAPE_BLOCK;
  bool cursorBlinks_ = true;
  int bells_ = 0;
  bool altScreen_ = false;
  std::string answers_;
};
