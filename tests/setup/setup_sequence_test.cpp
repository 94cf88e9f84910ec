// The setup program's sequences end to end, in-process: scripted answers,
// a fake distribution folder, a throw-away home, profile and menu folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <future>
#include <sstream>
#include <system_error>
#include <thread>

#include "ids/controls.h"
#include "ids/setup.h"
#include "platform/dialog.h"
#include "platform/message_box_service.h"
#include "platform/profile.h"
#include "setup/install_files.h"
#include "setup/install_manifest.h"
#include "setup/progress.h"
#include "setup/script_answers.h"
#include "setup/sequences.h"
#include "tests/setup/setup_environment.h"
#include "tests/setup/setup_script.h"

namespace vantrel::setup {
namespace {

namespace fs = std::filesystem;
using vantrel::testing::DialogNames;
using vantrel::testing::Fill;
using vantrel::testing::InstallInto;
using vantrel::testing::Press;
using vantrel::testing::ReadFile;
using vantrel::testing::SetupEnvironment;
using vantrel::testing::UninstallIn;
using vantrel::testing::WriteFile;

// Drives the install and uninstall sequences with scripted answers and checks dialogs, messages,
// progress steps, files, profile and desktop entry. Run splits the script into lines, puts the
// scripted dialog and message-box services in place, calls RunSetupSequence and returns what was
// shown as a RunResult. The fixture's folders and profile outlive a Run, so a second Run in the
// same test meets what the first one left. ProgressByTest and SlowSource serve the stop tests: one
// takes over the progress dialog, the other holds a copy open until it is released.
struct RunResult {
  std::vector<std::string> shown;  // one line per dialog or message box
  std::string faults;
  // Filled by the step observer in Run, in the order reported: the text shown and the arm's
  // position in percent.
  std::vector<ScriptAnswers::Step> steps;

  // Keeps the message-box lines and cuts off their first 8 characters, the word "message" and its
  // tab, so "message\tTitle\tText" becomes "Title\tText".
  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const std::string& line : shown)
      if (line.rfind("message\t", 0) == 0) messages.push_back(line.substr(8));
    return messages;
  }
  // Takes the lines Messages leaves out, up to the first tab: "301\tTitle\tText" gives "301". The
  // order is that of showing, and a dialog shown twice is listed twice.
  std::vector<std::string> DialogIds() const {
    std::vector<std::string> ids;
    for (const std::string& line : shown)
      if (line.rfind("message\t", 0) != 0) ids.push_back(line.substr(0, line.find('\t')));
    return ids;
  }
};

// The progress dialogs go to the test's own runner (which may hand them on
// to the script), the rest to the script.
using ProgressRunner = std::function<void(platform::Dialog&, platform::DialogService& script)>;
// Wraps the scripted service, which it owns, and sorts dialogs by id. For a progress dialog the
// runner is in charge: it has to bring the dialog to its end itself or pass it to the script
// service it is given. The owner window is not handed to the runner.
class ProgressByTest : public platform::DialogService {
 public:
  ProgressByTest(std::unique_ptr<platform::DialogService> script, ProgressRunner progress)
      : script_(std::move(script)), progress_(std::move(progress)) {}
  void Run(platform::HWND owner, platform::Dialog& dialog) override {
    if (IsProgressDialog(dialog.id())) progress_(dialog, *script_);
    else script_->Run(owner, dialog);
  }

 private:
  std::unique_ptr<platform::DialogService> script_;
  ProgressRunner progress_;
};

// A pipe in place of a distribution file: it opens, delivers a first piece,
// then waits for `release` before it delivers the rest and closes.
class SlowSource {
 public:
  // Needs a distribution file name that setup will open for copying. Construction returns at once;
  // the blocking work happens on the writer thread.
  explicit SlowSource(const fs::path& path) : path_(path) {
    // mkfifo fails on a name that exists, so the fixture's ordinary file has to go first.
    fs::remove(path_);
    // Only recorded here; the tests assert made() before they start a run that would depend on the
    // pipe.
    made_ = ::mkfifo(path_.c_str(), 0644) == 0;
    ::signal(SIGPIPE, SIG_IGN);  // the reader may go away first
    // Started at the end of the constructor, when the members the thread uses are already set up.
    writer_ = std::thread([this] {
      // Opening a pipe for writing blocks until someone opens it for reading, so getting past this
      // line means the copy has begun.
      const int fd = ::open(path_.c_str(), O_WRONLY);
      opened_.store(fd >= 0);
      if (fd < 0) return;
      // Small enough for the pipe's buffer, so the first write returns without waiting for the
      // reader to take it.
      const std::string piece(1000, 'x');
      bool ok = ::write(fd, piece.data(), piece.size()) == static_cast<ssize_t>(piece.size());
      // Holds the pipe open in between: the reader gets 1000 bytes, then neither more data nor an
      // end of file until Release.
      release_.get_future().wait();
      // Skipped if the first piece failed. If the reader has gone meanwhile, the write returns an
      // error, as SIGPIPE is ignored.
      ok = ok && ::write(fd, piece.data(), piece.size()) == static_cast<ssize_t>(piece.size());
      ::close(fd);
    });
  }
  // Releases first, because a writer waiting on the future could not be joined otherwise.
  ~SlowSource() {
    Release();
    // A reader that never came: open the pipe once so the writer ends.
    if (!opened_.load()) {
      // With O_NONBLOCK this open returns even without a writer, and it wakes a writer still
      // blocked in its own open. The descriptor stays open until after the join, so the writer has
      // a reader while it finishes.
      const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
      writer_.join();
      if (fd >= 0) ::close(fd);
    } else {
      writer_.join();
    }
  }
  bool made() const { return made_; }
  // Polled by the test while the writer thread sets it, hence the atomic.
  bool opened() const { return opened_.load(); }
  // A promise takes its value once and throws on a second set_value. The flag lets a test release
  // the pipe and the destructor call this again.
  void Release() {
    if (!released_) release_.set_value();
    released_ = true;
  }

