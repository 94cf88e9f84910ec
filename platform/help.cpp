/*
 * Finds a help file, reads it into panels and turns help requests into pages for the current
 * viewer service. Create must succeed first; the Show... methods then pick a page, by way of the
 * help table where it depends on a window, and all of them end in Hand, which builds the request
 * and passes it on. Two process-wide slots hold the viewer service and the current instance. Help
 * buttons of dialogs come in through a hook, so they reach an instance only after
 * AssociateHelpInstance.
 */
#include "platform/help.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/dialog.h"

namespace vantrel::platform {

namespace {

namespace fs = std::filesystem;

class SilentHelpViewerService : public HelpViewerService {
 public:
  void Show(const HelpViewRequest&) override {}
};

std::unique_ptr<HelpViewerService>& ViewerSlot() {
  static std::unique_ptr<HelpViewerService> current = std::make_unique<SilentHelpViewerService>();
  return current;
}

HelpInstance*& CurrentSlot() {
  static HelpInstance* current = nullptr;
  return current;
}

// The error_code overload turns a path that cannot be examined into false instead of an exception,
// so a search can go on to the next folder.
bool IsRegularFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

std::string ProgramFolder() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string() : exe.parent_path().string();
}

}  // namespace

// Null is replaced before the swap, so the slot never becomes empty and CurrentHelpViewerService
// can dereference it unchecked. After the swap the parameter holds the old service, which the
// caller then owns.
std::unique_ptr<HelpViewerService> SetHelpViewerService(std::unique_ptr<HelpViewerService> service) {
  if (!service) service = std::make_unique<SilentHelpViewerService>();
  std::swap(ViewerSlot(), service);
  return service;
}

HelpViewerService& CurrentHelpViewerService() { return *ViewerSlot(); }

std::vector<std::uint16_t> RecordingHelpViewerService::PanelsShown() const {
  std::vector<std::uint16_t> panels;
  for (const HelpViewRequest& request : requests_)
    if (request.page == HelpPage::kPanel) panels.push_back(request.panel);
  return panels;
}

ScopedHelpViewerService::ScopedHelpViewerService(std::unique_ptr<HelpViewerService> service)
    : previous_(SetHelpViewerService(std::move(service))) {}

// Nested scopes must end in reverse order, or an older service is put back over a newer one.
ScopedHelpViewerService::~ScopedHelpViewerService() { SetHelpViewerService(std::move(previous_)); }

// A name with a slash is tested once and not searched for. Otherwise the first regular file in
// folder order wins, so a copy beside the program hides one in the working path. If the program
// folder is unknown, only the working path is tried.
std::string FindHelpFile(const std::string& fileName, const std::string& workingPath) {
  if (fileName.empty()) return {};
  if (fileName.find('/') != std::string::npos) return IsRegularFile(fileName) ? fileName : std::string();
  std::vector<fs::path> folders;
  const std::string programFolder = ProgramFolder();
  if (!programFolder.empty()) {
    folders.emplace_back(programFolder);
    // Installed for every user: /usr/bin/vantrel, /usr/share/vantrel/HLPVntlE.HLP.
    folders.push_back(fs::path(programFolder).parent_path() / "share" / "vantrel");
  }
  std::error_code error;
  folders.push_back(workingPath.empty() ? fs::current_path(error) : fs::path(workingPath));
  for (const fs::path& folder : folders) {
    const fs::path candidate = folder / fileName;
    if (IsRegularFile(candidate)) return candidate.string();
  }
  return {};
}

std::uint32_t HelpInstance::Create(const HelpInit& init, std::unique_ptr<HelpInstance>& instance) {
  const std::string path = FindHelpFile(init.fileName, init.workingPath);
  if (path.empty()) return kErrorFileNotFound;
  std::ifstream in(path, std::ios::binary);
  if (!in) return kErrorAccessDenied;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return kErrorAccessDenied;
  auto document = std::make_shared<const HelpDocument>(HelpDocument::Parse(content.str()));
  if (document->panels().empty()) return kErrorInvalidData;
  // Assigned only after the last check, which is how a failure leaves the caller's pointer alone.
  // If that pointer held the associated instance, the old one is destroyed here and its
  // association ends, so the new one has to be associated again.
  instance.reset(new HelpInstance(init, path, std::move(document)));
  return kNoError;
}

HelpInstance::HelpInstance(HelpInit init, std::string filePath, std::shared_ptr<const HelpDocument> document)
    : init_(std::move(init)), filePath_(std::move(filePath)), document_(std::move(document)) {}

// The comparison keeps the hook and the current instance in place when some other instance is
// destroyed.
HelpInstance::~HelpInstance() {
  if (CurrentSlot() == this) AssociateHelpInstance(nullptr);
}

// The panel number is forced to 0 unless the page is kPanel. The request shares ownership of the
// document, so a viewer may keep it after this instance is gone.
HelpViewRequest HelpInstance::Hand(HelpRequestKind kind, HelpPage page, std::uint16_t panel) {
  HelpViewRequest request;
  request.kind = kind;
  request.page = page;
  request.panel = page == HelpPage::kPanel ? panel : 0;
  request.title = init_.title;
  request.filePath = filePath_;
  request.document = document_;
  CurrentHelpViewerService().Show(request);
  return request;
}

