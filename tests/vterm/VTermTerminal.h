#pragma once

#include <vterm.h>

#include <string_view>

// A 25 by 80 terminal emulator (libvterm) for checking what rendered bytes
// really show, set up as the session sets up the real terminal: UTF-8, autowrap
// off. Rows and columns count from 1.
class VTermTerminal {
 public:
  // A cell as the terminal shows it. Colours are palette indexes, -1 for the
  // terminal's default colour.
  struct CellView {
    char32_t ch = U' ';  // an empty cell reads as a blank
    int fg = -1;
    int bg = -1;
    bool blink = false;
    bool reverse = false;
    bool otherAttributes = false;  // bold, underline, italic, strike or a font
  };

  VTermTerminal() : vt_(vterm_new(25, 80)) {
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    callbacks_.settermprop = &VTermTerminal::OnTermProp;
    callbacks_.bell = &VTermTerminal::OnBell;
    vterm_screen_set_callbacks(screen_, &callbacks_, this);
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

  int cursorRow() const { return CursorPos().row + 1; }
  int cursorCol() const { return CursorPos().col + 1; }
  bool cursorVisible() const { return cursorVisible_; }
  int cursorShape() const { return cursorShape_; }  // VTERM_PROP_CURSORSHAPE_*
  bool cursorBlinks() const { return cursorBlinks_; }
  int bells() const { return bells_; }

 private:
  static int ColorIndex(const VTermColor& color, bool isDefault) {
    if (isDefault) return -1;
    if (!VTERM_COLOR_IS_INDEXED(&color)) return 1000;  // never expected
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
};
