// The one routine through which the program shows a message: ShowMessageBox
// loads title and text by string id, fills their "%s" from a stack of
// argument strings, turns backslash-n into line breaks and shows a modal
// message box through the current message-box service
// (platform/message_box_service.h).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/resource_module.h"

namespace vantrel::platform {

// The anchor block of the program's thread; kept in the platform's
// signatures, it selects nothing here.
using HAB = std::uint32_t;
// A window as an opaque id; 0 none, kDesktopWindow the desktop.
using HWND = std::uint32_t;
inline constexpr HWND kDesktopWindow = 1;

// Message-box styles: buttons in bits 0-3, icon in bits 4-7, default button
// in bits 8-9, movable box bit 14.
inline constexpr std::uint32_t kMbOk = 0x0000;
inline constexpr std::uint32_t kMbOkCancel = 0x0001;
inline constexpr std::uint32_t kMbRetryCancel = 0x0002;
inline constexpr std::uint32_t kMbAbortRetryIgnore = 0x0003;
inline constexpr std::uint32_t kMbYesNo = 0x0004;
inline constexpr std::uint32_t kMbYesNoCancel = 0x0005;
inline constexpr std::uint32_t kMbCancel = 0x0006;
inline constexpr std::uint32_t kMbEnter = 0x0007;
inline constexpr std::uint32_t kMbEnterCancel = 0x0008;
inline constexpr std::uint32_t kMbButtonMask = 0x000F;
inline constexpr std::uint32_t kMbIconQuestion = 0x0010;
inline constexpr std::uint32_t kMbIconWarning = 0x0020;
inline constexpr std::uint32_t kMbIconInformation = 0x0030;
inline constexpr std::uint32_t kMbIconCritical = 0x0040;
inline constexpr std::uint32_t kMbIconMask = 0x00F0;
inline constexpr std::uint32_t kMbDefaultButton2 = 0x0100;
inline constexpr std::uint32_t kMbDefaultButton3 = 0x0200;
inline constexpr std::uint32_t kMbDefaultMask = 0x0300;
inline constexpr std::uint32_t kMbMovable = 0x4000;

// Results: the button that closed the box.
inline constexpr std::uint32_t kMbidOk = 1;
inline constexpr std::uint32_t kMbidCancel = 2;
inline constexpr std::uint32_t kMbidAbort = 3;
inline constexpr std::uint32_t kMbidRetry = 4;
inline constexpr std::uint32_t kMbidIgnore = 5;
inline constexpr std::uint32_t kMbidYes = 6;
inline constexpr std::uint32_t kMbidNo = 7;
inline constexpr std::uint32_t kMbidEnter = 9;
inline constexpr std::uint32_t kMbidError = 0xFFFF;

// A stack of strings of at most 255 bytes each: the string added last is
// taken first.
class TSTRINGLIST {
 public:
  TSTRINGLIST();  // INIT: empty
  ~TSTRINGLIST();
  TSTRINGLIST(const TSTRINGLIST&) = delete;
  TSTRINGLIST& operator=(const TSTRINGLIST&) = delete;

  // Pushes a copy (cut to 255 bytes); returns the new count.
  std::uint32_t ADDSTRING(std::string_view text);
  // Pops the newest string into `out` and returns the count before the
  // call; on an empty list returns 0 and leaves `out` unchanged.
  std::uint32_t GETSTRING(std::string& out);
  std::uint32_t QUERYCOUNT() const { return COUNT; }
  // Frees all strings; count 0.
  void DONE();

 private:
  struct Node {
    std::string text;
    std::unique_ptr<Node> next;  // the next older string
  };
  std::uint32_t COUNT = 0;
  std::unique_ptr<Node> PDATA;  // the newest string
};

// A message text of at most 255 bytes with its substitution logic.
class TMSGSTRING {
 public:
  explicit TMSGSTRING(std::string_view text = {});  // INIT

  void SETCSTRING(std::string_view text);  // both replace DATASTR (cut to 255)
  void SETSTRING(std::string_view text);
  const std::string& GETCSTRING() const { return DATASTR; }
  const std::string& GETSTRING() const { return DATASTR; }

  // Loads string `id` of `module` (kOwnResources: the program's own table)
  // and returns its length; a length of 0 leaves DATASTR as it was.
  std::uint32_t LOADSTRING(HAB anchor, HMODULE module, std::uint32_t id);

  // Backslash-n becomes CR LF, then each "%s" from the start is filled from
  // `list` (consumed; null allowed); surplus arguments are discarded.
  void REPLACE(TSTRINGLIST* list);

 private:
  std::string DATASTR;
};

// Shows a modal message box and returns the id of the button that closed
// it. The argument lists are consumed; the same list may be passed twice
// (the title takes from it first). A missing string id gives an empty title
// or text. `owner` 0 means no owner (the desktop).
std::uint32_t ShowMessageBox(HAB anchor, HMODULE module, HWND owner, std::uint32_t titleId, std::uint32_t textId,
                             TSTRINGLIST* titleArgs, TSTRINGLIST* textArgs, std::uint32_t windowId,
                             std::uint32_t style);

// The last step of ShowMessageBox for texts the caller has loaded and
// completed itself (the setup program appends a file name to its texts).
std::uint32_t ShowMessageText(HWND owner, std::string_view title, std::string_view text, std::uint32_t windowId,
                              std::uint32_t style);

}  // namespace vantrel::platform