 private:
  fs::path path_;
  bool made_ = false;
  std::atomic<bool> opened_{false};
  std::promise<void> release_;
  bool released_ = false;
  std::thread writer_;
};

// Serves both for scripts and for captured output. A final line feed adds no empty line:
// "301\n302\n" gives two lines, and an empty text gives none.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class Setup : public ::testing::Test {
 protected:
  Setup() {
    dist_ = env_.Root() / "dist";
    fs::create_directories(dist_);
    // Each file's contents carry its own name, so a copy that ended up under the wrong name would
    // be noticed.
    for (std::string_view name : kInstallFiles) WriteFile(dist_ / name, "contents of " + std::string(name) + "\n");
    // Plain text is enough here, since the sequences run inside the test and this file is copied
    // but not started.
    WriteFile(dist_ / kSetupProgramFile, "the setup program\n");
  }

  // An empty runProgress leaves the progress dialogs to the script, and an empty startThread keeps
  // the context's own way of starting the worker. Both are for tests that interfere with the work
  // itself.
  RunResult Run(const std::string& script, ProgressRunner runProgress = {},
                std::function<std::thread(std::function<void()>)> startThread = {}) {
    std::ostringstream shown, faults;
    // Declared outside the block below because the step observer holds a reference to it.
    RunResult result;
    {
      // Declared before the services made from it, so it is destroyed after them.
      ScriptAnswers answers(Lines(script), shown, faults);
      answers.SetWorkDialog(IsProgressDialog);
      answers.SetStepObserver([&result](const ScriptAnswers::Step& step) { result.steps.push_back(step); });
      std::unique_ptr<platform::DialogService> dialogs = answers.MakeDialogService();
      // The wrapper takes over the scripted service and still reaches it for the dialogs that are
      // not about progress.
      if (runProgress) dialogs = std::make_unique<ProgressByTest>(std::move(dialogs), runProgress);
      platform::ScopedDialogService dialogScope(std::move(dialogs));
      platform::ScopedMessageBoxService boxScope(answers.MakeMessageBoxService());
      SetupContext context;
      context.sourceFolder = dist_.string();
      if (startThread) context.startThread = startThread;
      RunSetupSequence(context);
      // Called when the sequence has returned; its result is dropped, since the tests judge by the
      // text in faults.
      answers.Finish();
    }
    result.shown = Lines(shown.str());
    result.faults = faults.str();
    return result;
  }

  // Opens the profile anew for each question, so it reads what setup left in the file. A profile
  // that cannot be opened gives no value, as a missing key would.
  std::optional<std::string> ProfileEntry(std::string_view key) const {
    auto profile = platform::Profile::Open(env_.UserProfile().string(), platform::ProfileOpenMode::ReadOnly);
    return profile ? profile->QueryData(kProfileApplication, key) : std::nullopt;
  }

  // Asks for the application as a whole, so leftover keys of any name count as well. A profile
  // that cannot be opened counts as one without Vantrel.
  bool ProfileHasVantrel() const {
    auto profile = platform::Profile::Open(env_.UserProfile().string(), platform::ProfileOpenMode::ReadOnly);
    if (!profile) return false;
    const auto apps = profile->Applications();
    return std::find(apps.begin(), apps.end(), std::string(kProfileApplication)) != apps.end();
  }

  // Directory iteration has no fixed order, so the names are sorted before they are compared.
  // Subfolders are named but not entered.
  static std::vector<std::string> FolderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  SetupEnvironment env_;
  fs::path dist_;
};

