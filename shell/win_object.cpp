// Frame, client, toolbar band, status bar and menu hints of a window object.
#include "shell/win_object.h"

#include <algorithm>

#include "common/bounded_text.h"
#include "platform/presentation_space.h"
#include "resources/artwork/artwork.h"

namespace vantrel::shell {

using platform::PresentationSpace;
using platform::RECTL;

// The right and top edges of a rectangle lie outside it, hence the minus one, and y grows upwards.
// For 0, 0, 10, 5 the lines run from 0 to 9 across and 0 to 4 up: left and top in shadow, right
// and bottom in light. The colour in use before is put back.
void DrawSunkenBorder(PresentationSpace& ps, const RECTL& rect, const platform::DESKTOPCOLORS& colors) {
  const std::int32_t left = rect.xLeft, bottom = rect.yBottom;
  const std::int32_t right = rect.xRight - 1, top = rect.yTop - 1;
  const std::int32_t saved = ps.Color();
  ps.SetColor(colors.shadow);
  ps.Move({left, bottom});
  ps.Line({left, top});
  ps.Line({right, top});
  ps.SetColor(colors.light);
  ps.Line({right, bottom});
  ps.Line({left, bottom});
  ps.SetColor(saved);
}

TWINOBJECT::TWINOBJECT() = default;

TWINOBJECT::~TWINOBJECT() { DestroyFrame(); }

bool TWINOBJECT::CreateFrame(const platform::FRAMECREATE& create) {
  frame_ = platform::CreateFrameWindow(Handle(), create);
  if (!frame_) return false;
  // The controls come after the frame because tool buttons need its client window as their parent.
  CREATECONTROLS();
  return true;
}

// The buttons go before the frame whose client they sit on. Their records stay, so
// CreateToolButtonWindows can make them again for a new frame. A second call finds nothing left to
// destroy and does no harm.
void TWINOBJECT::DestroyFrame() {
  DestroyToolButtons();
  if (frame_) frame_->Destroy();
  frame_.reset();
}

std::int32_t TWINOBJECT::ClientWidth() const { return frame_ ? frame_->Client().Rect().xRight : 0; }
std::int32_t TWINOBJECT::ClientHeight() const { return frame_ ? frame_->Client().Rect().yTop : 0; }

// What is left of the client between the margins, above the status bar and below the toolbar. A
// client of 640 by 480 with no margins, a toolbar of 30 and a status bar of 20 gives x 0, y 20,
// width 640 and height 430. In a client that is too small the size stops at 0 and does not go
// negative.
VIEWAREARECT TWINOBJECT::VIEWAREA() const {
  VIEWAREARECT area;
  area.x = leftMargin_;
  area.y = statusBarHeight_;
  area.width = std::max(0, ClientWidth() - leftMargin_ - rightMargin_);
  area.height = std::max(0, ClientHeight() - toolBarHeight_ - statusBarHeight_);
  return area;
}

void TWINOBJECT::ADDSTATUSFIELD(std::uint16_t number, std::int32_t x, std::int32_t y, std::int32_t width,
                                std::int32_t height, bool overlay) {
  // Starts with no text and is not drawn yet. Lookups take the first field with a number, so a
  // second one with the same number would not be found.
  statusFields_.push_back({number, x, y, width, height, {}, -1, overlay});
}

// The position counts from the lower left corner of the toolbar band, as Layout applies it.
// Without a client the record is kept with no button, for CreateToolButtonWindows to complete.
void TWINOBJECT::ADDTOOLBUTTON(std::uint16_t command, std::uint32_t bitmap, std::int32_t x, std::int32_t y,
                               std::int32_t width, std::int32_t height) {
  TTOOLBUTTON record{nullptr, command, bitmap, x, y, width, height, {}};
  if (Client())
    record.button =
        platform::CreateBitmapButton(*Client(), command, artwork::ArtworkPng(bitmap), artwork::ArtworkPng2x(bitmap));
  toolButtons_.push_back(std::move(record));
  Layout();
}

void TWINOBJECT::DestroyToolButtons() {
  for (TTOOLBUTTON& record : toolButtons_) record.button.reset();
}

void TWINOBJECT::CreateToolButtonWindows() {
  if (!Client()) return;
  for (TTOOLBUTTON& record : toolButtons_) {
    // Existing buttons are kept, so a repeated call makes only the missing ones.
    if (record.button) continue;
    record.button = platform::CreateBitmapButton(*Client(), record.command, artwork::ArtworkPng(record.bitmap),
                                                 artwork::ArtworkPng2x(record.bitmap));
    // Tips set while there was no button are applied now.
    if (record.button && !record.toolTip.empty()) record.button->SetToolTip(record.toolTip);
  }
  Layout();
}

void TWINOBJECT::SETTOOLTIP(std::uint16_t command, std::string text) {
  for (TTOOLBUTTON& record : toolButtons_) {
    if (record.command != command) continue;
    // Stored in the record as well, so the tip survives the button window. All buttons of the
    // command get it.
    record.toolTip = text;
    if (record.button) record.button->SetToolTip(text);
  }
}

// Null both for an unknown command and for a record whose button window does not exist.
platform::ButtonWindow* TWINOBJECT::ToolButton(std::uint16_t command) const {
  for (const TTOOLBUTTON& record : toolButtons_)
    if (record.command == command) return record.button.get();
  return nullptr;
}

void TWINOBJECT::ADDMENUHINT(std::uint16_t field, std::uint16_t item, std::string text, std::int32_t color) {
  hints_.push_back({field, item, CutText(text), color});
}

const TSTATUSFIELD* TWINOBJECT::StatusField(std::uint16_t number) const {
  for (const TSTATUSFIELD& field : statusFields_)
    if (field.number == number) return &field;
  return nullptr;
}

// Stores the text and paints straight into the client: one field when the mode stays the same, the
// whole bar when it changes. An unknown field number is ignored.
void TWINOBJECT::SETSTATUSTEXT(std::uint16_t number, std::string_view text, std::int32_t color) {
  auto it = std::find_if(statusFields_.begin(), statusFields_.end(),
                         [number](const TSTATUSFIELD& field) { return field.number == number; });
  if (it == statusFields_.end()) return;
  it->color = color;
  const std::string cut = CutText(text);
  // Compared after cutting, as the stored text is cut too; an unchanged text costs no painting.
  if (cut == it->text) return;
  it->text = cut;
  if (!Client()) return;
  // The bar shows either the ordinary fields or one overlay field with a menu hint. A hint text
  // while the ordinary fields show turns hint mode on. Text for an ordinary field turns it off
  // again, and so does emptying the overlay field in hint mode. Each switch needs the whole bar,
  // since the fields of the other mode are still on the screen.
  bool wholeBar = false;
  if (hintMode_ && !it->overlay) {
    hintMode_ = false;
    wholeBar = true;
  } else if (it->overlay && !hintMode_) {
    hintMode_ = true;
    wholeBar = true;
  } else if (it->overlay && hintMode_ && cut.empty()) {
    hintMode_ = false;
    wholeBar = true;
  }
  std::unique_ptr<PresentationSpace> ps = Client()->GetPresentationSpace();
  if (!ps) return;
  const platform::DESKTOPCOLORS colors = platform::QueryDesktopColors();
  if (wholeBar) {
    PaintStatusBar(*ps, colors);
    return;
  }
  // Only this field, whole: outline, inside and text.
  DrawSunkenBorder(*ps, FieldOutline(*it), colors);
  PaintField(*ps, *it, colors);
}

void TWINOBJECT::ENABLECOMMAND(std::uint16_t command, bool enable) {
  if (frame_ && frame_->MenuBar()) frame_->MenuBar()->EnableItem(command, enable);
  // With the toolbar switched off only the menu item is changed.
  if (toolBarHeight_ != 0)
    if (platform::ButtonWindow* button = ToolButton(command)) button->Enable(enable);
}

// Shows the hint of the selected item. The search ends at the first match, even when the hint's
// field does not exist.
void TWINOBJECT::MenuSelect(std::uint16_t item, bool fromToolButton) {
  if (statusBarHeight_ == 0) return;
  const TMENUHINT* fallback = nullptr;
  for (const TMENUHINT& hint : hints_) {
    if (hint.item == kDefaultHint) fallback = &hint;
    if (hint.item == item) {
      if (StatusField(hint.field)) SETSTATUSTEXT(hint.field, hint.text, hint.color);
      return;
    }
  }
  // A menu item without a hint empties the default hint's field, so that no earlier hint stays
  // beside it. For a tool button the text is left alone.
  if (!fromToolButton && fallback) SETSTATUSTEXT(fallback->field, "", -1);
}

// When the menu closes the default hint's text returns to its field.
void TWINOBJECT::MenuEnd() {
  if (statusBarHeight_ == 0) return;
  for (const TMENUHINT& hint : hints_)
    if (hint.item == kDefaultHint) {
      SETSTATUSTEXT(hint.field, hint.text, hint.color);
      return;
    }
}

void TWINOBJECT::Layout() {
  if (!Client()) return;
  const VIEWAREARECT area = VIEWAREA();
  if (platform::Window* view = ClientViewWindow()) {
    view->SetPos(area.x, area.y, area.width, area.height);
    view->Show(true);
  }
  // The toolbar starts where the view ends. With the view at y 20 and 430 high, this is 450, and a
  // button with y 3 sits at 453.
  const std::int32_t bandBottom = area.y + area.height;
  for (TTOOLBUTTON& record : toolButtons_) {
    if (!record.button) continue;
    record.button->SetPos(area.x + record.x, bandBottom + record.y, record.width, record.height);
    // Without a toolbar the buttons are hidden, not destroyed, so a later Layout can show them
    // again.
    record.button->Show(toolBarHeight_ != 0);
  }
}

void TWINOBJECT::Paint(PresentationSpace& ps) {
  const RECTL bounds = ps.Bounds();
  const platform::DESKTOPCOLORS colors = platform::QueryDesktopColors();
  // The background must come first, as the two bars are drawn over it.
  ps.FillRect(bounds, colors.buttonFace);
  PaintToolBar(ps, colors);
  PaintStatusBar(ps, colors);
}

void TWINOBJECT::PaintToolBar(PresentationSpace& ps, const platform::DESKTOPCOLORS& colors) {
  if (toolBarHeight_ == 0) return;
  const VIEWAREARECT area = VIEWAREA();
  const RECTL band{area.x, area.y + area.height, area.x + area.width, area.y + area.height + toolBarHeight_};
  ps.FillRect(band, colors.buttonFace);
  DrawSunkenBorder(ps, band, colors);
}

void TWINOBJECT::PaintStatusBar(PresentationSpace& ps, const platform::DESKTOPCOLORS& colors) {
  if (statusBarHeight_ == 0) return;
  const VIEWAREARECT area = VIEWAREA();
  const RECTL bar{area.x, 0, area.x + area.width, statusBarHeight_};
  // Clearing the bar removes fields of the other mode, which the loop below skips.
  ps.FillRect(bar, colors.buttonFace);
  DrawSunkenBorder(ps, bar, colors);
  for (const TSTATUSFIELD& field : statusFields_) {
    if (field.overlay != hintMode_) continue;
    DrawSunkenBorder(ps, FieldOutline(field), colors);
    PaintField(ps, field, colors);
    // In hint mode the first overlay field stands alone.
    if (hintMode_) return;
  }
}

RECTL TWINOBJECT::FieldOutline(const TSTATUSFIELD& field) const {
  // Fields end 5 pixels before the right end of the bar. An overlay field ignores its own x and
  // width and spans the bar. A width of 0 means up to the end: in a bar from 0 to 640, a field at
  // x 400 reaches 635. In a bar only 300 wide it would end at 295, left of its start, so the
  // maximum makes it empty at 400.
  const std::int32_t barRight = VIEWAREA().x + VIEWAREA().width - 5;
  if (field.overlay) return {5, field.y, barRight, field.y + field.height};
  const std::int32_t right = field.width == 0 ? std::max(field.x, barRight) : field.x + field.width;
  return {field.x, field.y, right, field.y + field.height};
}

void TWINOBJECT::PaintField(PresentationSpace& ps, const TSTATUSFIELD& field, const platform::DESKTOPCOLORS& colors) {
  const RECTL outline = FieldOutline(field);
  // Inside the one-pixel outline; nothing of a long text reaches past it.
  const RECTL inside{outline.xLeft + 1, outline.yBottom + 1, std::max(outline.xLeft + 1, outline.xRight - 1),
                     std::max(outline.yBottom + 1, outline.yTop - 1)};
  // Erases the old text, which is all that an empty field needs.
  ps.FillRect(inside, colors.buttonFace);
  if (field.text.empty()) return;
  ps.SetClip(inside);
  // Black is the texts' plain colour: the desktop's text colour, readable on
  // a dark bar as on a light one.
  ps.SetColor(field.color == platform::kColorBlack ? colors.buttonText : field.color);
  // Text begins 2 pixels right of the outline in both cases: an overlay outline starts at 5, hence
  // 7.
  ps.Text({field.overlay ? 7 : field.x + 2, field.y + textOffset_}, field.text);
  // The space is used for further fields after this one, which the clip would cut off.
  ps.ResetClip();
}

void TWINOBJECT::WindowProc(WINMSG& message) {
  switch (message.msg) {
    case platform::WM_PAINT:
      // For WM_PAINT the first parameter is the address of the presentation space to draw in.
      Paint(*reinterpret_cast<PresentationSpace*>(message.mp1));
      message.handled = true;
      break;
    case platform::WM_SIZE:
      Layout();
      message.handled = true;
      break;
    case platform::WM_MENUSELECT:
      // The second parameter tells whether a tool button or a menu item was selected, which
      // decides what MenuSelect does when there is no hint.
      MenuSelect(static_cast<std::uint16_t>(message.mp1), message.mp2 == platform::kFromToolButton);
      message.handled = true;
      break;
    case platform::WM_MENUEND:
      MenuEnd();
      message.handled = true;
      break;
    default: break;
  }
}

}  // namespace vantrel::shell
