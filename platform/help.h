// The help manager: a help instance ties a help table of a resource module
// (window ids to subtables and extended-help panels) to a help file and
// turns the program's help requests into panels. A help viewer service shows
// them: the Qt help window in the program, a recording viewer in tests,
// nothing in vantrel-cli.
//
// The main window: HelpInstance::Create(...), on failure the "Error rc = %s"
// box with the code; on success AssociateHelpInstance(instance) so that the
// Help buttons of dialogs reach it, then the help commands call its Show...
// operations; a notebook holds a ScopedHelpActiveWindow for the page on top.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ids/help.h"
#include "platform/help_document.h"
#include "platform/resource_module.h"

namespace vantrel::platform {

// The window whose help table entry applies when no other window is active.
inline constexpr std::uint16_t kHelpMainWindow = ids::kHelpTableMain;

// Return codes of HelpInstance::Create besides kNoError and
// kErrorFileNotFound (resource_module.h).
inline constexpr std::uint32_t kErrorAccessDenied = 5;  // exists but cannot be read
// kErrorInvalidData (13): the file holds no panel. A module without the help
// table is no error: every request then shows the contents.

// What the program asked the help manager for.
enum class HelpRequestKind {
  kContents,      // 12312
  kIndex,         // 12311
  kHelpOnHelp,    // 12308
  kKeysHelp,      // 12310
  kExtendedHelp,  // 12309: the active window's extended panel
  kMenuItemHelp,  // F1 on a highlighted menu item
  kDialogHelp,    // a dialog's Help button
  kDisplayPanel,  // a panel by number
};

// What the help window is to show.
enum class HelpPage { kContents, kIndex, kPanel };

struct HelpViewRequest {
  HelpRequestKind kind = HelpRequestKind::kContents;
  HelpPage page = HelpPage::kContents;
  std::uint16_t panel = 0;  // kPanel only
  std::string title;        // the help window's title
  std::string filePath;     // the help file shown
  std::shared_ptr<const HelpDocument> document;
};

class HelpViewerService {
 public:
  virtual ~HelpViewerService() = default;
  // Shows the page in the one help window (opening it if needed).
  virtual void Show(const HelpViewRequest& request) = 0;
};

// Installs `service` and returns the previous one; null installs the silent
// service of vantrel-cli, which shows nothing.
std::unique_ptr<HelpViewerService> SetHelpViewerService(std::unique_ptr<HelpViewerService> service);
HelpViewerService& CurrentHelpViewerService();

// Tests: records every request; shows nothing.
class RecordingHelpViewerService : public HelpViewerService {
 public:
  void Show(const HelpViewRequest& request) override { requests_.push_back(request); }
  const std::vector<HelpViewRequest>& requests() const { return requests_; }
  // The panels shown (kPanel requests), in order.
  std::vector<std::uint16_t> PanelsShown() const;
  void Clear() { requests_.clear(); }

 private:
  std::vector<HelpViewRequest> requests_;
};

// The program: the Qt help window (needs a QApplication). One window for
// the whole run, reused by every request.
std::unique_ptr<HelpViewerService> MakeQtHelpViewerService();

class ScopedHelpViewerService {
 public:
  explicit ScopedHelpViewerService(std::unique_ptr<HelpViewerService> service);
  ~ScopedHelpViewerService();
  ScopedHelpViewerService(const ScopedHelpViewerService&) = delete;
  ScopedHelpViewerService& operator=(const ScopedHelpViewerService&) = delete;

