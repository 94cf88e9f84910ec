// The program's dialogs: a QDialog whose controls are placed from the
// template in dialog units. The Dialog object stays the truth; widgets show
// its state and turn what the user does into Dialog::User* calls.
#include "platform/dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "common/number_format.h"
#include "platform/dialog_ending.h"
#include "platform/qt/widget_support.h"

namespace vantrel::platform {

namespace {

QString FromText(const std::string& text) {
  // The length goes along, so a NUL byte inside the text does not end it early.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToText(const QString& text) { return text.toUtf8().toStdString(); }

// "~" marks the mnemonic letter in template texts.
QString WithMnemonic(const std::string& text) {
  QString result = FromText(text);
  // Real ampersands are doubled before the tildes turn into new ones; the other way round the
  // mnemonic mark itself would be doubled and show as a plain "&". "R&D ~Files" becomes "R&&D
  // &Files".
  result.replace(QLatin1Char('&'), QStringLiteral("&&"));
  result.replace(QLatin1Char('~'), QLatin1Char('&'));
  return result;
}

// Escape and the window's close button go through the dialog procedure.
class TemplateDialog : public QDialog {
 public:
  TemplateDialog(Dialog& model, QWidget* parent) : QDialog(parent), model_(model) {}
  // QDialog::reject is not called, so neither Escape nor the close button hides the window by
  // itself. It closes when the Dialog reports Dismissed and WidgetDialog calls done(0).
  void reject() override { EndWithEscape(model_); }

 private:
  Dialog& model_;
};

// The widgets of one dialog or notebook page on a host widget, placed by
// dialog units; they follow the Dialog's state and report what the user does.
class ControlWidgets : public DialogObserver {
 public:
  ControlWidgets(Dialog& model, QWidget& host, double unitX, double unitY)
      : model_(model), host_(host), unitX_(unitX), unitY_(unitY) {
    // All widgets are made before any state goes into them. The observer is registered last, so no
    // ControlChanged arrives here before the widgets are in place.
    for (const ControlState& control : model_.Controls()) Create(control);
    for (const ControlState& control : model_.Controls()) Sync(control.layout.id);
    model_.SetObserver(this);
  }
  // The Dialog must outlive this object. The widgets stay behind, since the host owns them.
  ~ControlWidgets() override { model_.SetObserver(nullptr); }

  void ControlChanged(std::uint16_t id) override { Sync(id); }
  void TitleChanged() override {
    if (onTitleChanged) onTitleChanged();
  }
  void Dismissed() override {
    if (onDismissed) onDismissed();
  }

  // Gives the keyboard focus to the control the procedure chose, else to
  // the first that takes input (inside the page on top of a notebook), with
  // its text selected as Tab would leave it. False when there is none.
  bool FocusFirstInput() {
    // An id of 0 means the procedure chose nothing. A chosen control that is disabled or takes no
    // focus falls through to the search in the order of Controls().
    if (model_.Focus() != 0) {
      auto it = widgets_.find(model_.Focus());
      if (it != widgets_.end() && Takes(it->second)) return Focus(it->second), true;
    }
    for (const ControlState& control : model_.Controls()) {
      auto it = widgets_.find(control.layout.id);
      if (it == widgets_.end()) continue;
      if (control.layout.kind == kCtlNotebook) {
        // A notebook answers with the search of its top page; when that page has no input, the
        // search goes on with the controls after the notebook.
        if (ControlWidgets* page = TopPage(control.layout.id); page != nullptr && page->FocusFirstInput()) return true;
        continue;
      }
      if (TakesInput(control) && Takes(it->second)) return Focus(it->second), true;
    }
    return false;
  }

  std::function<void()> onTitleChanged;
  std::function<void()> onDismissed;

 private:
  // Push buttons do not count as input, so a dialog of texts and buttons gets no focus here unless
  // the procedure names one. A read-only entry field is passed over as well.
  static bool TakesInput(const ControlState& control) {
    switch (control.layout.kind) {
      case kCtlEntryField: return (control.layout.style & kCsReadOnly) == 0;
      case kCtlListBox:
      case kCtlComboBox:
      case kCtlDropDownList:
      case kCtlCheckBox:
      case kCtlRadioButton:
      case kCtlSpinButton: return true;
      default: return false;
    }
  }
  static bool Takes(const QWidget* widget) { return widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus; }
  static void Focus(QWidget* widget) {
    widget->setFocus(Qt::TabFocusReason);
    // The selection is made by hand: while the window is not yet active, setFocus brings no focus
    // event that would do it.
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo != nullptr && combo->lineEdit() != nullptr)
      combo->lineEdit()->selectAll();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) spin->selectAll();
  }
  ControlWidgets* TopPage(std::uint16_t notebookId) {
    const int top = model_.TopPage(notebookId);
    Dialog* page = model_.Page(notebookId, top);
    // Pages are matched by the address of their Dialog, not by index, because pages_ holds the
    // pages of all notebooks of this dialog in one list. A page that is not built yet gives null.
    for (const auto& widgets : pages_)
      if (&widgets->model_ == page) return widgets.get();
    return nullptr;
  }