// Sorts in the same way as FolderNames, so a test may list its names in any order.
std::vector<std::string> Expected(std::initializer_list<std::string_view> names) {
  std::vector<std::string> sorted(names.begin(), names.end());
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

TEST_F(Setup, FullInstallThenUninstallCountsTwelveSteps) {
  const fs::path target = env_.Root() / "Vantrel";
  const RunResult install = Run(InstallInto(target.string()) + "1\n");
  EXPECT_EQ(install.faults, "");
  EXPECT_EQ(install.DialogIds(), DialogNames({ids::setup::kDlgLanguage, ids::setup::kDlgChoice,
                                              ids::setup::kDlgDirectory, ids::setup::kDlgInstallProgress}));

  // Position is step * 100 / 14 in whole numbers: the first file gives 7, the tenth 71, setup as
  // the eleventh 78 and the desktop step as the twelfth 85. The profile step does not advance the
  // count, so 85 appears twice.
  std::vector<std::pair<std::string, long>> expected;
  int step = 0;
  for (std::string_view name : kInstallFiles) {
    ++step;
    expected.emplace_back("Copying " + std::string(name), step * 100 / 14);
  }
  expected.emplace_back("Copying vantrel-setup", 78);
  expected.emplace_back("Desktop-objects...", 85);
  expected.emplace_back("Updating user INI-file OS2.INI...", 85);
  // Fatal, because the loop below indexes both lists with the same counter.
  ASSERT_EQ(install.steps.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(install.steps[i].text, expected[i].first) << i;
    EXPECT_EQ(install.steps[i].arm, expected[i].second) << i;
  }
  EXPECT_EQ(install.Messages(),
            (std::vector<std::string>{"Vantrel v2.1 Beta 3 installation\tInstallation complete. Use vantrel-setup if "
                                      "you want to uninstall Vantrel. On first startup, Vantrel creates a default "
                                      "keyfile automatically."}));

  for (std::string_view name : kInstallFiles)
    EXPECT_EQ(ReadFile(target / name), "contents of " + std::string(name) + "\n") << name;
  EXPECT_EQ(ReadFile(target / kSetupProgramFile), "the setup program\n");
  EXPECT_EQ(ProfileEntry("WorkingPath"), target.string());
  // The overwrite question of a later install quotes this recorded value.
  EXPECT_EQ(ProfileEntry("Version"), "2.1b2");
  // 2 stands for English; the German test finds 1.
  EXPECT_EQ(ProfileEntry("Language"), "2");
  const std::string entry = ReadFile(env_.DesktopEntry());
  EXPECT_NE(entry.find("\nName=Vantrel v2.1b3\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nExec=" + (target / "vantrel").string() + "\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nPath=" + target.string() + "\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nX-Vantrel-Object-Id=<VANTREL>\n"), std::string::npos) << entry;
  // Later runs therefore start from the target folder unless a test changes it; env_ puts the old
  // one back at the end.
  EXPECT_EQ(fs::current_path(), target) << "install leaves setup in the target folder";

  // The plotter was never started: its key file is missing, the rest goes on.
  const RunResult uninstall = Run(UninstallIn() + "6\n1\n1\n");
  EXPECT_EQ(uninstall.faults, "");
  EXPECT_EQ(uninstall.DialogIds(),
            DialogNames({ids::setup::kDlgLanguage, ids::setup::kDlgChoice, ids::setup::kDlgUninstallProgress}));
  // Ten files, the key file, the desktop entry and the profile.
  ASSERT_EQ(uninstall.steps.size(), 13u);
  // The program goes last of the files.
  for (int i = 0; i < 10; ++i) {
    // The index is shifted by one and wraps round: i = 0 is the second file of the list, i = 9
    // gives 10 % 10 = 0, the program.
    EXPECT_EQ(uninstall.steps[i].text, "Deleting " + std::string(kInstallFiles[(i + 1) % 10]));
    EXPECT_EQ(uninstall.steps[i].arm, (i + 1) * 100 / 14);
  }
  EXPECT_EQ(uninstall.steps[10].text, "Deleting Vantrel profiles");
  EXPECT_EQ(uninstall.steps[11].text, "Removing Desktop object");
  EXPECT_EQ(uninstall.steps[11].arm, 85);
  EXPECT_EQ(uninstall.steps[12].text, "Cleaning up system INI files");
  EXPECT_EQ(uninstall.steps[12].arm, 85);
  // Three boxes for the three answers: 6 to the question, 1 to the missing key file, 1 to the end.
  EXPECT_EQ(uninstall.Messages(),
            (std::vector<std::string>{
                "Vantrel deinstallation request\tDo you really want to delete the existing version of Vantrel in "
                "directory " +
                    target.string() + "? This will undo the changes in your OS2.INI.",
                "Deinstallation error\tCould not delete this file: Vantrel.INI",
                "Vantrel v2.1 Beta 3 deinstallation\tDeinstallation complete. You may delete vantrel-setup now."}));
  // Setup does not delete itself, and its manifest must be gone as well, or the name would show up
  // here.
  EXPECT_EQ(FolderNames(target), Expected({"vantrel-setup"}));
  EXPECT_FALSE(fs::exists(env_.DesktopEntry()));
  EXPECT_FALSE(ProfileHasVantrel());

  // Nothing is recorded any more: only install is offered.
  const RunResult again = Run(UninstallIn());
  const std::string choice = "dialog " + std::to_string(ids::setup::kDlgChoice) + ": ";
  // The button's answer is used up though it is ignored, which leaves the script empty and makes
  // the same dialog take Cancel.
  EXPECT_NE(again.faults.find(choice + "line 2: button " + std::to_string(ids::setup::kBtnDeinstall) +
                              " is disabled or missing; ignored"),
            std::string::npos)
      << again.faults;
  EXPECT_NE(again.faults.find(choice + "no answer; took Cancel"), std::string::npos) << again.faults;
  EXPECT_EQ(again.DialogIds(), DialogNames({ids::setup::kDlgLanguage, ids::setup::kDlgChoice}));
}

TEST_F(Setup, GermanShowsTheGermanDialogsAndMessages) {
  const fs::path target = env_.Root() / "Ziel";
  const RunResult install = Run(InstallInto(target.string(), ids::setup::kBtnGerman) + "1\n");
  EXPECT_EQ(install.faults, "");
  // The language dialog has one form for both languages; the dialogs after the choice have their
  // ids moved by the German offset.
  EXPECT_EQ(install.DialogIds(),
            DialogNames({ids::setup::kDlgLanguage, ids::setup::kDlgChoice + ids::setup::kGermanOffset,
                         ids::setup::kDlgDirectory + ids::setup::kGermanOffset,
                         ids::setup::kDlgInstallProgress + ids::setup::kGermanOffset}));
  ASSERT_FALSE(install.steps.empty());
  EXPECT_EQ(install.steps.front().text, "Kopiere vantrel");
  EXPECT_EQ(install.steps.back().text, "Ändere Benutzerprofil OS2.INI...");
  ASSERT_EQ(install.Messages().size(), 1u);
  // rfind with position 0 matches at the very start only, so this checks how the message begins.
  EXPECT_EQ(install.Messages()[0].rfind("Vantrel v2.1 Beta 3 Installation\tDie Installation ist abgeschlossen.", 0),
            0u);
  // The number recorded for German, where an English install writes 2.
  EXPECT_EQ(ProfileEntry("Language"), "1");

  const RunResult uninstall = Run(UninstallIn(ids::setup::kBtnGerman) + "6\n1\n1\n");
  EXPECT_EQ(uninstall.DialogIds(),
            DialogNames({ids::setup::kDlgLanguage, ids::setup::kDlgChoice + ids::setup::kGermanOffset,
                         ids::setup::kDlgUninstallProgress + ids::setup::kGermanOffset}));
  EXPECT_EQ(uninstall.Messages(),
            (std::vector<std::string>{
                "Vantrel Deinstallation Bestätigung\tWollen Sie wirklich die existierende Version von Vantrel im "
                "Verzeichnis " +
                    target.string() + " löschen? Dies wird die Änderungen in OS2.INI zurücksetzen.",
                "Fehler beim Deinstallieren\tDiese Datei konnte nicht gelöscht werden: Vantrel.INI",
                "Vantrel v2.1 Deinstallation\tDeinstallation beendet. Sie können nun vantrel-setup löschen."}));
}

TEST_F(Setup, InstallIntoTheSourceFolderCountsOneTwoTwo) {
  const RunResult install = Run(InstallInto(dist_.string()) + "1\n");
  EXPECT_EQ(install.faults, "");
  // The ten files already lie in place and give no step. Setup's own step counts 1 * 100 / 14 = 7,
  // the desktop step 2 * 100 / 14 = 14, and the profile step stays at 14.
  ASSERT_EQ(install.steps.size(), 3u);
  EXPECT_EQ(install.steps[0].text, "Copying vantrel-setup");
  EXPECT_EQ(install.steps[0].arm, 7);
  EXPECT_EQ(install.steps[1].text, "Desktop-objects...");
  EXPECT_EQ(install.steps[1].arm, 14);
  EXPECT_EQ(install.steps[2].arm, 14);
  // The setup program was not copied onto itself.
  EXPECT_EQ(ReadFile(dist_ / kSetupProgramFile), "the setup program\n");
  EXPECT_EQ(ProfileEntry("WorkingPath"), dist_.string());
  // One box means the closing message came without any copy error before it.
  EXPECT_EQ(install.Messages().size(), 1u);
}

TEST_F(Setup, RootFolderIsKeptAsSlash) {
  // An empty distribution: every copy fails, so nothing lands in "/".
  for (const auto& entry : fs::directory_iterator(dist_)) fs::remove(entry.path());
  // If a trailing slash were stripped without regard to the root, this folder would turn into an
  // empty text.
  std::string script = InstallInto("/");
  // One answer for each failing copy, ten files and setup; the line after the loop answers the
  // closing message.
  for (int i = 0; i < 11; ++i) script += "1\n";
  script += "1\n";
  const RunResult install = Run(script);
  EXPECT_EQ(install.faults, "");
  const std::vector<std::string> messages = install.Messages();
  ASSERT_EQ(messages.size(), 12u);
  // Indexes 0 to 10 are the copy errors in list order, with setup as the eleventh.
  EXPECT_EQ(messages[0], "Installation error\tCould not copy this file: vantrel");
  EXPECT_EQ(messages[10], "Installation error\tCould not copy this file: vantrel-setup");
  // The end names the folder as "/".
  EXPECT_EQ(messages[11],
            "Installation error\tThe installation is incomplete: Vantrel could not be copied into the folder below, "
            "so no desktop entry and no entries in OS2.INI were made. /");
  EXPECT_FALSE(fs::exists(env_.DesktopEntry()));
  EXPECT_FALSE(ProfileHasVantrel());
}

// Without the program or a language library an install is a failure: no
// desktop entry that starts nothing, no profile naming a folder without
// Vantrel. The text files alone end as before.
TEST_F(Setup, InstallWithoutTheProgramEndsAsIncomplete) {
  // The file taken out of the distribution, and whether the install still counts as complete
  // without it.
  struct Case {
    std::string_view missing;
    bool complete;
  } cases[] = {{"vantrel", false},   {"DLLVntlE.so", false}, {"DLLVntlD.so", false},
               {"README.TXT", true}, {"HLPVntlD.HLP", true}, {"vantrel-setup", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missing);
    // A folder of its own for each case, so files copied earlier cannot hide a missing one.
    const fs::path target = env_.Root() / ("target-" + std::string(c.missing));
    // Read before the removal and written back after the run, so the next case starts from a full
    // distribution again.
    const std::string kept = ReadFile(dist_ / c.missing);
    fs::remove(dist_ / c.missing);
    // The first 1 closes the copy error, the second the closing message, whichever of the two it
    // is.
    const RunResult install = Run(InstallInto(target.string()) + "1\n1\n");
    WriteFile(dist_ / c.missing, kept);
    EXPECT_EQ(install.faults, "");
    const std::vector<std::string> messages = install.Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Installation error\tCould not copy this file: " + std::string(c.missing));
    if (c.complete) {
      EXPECT_EQ(messages[1].rfind("Vantrel v2.1 Beta 3 installation\tInstallation complete.", 0), 0u) << messages[1];
      EXPECT_EQ(ProfileEntry("WorkingPath"), target.string());
      EXPECT_TRUE(fs::exists(env_.DesktopEntry()));
    } else {
      EXPECT_EQ(messages[1],
                "Installation error\tThe installation is incomplete: Vantrel could not be copied into "
                "the folder below, so no desktop entry and no entries in OS2.INI were made. " +
                    target.string());
      EXPECT_FALSE(ProfileHasVantrel());
      EXPECT_FALSE(fs::exists(env_.DesktopEntry()));
      // Every step was still tried.
      EXPECT_TRUE(fs::exists(target / "LIESMICH.TXT"));
      // Setup is copied after the ten files, so its presence shows that one failed copy did not
      // stop the rest.
      EXPECT_TRUE(fs::exists(target / kSetupProgramFile));
    }
    // Without this the next case would meet a recorded installation and be asked about
    // overwriting, which its script does not answer. Removing a file that is not there is no
    // error, so this also fits the incomplete cases.
    fs::remove(env_.DesktopEntry());
    fs::remove(env_.UserProfile());
  }
}

TEST_F(Setup, IncompleteInstallSpeaksGerman) {
  fs::remove(dist_ / "vantrel");
  const fs::path target = env_.Root() / "Ziel";
  // Two answers again, for the copy error and for the closing message.
  const RunResult install = Run(InstallInto(target.string(), ids::setup::kBtnGerman) + "1\n1\n");
  ASSERT_EQ(install.Messages().size(), 2u);
  EXPECT_EQ(install.Messages()[1],
            "Fehler beim Installieren\tDie Installation ist unvollständig: Vantrel konnte nicht in das folgende "
            "Verzeichnis kopiert werden, daher wurden kein Objekt auf der Arbeitsoberfläche und keine Einträge in "
            "OS2.INI angelegt. " +
                target.string());
}

// A program that stays behind keeps its desktop entry and its profile
// entries, so that it still starts and setup still finds it.
TEST_F(Setup, UninstallThatCannotDeleteTheProgramEndsAsIncomplete) {
  const fs::path target = env_.Root() / "Vantrel";
  // A single message shows that the install was complete before the test tampers with it.
  ASSERT_EQ(Run(InstallInto(target.string()) + "1\n").Messages().size(), 1u);
  // A folder in place of the program cannot be unlinked.
  fs::remove(target / "DLLVntlD.so");
  fs::create_directory(target / "DLLVntlD.so");
  // 6 to the question, then 1 for the library, for the key file and for the closing message.
  const RunResult uninstall = Run(UninstallIn() + "6\n1\n1\n1\n");
  EXPECT_EQ(uninstall.faults, "");
  EXPECT_EQ(uninstall.Messages(),
            (std::vector<std::string>{
                "Vantrel deinstallation request\tDo you really want to delete the existing version of Vantrel in "
                "directory " +
                    target.string() + "? This will undo the changes in your OS2.INI.",
                "Deinstallation error\tCould not delete this file: DLLVntlD.so",
                "Deinstallation error\tCould not delete this file: Vantrel.INI",
                "Deinstallation error\tThe deinstallation is incomplete: Vantrel could not be deleted from the folder "
                "below, so the desktop entry and the entries in OS2.INI were kept. " +
                    target.string()}));
  // Nine files without the program, and the key file, make ten.
  EXPECT_EQ(uninstall.steps.size(), 10u);  // not the program, no desktop or profile step
  EXPECT_TRUE(fs::exists(env_.DesktopEntry()));
  // This entry is also what lets the second uninstall below be offered at all.
  EXPECT_EQ(ProfileEntry("WorkingPath"), target.string());
  // Kept, so that the folder still counts as an installation of ours.
  EXPECT_TRUE(fs::exists(target / "vantrel"));
  // The failure did not stop the other deletions.
  EXPECT_FALSE(fs::exists(target / "README.TXT"));
  // A file that was gone already is no hindrance.
  fs::remove(target / "DLLVntlD.so");
  // The files deleted last time may each bring a box, so the script holds more answers than a
  // fixed count would need, and the faults are not checked.
  const RunResult again = Run(UninstallIn() + "6\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n");
  ASSERT_FALSE(again.Messages().empty());
  EXPECT_EQ(again.Messages().back(),
            "Vantrel v2.1 Beta 3 deinstallation\tDeinstallation complete. You may delete vantrel-setup now.");
  EXPECT_FALSE(fs::exists(env_.DesktopEntry()));
  EXPECT_FALSE(ProfileHasVantrel());
}

// A "WorkingPath" that names no installation of ours (relative, a folder
// that merely holds files of the same names, a manifest that lists a file
// outside the set): nothing is deleted, and the entry and profile stay.
TEST_F(Setup, UninstallRefusesAFolderThatHoldsNoInstallationOfOurs) {
  const fs::path foreign = env_.Root() / "foreign";
  fs::create_directories(foreign);
  const fs::path installed = env_.Root() / "Vantrel";
  ASSERT_EQ(Run(InstallInto(installed.string()) + "1\n").Messages().size(), 1u);
  // The cases share the folder "foreign" and build on each other. Those without a manifest have to
  // come before the ones that write it, and the last one takes the program out of the real
  // installation for good.
  struct Case {
    const char* what;
    std::string workingPath;
    std::function<void()> prepare;
  } cases[] = {
      {"relative", ".", [&] { fs::current_path(foreign); }},
      {"files of the same names, no manifest", foreign.string(), [] {}},
      {"a manifest naming a file outside the set", foreign.string(),
       [&] { WriteFile(foreign / kManifestFile, "Vantrel installation, files:\nvantrel\n../Vantrel/vantrel\n"); }},
      {"a file of another program under the manifest's name", foreign.string(),
       [&] { WriteFile(foreign / kManifestFile, "vantrel\nREADME.TXT\n"); }},
      {"the manifest but not the program", installed.string(),
       [&] { fs::rename(installed / "vantrel", foreign / "x"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Written afresh for every case, before prepare, so that prepare has the last word on the
    // folder.
    for (std::string_view name : {"vantrel", "README.TXT", "Vantrel.INI"})
      WriteFile(foreign / name, "the user's own " + std::string(name) + "\n");
    c.prepare();
    {
      // The block closes the profile before setup opens it in the run below.
      auto profile = platform::Profile::Open(env_.UserProfile().string());
      ASSERT_TRUE(profile);
      // Replaces the folder the real install recorded, so that setup is led to the one under test.
      ASSERT_TRUE(profile->WriteString(kProfileApplication, "WorkingPath", c.workingPath));
    }
    // One answer is enough: the refusal comes before the question whether to delete.
    const RunResult uninstall = Run(UninstallIn() + "1\n");
    EXPECT_EQ(uninstall.faults, "");
    EXPECT_EQ(uninstall.Messages(),
              (std::vector<std::string>{
                  "Deinstallation error\tThe folder below holds no installation of Vantrel made by vantrel-setup, so "
                  "nothing was deleted and the desktop entry and the entries in OS2.INI were kept. " +
                  c.workingPath}));
    // No progress dialog, so the work was not even begun.
    EXPECT_EQ(uninstall.DialogIds(), DialogNames({ids::setup::kDlgLanguage, ids::setup::kDlgChoice}));
    for (std::string_view name : {"README.TXT", "Vantrel.INI"})
      EXPECT_EQ(ReadFile(foreign / name), "the user's own " + std::string(name) + "\n") << name;
    EXPECT_EQ(ProfileEntry("WorkingPath"), c.workingPath);
    EXPECT_TRUE(fs::exists(env_.DesktopEntry()));
    // The real installation must survive too, above all in the case whose manifest points into it
    // with "../Vantrel/vantrel".
    EXPECT_TRUE(fs::exists(installed / "README.TXT"));
  }
}

// Only what the install listed goes: a file the user put into the folder
// stays, and so does one of the set that this install did not bring.
TEST_F(Setup, UninstallDeletesOnlyWhatTheInstallListed) {
  const fs::path target = env_.Root() / "Vantrel";
  // Makes this copy fail. A missing text file does not make the install incomplete, but the
  // manifest then does not list it.
  fs::remove(dist_ / "LIESMICH.TXT");
  const RunResult install = Run(InstallInto(target.string()) + "1\n1\n");
  ASSERT_FALSE(install.Messages().empty());
  // Carries a name from the install set but was put there by the user, so the name alone must not
  // be enough to delete it.
  WriteFile(target / "LIESMICH.TXT", "the user's own notes\n");
  WriteFile(target / "notes.txt", "more notes\n");
  WriteFile(target / kKeyFile, "[VantrelSettings]\n");
  // Two answers do here, as the key file exists and brings no error box.
  const RunResult uninstall = Run(UninstallIn() + "6\n1\n");
  EXPECT_EQ(uninstall.faults, "");
  ASSERT_FALSE(uninstall.Messages().empty());
  EXPECT_EQ(uninstall.Messages().back(),
            "Vantrel v2.1 Beta 3 deinstallation\tDeinstallation complete. You may delete vantrel-setup now.");
  // The key file is gone although setup did not copy it: the uninstall has a step of its own for
  // it.
  EXPECT_EQ(FolderNames(target), Expected({"LIESMICH.TXT", "notes.txt", "vantrel-setup"}));
  EXPECT_EQ(ReadFile(target / "LIESMICH.TXT"), "the user's own notes\n");
  EXPECT_FALSE(ProfileHasVantrel());
}

// A copy killed half-way (where the file system has no unnamed files) leaves
// a temporary name of ours; the next install and the uninstall remove it,
// and nothing else that merely looks alike.
TEST_F(Setup, LeftoversOfKilledCopiesAreRemoved) {
  const fs::path target = env_.Root() / "Vantrel";
  fs::create_directories(target);
  // Both have a leading dot, a name from the install set, eight small letters or digits and
  // ".tmp".
  const std::vector<std::string> leftovers = {".vantrel.k3x9q2z0.tmp", ".DLLVntlE.so.aaaaaaaa.tmp"};
  // Each misses the pattern in its own way: capitals in the random part, a name outside the set,
  // and no leading dot or ".tmp".
  const std::vector<std::string> alike = {".vantrel.K3X9Q2Z0.tmp", ".notes.txt.abcdefgh.tmp", "vantrel.JWgtH8"};
  for (const auto& name : leftovers) WriteFile(target / name, "half a copy");
  for (const auto& name : alike) WriteFile(target / name, "not ours");
  Run(InstallInto(target.string()) + "1\n1\n");
  for (const auto& name : leftovers) EXPECT_FALSE(fs::exists(target / name)) << name;
  for (const auto& name : alike) EXPECT_TRUE(fs::exists(target / name)) << name;
  // Put back after the install, so that the uninstall has a leftover of its own to remove.
  WriteFile(target / leftovers[0], "half a copy");
  Run(UninstallIn() + "6\n1\n1\n");
  EXPECT_FALSE(fs::exists(target / leftovers[0]));
  for (const auto& name : alike) EXPECT_TRUE(fs::exists(target / name)) << name;
}

TEST_F(Setup, NewFolderOneLevelDeepIsCreated) {
  const fs::path target = env_.Root() / "new";
  const RunResult install = Run(InstallInto(target.string()) + "1\n");
  EXPECT_EQ(install.faults, "");
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_EQ(ProfileEntry("WorkingPath"), target.string());
}

TEST_F(Setup, MissingParentGivesTheErrorAndTheDialogAgainWithTheProposal) {
  // Two levels are missing here, where the test before had one and the folder was created.
  const fs::path target = env_.Root() / "missing" / "new";
  // The second directory dialog is confirmed as it comes: with the proposal.
  const RunResult install = Run(InstallInto(target.string()) + "1\n" + Press(ids::kDidOk) + "1\n");
  EXPECT_EQ(install.faults, "");
  // The directory dialog comes twice: after the error setup returns to it rather than ending.
  EXPECT_EQ(install.DialogIds(),
            DialogNames({ids::setup::kDlgLanguage, ids::setup::kDlgChoice, ids::setup::kDlgDirectory,
                         ids::setup::kDlgDirectory, ids::setup::kDlgInstallProgress}));
  ASSERT_EQ(install.Messages().size(), 2u);
  EXPECT_EQ(install.Messages()[0], "Invalid directory\tDirectory does not exist and could also not be created.");
  // The parent must not be left behind as a half-made path either.
  EXPECT_FALSE(fs::exists(target.parent_path()));
  // The proposal is the folder "Vantrel" under HOME, which env_ has pointed into the test's root.
  EXPECT_EQ(ProfileEntry("WorkingPath"), (env_.Home() / "Vantrel").string());
  EXPECT_TRUE(fs::exists(env_.Home() / "Vantrel" / "vantrel"));
}

TEST_F(Setup, RelativeEntryBecomesAbsoluteAndTildeMeansHome) {
  // Setup runs inside the test's process, so the test's current folder is what "relative" is
  // resolved against.
  fs::current_path(env_.Root());
  Run(InstallInto("relative") + "1\n");
  EXPECT_EQ(ProfileEntry("WorkingPath"), (env_.Root() / "relative").string());
  // The first run is recorded by now, so the overwrite question comes between Install and the
  // directory dialog. InstallInto has no place for the 6, and the script is put together by hand.
  Run(Press(ids::setup::kBtnEnglish) + Press(ids::setup::kBtnInstall) + "6\n" +
      Fill(ids::setup::kFieldDirectory, "~/Programs") + Press(ids::kDidOk) + "1\n");
  EXPECT_EQ(ProfileEntry("WorkingPath"), (env_.Home() / "Programs").string());
}

TEST_F(Setup, NoToTheOverwriteQuestionChangesNothing) {
  const fs::path target = env_.Root() / "first";
  Run(InstallInto(target.string()) + "1\n");
  const std::string profileBefore = ReadFile(env_.UserProfile());
  // 7 is No to the overwrite question. The directory dialog does not follow, so the script needs
  // no more answers.
  const RunResult second = Run(Press(ids::setup::kBtnEnglish) + Press(ids::setup::kBtnInstall) + "7\n");
  EXPECT_EQ(second.faults, "");
  EXPECT_EQ(second.DialogIds(), DialogNames({ids::setup::kDlgLanguage, ids::setup::kDlgChoice}));
  ASSERT_EQ(second.Messages().size(), 1u);
  EXPECT_EQ(second.Messages()[0],
            "Vantrel v2.1 Beta 3 installation\tThere is already an existing version of "
            "Vantrel: " +
                target.string() + ", v2.1b2. Shall it be overwritten?");
  // The whole text is compared, so even a rewritten entry with a new value would be noticed.
  EXPECT_EQ(ReadFile(env_.UserProfile()), profileBefore);
}

TEST_F(Setup, DesktopEntryDeletedByTheUserIsReportedAndTheProfileStillCleaned) {
  const fs::path target = env_.Root() / "Vantrel";
  Run(InstallInto(target.string()) + "1\n");
  // With the key file there, its error box stays away and the three messages are the question, the
  // desktop error and the end.
  WriteFile(target / kKeyFile, "[VantrelSettings]\n");
  // remove returns true only if the file was there, so this also proves that the install had made
  // the entry.
  ASSERT_TRUE(fs::remove(env_.DesktopEntry()));
  const RunResult uninstall = Run(UninstallIn() + "6\n1\n1\n");
  EXPECT_EQ(uninstall.faults, "");
  const std::vector<std::string> messages = uninstall.Messages();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[1], "Deinstallation error\tCould not delete desktop objects");
  EXPECT_FALSE(ProfileHasVantrel());
  EXPECT_FALSE(fs::exists(target / kKeyFile));
}

TEST_F(Setup, NoToTheUninstallQuestionIsAUserBreak) {
  const fs::path target = env_.Root() / "Vantrel";
  Run(InstallInto(target.string()) + "1\n");
  // 7 declines the question and 1 closes the message about the break.
  const RunResult uninstall = Run(UninstallIn() + "7\n1\n");
  EXPECT_EQ(uninstall.faults, "");
  ASSERT_EQ(uninstall.Messages().size(), 2u);
  EXPECT_EQ(uninstall.Messages()[1], "Vantrel v2.1 Beta 3 deinstallation\tUser break. Deinstallation terminated.");
  EXPECT_TRUE(fs::exists(target / "vantrel"));
  EXPECT_TRUE(ProfileHasVantrel());
}

// "~Stop" while the second file is under way: its source is a pipe that
// holds the copy until the dialog has ended.
TEST_F(Setup, StopDuringCopyingKeepsFinishedFilesAndLeavesNoHalfFile) {
  // The second file is held rather than the first, so that one file is finished when the stop
  // comes.
  SlowSource source(dist_ / "DLLVntlE.so");
  ASSERT_TRUE(source.made());
  const fs::path target = env_.Root() / "Vantrel";
  const RunResult install = Run(InstallInto(target.string()) + "1\n", [&source](platform::Dialog& dialog, auto&) {
    // Plays the part of the dialog's message loop. Posted messages have to be dispatched on this
    // thread for the dialog to move on and be dismissed.
    while (!dialog.dismissed()) {
      platform::DispatchPostedMessages();
      // Waits for the pipe to be opened, which shows that the first file is done and the second
      // has begun.
      if (source.opened()) dialog.UserPress(ids::kDidCancel);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Comes after the dialog has ended, so the held copy cannot complete before the stop has taken
    // effect.
    source.Release();
  });
  EXPECT_EQ(install.faults, "");
  EXPECT_EQ(install.Messages(),
            (std::vector<std::string>{"Vantrel v2.1 Beta 3 installation\tUser break. Installation terminated."}));
  // The held file left neither its name nor a temporary one, and setup's own copy and the manifest
  // were not reached.
  EXPECT_EQ(FolderNames(target), Expected({"vantrel"}));
  EXPECT_EQ(ReadFile(target / "vantrel"), "contents of vantrel\n");
  EXPECT_FALSE(ProfileHasVantrel());
  EXPECT_FALSE(fs::exists(env_.DesktopEntry()));
}

// The script's "~Stop" is pressed once the first step shows; the first
// file cannot finish before that.
TEST_F(Setup, ScriptedStopEndsTheInstall) {
  SlowSource source(dist_ / "vantrel");
  ASSERT_TRUE(source.made());
  const fs::path target = env_.Root() / "Vantrel";
  // After the directory come the press of "~Stop" for the progress dialog and a 1 for the message
  // about the break.
  const RunResult install = Run(InstallInto(target.string()) + Press(ids::kDidCancel) + "1\n",
                                [&source](platform::Dialog& dialog, platform::DialogService& script) {
                                  // Returns when the script has ended the dialog; the pipe is let
                                  // go after that. The runner gets no owner window, so the desktop
                                  // is named as the owner.
                                  script.Run(platform::kDesktopWindow, dialog);
                                  source.Release();
                                });
  EXPECT_EQ(install.faults, "");
  EXPECT_EQ(install.Messages(),
            (std::vector<std::string>{"Vantrel v2.1 Beta 3 installation\tUser break. Installation terminated."}));
  // The target folder was made but holds nothing, as the first file was still under way.
  EXPECT_TRUE(FolderNames(target).empty());
  EXPECT_FALSE(ProfileHasVantrel());
}

TEST_F(Setup, WorkerThatCannotStartEndsWithTheInstallationError) {
  const fs::path target = env_.Root() / "Vantrel";
  // The empty braces leave the progress dialog to the script; the function given here replaces the
  // start of the worker and throws as std::thread does when no thread can be had.
  const RunResult install = Run(InstallInto(target.string()) + "1\n", {}, [](std::function<void()>) -> std::thread {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again), "no thread");
  });
  EXPECT_EQ(install.faults, "");
  ASSERT_EQ(install.Messages().size(), 1u);
  // Only the beginning is compared, because the system's own words for the error code follow.
  EXPECT_EQ(install.Messages()[0].rfind("Installation error\tno thread", 0), 0u) << install.Messages()[0];
  // Steps are reported by the work, and that did not begin.
  EXPECT_TRUE(install.steps.empty());
  EXPECT_FALSE(ProfileHasVantrel());
}

TEST_F(Setup, UnreadableUserProfileEndsSetupWithItsMessage) {
  // A folder where the profile should be: it can be neither read nor made.
  fs::create_directories(env_.UserProfile());
  // The language comes first and 1 closes the error box, which therefore already speaks German.
  const RunResult run = Run(Press(ids::setup::kBtnGerman) + "1\n");
  EXPECT_EQ(run.faults, "");
  // The profile is opened between the language and the choice dialog, so the latter is not
  // reached.
  EXPECT_EQ(run.DialogIds(), DialogNames({ids::setup::kDlgLanguage}));
  EXPECT_EQ(run.Messages(),
            (std::vector<std::string>{"Fehler\tBenutzerschlüsseldatei OS2.INI konnte nicht geöffnet werden."}));
}

TEST_F(Setup, ScriptFaultsAreReportedNotWaitedFor) {
  const RunResult run = Run(Press(ids::setup::kBtnEnglish) + "nonsense\n" + Press(ids::setup::kBtnInstall) +
                            Fill(ids::setup::kFieldDirectory, (env_.Root() / "x").string()));
  // The directory dialog lacks its button, the next boxes their answers.
  EXPECT_NE(run.faults.find("line 2: neither ID=TEXT nor a number; skipped"), std::string::npos) << run.faults;
  EXPECT_NE(run.faults.find("dialog 303: no answer; took Cancel"), std::string::npos) << run.faults;
  EXPECT_EQ(run.DialogIds(),
            DialogNames({ids::setup::kDlgLanguage, ids::setup::kDlgChoice, ids::setup::kDlgDirectory}));
  // A folder typed in but not confirmed leaves no trace in the profile.
  EXPECT_FALSE(ProfileHasVantrel());
}

}  // namespace
}  // namespace vantrel::setup
