// Every dialog template of both libraries built as the program builds it (a
// real QDialog, offscreen, at the real font): no control overlaps another,
// none lies outside the dialog or across the frame of a group box, and no
// text is clipped. With VANTREL_DIALOG_SHOTS set to a folder, each dialog is
// also saved there as a PNG to be looked at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "tests/support/modal_answer.h"
#include "tests/support/qt_application.h"

namespace vantrel::platform {
namespace {

// Names a widget for a failure message: class, text, position and size. Kinds without a case here
// show an empty text. For a group box the four numbers in brackets are its contents margins, not
// coordinates.
QString Describe(const QWidget* widget) {
  QString text;
  if (auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
  if (auto* group = qobject_cast<const QGroupBox*>(widget)) {
    const QMargins m = group->contentsMargins();
    text = group->title() +
           QStringLiteral(" (inside from %1,%2 to %3,%4)").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
  }
  const QRect r = widget->geometry();
  return QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
      .arg(QString::fromLatin1(widget->metaObject()->className()), text)
      .arg(r.x())
      .arg(r.y())
      .arg(r.width())
      .arg(r.height());
}

// The room a text needs on one line, without the mnemonic marks.
int TextWidth(const QWidget* widget, QString text) {
  // A doubled ampersand stands for one visible ampersand, so it is parked as \x01 while the single
  // marks are removed. "A&&B &C" becomes "A&B C" before it is measured.
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return widget->fontMetrics().horizontalAdvance(text);
}

// What is wrong with one control on its own: text that does not fit.
std::vector<std::string> ClippedText(const QWidget* widget) {
  // The casts run from the special to the general: QPushButton is also a QAbstractButton, so it
  // must be asked for first. A widget that matches no branch gives no fault.
  std::vector<std::string> faults;
  const QString name = Describe(widget);
  const QRect box = widget->contentsRect();
  const int lineHeight = widget->fontMetrics().height();
  auto fault = [&](const std::string& what) { faults.push_back(name.toStdString() + ": " + what); };
  if (auto* label = qobject_cast<const QLabel*>(widget)) {
    if (!label->pixmap().isNull()) {
      if (label->pixmap().width() > box.width() || label->pixmap().height() > box.height()) fault("picture cut");
    } else if (label->wordWrap()) {
      // Asks how tall the text becomes when wrapped at the width the control really has; its width
      // on one line says nothing here.
      if (label->heightForWidth(box.width()) > box.height()) fault("wrapped text taller than the control");
    } else {
      if (TextWidth(label, label->text()) > box.width()) fault("text wider than the control");
      if (lineHeight > box.height()) fault("text taller than the control");
    }
  } else if (auto* push = qobject_cast<const QPushButton*>(widget)) {
    // The text plus the bevel on both sides.
    if (TextWidth(push, push->text()) + 8 > box.width()) fault("text wider than the button");
    // Asks for 4 pixels of height beyond the line, as the width test asks for 8 beyond the text.
    if (lineHeight + 4 > box.height()) fault("button lower than its text");
  } else if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    // Check boxes and radio buttons come here. Their size hint counts the indicator as well as the
    // text, which TextWidth would leave out.
    if (button->sizeHint().width() > box.width()) fault("text wider than the control");
    if (lineHeight > box.height()) fault("text taller than the control");
  } else if (qobject_cast<const QLineEdit*>(widget) != nullptr || qobject_cast<const QComboBox*>(widget) != nullptr ||
             qobject_cast<const QSpinBox*>(widget) != nullptr) {
    // Only the height matters for a field, because its content is not a fixed text of the
    // template.
    if (lineHeight + 4 > box.height()) fault("field lower than a line of text");
  } else if (auto* group = qobject_cast<const QGroupBox*>(widget)) {
    // contentsRect leaves the title out, so the style itself is asked where it would draw the
    // title.
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    // Both tests are needed: a style that shortens the title's rectangle to the frame would pass
    // the first one, and the second then finds the text wider than that rectangle.
    if (!group->rect().contains(title) || TextWidth(group, group->title()) > title.width())
      fault("title wider than the frame");
  }
  return faults;
}

// Controls overlap only when one is a group box that holds the other whole
// below its title.
std::vector<std::string> Collisions(const std::vector<QWidget*>& controls) {
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    // Starting at i + 1 compares each pair once and never a control with itself; four controls
    // give six pairs.
    for (std::size_t k = i + 1; k < controls.size(); ++k) {
      QWidget* a = controls[i];
      QWidget* b = controls[k];
      // Controls that merely touch do not intersect: one at x 0 with width 10 covers pixels 0 to
      // 9, and a neighbour may start at 10.
      if (!a->geometry().intersects(b->geometry())) continue;
      // contentsRect is in the group box's own coordinates, while geometry() is in those of the
      // dialog. Moving it by pos() makes the two comparable, which works because all the controls
      // are siblings.
      auto holds = [](QWidget* outer, QWidget* inner) {
        auto* group = qobject_cast<QGroupBox*>(outer);
        if (group == nullptr) return false;
        const QRect inside = group->contentsRect().translated(group->pos());
        return inside.contains(inner->geometry());
      };
      // Either one may be the group box, since the list follows the order of the children and not
      // their nesting.
      if (holds(a, b) || holds(b, a)) continue;
      faults.push_back((Describe(a) + " overlaps " + Describe(b)).toStdString());
    }
  }
  return faults;
}

struct Library {
  const char* name;
  const char* tag;
};

TEST(DialogLayout, EveryTemplateFitsAtTheRealFont) {
  // Qt needs a QApplication before the first widget is created, so this comes before the dialog
  // service and the dialogs.
  vantrel::testing::TestApplication();
  ScopedDialogService scope(MakeQtDialogService());
  const QString shots = qEnvironmentVariable("VANTREL_DIALOG_SHOTS");
  if (!shots.isEmpty()) QDir().mkpath(shots);
  for (const Library& library : {Library{"DLLVntlE", "en"}, Library{"DLLVntlD", "de"}}) {
    HMODULE module = 0;
    ASSERT_EQ(LoadResourceModule(library.name, module), kNoError);
    const VantrelResourceTable* table = ResourceTableOf(module);
    ASSERT_NE(table, nullptr);
    for (std::uint32_t i = 0; i < table->dialogCount; ++i) {
      const std::uint16_t id = table->dialogs[i].id;
      SCOPED_TRACE(std::string(library.tag) + " dialog " + std::to_string(id));
      auto dialog = LoadDialog(module, id);
      ASSERT_TRUE(dialog);
      std::vector<std::string> faults;
      // The check has to be arranged before ProcessDialog runs the dialog below. It captures
      // faults and dialog by reference; both live until that call has returned.
      vantrel::testing::AnswerModalSoon([&](QWidget* modal) {
        std::vector<QWidget*> controls;
        // Direct children only: the inner widgets of a spin box or combo box lie on top of their
        // owner and would be reported as overlaps.
        for (QWidget* child : modal->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
          controls.push_back(child);
          if (!modal->rect().contains(child->geometry()))
            faults.push_back((Describe(child) + " reaches outside the dialog").toStdString());
          for (std::string& fault : ClippedText(child)) faults.push_back(std::move(fault));
        }
        // A control for which no widget was made leaves no geometry to test, so it would go
        // unnoticed without this count.
        if (controls.size() != dialog->Controls().size()) faults.push_back("not every control became a widget");
        for (std::string& fault : Collisions(controls)) faults.push_back(std::move(fault));
        // The picture is taken while the dialog is still open and after the checks, so a faulty
        // dialog is saved too. The English dialog 200 becomes en-200.png.
        if (!shots.isEmpty())
          modal->grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, QString::fromLatin1(library.tag)).arg(id));
        // Ends the dialog so that ProcessDialog returns; the cast relies on the modal widget being
        // the QDialog of the template.
        static_cast<QDialog*>(modal)->reject();
      });
      ProcessDialog(0, *dialog);
      EXPECT_TRUE(dialog->dismissed());
      // Faults are collected first and reported here, still under the trace that names language
      // and dialog. ADD_FAILURE does not stop the test, so one run lists the faults of all the
      // dialogs.
      for (const std::string& fault : faults) ADD_FAILURE() << fault;
    }
    FreeResourceModule(module);
  }
}

}  // namespace
}  // namespace vantrel::platform