 private:
  std::unique_ptr<HelpViewerService> previous_;
};

struct HelpInit {
  HMODULE module = kOwnResources;  // holds the help table and its subtables
  std::uint16_t helpTableId = 1000;
  std::string title;        // help window title (string 4)
  std::string fileName;     // "HLPVntlE.HLP"; a name with "/" is used as it stands
  std::string workingPath;  // second place to look; empty: the current folder
};

// Where a help file name is looked for: beside the program (the folder of
// /proc/self/exe), in ../share/vantrel from there (an installed program),
// then the working path. Empty when it is in none.
std::string FindHelpFile(const std::string& fileName, const std::string& workingPath);

class HelpInstance {
 public:
  // Finds and reads the help file. kNoError and `instance` set, or the
  // return code for the error box (kErrorFileNotFound when the file is in
  // neither place) and `instance` untouched.
  static std::uint32_t Create(const HelpInit& init, std::unique_ptr<HelpInstance>& instance);
  ~HelpInstance();
  HelpInstance(const HelpInstance&) = delete;
  HelpInstance& operator=(const HelpInstance&) = delete;

  // Each returns the request it handed to the viewer.
  HelpViewRequest ShowContents();
  HelpViewRequest ShowIndex();
  HelpViewRequest ShowHelpOnHelp();
  // The keys panel the owner answers (ids::kKeysHelpPanel until set).
  HelpViewRequest ShowKeysHelp();
  // The help table's extended panel for the active window; the contents
  // when the table has no entry for it.
  HelpViewRequest ShowExtendedHelp();
  // F1 on a highlighted menu item: the item's panel in the active window's
  // subtable; the extended help when the item is not there.
  HelpViewRequest ShowMenuItemHelp(std::uint16_t itemId);
  // A dialog's Help button: the extended panel of the active window when a
  // window other than the main one is active (a notebook page on top), else
  // that of the dialog; the contents when the table has neither.
  HelpViewRequest ShowDialogHelp(std::uint16_t dialogId);
  HelpViewRequest DisplayPanel(std::uint16_t panel);

  void SetKeysPanel(std::uint16_t panel) { keysPanel_ = panel; }
  // A notebook page id while it is on top; kHelpMainWindow after.
  void SetActiveWindow(std::uint16_t windowId) { activeWindow_ = windowId; }
  std::uint16_t activeWindow() const { return activeWindow_; }

  // Table look-ups, without showing anything.
  std::optional<std::uint16_t> ExtendedPanelOf(std::uint16_t windowId) const;
  std::optional<std::uint16_t> MenuItemPanelOf(std::uint16_t windowId, std::uint16_t itemId) const;

  const std::string& filePath() const { return filePath_; }
  const std::string& title() const { return init_.title; }
  const HelpDocument& document() const { return *document_; }

 private:
  HelpInstance(HelpInit init, std::string filePath, std::shared_ptr<const HelpDocument> document);
  HelpViewRequest Hand(HelpRequestKind kind, HelpPage page, std::uint16_t panel = 0);
  const VantrelHelpItem* EntryOf(std::uint16_t windowId) const;

  HelpInit init_;
  std::string filePath_;
  std::shared_ptr<const HelpDocument> document_;
  std::uint16_t keysPanel_ = ids::kKeysHelpPanel;
  std::uint16_t activeWindow_ = kHelpMainWindow;
};

// The process-wide instance that the Help buttons of dialogs use (the main
// window's). Associating installs the dialogs' help hook; the instance must
// outlive the association (an instance being destroyed ends its own).
void AssociateHelpInstance(HelpInstance* instance);
HelpInstance* CurrentHelpInstance();

// Makes a window the help's active window for the lifetime of this object
// (a notebook page while it is on top), then restores the previous one.
// Does nothing when there is no current instance.
class ScopedHelpActiveWindow {
 public:
  explicit ScopedHelpActiveWindow(std::uint16_t windowId);
  ~ScopedHelpActiveWindow();
  ScopedHelpActiveWindow(const ScopedHelpActiveWindow&) = delete;
  ScopedHelpActiveWindow& operator=(const ScopedHelpActiveWindow&) = delete;

 private:
  HelpInstance* instance_;
  std::uint16_t previous_ = kHelpMainWindow;
};

}  // namespace vantrel::platform
