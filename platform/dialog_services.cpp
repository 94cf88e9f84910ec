// Running dialogs: loading from a module, the current service, the CLI service.
#include <memory>

#include "platform/dialog.h"
#include "platform/dialog_ending.h"

namespace vantrel::platform {

// Null means the module has no readable template with this id; RunDialog turns that into kDidError
// without asking any service.
std::unique_ptr<Dialog> LoadDialog(HMODULE module, std::uint32_t id, DialogProcedure procedure) {
  std::optional<DialogTemplate> layout = LoadDialogTemplate(module, id);
  if (!layout) return nullptr;
  auto dialog = std::make_unique<Dialog>(module, std::move(*layout), std::move(procedure));
  dialog->Initialize();
  return dialog;
}

std::uint32_t ProcessDialog(HWND owner, Dialog& dialog) {
  // A dialog its procedure has already dismissed is not shown at all and keeps the result it was
  // given.
  if (!dialog.dismissed()) CurrentDialogService().Run(owner, dialog);
  // A service may return with the dialog still open. Dismissing it here gives the caller kDidError
  // instead of the result of an unfinished dialog.
  if (!dialog.dismissed()) dialog.Dismiss(kDidError);
  return dialog.result();
}

std::uint32_t RunDialog(HWND owner, HMODULE module, std::uint32_t id, DialogProcedure procedure) {
  std::unique_ptr<Dialog> dialog = LoadDialog(module, id, std::move(procedure));
  return dialog ? ProcessDialog(owner, *dialog) : kDidError;
}

namespace {
// The function's static is built on first use, so the CLI service is in place even for callers
// that run before main.
std::unique_ptr<DialogService>& CurrentDialogSlot() {
  static std::unique_ptr<DialogService> current = std::make_unique<CliDialogService>();
  return current;
}

}  // namespace

void EndWithEscape(Dialog& dialog) {
  dialog.UserEscape();
  if (!dialog.dismissed()) dialog.Dismiss(kDidCancel);
}

std::unique_ptr<DialogService> SetDialogService(std::unique_ptr<DialogService> service) {
  if (!service) service = std::make_unique<CliDialogService>();
  // After the swap `service` holds the previous service, whose ownership passes to the caller.
  std::swap(CurrentDialogSlot(), service);
  return service;
}

DialogService& CurrentDialogService() { return *CurrentDialogSlot(); }

ScopedDialogService::ScopedDialogService(std::unique_ptr<DialogService> service)
    : previous_(SetDialogService(std::move(service))) {}

// The service this object installed comes back from the call and is destroyed here. Nested scopes
// must therefore end in reverse order of their creation.
ScopedDialogService::~ScopedDialogService() { SetDialogService(std::move(previous_)); }

void CliDialogService::Run(HWND, Dialog& dialog) {
  dialog.UserEnter();
  if (!dialog.dismissed()) EndWithEscape(dialog);
}

}  // namespace vantrel::platform