// The first entry wins if an id is listed twice. Null stands for a missing table as well as a
// missing entry, and callers treat both as having no panel.
const VantrelHelpItem* HelpInstance::EntryOf(std::uint16_t windowId) const {
  const VantrelHelpTable* table = FindHelpTable(init_.module, init_.helpTableId);
  if (table == nullptr) return nullptr;
  for (std::uint32_t i = 0; i < table->itemCount; ++i)
    if (table->items[i].windowId == windowId) return &table->items[i];
  return nullptr;
}

std::optional<std::uint16_t> HelpInstance::ExtendedPanelOf(std::uint16_t windowId) const {
  const VantrelHelpItem* entry = EntryOf(windowId);
  if (entry == nullptr || entry->extendedPanel == 0) return std::nullopt;
  return entry->extendedPanel;
}

std::optional<std::uint16_t> HelpInstance::MenuItemPanelOf(std::uint16_t windowId, std::uint16_t itemId) const {
  const VantrelHelpItem* entry = EntryOf(windowId);
  if (entry == nullptr || entry->subtableId == 0) return std::nullopt;
  const VantrelHelpSubtable* subtable = FindHelpSubtable(init_.module, entry->subtableId);
  if (subtable == nullptr) return std::nullopt;
  for (std::uint32_t i = 0; i < subtable->itemCount; ++i)
    if (subtable->items[i].itemId == itemId) return subtable->items[i].panel;
  return std::nullopt;
}

HelpViewRequest HelpInstance::ShowContents() { return Hand(HelpRequestKind::kContents, HelpPage::kContents); }

HelpViewRequest HelpInstance::ShowIndex() { return Hand(HelpRequestKind::kIndex, HelpPage::kIndex); }

HelpViewRequest HelpInstance::ShowHelpOnHelp() {
  return Hand(HelpRequestKind::kHelpOnHelp, HelpPage::kPanel, ids::kHelpOnHelpPanel);
}

HelpViewRequest HelpInstance::ShowKeysHelp() { return Hand(HelpRequestKind::kKeysHelp, HelpPage::kPanel, keysPanel_); }

HelpViewRequest HelpInstance::ShowExtendedHelp() {
  if (auto panel = ExtendedPanelOf(activeWindow_))
    return Hand(HelpRequestKind::kExtendedHelp, HelpPage::kPanel, *panel);
  return Hand(HelpRequestKind::kExtendedHelp, HelpPage::kContents);
}

// The kind stays kMenuItemHelp through both fallbacks, so the viewer can still tell what was asked
// for.
HelpViewRequest HelpInstance::ShowMenuItemHelp(std::uint16_t itemId) {
  if (auto panel = MenuItemPanelOf(activeWindow_, itemId))
    return Hand(HelpRequestKind::kMenuItemHelp, HelpPage::kPanel, *panel);
  if (auto panel = ExtendedPanelOf(activeWindow_))
    return Hand(HelpRequestKind::kMenuItemHelp, HelpPage::kPanel, *panel);
  return Hand(HelpRequestKind::kMenuItemHelp, HelpPage::kContents);
}

// With page 210 active and dialog 200 asking, the panel of 210 is tried, then that of 200, then
// the contents. With the main window active the search starts at 200, so the main window's own
// panel does not stand in for a missing dialog panel.
HelpViewRequest HelpInstance::ShowDialogHelp(std::uint16_t dialogId) {
  const std::uint16_t window = activeWindow_ != kHelpMainWindow ? activeWindow_ : dialogId;
  std::optional<std::uint16_t> panel = ExtendedPanelOf(window);
  if (!panel && window != dialogId) panel = ExtendedPanelOf(dialogId);
  if (panel) return Hand(HelpRequestKind::kDialogHelp, HelpPage::kPanel, *panel);
  return Hand(HelpRequestKind::kDialogHelp, HelpPage::kContents);
}

HelpViewRequest HelpInstance::DisplayPanel(std::uint16_t panel) {
  return Hand(HelpRequestKind::kDisplayPanel, HelpPage::kPanel, panel);
}

void AssociateHelpInstance(HelpInstance* instance) {
  CurrentSlot() = instance;
  if (instance == nullptr) {
    SetDialogHelpHook({});
    return;
  }
  // The hook captures no pointer and asks for the current instance on each call; since a destroyed
  // instance clears the slot, the hook cannot reach a dead one.
  SetDialogHelpHook([](const Dialog& dialog, std::uint16_t) {
    if (HelpInstance* current = CurrentHelpInstance()) current->ShowDialogHelp(dialog.id());
  });
}

HelpInstance* CurrentHelpInstance() { return CurrentSlot(); }

// The old id is saved before it is replaced, so nested scopes unwind step by step, for example
// main, 210, 220, then 210 and main again.
ScopedHelpActiveWindow::ScopedHelpActiveWindow(std::uint16_t windowId) : instance_(CurrentHelpInstance()) {
  if (instance_ == nullptr) return;
  previous_ = instance_->activeWindow();
  instance_->SetActiveWindow(windowId);
}

ScopedHelpActiveWindow::~ScopedHelpActiveWindow() {
  // The instance may have gone meanwhile (the main window closed).
  if (instance_ != nullptr && CurrentHelpInstance() == instance_) instance_->SetActiveWindow(previous_);
}

}  // namespace vantrel::platform
