// The dialogs and notebooks as Qt widgets, offscreen: the notebook's tabs,
// and in both languages every text fitting the control that shows it. With
// VANTREL_DIALOG_SHOTS naming a folder, each dialog and page is also saved
// there as a PNG to be looked at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <functional>

#include "dialog_fixture.h"
#include "ids/commands.h"
#include "ids/dialogs.h"
#include "platform/resource_module.h"
#include "settings/style_table.h"
#include "shell/dialog_context.h"
#include "shell/function_dialogs.h"
#include "shell/range_pages.h"
#include "shell/settings_notebook.h"
#include "tests/support/modal_answer.h"

namespace vantrel::shell::testing {
namespace {

// Puts the Qt dialog service over the scripted one of the base class, so dialogs open as real
// widgets while message boxes are still answered by script.
class QtDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    qtScope_ = std::make_unique<platform::ScopedDialogService>(platform::MakeQtDialogService());
  }
  void TearDown() override {
    // Scopes end in the reverse order of their creation: the Qt service goes first, then the base
    // class checks and removes its own.
    qtScope_.reset();
    DialogTest::TearDown();
  }

 private:
  std::unique_ptr<platform::ScopedDialogService> qtScope_;
};

TEST_F(QtDialogTest, NotebookShowsItsPagesAsTabs) {
  std::vector<QString> tabs;
  int turnedTo = -1;
  // Arranged before the notebook runs, because the modal call below returns only when the dialog
  // has been closed.
  vantrel::testing::AnswerModalSoon(
      [&](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Options");
        auto* notebook = dialog.findChild<QTabWidget*>();
        // A failed assertion leaves only this callback. The tab list then stays empty and turnedTo
        // stays -1, so the checks after the run fail as well.
        ASSERT_NE(notebook, nullptr);
        for (int i = 0; i < notebook->count(); ++i) tabs.push_back(notebook->tabText(i));
        // Turning a tab reaches the notebook's procedure: the page's widgets show.
        notebook->setCurrentIndex(3);
        turnedTo = notebook->currentIndex();
        EXPECT_NE(notebook->currentWidget()->findChild<QAbstractSpinBox*>(), nullptr) << "the Quantity page";
      },
      {.closeAfter = true});
  RunSettingsNotebook(ids::kCmdOptions);
  EXPECT_EQ(tabs, (std::vector<QString>{"Scale", "Grid", "Scale text", "Quantity", "Printing"}));
  EXPECT_EQ(turnedTo, 3);
  EXPECT_TRUE(ClientCommands().empty()) << "closed with Escape";
}

// Every label, button and group title is wide enough for its text.
std::vector<std::string> CutTexts(QWidget& root, const std::string& where) {
  std::vector<std::string> faults;
  for (QWidget* widget : root.findChildren<QWidget*>()) {
    QString text;
    // Starts with the full width and loses what the control draws beside its text. At 100 pixels
    // wide a check box has 78 left, a push button 92 and a group box 84.
    int room = widget->width();
    // A label that wraps its words matches none of the branches, so its text stays empty and it is
    // skipped.
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !label->wordWrap()) {
      text = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      // The ampersand marks the shortcut letter and takes no room of its own, so it must not be
      // measured.
      text = button->text().remove('&');
      // Room for the check mark or radio circle, or for the button's frame.
      room -= qobject_cast<QPushButton*>(button) == nullptr ? 22 : 8;
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      text = group->title().remove('&');
      room -= 16;
    }
    // Also passes over widgets of other kinds, such as entry fields, and controls without a text.
    if (text.isEmpty()) continue;
    // Measured in the widget's own font. A text of 80 pixels is a fault in a check box 100 wide,
    // which has 78, but not in a push button of that width; an exact fit passes.
    const int needed = QFontMetrics(widget->font()).horizontalAdvance(text);
    if (needed > room)
      faults.push_back(where + ": \"" + text.toStdString() + "\" needs " + std::to_string(needed) + " px, has " +
                       std::to_string(room));
  }
  return faults;
}

