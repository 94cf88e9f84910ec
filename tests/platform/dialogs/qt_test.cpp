// The Qt backends, offscreen: a real QMessageBox and a real QDialog built
// from a template, answered by a timer as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>

#include "ids/controls.h"
#include "ids/dialogs.h"
#include "ids/messages.h"
#include "platform/dialog.h"
#include "platform/message_box_service.h"
#include "tests/support/modal_answer.h"
#include "tests/support/qt_application.h"

namespace vantrel::platform {
namespace {

using namespace ids;

// Drives the Qt message box and dialog backends without a person at the screen. A test first arms
// AnswerModalSoon with a callback and then makes the blocking call; the callback looks at the open
// window, copies what it needs into locals and ends the window with a click or a key. Results and
// copies are compared once the call has returned. ButtonWithText finds a button by its label
// without the "&" shortcut mark and gives nullptr if none matches. The dialog tests also load
// their templates from a resource module, which the fixture frees again.
QAbstractButton* ButtonWithText(QWidget* parent, const QString& text) {
  for (QAbstractButton* button : parent->findChildren<QAbstractButton*>())
    if (button->text().remove(QLatin1Char('&')) == text) return button;
  return nullptr;
}

TEST(QtMessageBox, StylesGiveButtonsIconsAndResults) {
  // Qt widgets need a QApplication, so this comes before a box can be opened.
  vantrel::testing::TestApplication();
  ScopedMessageBoxService scope(MakeQtMessageBoxService());
  struct Case {
    std::uint32_t style;
    QString click;  // empty: press Escape
    std::uint32_t result;
    QMessageBox::Icon icon;
    int buttons;
  };
  // The second digit from the right sets the icon: 1 gives the question mark, 4 and 7 both give
  // the critical sign. Escape means Cancel where there is such a button, as in 0x0041; with OK
  // alone, as in 0x0040, it counts as OK.
  const Case cases[] = {
      {0x4014, "No", kMbidNo, QMessageBox::Question, 2},   {0x0014, "Yes", kMbidYes, QMessageBox::Question, 2},
      {0x0041, "", kMbidCancel, QMessageBox::Critical, 2}, {0x0040, "", kMbidOk, QMessageBox::Critical, 1},
      {0x0070, "OK", kMbidOk, QMessageBox::Critical, 1},   {0x0046, "Cancel", kMbidCancel, QMessageBox::Critical, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    QString seenTitle, seenText;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    int seenButtons = 0;
    // Has to be armed before ShowMessageBox, which does not return while the box is open. For the
    // same reason the locals captured by reference are still alive when the callback runs.
    vantrel::testing::AnswerModalSoon([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      seenTitle = box->windowTitle();
      seenText = box->text();
      seenIcon = box->icon();
      seenButtons = static_cast<int>(box->buttons().size());
      if (c.click.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Escape);
      } else {
        QAbstractButton* button = ButtonWithText(box, c.click);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
      }
    });
    // Showing a box empties the list, so each pass needs a new one.
    TSTRINGLIST args;
    args.ADDSTRING("Vantrel.INI");
    EXPECT_EQ(ShowMessageBox(0, kOwnResources, 0, 1, 2, nullptr, &args, 0, c.style), c.result);
    EXPECT_EQ(seenTitle, "Error");
    EXPECT_EQ(seenText, "Vantrel.INI: Could not open user profile OS2.INI. Program terminated");
    EXPECT_EQ(seenIcon, c.icon);
    EXPECT_EQ(seenButtons, c.buttons);
  }
}

TEST(QtMessageBox, GermanProgramsGetGermanButtons) {
  vantrel::testing::TestApplication();
  // The 1 gives the buttons German labels. Result codes do not depend on the language, so "Nein"
  // still returns kMbidNo.
  ScopedMessageBoxService scope(MakeQtMessageBoxService(1));
  QStringList labels;
  vantrel::testing::AnswerModalSoon([&labels](QWidget* modal) {
    for (QAbstractButton* button : static_cast<QMessageBox*>(modal)->buttons()) labels << button->text();
    QAbstractButton* no = ButtonWithText(modal, "Nein");
    ASSERT_NE(no, nullptr);
    QTest::mouseClick(no, Qt::LeftButton);
  });
  EXPECT_EQ(ShowMessageBox(0, kOwnResources, 0, 65, 67, nullptr, nullptr, 0, 0x4014), kMbidNo);
  // Sorting keeps the check independent of the order in which the box lists its buttons.
  labels.sort();
  EXPECT_EQ(labels, QStringList({"Ja", "Nein"}));
}

TEST(QtMessageBox, TextsArePlainAndBreakWhereAskedTo) {
  vantrel::testing::TestApplication();
  ScopedMessageBoxService scope(MakeQtMessageBoxService());
  QString shownText;
  QString shownPlain;
  vantrel::testing::AnswerModalSoon([&](QWidget* modal) {
    auto* box = static_cast<QMessageBox*>(modal);
    shownText = box->text();
    // The box has other labels too, such as the one for its icon, so the right one is found by its
    // text. With automatic format detection Qt could take "<Help>" for a tag and not show it,
    // which is why the label's format is checked as well as the text.
    for (QLabel* label : box->findChildren<QLabel*>())
      if (label->text() == box->text()) shownPlain = label->textFormat() == Qt::PlainText ? "plain" : "markup";
    QTest::keyClick(box, Qt::Key_Return);
  });
  MessageBoxRequest request;
  request.title = "Error";
  request.text = "Press <Help> for x<3\r\nnext line";
  EXPECT_EQ(CurrentMessageBoxService().Show(request), kMbidOk);
  EXPECT_EQ(shownText, "Press <Help> for x<3\nnext line");
  EXPECT_EQ(shownPlain, "plain");
}

// A long word (a path) must not push the reason off the box, and the box
// stays on the screen.
TEST(QtMessageBox, LongPathsWrapAndTheBoxStaysOnTheScreen) {
  vantrel::testing::TestApplication();
  ScopedMessageBoxService scope(MakeQtMessageBoxService());
  const std::string reason = ": Could not open user profile OS2.INI. Program terminated";
  // The paths strain the wrapping in different ways: one has many slashes, while the other two
  // contain a very long run of a single letter.
  struct Case {
    const char* what;
    std::string path;
  } cases[] = {
      {"deep path", "/home/u" +
                        [] {
                          std::string deep;
                          // Numbers 0 to 499 add 10 x 8, 90 x 9 and 400 x 10 characters, 4890 in
                          // all, so this path is about as long as the single word of 5000.
                          for (int i = 0; i < 500; ++i) deep += "/folder" + std::to_string(i);
                          return deep;
                        }()},
      {"one word of 5000 characters", "/" + std::string(4999, 'a')},
      {"a path of 300 characters", "/tmp/" + std::string(295, 'b')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QRect screen, box;
    int labelWidth = 0, needed = 0, labelHeight = 0, neededHeight = 0;
    QString shown;
    vantrel::testing::AnswerModalSoon([&](QWidget* modal) {
      auto* messageBox = static_cast<QMessageBox*>(modal);
      // Sizes are read while the box is open and laid out. The available geometry leaves out areas
      // such as a task bar, and the frame geometry includes the window's border and title bar.
      screen = messageBox->screen()->availableGeometry();
      box = messageBox->frameGeometry();
      // This is the object name Qt itself gives to the text label, so the lookup depends on a
      // detail inside Qt.
      auto* label = messageBox->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      ASSERT_NE(label, nullptr);
      shown = label->text();
      labelWidth = label->width();
      labelHeight = label->height();
      // The widest piece that cannot break, and the height the text needs.
      needed = label->minimumSizeHint().width();
      neededHeight = label->heightForWidth(label->width());
      QTest::keyClick(messageBox, Qt::Key_Return);
    });
    MessageBoxRequest request;
    request.title = "Error";
    request.text = c.path + reason;
    EXPECT_EQ(CurrentMessageBoxService().Show(request), kMbidOk);
    EXPECT_LE(box.width(), screen.width());
    EXPECT_LE(box.height(), screen.height());
    EXPECT_LE(needed, labelWidth) << "a piece of the text is wider than the box";
    // If the wrapped text needed more height than the label has, the last lines would be cut off,
    // and these hold the reason.
    EXPECT_LE(neededHeight, labelHeight);
    // The reason is there whole, and so are both ends of the path.
    QString plain = shown;
    // U+200B is a zero-width space, which allows a line break without being visible. Removing it
    // makes the text comparable wherever such breaks were put in.
    plain.remove(QChar(0x200B));
    EXPECT_TRUE(plain.endsWith(QString::fromStdString(reason))) << plain.toStdString();
    // Just 20 characters at each end of the path are compared, so the box is free to shorten the
    // middle.
    EXPECT_TRUE(plain.startsWith(QString::fromStdString(c.path.substr(0, 20))));
    EXPECT_TRUE(plain.contains(QString::fromStdString(c.path.substr(c.path.size() - 20))));
  }
}

// Loads the module for each test and frees it afterwards. Dialogs are locals of the test body, so
// they are gone before the destructor frees the module they were loaded from.
class QtDialogs : public ::testing::Test {
 protected:
  QtDialogs() : scope_(MakeQtDialogService()) {
    vantrel::testing::TestApplication();
    // ASSERT_EQ cannot be used in a constructor because it contains a return. A failed load is
    // recorded here, and the ASSERT_TRUE on the dialog then ends the test.
    EXPECT_EQ(LoadResourceModule("DLLVntlE", library_), kNoError);
  }
  ~QtDialogs() override { FreeResourceModule(library_); }
  ScopedDialogService scope_;
  HMODULE library_ = 0;
};

TEST_F(QtDialogs, AResultDialogShowsTheFilledListAndClosesWithOk) {
  auto dialog = LoadDialog(library_, kDlgErrors);
  ASSERT_TRUE(dialog);
  // Title, term and list lines are set on the Dialog before it runs; the callback then checks that
  // they arrived in the real widgets.
  dialog->SetTitle("turning points");
  dialog->SetText(kCtlTerm, "x^3-x");
  for (const char* line : {"x = -0.5774   y = 0.3849", "x = 0.5774   y = -0.3849"})
    dialog->InsertItem(kCtlResultList, line);
  QStringList lines;
  QString term, title;
  QSize size;
  vantrel::testing::AnswerModalSoon([&](QWidget* modal) {
    title = modal->windowTitle();
    size = modal->size();
    auto* list = modal->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    for (QLabel* label : modal->findChildren<QLabel*>())
      if (label->text().startsWith("x^")) term = label->text();
    QTest::keyClick(modal, Qt::Key_Return);  // the default push button
  });
  EXPECT_EQ(ProcessDialog(0, *dialog), kDidOk);
  EXPECT_EQ(title, "turning points");
  EXPECT_EQ(term, "x^3-x");
  EXPECT_EQ(lines, QStringList({"x = -0.5774   y = 0.3849", "x = 0.5774   y = -0.3849"}));
  // 329 dialog units wide: 329 quarters of the average character width.
  const QFontMetrics metrics(QApplication::font());
  // With an average character width of 8 pixels, 329 units make 658 pixels. The tolerance of 2
  // allows for rounding.
  EXPECT_NEAR(size.width(), 329 * metrics.averageCharWidth() / 4.0, 2.0);
}

// With a font so large that the notebook's template is wider than the
// screen (as at scale 2 on a 1280 x 1024 screen), the notebook gives way and
// the dialog fits, every control inside it; a dialog that fits keeps the
// size of its template.
TEST_F(QtDialogs, DialogsLargerThanTheScreenAreFittedToIt) {
  const QFont saved = QApplication::font();
  const int screenWidth = QApplication::primaryScreen()->availableGeometry().width();
  QFont large = saved;
  for (int pixels = 8; pixels < 80; ++pixels) {
    large.setPixelSize(pixels);
    if (450 * QFontMetrics(large).averageCharWidth() / 4.0 > 1.15 * screenWidth) break;
  }
  QApplication::setFont(large);
  struct Case {
    std::uint16_t id;
    int templateWidth;
    bool fitsAsItIs;
  };
  for (const Case& c : {Case{kDlgNotebook, 450, false}, Case{kDlgErrors, 329, true}}) {
    SCOPED_TRACE(c.id);
    auto dialog = LoadDialog(library_, c.id);
    ASSERT_TRUE(dialog);
    QRect area, frame;
    QStringList outside;
    double unitX = 0;
    int width = 0;
    vantrel::testing::AnswerModalSoon([&](QWidget* modal) {
      width = modal->width();
      unitX = QFontMetrics(modal->font()).averageCharWidth() / 4.0;
      area = modal->screen()->availableGeometry();
      frame = modal->frameGeometry();
      for (QWidget* child : modal->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(modal) && !modal->rect().contains(child->geometry()))
          outside << child->metaObject()->className();
      QTest::keyClick(modal, Qt::Key_Escape);
    });
    ProcessDialog(0, *dialog);
    EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height()
                                      << " on " << area.width() << "x" << area.height();
    EXPECT_TRUE(outside.isEmpty()) << outside.join(", ").toStdString();
    if (c.fitsAsItIs) EXPECT_NEAR(width, c.templateWidth * unitX, 2.0);
    else EXPECT_LT(width, c.templateWidth * unitX);
  }
  QApplication::setFont(saved);
}

TEST_F(QtDialogs, WidgetsWriteBackToTheDialogAndEscapeCancels) {
  // The handler sets the starting state at kInit and afterwards reacts to clicks. It does not ask
  // which control was clicked but reads the state of the "Character:" button, so a click on
  // another control leaves the field in agreement with that button.
  auto dialog = LoadDialog(library_, kDlgExportOptions, [](Dialog& d, const DialogEvent& e) {
    if (e.kind == DialogEvent::Kind::kInit) {
      d.SetSpinLimits(kCtlSepCodeSpin, 1, 255);
      d.SetSpinValue(kCtlSepCodeSpin, 59);
      d.SetCheck(kCtlSepAsciiCode, 1);
      d.Enable(kCtlSepCharField, false);
    }
    // Choosing "Character:" enables its field.
    if (e.kind == DialogEvent::Kind::kControl && e.notify == Notify::kClicked)
      d.Enable(kCtlSepCharField, d.Check(kCtlSepCharacter) != 0);
    return false;
  });
  ASSERT_TRUE(dialog);
  // Both flags start as the opposite of what is expected, so the test fails if the callback never
  // sets them.
  bool fieldEnabledBefore = true, fieldEnabledAfter = false;
  vantrel::testing::AnswerModalSoon([&](QWidget* modal) {
    QLineEdit* field = nullptr;
    for (QLineEdit* edit : modal->findChildren<QLineEdit*>())
      if (edit->text() == ";") field = edit;
    ASSERT_NE(field, nullptr);
    fieldEnabledBefore = field->isEnabled();
    QAbstractButton* character = ButtonWithText(modal, "Character:");
    ASSERT_NE(character, nullptr);
    QTest::mouseClick(character, Qt::LeftButton);
    // Read straight after the click, so the click must have passed through the handler and back to
    // the widget by then.
    fieldEnabledAfter = field->isEnabled();
    // With the old ";" selected, the typed "|" replaces it instead of being added to it.
    field->selectAll();
    QTest::keyClicks(field, "|");
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  EXPECT_EQ(ProcessDialog(0, *dialog), kDidCancel);
  EXPECT_FALSE(fieldEnabledBefore);
  EXPECT_TRUE(fieldEnabledAfter);
  // Cancelling does not undo the edits: the Dialog keeps the last state of the widgets, so a
  // caller has to look at the result before using the values.
  EXPECT_EQ(dialog->Check(kCtlSepCharacter), 1);
  EXPECT_EQ(dialog->Check(kCtlSepAsciiCode), 0);
  EXPECT_EQ(dialog->Text(kCtlSepCharField), "|");
}

}  // namespace
}  // namespace vantrel::platform
