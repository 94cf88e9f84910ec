/*
 * Keeps the one current message-box service and decides which button answers when no user does.
 * Boxes reach a service through CurrentMessageBoxService; the console service prints them, the
 * script service answers from its queue and records them, and both fall back on
 * MessageBoxDefaultResult. A single slot owns the current service and is never null; replacing the
 * service hands the old one to the caller.
 */
#include "platform/message_box_service.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "common/number_format.h"

namespace vantrel::platform {

namespace {

// The static is built on first use, so a caller running during static initialization already finds
// a service.
std::unique_ptr<MessageBoxService>& CurrentSlot() {
  static std::unique_ptr<MessageBoxService> current = std::make_unique<ConsoleMessageBoxService>(std::cerr);
  return current;
}

std::string WithoutCarriageReturns(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Drops only the CR of a CR LF pair; a CR on its own stays.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    result += text[i];
  }
  return result;
}

}  // namespace

std::unique_ptr<MessageBoxService> SetMessageBoxService(std::unique_ptr<MessageBoxService> service) {
  // Null is replaced before the swap because CurrentMessageBoxService dereferences the slot
  // without a check.
  if (!service) service = std::make_unique<ConsoleMessageBoxService>(std::cerr);
  std::swap(CurrentSlot(), service);
  // This is now the old service. If the caller drops it, references obtained earlier from
  // CurrentMessageBoxService dangle.
  return service;
}

MessageBoxService& CurrentMessageBoxService() { return *CurrentSlot(); }

std::vector<std::uint32_t> MessageBoxButtons(std::uint32_t style) {
  switch (style & kMbButtonMask) {
    case kMbOkCancel: return {kMbidOk, kMbidCancel};
    case kMbRetryCancel: return {kMbidRetry, kMbidCancel};
    case kMbAbortRetryIgnore: return {kMbidAbort, kMbidRetry, kMbidIgnore};
    case kMbYesNo: return {kMbidYes, kMbidNo};
    case kMbYesNoCancel: return {kMbidYes, kMbidNo, kMbidCancel};
    case kMbCancel: return {kMbidCancel};
    case kMbEnter: return {kMbidEnter};
    case kMbEnterCancel: return {kMbidEnter, kMbidCancel};
    // Covers kMbOk and the unlisted codes 9 to 15, so the list is never empty and front() in
    // MessageBoxDefaultResult is valid.
    default: return {kMbidOk};
  }
}

std::uint32_t MessageBoxDefaultResult(std::uint32_t style) {
  const std::vector<std::uint32_t> buttons = MessageBoxButtons(style);
  std::size_t index = 0;
  // The default is a position in the button list: style 0x0105 shows Yes, No, Cancel with the
  // second as default, which gives kMbidNo.
  if ((style & kMbDefaultMask) == kMbDefaultButton2) index = 1;
  if ((style & kMbDefaultMask) == kMbDefaultButton3) index = 2;
  // A default beyond the last button falls back to the first, as a box
  // always has one default.
  return index < buttons.size() ? buttons[index] : buttons.front();
}

ConsoleMessageBoxService::ConsoleMessageBoxService(std::ostream& out) : out_(out) {}

std::uint32_t ConsoleMessageBoxService::Show(const MessageBoxRequest& box) {
  if (!box.title.empty()) out_ << WithoutCarriageReturns(box.title) << "\n";
  out_ << WithoutCarriageReturns(box.text) << "\n";
  out_.flush();
  return MessageBoxDefaultResult(box.style);
}

std::uint32_t ScriptMessageBoxService::Show(const MessageBoxRequest& box) {
  std::uint32_t result = MessageBoxDefaultResult(box.style);
  if (!answers_.empty()) {
    result = answers_.front();
    answers_.pop_front();
    const std::vector<std::uint32_t> buttons = MessageBoxButtons(box.style);
    if (std::find(buttons.begin(), buttons.end(), result) == buttons.end())
      errors_.push_back("answer " + FormatFixed(result, 0) + " to a box without that button: " + box.text);
  }
  shown_.push_back(Shown{box, result});
  return result;
}

ScopedMessageBoxService::ScopedMessageBoxService(std::unique_ptr<MessageBoxService> service)
    : previous_(SetMessageBoxService(std::move(service))) {}

// The service this object installed comes back as the return value and is destroyed here. Nested
// scopes must end in reverse order to restore the right one.
ScopedMessageBoxService::~ScopedMessageBoxService() { SetMessageBoxService(std::move(previous_)); }

}  // namespace vantrel::platform