void Shoot(QWidget& widget, const std::string& name) {
  const QByteArray folder = qgetenv("VANTREL_DIALOG_SHOTS");
  // An unset variable reads as empty too, so a normal run writes no pictures.
  if (folder.isEmpty()) return;
  QDir().mkpath(QString::fromUtf8(folder));
  widget.grab().save(QString::fromUtf8(folder) + "/" + QString::fromStdString(name) + ".png");
}

struct Opener {
  // Becomes part of the picture's name and of the fault text, after the language tag.
  const char* name;
  std::function<void()> open;
};

TEST_F(QtDialogTest, TextsFitTheirControlsInBothLanguages) {
  const Opener openers[] = {
      {"200", [] { RunFunctionDialog(ids::kDlgFunction); }},
      {"201", [] { RunFunctionDialog(ids::kDlgFamily); }},
      {"202", [] { RunFunctionDialog(ids::kDlgParameter); }},
      {"228", [] { RunFunctionDialog(ids::kDlgPolar); }},
      {"203", [] { curves::RunLibraryDialog(ids::kDlgDerivations, MakeDerivationsProcedure()); }},
      {"208", [] { curves::RunLibraryDialog(ids::kDlgXYRange, MakeRangeProcedure(RangeKind::kXY)); }},
      {"209", [] { curves::RunLibraryDialog(ids::kDlgFamilyRange, MakeRangeProcedure(RangeKind::kFamily)); }},
      {"212", [] { curves::RunLibraryDialog(ids::kDlgParameterRange, MakeRangeProcedure(RangeKind::kParameter)); }},
      {"229", [] { curves::RunLibraryDialog(ids::kDlgPhiRange, MakeRangeProcedure(RangeKind::kPolar)); }},
      {"ranges", [] { RunSettingsNotebook(ids::kCmdRanges); }},
      {"colors", [] { RunSettingsNotebook(ids::kCmdColors); }},
      {"options", [] { RunSettingsNotebook(ids::kCmdOptions); }},
  };
  // Collected over all dialogs and reported at the end, so one run tells every text that is cut.
  std::vector<std::string> faults;
  for (Language language : {Language::kEnglish, Language::kGerman}) {
    // Must be set before the style names are filled, since the lambda below reads its strings
    // through this handle. Dialogs opened afterwards are meant to take their texts from it too.
    appInfo.LIBRARYHANDLE = TestLibrary(language);
    ASSERT_NE(appInfo.LIBRARYHANDLE, 0u);
    settings::FillStyleNames(
        [this](std::uint16_t id) { return platform::LoadResourceString(appInfo.LIBRARYHANDLE, id); });
    const std::string tag = language == Language::kGerman ? "de-" : "en-";
    for (const Opener& opener : openers) {
      // The callback holds references to the tag, the opener and the fault list; they outlive it
      // because open() does not return before the dialog is closed.
      vantrel::testing::AnswerModalSoon(
          [&](QWidget& dialog) {
            Shoot(dialog, tag + opener.name);
            auto* notebook = dialog.findChild<QTabWidget*>();
            if (notebook == nullptr) {
              auto more = CutTexts(dialog, tag + opener.name);
              faults.insert(faults.end(), more.begin(), more.end());
              return;
            }
            for (int i = 0; i < notebook->count(); ++i) {
              // The page is turned to first, so that its widgets show when it is saved and
              // measured.
              notebook->setCurrentIndex(i);
              // The fourth page of the German options notebook, for example, is named
              // "de-options-3".
              const std::string where = tag + opener.name + "-" + std::to_string(i);
              Shoot(dialog, where);
              // Searches this page alone. A search from the dialog would find the widgets of all
              // pages each time and report the same fault under several names.
              auto more = CutTexts(*notebook->widget(i), where);
              faults.insert(faults.end(), more.begin(), more.end());
            }
          },
          {.closeAfter = true});
      opener.open();
    }
  }
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace vantrel::shell::testing