  // Rounds to the nearest pixel: 10 units at 1.75 pixels each are 17.5, plus 0.5 gives 18. Without
  // the 0.5 the cast would cut it to 17.
  int Px(int units) const { return static_cast<int>(units * unitX_ + 0.5); }
  int Py(int units) const { return static_cast<int>(units * unitY_ + 0.5); }

  // Makes the widget for one control and connects its signals; texts, values and the enabled state
  // follow through Sync. The widget is the context of its handlers, so Qt drops the connections
  // together with it. Ids must be unique within a dialog, as a second control with the same id
  // would take over the entry in widgets_.
  void Create(const ControlState& control) {
    const ControlTemplate& layout = control.layout;
    const std::uint16_t id = layout.id;
    QWidget* widget = nullptr;
    switch (layout.kind) {
      case kCtlText: {
        auto* label = new QLabel(&host_);
        label->setTextFormat(Qt::PlainText);  // "<Help>" is text, not markup
        label->setWordWrap((layout.style & kCsWordWrap) != 0);
        Qt::Alignment align = Qt::AlignVCenter;
        align |= (layout.style & kCsCenter) != 0  ? Qt::AlignHCenter
                 : (layout.style & kCsRight) != 0 ? Qt::AlignRight
                                                  : Qt::AlignLeft;
        // Wrapped text starts at the top; the centring flag has to go first, as the two vertical
        // alignments exclude each other.
        if ((layout.style & kCsWordWrap) != 0) align = (align & ~Qt::AlignVCenter) | Qt::AlignTop;
        label->setAlignment(align);
        widget = label;
        break;
      }
      case kCtlEntryField: {
        auto* edit = new QLineEdit(&host_);
        edit->setReadOnly((layout.style & kCsReadOnly) != 0);
        // textEdited reports typing but not setText, so a text written by Sync does not come back
        // as user input.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [this, id](const QString& text) {
          if (!updating_) model_.UserType(id, ToText(text));
        });
        widget = edit;
        break;
      }
      case kCtlListBox: {
        auto* list = new QListWidget(&host_);
        list->setHorizontalScrollBarPolicy((layout.style & kCsHScroll) != 0 ? Qt::ScrollBarAsNeeded
                                                                            : Qt::ScrollBarAlwaysOff);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // Selection, not the current row: focus alone moves the current row.
        QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this, id, list] {
          // An empty selection, as after clearing the list, is not passed on to the Dialog.
          const QList<QListWidgetItem*> selected = list->selectedItems();
          if (!updating_ && !selected.isEmpty()) model_.UserSelect(id, list->row(selected.front()));
        });
        widget = list;
        break;
      }
      case kCtlComboBox:
      case kCtlDropDownList: {
        auto* combo = new QComboBox(&host_);
        combo->setEditable(layout.kind == kCtlComboBox);
        if (combo->isEditable()) {
          // What is typed is what is used: no completion from the history
          // (Return would take the completion), and Return adds nothing to
          // the list; the history stays in the drop-down list.
          combo->setCompleter(nullptr);
          combo->setInsertPolicy(QComboBox::NoInsert);
        }
        // activated comes when the user picks an entry, even the one already shown, and not for
        // setCurrentIndex.
        QObject::connect(combo, &QComboBox::activated, combo, [this, id](int index) {
          if (!updating_ && index >= 0) model_.UserSelect(id, index);
        });
        if (combo->lineEdit() != nullptr) {
          QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, [this, id](const QString& text) {
            if (!updating_) model_.UserType(id, ToText(text));
          });
        }
        widget = combo;
        break;
      }
      case kCtlCheckBox:
      case kCtlRadioButton: {
        QAbstractButton* button = layout.kind == kCtlCheckBox ? static_cast<QAbstractButton*>(new QCheckBox(&host_))
                                                              : static_cast<QAbstractButton*>(new QRadioButton(&host_));
        button->setAutoExclusive(false);  // the Dialog keeps the radio groups
        // Qt has flipped the button by the time clicked arrives. Sync then puts the Dialog's own
        // check state back, so the two agree even if the Dialog left the state as it was and
        // reported nothing.
        QObject::connect(button, &QAbstractButton::clicked, button, [this, id] {
          if (!updating_) model_.UserClick(id);
          Sync(id);
        });
        widget = button;
        break;
      }
      case kCtlSpinButton: {
        auto* spin = new QSpinBox(&host_);
        // Unlike textEdited, valueChanged also fires when setRange or setValue alters the number,
        // so here updating_ is what keeps Sync from being taken for the user.
        QObject::connect(spin, &QSpinBox::valueChanged, spin, [this, id](int value) {
          if (!updating_) model_.UserSpin(id, value);
        });
        widget = spin;
        break;
      }
      case kCtlPushButton:
      case kCtlDefaultPushButton:
      case kCtlHelpPushButton: {
        auto* button = new QPushButton(&host_);
        // Push buttons in a QDialog are auto-default and would take Return while they have the
        // focus. Switching that off leaves Return to the template's default button.
        button->setAutoDefault(false);
        button->setDefault(layout.kind == kCtlDefaultPushButton);
        if ((layout.style & kCsImage) != 0) {
          const ImageButtonText parts = SplitImageButtonText(layout.text);
          const VantrelBinaryResource* image = FindImage(model_.module(), parts.imageId);
          QPixmap pixmap;
          // A missing or unreadable image leaves the button with its text alone. The icon size
          // follows the image, or a larger picture would be scaled down to the style's usual icon
          // size.
          if (image != nullptr && pixmap.loadFromData(image->data, image->size)) {
            button->setIcon(QIcon(pixmap));
            button->setIconSize(pixmap.size());
          }
        }
        QObject::connect(button, &QPushButton::clicked, button, [this, id] { model_.UserPress(id); });
        widget = button;
        break;
      }
      case kCtlGroupBox: widget = new QGroupBox(&host_); break;
      case kCtlBitmap: {
        auto* label = new QLabel(&host_);
        label->setAlignment(Qt::AlignCenter);
        // The text "#12" names bitmap 12. A lone "#" is turned away by the size check, and a
        // number that does not parse or finds no bitmap leaves the label empty.
        if (layout.text.size() > 1 && layout.text[0] == '#') {
          auto bitmapId = ParseDouble(std::string_view(layout.text).substr(1));
          const VantrelBinaryResource* bitmap =
              bitmapId ? FindBitmap(model_.module(), static_cast<std::uint32_t>(*bitmapId)) : nullptr;
          QPixmap pixmap;
          if (bitmap != nullptr && pixmap.loadFromData(bitmap->data, bitmap->size)) label->setPixmap(pixmap);
        }
        widget = label;
        break;
      }
      case kCtlNotebook: {
        auto* tabs = new QTabWidget(&host_);
        // The first addTab and a setCurrentIndex raise currentChanged too; both run inside Sync,
        // where updating_ holds them back.
        QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [this, id](int index) {
          if (!updating_ && index >= 0) model_.UserSelect(id, index);
        });
        widget = tabs;
        break;
      }
      case kCtlSlider: {
        // Shows progress only: the user cannot move the arm.
        auto* slider = new QSlider(Qt::Horizontal, &host_);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(10);
        slider->setFocusPolicy(Qt::NoFocus);
        slider->setAttribute(Qt::WA_TransparentForMouseEvents);
        widget = slider;
        break;
      }
    }
    // A kind without a case gets no widget and no map entry, so Sync and FocusFirstInput pass over
    // it.
    if (widget == nullptr) return;
    widget->setGeometry(Px(layout.x), Py(layout.y), Px(layout.cx), Py(layout.cy));
    // Frames lie under the controls they hold.
    if (layout.kind == kCtlGroupBox) widget->lower();
    widgets_[id] = widget;
  }

  // Writes the state of one control into its widget, whatever part of it changed. updating_ is
  // raised around this, because several Qt setters send the same signals as the user's own
  // actions.
  void Sync(std::uint16_t id) {
    const ControlState* control = model_.Control(id);
    auto it = widgets_.find(id);
    if (control == nullptr || it == widgets_.end()) return;
    QWidget* widget = it->second;
    updating_ = true;
    widget->setEnabled(control->enabled);
    switch (control->layout.kind) {
      case kCtlText: static_cast<QLabel*>(widget)->setText(FromText(control->text)); break;
      case kCtlEntryField: {
        auto* edit = static_cast<QLineEdit*>(widget);
        edit->setMaxLength(static_cast<int>(control->textLimit));
        // setText moves the cursor to the end, so it is skipped when the texts agree. Otherwise a
        // report from the Dialog during typing would throw the cursor out of the middle of a word.
        if (edit->text() != FromText(control->text)) edit->setText(FromText(control->text));
        break;
      }
      case kCtlListBox: {
        auto* list = static_cast<QListWidget*>(widget);
        // The list is built anew each time; a negative selection leaves no row chosen.
        list->clear();
        for (const std::string& item : control->items) list->addItem(FromText(item));
        if (control->selection >= 0) list->setCurrentRow(control->selection);
        break;
      }
      case kCtlComboBox:
      case kCtlDropDownList: {
        auto* combo = static_cast<QComboBox*>(widget);
        combo->clear();
        for (const std::string& item : control->items) combo->addItem(FromText(item));
        // Adding the first entry makes it current, so the index is set even when it is -1. The
        // typed text comes after it, because setCurrentIndex overwrites the edit field.
        combo->setCurrentIndex(control->selection);
        if (combo->isEditable()) combo->setEditText(FromText(control->text));
        break;
      }
      case kCtlCheckBox:
      case kCtlRadioButton: {
        auto* button = static_cast<QAbstractButton*>(widget);
        button->setText(WithMnemonic(control->text));
        button->setChecked(control->check != 0);
        break;
      }
      case kCtlSpinButton: {
        auto* spin = static_cast<QSpinBox*>(widget);
        // The range comes before the value, which is clamped to it: against the initial QSpinBox
        // range of 0 to 99, a value of 120 would end as 99.
        spin->setRange(static_cast<int>(control->spinMin), static_cast<int>(control->spinMax));
        spin->setValue(static_cast<int>(control->spinValue));
        break;
      }
      case kCtlPushButton:
      case kCtlDefaultPushButton:
      case kCtlHelpPushButton: static_cast<QPushButton*>(widget)->setText(WithMnemonic(control->text)); break;
      case kCtlGroupBox: static_cast<QGroupBox*>(widget)->setTitle(WithMnemonic(control->text)); break;
      case kCtlSlider: {
        auto* slider = static_cast<QSlider*>(widget);
        slider->setRange(static_cast<int>(control->spinMin), static_cast<int>(control->spinMax));
        slider->setValue(static_cast<int>(control->spinValue));
        break;
      }
      case kCtlNotebook: SyncNotebook(*static_cast<QTabWidget*>(widget), *control); break;
      case kCtlBitmap: break;
    }
    updating_ = false;
  }

  // Pages are built once each, in order, when the Dialog has them.
  void SyncNotebook(QTabWidget& tabs, const ControlState& control) {
    const std::uint16_t id = control.layout.id;
    // Starts at the number of tabs there are: with 1 tab and 3 pages it builds pages 1 and 2. A
    // call without new pages goes straight to the titles.
    for (int i = tabs.count(); i < model_.PageCount(id); ++i) {
      Dialog& page = *model_.Page(id, i);
      auto* host = new QWidget;
      host->setAutoFillBackground(true);
      // The new ControlWidgets fills the host and becomes the observer of the page's Dialog;
      // addTab then gives the host its parent.
      pages_.push_back(std::make_unique<ControlWidgets>(page, *host, unitX_, unitY_));
      tabs.addTab(host, QString());
    }
    for (int i = 0; i < tabs.count() && static_cast<std::size_t>(i) < control.items.size(); ++i)
      tabs.setTabText(i, WithMnemonic(control.items[static_cast<std::size_t>(i)]));
    // A selection outside the existing tabs is ignored.
    if (control.selection >= 0 && control.selection < tabs.count() && tabs.currentIndex() != control.selection) {
      // Turned by the program (a page with an invalid field): the focus goes
      // into that page. A tab the user clicks has turned the widget already
      // and keeps the focus on the tabs.
      tabs.setCurrentIndex(control.selection);
      if (ControlWidgets* page = TopPage(id)) page->FocusFirstInput();
    }
  }

  Dialog& model_;
  QWidget& host_;
  double unitX_ = 1, unitY_ = 1;
  std::map<std::uint16_t, QWidget*> widgets_;           // owned by host_
  std::vector<std::unique_ptr<ControlWidgets>> pages_;  // their hosts are owned by the tab widget
  // True while Sync writes to the widgets; the handlers that test it then take a signal as an echo
  // of the Dialog's state and drop it.
  bool updating_ = false;
};

