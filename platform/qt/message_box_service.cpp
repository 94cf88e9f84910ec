// The program's message boxes: a modal QMessageBox built from the style code.
#include "platform/message_box_service.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <algorithm>

#include "common/bounded_text.h"
#include "resources/languages.h"

namespace vantrel::platform {

namespace {

QString FromText(const std::string& text) {
  QString result = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return result;
}

// A word longer than this may break after a "/" or anywhere past it.
constexpr qsizetype kLongWord = 40;
// Longer words lose their middle: both ends of a path stay readable and the
// box stays on the screen.
constexpr std::size_t kMaxWordKept = 400;
const QChar kBreakHere(0x200B);  // zero-width space: a place to break a line

QString BreakableWord(QString word) {
  if (static_cast<std::size_t>(word.size()) > kMaxWordKept) {
    const QByteArray bytes = word.toUtf8();
    word = QString::fromStdString(ElideMiddle(std::string_view(bytes.constData(), bytes.size()), kMaxWordKept));
  }
  QString out;
  qsizetype run = 0;
  for (const QChar c : word) {
    out += c;
    ++run;
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || run >= kLongWord) {
      out += kBreakHere;
      run = 0;
    }
  }
  return out;
}

// The box wraps its text at blanks only; a long path without any would run
// off its right edge and hide the rest of the message.
QString WithLongWordsBroken(const QString& text) {
  QString out;
  QString word;
  auto flush = [&] {
    out += word.size() > kLongWord ? BreakableWord(word) : word;
    word.clear();
  };
  for (const QChar c : text) {
    if (c.isSpace()) {
      flush();
      out += c;
    } else {
      word += c;
    }
  }
  flush();
  return out;
}

QMessageBox::Icon IconFor(std::uint32_t style) {
  switch (style & kMbIconMask) {
    case kMbIconQuestion: return QMessageBox::Question;
    case kMbIconWarning: return QMessageBox::Warning;
    case kMbIconInformation: return QMessageBox::Information;
    case kMbIconCritical: return QMessageBox::Critical;
    // Icon field 7 carries the critical and the information bits; the
    // boxes that use it report fatal profile errors, so they show as errors.
    case 0x0070: return QMessageBox::Critical;
    default: return QMessageBox::NoIcon;
  }
}

QMessageBox::StandardButton QtButtonFor(std::uint32_t result) {
  switch (result) {
    case kMbidOk: return QMessageBox::Ok;
    case kMbidCancel: return QMessageBox::Cancel;
    case kMbidAbort: return QMessageBox::Abort;
    case kMbidRetry: return QMessageBox::Retry;
    case kMbidIgnore: return QMessageBox::Ignore;
    case kMbidYes: return QMessageBox::Yes;
    case kMbidNo: return QMessageBox::No;
    default: return QMessageBox::Ok;  // Enter
  }
}

QString ButtonText(std::uint32_t result, const lang::MessageBoxTexts& texts) {
  const char* text = texts.enter;
  switch (result) {
    case kMbidOk: text = texts.ok; break;
    case kMbidCancel: text = texts.cancel; break;
    case kMbidAbort: text = texts.abort; break;
    case kMbidRetry: text = texts.retry; break;
    case kMbidIgnore: text = texts.ignore; break;
    case kMbidYes: text = texts.yes; break;
    case kMbidNo: text = texts.no; break;
    default: break;
  }
  return QString::fromUtf8(text);
}

class QtMessageBoxService : public MessageBoxService {
 public:
  explicit QtMessageBoxService(const lang::Language& language) : texts_(language.texts->messageBox) {}

  std::uint32_t Show(const MessageBoxRequest& box) override {
    QWidget* parent = box.owner == kDesktopWindow ? nullptr : QApplication::activeWindow();
    QMessageBox dialog(IconFor(box.style), FromText(box.title), WithLongWordsBroken(FromText(box.text)),
                       QMessageBox::NoButton, parent);
    dialog.setWindowModality(Qt::ApplicationModal);
    // Texts are never markup: "<Help>" or a term with "<" must show as typed.
    dialog.setTextFormat(Qt::PlainText);

    const std::vector<std::uint32_t> results = MessageBoxButtons(box.style);
    const std::uint32_t defaultResult = MessageBoxDefaultResult(box.style);
    std::vector<std::pair<QAbstractButton*, std::uint32_t>> buttons;
    for (std::uint32_t result : results) {
      QPushButton* button = dialog.addButton(QtButtonFor(result));
      button->setText(ButtonText(result, texts_));
      if (result == defaultResult) dialog.setDefaultButton(button);
      buttons.emplace_back(button, result);
    }
    // Escape closes with Cancel when there is one, else with the only button.
    for (const auto& [button, result] : buttons)
      if (result == kMbidCancel || buttons.size() == 1) dialog.setEscapeButton(button);

    if (dialog.icon() == QMessageBox::Critical) QApplication::beep();
    dialog.exec();

    for (const auto& [button, result] : buttons)
      if (dialog.clickedButton() == button) return result;
    // Closed without a button (by the window manager): as Escape would.
    const bool hasCancel = std::find(results.begin(), results.end(), kMbidCancel) != results.end();
    return hasCancel ? kMbidCancel : defaultResult;
  }

 private:
  const lang::MessageBoxTexts& texts_;
};

}  // namespace

std::unique_ptr<MessageBoxService> MakeQtMessageBoxService(std::int32_t language) {
  return std::make_unique<QtMessageBoxService>(lang::LanguageOf(language));
}

std::unique_ptr<MessageBoxService> MakeQtMessageBoxService() { return MakeQtMessageBoxService(lang::Fallback().value); }

}  // namespace vantrel::platform
