// The help window: contents, index and search on the left, the panel on the
// right with back and forward. The program has one; every help request
// reuses it.
#pragma once
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/help.h"
#include "resources/languages.h"

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QToolButton;
class QTreeWidget;

namespace vantrel::platform {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Takes the request's file (when it is another) and title, then shows the
  // page and brings the window up.
  void Show(const HelpViewRequest& request);

  // Shows a panel and adds it to the history; a panel the file lacks shows
  // a "not found" text.
  void ShowPanel(std::uint16_t panel);
  void ShowContentsPage();
  void ShowIndexPage();
  void Back();
  void Forward();
  bool CanGoBack() const { return position_ > 0; }
  bool CanGoForward() const { return position_ + 1 < history_.size(); }
  // Lists the panels holding every word of `words` (any case), opens the
  // first and marks the word there; returns the panel numbers found.
  std::vector<std::uint16_t> Search(const QString& words);

  // 0 while nothing or a missing panel is shown.
  std::uint16_t CurrentPanel() const;
  QString CurrentText() const;
  const HelpDocument* document() const { return document_.get(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Load(std::shared_ptr<const HelpDocument> document);
  void UpdateButtons();
  void FillIndex(const QString& filter);
  void OpenLink(const QUrl& url);
  void ShowSearchHit(std::uint16_t panel);
  // The language of the loaded file, by its lang code; the fallback without one.
  const lang::Language& Language() const;

  std::shared_ptr<const HelpDocument> document_;
  // Pages in the history: a panel number, or the contents and index pages.
  static constexpr int kContentsPage = -1;
  static constexpr int kIndexPage = -2;
  void Go(int page);
  void Render(int page);
  QString ContentsHtml() const;
  QString IndexHtml() const;

  std::vector<int> history_;
  std::size_t position_ = 0;
  std::uint16_t shown_ = 0;
  std::vector<QString> plainTexts_;  // per panel, for the search
  QString lastSearch_;

  QTabWidget* tabs_ = nullptr;
  QTreeWidget* contents_ = nullptr;
  QLineEdit* indexFilter_ = nullptr;
  QListWidget* index_ = nullptr;
  QLineEdit* searchField_ = nullptr;
  QListWidget* searchResults_ = nullptr;
  QTextBrowser* browser_ = nullptr;
  QToolButton* back_ = nullptr;
  QToolButton* forward_ = nullptr;
  QToolButton* contentsButton_ = nullptr;
};

}  // namespace vantrel::platform