class WidgetDialog {
 public:
  WidgetDialog(Dialog& model, QWidget* parent) : model_(model), window_(model, parent) {
    window_.setWindowTitle(FromText(model_.Title()));
    const QFontMetrics metrics(window_.font());
    const double unitX = metrics.averageCharWidth() / 4.0;
    const double unitY = metrics.height() / 8.0;
    window_.setFixedSize(static_cast<int>(model_.layout().cx * unitX + 0.5),
                         static_cast<int>(model_.layout().cy * unitY + 0.5));
    controls_ = std::make_unique<ControlWidgets>(model_, window_, unitX, unitY);
    FitToScreen();
    controls_->onTitleChanged = [this] { window_.setWindowTitle(FromText(model_.Title())); };
    controls_->onDismissed = [this] { window_.done(0); };
    focusShown_ = controls_->FocusFirstInput();
    // F1 does what the Help button does, also inside a notebook page.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &window_);
    help->setContext(Qt::WindowShortcut);
    QObject::connect(help, &QShortcut::activated, &window_, [this] { model_.UserHelp(); });
    Place();
  }

  void Exec() {
    // A Dialog dismissed before this point gets no window: exec would wait for a Dismissed that
    // has already gone by.
    if (model_.dismissed()) return;
    // The focus shows from the start, as after Tab (a check box or radio
    // button has no cursor to show it otherwise); a click hides it again.
    // Set once the window is active: activating it clears the mark.
    if (focusShown_)
      QTimer::singleShot(0, &window_, [this] {
        window_.setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget* focus = window_.focusWidget()) focus->update();
      });
    window_.exec();
  }

 private:
  // A dialog larger than the screen (a large font or scale factor) is made
  // as large as the screen allows, leaving room for the frame the window
  // manager adds. What reaches past the new edge gives way: notebooks,
  // groups and lists (the templates make them larger than what they hold)
  // end there, keeping the dialog's margin; other controls move in whole.
  // The texts keep their size, so no label is cut.
  void FitToScreen() {
    const QScreen* screen = QApplication::screenAt(QCursor::pos());
    if (screen == nullptr) screen = QApplication::primaryScreen();
    if (screen == nullptr) return;
    const QSize wanted = window_.size();
    const QSize fitted = qt::FittedSize(wanted, *screen);
    if (fitted == wanted) return;
    const QList<QWidget*> children = window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    int right = 0, bottom = 0;
    for (const QWidget* child : children) {
      right = std::max(right, child->geometry().right() + 1);
      bottom = std::max(bottom, child->geometry().bottom() + 1);
    }
    const int endX = fitted.width() - std::max(0, wanted.width() - right);
    const int endY = fitted.height() - std::max(0, wanted.height() - bottom);
    for (QWidget* child : children) {
      QRect g = child->geometry();
      const bool yields =
          qobject_cast<QTabWidget*>(child) || qobject_cast<QGroupBox*>(child) || qobject_cast<QListWidget*>(child);
      if (g.right() + 1 > endX) {
        if (yields) g.setRight(std::max(g.left(), endX - 1));
        else g.moveRight(endX - 1);
      }
      if (g.bottom() + 1 > endY) {
        if (yields) g.setBottom(std::max(g.top(), endY - 1));
        else g.moveBottom(endY - 1);
      }
      g.moveLeft(std::max(0, g.left()));
      g.moveTop(std::max(0, g.top()));
      child->setGeometry(g);
    }
    window_.setFixedSize(fitted);
  }

  void Place() {
    const QSize size = window_.size();
    QPoint centre;
    if ((model_.layout().style & kDsAtPointer) != 0) {
      centre = QCursor::pos();
    } else if (QScreen* screen = QApplication::primaryScreen()) {
      centre = screen->availableGeometry().center();
    }
    QPoint topLeft = centre - QPoint(size.width() / 2, size.height() / 2);
    // Keep the whole dialog on the screen the pointer is on.
    if (QScreen* screen = QApplication::screenAt(centre)) {
      const QRect area = screen->availableGeometry();
      // QRect::right is the last pixel inside, so on a screen from 0 to 1919 a dialog 400 wide may
      // start at 1519 at most; around a pointer at 1900 it would start at 1700 and is moved to
      // 1519. The inner max keeps the upper bound from falling below the lower, which std::clamp
      // requires; a dialog wider than the screen starts at its left edge.
      topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - size.width())));
      topLeft.setY(std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() - size.height())));
    }
    window_.move(topLeft);
  }

  Dialog& model_;
  TemplateDialog window_;
  // Declared after window_ and so destroyed first: it takes itself off the Dialog while the
  // widgets it points to still exist.
  std::unique_ptr<ControlWidgets> controls_;  // before window_ goes
  bool focusShown_ = false;
};

class QtDialogService : public DialogService {
 public:
  // Returns when the dialog has ended. The owner handle just decides whether there is a parent at
  // all; the parent is the active Qt window, not one looked up from the handle.
  void Run(HWND owner, Dialog& dialog) override {
    QWidget* parent = owner == 0 || owner == kDesktopWindow ? nullptr : QApplication::activeWindow();
    WidgetDialog widgets(dialog, parent);
    widgets.Exec();
    // exec can also return without Dismissed, for instance when the application quits its event
    // loops. The Dialog is then ended the same way as by the Escape key.
    if (!dialog.dismissed()) EndWithEscape(dialog);
  }
};

}  // namespace

std::unique_ptr<DialogService> MakeQtDialogService() { return std::make_unique<QtDialogService>(); }

}  // namespace vantrel::platform
