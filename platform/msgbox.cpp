/*
 * Builds a message from resource strings and arguments and passes the finished box to the current
 * service. Title and text each go through LOADSTRING and then REPLACE, which needs the loaded
 * placeholders; ShowMessageText then fills the request. Arguments leave a TSTRINGLIST newest
 * first, so the string for the first "%s" must be added last. REPLACE leaves the list it is given
 * empty.
 */
#include "platform/msgbox.h"

#include "common/bounded_text.h"
#include "common/invariant.h"
#include "platform/message_box_service.h"

namespace vantrel::platform {

TSTRINGLIST::TSTRINGLIST() = default;

TSTRINGLIST::~TSTRINGLIST() { DONE(); }

std::uint32_t TSTRINGLIST::ADDSTRING(std::string_view text) {
  auto node = std::make_unique<Node>();
  node->text = CutText(text);
  // The old head must move into the new node before PDATA is overwritten, or the assignment would
  // free the whole chain.
  node->next = std::move(PDATA);
  PDATA = std::move(node);
  return ++COUNT;
}

std::uint32_t TSTRINGLIST::GETSTRING(std::string& out) {
  if (!PDATA) return 0;
  const std::uint32_t before = COUNT;
  // The text is taken out first because the next line destroys the node.
  out = std::move(PDATA->text);
  PDATA = std::move(PDATA->next);
  --COUNT;
  // The count before the pop is 1 for the last string, so a loop that runs until 0 still handles
  // it.
  return before;
}

void TSTRINGLIST::DONE() {
  // Unlink iteratively so that a long list cannot exhaust the stack.
  while (PDATA) PDATA = std::move(PDATA->next);
  COUNT = 0;
}

TMSGSTRING::TMSGSTRING(std::string_view text) { SETCSTRING(text); }

void TMSGSTRING::SETCSTRING(std::string_view text) {
  // A zero-terminated text ends at its first zero byte.
  const auto zero = text.find('\0');
  DATASTR = CutText(zero == std::string_view::npos ? text : text.substr(0, zero));
}

void TMSGSTRING::SETSTRING(std::string_view text) { DATASTR = CutText(text); }

std::uint32_t TMSGSTRING::LOADSTRING(HAB, HMODULE module, std::uint32_t id) {
  std::string loaded = LoadResourceString(module, id);
  // Read before the move, which leaves the content of `loaded` unspecified.
  const auto length = static_cast<std::uint32_t>(loaded.size());
  if (length != 0) DATASTR = std::move(loaded);
  VANTREL_ASSERT(DATASTR.size() <= kMaxText);
  return length;
}

void TMSGSTRING::REPLACE(TSTRINGLIST* list) {
  std::string text = CutText(DATASTR);
  // Runs before the arguments go in, so a path such as C:\new keeps its backslash and n. Both
  // sequences are two bytes long, so the length does not change.
  for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n")) text.replace(at, 2, "\r\n");
  DATASTR = text;
  if (list == nullptr) return;
  std::string argument;
  while (list->GETSTRING(argument) != 0) {
    const auto at = DATASTR.find("%s");
    if (at == std::string::npos) {
      while (list->GETSTRING(argument) != 0) {
      }
      return;
    }
    // A long argument (a path) loses its middle rather than the text after
    // it: the reason of a message must stay readable.
    const std::size_t around = DATASTR.size() - 2;
    // With a 55-byte text `around` is 53, and a limit of 255 leaves 202 bytes for the argument.
    // The comparison keeps the unsigned subtraction from wrapping.
    const std::size_t room = around < kMaxText ? kMaxText - around : 0;
    DATASTR = CutText(DATASTR.substr(0, at) + ElideMiddle(argument, room) + DATASTR.substr(at + 2));
  }
  VANTREL_ASSERT(DATASTR.size() <= kMaxText);
}

std::uint32_t ShowMessageBox(HAB anchor, HMODULE module, HWND owner, std::uint32_t titleId, std::uint32_t textId,
                             TSTRINGLIST* titleArgs, TSTRINGLIST* textArgs, std::uint32_t windowId,
                             std::uint32_t style) {
  TMSGSTRING title("");
  title.LOADSTRING(anchor, module, titleId);
  title.REPLACE(titleArgs);
  TMSGSTRING text("");
  text.LOADSTRING(anchor, module, textId);
  text.REPLACE(textArgs);

  // The views refer to the two locals, which live until Show has returned.
  return ShowMessageText(owner, title.GETSTRING(), text.GETSTRING(), windowId, style);
}

std::uint32_t ShowMessageText(HWND owner, std::string_view title, std::string_view text, std::uint32_t windowId,
                              std::uint32_t style) {
  MessageBoxRequest box;
  box.owner = owner == 0 ? kDesktopWindow : owner;
  // Title and text are copied into the request, so a service can keep it, as
  // ScriptMessageBoxService does.
  box.title = std::string(title);
  box.text = std::string(text);
  box.windowId = windowId;
  box.style = style;
  // Looked up for each message, so a newly installed service gets the next box.
  return CurrentMessageBoxService().Show(box);
}

}  // namespace vantrel::platform
