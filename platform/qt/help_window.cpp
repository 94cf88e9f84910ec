/*
 * Shows a loaded help document in one window, with lists to pick a panel from on the left and the
 * panel's HTML on the right. Clicks, links, searches and outside requests all end in Go, which
 * records the page in the history, and then in Render, which fills the browser; Back and Forward
 * move within the history and call Render directly. Load has to run before there is anything to
 * show, since it sets document_, from which the lists, the texts and the language are taken. A
 * small service at the end owns the window and passes it each request.
 */
#include "platform/qt/help_window.h"

#include <QApplication>
#include <QCollator>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/invariant.h"
#include "platform/qt/widget_support.h"
#include "resources/languages.h"

namespace vantrel::platform {

namespace {

// Qt's rich text understands a subset of CSS; this keeps panels calm and
// readable: one body font, tinted headings, framed tables, marked keys.
constexpr const char* kPanelStyle = R"(
body { font-size: 11pt; color: #202020; }
h1 { font-size: 17pt; color: #1d4f7c; margin-bottom: 8px; }
h2 { font-size: 15pt; color: #1d4f7c; margin-bottom: 6px; }
h3 { font-size: 12pt; color: #2c5d8a; margin-top: 12px; margin-bottom: 4px; }
p { margin-top: 4px; margin-bottom: 6px; }
a { color: #1a5fb4; text-decoration: none; }
code, .term { font-family: "DejaVu Sans Mono", monospace; color: #4a2b00; }
kbd { font-family: "DejaVu Sans Mono", monospace; font-weight: bold; }
table { border-collapse: collapse; margin-top: 4px; margin-bottom: 8px; }
th { background-color: #e4ecf4; text-align: left; padding: 3px 8px; border: 1px solid #b8c6d4; }
td { padding: 3px 8px; border: 1px solid #c8d2dc; vertical-align: top; }
.note { background-color: #f6f3e4; }
)";

// Tree and list items carry their panel number under this role, so a click can open the panel
// without looking at the item's text.
constexpr int kPanelRole = Qt::UserRole + 1;

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The number is filled in before the title, so a title that itself contains "%1" or "%2" stays as
// written.
QString PanelLink(const HelpPanel& panel) {
  return QStringLiteral("<a href=\"#panel-%1\">%2</a>").arg(panel.number).arg(Text(panel.title).toHtmlEscaped());
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("VantrelHelpWindow"));
  // An open help window must not keep the program alive once the main
  // window has closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(qt::FittedToScreen(QRect(0, 0, 920, 640)).size());
  // It closes as other viewer windows of the desktop do.
  for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &QWidget::close);
  }

  // The widgets are made without a parent; adding them to the tabs, layouts and splitter further
  // down gives them one, and with it an owner that deletes them.
  contents_ = new QTreeWidget;
  contents_->setObjectName(QStringLiteral("helpContents"));
  contents_->setHeaderHidden(true);
  // A double click, or a desktop where one click activates, can fire both this signal and
  // itemClicked for the same item. That does no harm, because Go only renders again when the page
  // is already the current one.
  connect(contents_, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { ShowPanel(item->data(0, kPanelRole).toUInt()); });
  connect(contents_, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { ShowPanel(item->data(0, kPanelRole).toUInt()); });

  indexFilter_ = new QLineEdit;
  indexFilter_->setObjectName(QStringLiteral("helpIndexFilter"));
  indexFilter_->setClearButtonEnabled(true);
  index_ = new QListWidget;
  index_->setObjectName(QStringLiteral("helpIndex"));
  connect(indexFilter_, &QLineEdit::textChanged, this, &HelpWindow::FillIndex);
  auto openListItem = [this](QListWidgetItem* item) { ShowPanel(item->data(kPanelRole).toUInt()); };
  connect(index_, &QListWidget::itemActivated, this, openListItem);
  connect(index_, &QListWidget::itemClicked, this, openListItem);
  auto* indexPage = new QWidget;
  auto* indexLayout = new QVBoxLayout(indexPage);
  indexLayout->setContentsMargins(4, 4, 4, 4);
  indexLayout->addWidget(indexFilter_);
  indexLayout->addWidget(index_);

  searchField_ = new QLineEdit;
  searchField_->setObjectName(QStringLiteral("helpSearchField"));
  searchField_->setClearButtonEnabled(true);
  searchResults_ = new QListWidget;
  searchResults_->setObjectName(QStringLiteral("helpSearchResults"));
  // Search writes the tidied words back into this field; setText does not emit returnPressed, so
  // that starts no second search.
  connect(searchField_, &QLineEdit::returnPressed, this, [this] { Search(searchField_->text()); });
  auto openResult = [this](QListWidgetItem* item) { ShowSearchHit(item->data(kPanelRole).toUInt()); };
  connect(searchResults_, &QListWidget::itemActivated, this, openResult);
  connect(searchResults_, &QListWidget::itemClicked, this, openResult);
  auto* searchPage = new QWidget;
  auto* searchLayout = new QVBoxLayout(searchPage);
  searchLayout->setContentsMargins(4, 4, 4, 4);
  searchLayout->addWidget(searchField_);
  searchLayout->addWidget(searchResults_);

  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("helpTabs"));
  // The order counts: 0 is the contents, 1 the index and 2 the search, and Load, Show and the page
  // methods use these numbers. The titles stay empty until Load knows the document's language.
  tabs_->addTab(contents_, QString());
  tabs_->addTab(indexPage, QString());
  tabs_->addTab(searchPage, QString());

  back_ = new QToolButton;
  back_->setObjectName(QStringLiteral("helpBack"));
  back_->setArrowType(Qt::LeftArrow);
  back_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  back_->setShortcut(QKeySequence::Back);
  connect(back_, &QToolButton::clicked, this, &HelpWindow::Back);
  forward_ = new QToolButton;
  forward_->setObjectName(QStringLiteral("helpForward"));
  forward_->setArrowType(Qt::RightArrow);
  forward_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  forward_->setShortcut(QKeySequence::Forward);
  connect(forward_, &QToolButton::clicked, this, &HelpWindow::Forward);
  contentsButton_ = new QToolButton;
  contentsButton_->setObjectName(QStringLiteral("helpContentsButton"));
  connect(contentsButton_, &QToolButton::clicked, this, &HelpWindow::ShowContentsPage);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back_);
  buttons->addWidget(forward_);
  buttons->addWidget(contentsButton_);
  buttons->addStretch();

  browser_ = new QTextBrowser;
  browser_->setObjectName(QStringLiteral("helpBrowser"));
  // With both settings off the browser follows no link by itself; a click only emits
  // anchorClicked, and OpenLink decides what happens.
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);
  // The style sheet applies to HTML set after it, so it must be in place before the first Render.
  browser_->document()->setDefaultStyleSheet(QString::fromLatin1(kPanelStyle));
  browser_->document()->setDocumentMargin(14);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::OpenLink);
  // The browser keeps a history of its own and would take Alt+Left and
  // Alt+Right for it; ours is the one that knows the panels.
  browser_->installEventFilter(this);

  auto* right = new QWidget;
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->addLayout(buttons);
  rightLayout->addWidget(browser_);

  auto* splitter = new QSplitter;
  splitter->addWidget(tabs_);
  splitter->addWidget(right);
  // When the window grows, the extra width goes to the panel and the lists keep theirs.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({260, 660});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(splitter);
  UpdateButtons();
}

// Qt first offers a key as a ShortcutOverride and then sends the KeyPress. The first is only
// accepted, which asks for the key as an ordinary press; moving in the history waits for the
// second, so one keystroke goes one step. Returning true for the KeyPress keeps it from the
// browser.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == browser_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool back = key->matches(QKeySequence::Back);
    const bool forward = key->matches(QKeySequence::Forward);
    if (back || forward) {
      if (event->type() == QEvent::KeyPress) back ? Back() : Forward();
      event->accept();
      return event->type() == QEvent::KeyPress;
    }
  }
  return QWidget::eventFilter(watched, event);
}

const lang::Language& HelpWindow::Language() const {
  return lang::LanguageOfCode(document_ ? document_->language() : std::string());
}

// Replaces the document and everything derived from it. document_ comes first because Language()
// and FillIndex read it. Nothing is drawn in the browser here: the caller must open a page
// afterwards, as Show does, which also brings the Back and Forward buttons up to date.
void HelpWindow::Load(std::shared_ptr<const HelpDocument> document) {
  // A request without a file shows an empty help rather than failing.
  document_ = document ? std::move(document) : std::make_shared<const HelpDocument>();
  // The history holds panel numbers of the previous document, which would mean other panels in
  // this one.
  history_.clear();
  position_ = 0;
  shown_ = 0;
  plainTexts_.clear();

  const lang::HelpWindowTexts& texts = Language().texts->helpWindow;
  tabs_->setTabText(0, Text(texts.contents));
  tabs_->setTabText(1, Text(texts.index));
  tabs_->setTabText(2, Text(texts.search));
  back_->setText(Text(texts.back));
  forward_->setText(Text(texts.forward));
  contentsButton_->setText(Text(texts.contents));
  indexFilter_->setPlaceholderText(Text(texts.keyword));
  searchField_->setPlaceholderText(Text(texts.searchPrompt));

  // The contents nest by heading level, in file order.
  contents_->clear();
  // Holds the path from the top level to the last item added. Levels 1, 2, 2, 1 give a top item,
  // two children of it and a new top item: the second 2 pops its sibling, the last 1 pops
  // everything. A panel that skips a level, such as 3 after 1, hangs directly below the 1.
  std::vector<QTreeWidgetItem*> parents;
  for (const HelpPanel& panel : document_->panels()) {
    // A level of 0 or less counts as a top heading.
    const int depth = std::max(1, panel.level);
    while (!parents.empty() && static_cast<int>(parents.size()) >= depth) parents.pop_back();
    auto* item = parents.empty() ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(parents.back());
    item->setText(0, Text(panel.title));
    item->setData(0, kPanelRole, panel.number);
    parents.push_back(item);
    // One entry per panel in the order of panels(), because Search uses the same index for both.
    // The title is included so that its words are found too.
    plainTexts_.push_back(Text(panel.title + " " + HtmlToPlainText(panel.html)));
  }
  contents_->expandAll();
  indexFilter_->clear();
  // clear() emits textChanged only if the field held text, so the index of the new document is
  // filled explicitly.
  FillIndex(QString());
  searchField_->clear();
  searchResults_->clear();
}

// Rebuilds the whole list at each change of the filter. Without a document there are no entries,
// so the loop that calls document_->Find never runs.
void HelpWindow::FillIndex(const QString& filter) {
  struct Entry {
    QString text;
    std::uint16_t panel;
  };
  std::vector<Entry> entries;
  if (document_) {
    for (const HelpPanel& panel : document_->panels()) {
      entries.push_back({Text(panel.title), panel.number});
      for (const std::string& term : panel.indexTerms) entries.push_back({Text(term), panel.number});
    }
  }
  // Sorted as a reader of the file's language expects, whatever the
  // process locale: case and umlauts do not split the alphabet.
  QCollator collator(QLocale(QString::fromLatin1(Language().code)));
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  // Digits compare as numbers: "Step 2" comes before "Step 10".
  collator.setNumericMode(true);
  std::stable_sort(entries.begin(), entries.end(),
                   [&collator](const Entry& a, const Entry& b) { return collator.compare(a.text, b.text) < 0; });
  // A keyword that repeats its panel's title is one entry; one that leads to
  // several panels names the panel beside it.
  entries.erase(std::unique(entries.begin(), entries.end(),
                            [](const Entry& a, const Entry& b) { return a.panel == b.panel && a.text == b.text; }),
                entries.end());
  index_->clear();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    if (!filter.isEmpty() && !entry.text.contains(filter, Qt::CaseInsensitive)) continue;
    // Neighbours are compared in the full sorted list, not among the rows that pass the filter, so
    // a label does not change while the reader types. If panel 3 is titled "Copy" and panel 7,
    // titled "Files", has the term "Copy", the rows read "Copy" and "Copy – Files".
    const bool shared =
        (i > 0 && entries[i - 1].text == entry.text) || (i + 1 < entries.size() && entries[i + 1].text == entry.text);
    const QString title = Text(document_->Find(entry.panel)->title);
    const QString text = shared && title != entry.text ? entry.text + QStringLiteral(" – ") + title : entry.text;
    auto* item = new QListWidgetItem(text, index_);
    item->setData(kPanelRole, entry.panel);
  }
}

void HelpWindow::Show(const HelpViewRequest& request) {
  // Documents are compared by pointer: a request for the one already loaded keeps the history, the
  // index filter and the search results. A request without a document never equals the empty one
  // Load puts in its place, so it loads again.
  if (!document_ || request.document != document_) Load(request.document);
  setWindowTitle(Text(request.title));
  switch (request.page) {
    case HelpPage::kContents: ShowContentsPage(); break;
    case HelpPage::kIndex: ShowIndexPage(); break;
    case HelpPage::kPanel:
      tabs_->setCurrentIndex(0);  // the program asks: show where the panel stands
      ShowPanel(request.panel);
      break;
  }
  show();
  // show() does nothing for a window that is already visible, perhaps behind others, so it is
  // raised and activated as well.
  raise();
  activateWindow();
}

// Opens a page as a new step in the history. Asking for the current page draws it again without a
// second entry. Otherwise the entries after the current one are dropped: with {3, 5, 8} at
// position 1, opening 9 leaves {3, 5, 9} at position 2. Whenever the history is not empty,
// position_ is a valid index into it.
void HelpWindow::Go(int page) {
  VANTREL_ASSERT(history_.empty() || position_ < history_.size());
  if (!history_.empty() && history_[position_] == page) {
    Render(page);
    return;
  }
  if (!history_.empty()) history_.erase(history_.begin() + static_cast<std::ptrdiff_t>(position_) + 1, history_.end());
  history_.push_back(page);
  position_ = history_.size() - 1;
  Render(page);
}

// A 16-bit panel number is never negative as an int, so it cannot be mistaken for kContentsPage or
// kIndexPage.
void HelpWindow::ShowPanel(std::uint16_t panel) { Go(panel); }

void HelpWindow::ShowContentsPage() {
  tabs_->setCurrentIndex(0);
  Go(kContentsPage);
}

void HelpWindow::ShowIndexPage() {
  tabs_->setCurrentIndex(1);
  indexFilter_->setFocus();
  Go(kIndexPage);
}

// Only position_ moves; the entries stay, so Forward can return to them until Go opens a different
// page. The selected tab is left as it is.
void HelpWindow::Back() {
  if (!CanGoBack()) return;
  --position_;
  VANTREL_ASSERT(position_ < history_.size());
  Render(history_[position_]);
}

void HelpWindow::Forward() {
  if (!CanGoForward()) return;
  ++position_;
  VANTREL_ASSERT(position_ < history_.size());
  Render(history_[position_]);
}

// depth counts the lists currently open. Levels 1, 3, 2 open one list, then two more, then close
// one, and the loop at the end closes the remaining two. Render calls this only with a document
// loaded.
QString HelpWindow::ContentsHtml() const {
  QString html =
      QStringLiteral("<h1>") + Text(Language().texts->helpWindow.contents).toHtmlEscaped() + QStringLiteral("</h1>");
  int depth = 0;
  for (const HelpPanel& panel : document_->panels()) {
    const int level = std::max(1, panel.level);
    while (depth < level) {
      html += QStringLiteral("<ul>");
      ++depth;
    }
    while (depth > level) {
      html += QStringLiteral("</ul>");
      --depth;
    }
    html += QStringLiteral("<li>") + PanelLink(panel) + QStringLiteral("</li>");
  }
  while (depth-- > 0) html += QStringLiteral("</ul>");
  return html;
}

// Takes its rows from the index list as it stands, so a filter typed there also limits this page.
// The page does not follow later typing until it is rendered again.
QString HelpWindow::IndexHtml() const {
  QString html =
      QStringLiteral("<h1>") + Text(Language().texts->helpWindow.index).toHtmlEscaped() + QStringLiteral("</h1><p>");
  for (int row = 0; row < index_->count(); ++row) {
    const QListWidgetItem* item = index_->item(row);
    html += QStringLiteral("<a href=\"#panel-%1\">%2</a><br>")
                .arg(item->data(kPanelRole).toUInt())
                .arg(item->text().toHtmlEscaped());
  }
  return html + QStringLiteral("</p>");
}

// Draws a page without touching the history, which lets Back and Forward use it too. shown_ is
// reset first, so it stays 0 for the contents, the index and a missing panel.
void HelpWindow::Render(int page) {
  shown_ = 0;
  QString body;
  if (!document_) {
    body = QStringLiteral("<p></p>");
  } else if (page == kContentsPage) {
    body = ContentsHtml();
  } else if (page == kIndexPage) {
    body = IndexHtml();
  } else if (const HelpPanel* panel = document_->Find(static_cast<std::uint16_t>(page))) {
    shown_ = panel->number;
    body = Text(panel->html);
  } else {
    const lang::HelpWindowTexts& texts = Language().texts->helpWindow;
    // Passing both texts in one arg() call fills the two places in a single pass, so a "%2" within
    // the first text would not be replaced.
    body = QStringLiteral("<h1>%1</h1><p>%2</p>")
               .arg(Text(texts.panelNotFound).toHtmlEscaped(), Text(texts.noSuchPanel).arg(page).toHtmlEscaped());
  }
  // The body is joined with + because arg() would also replace a "%1" that occurs in a panel's own
  // text.
  browser_->setHtml(QStringLiteral("<html><body>") + body + QStringLiteral("</body></html>"));
  UpdateButtons();

  // Follow the panel in the contents without firing its signals again.
  const QSignalBlocker block(contents_);
  // Pages that are not a panel leave no item marked in the contents.
  contents_->setCurrentItem(nullptr);
  for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
    if (shown_ != 0 && (*it)->data(0, kPanelRole).toUInt() == shown_) {
      contents_->setCurrentItem(*it);
      break;
    }
  }
}

// Has to follow each change of history_ or position_; Go, Back and Forward get this through
// Render.
void HelpWindow::UpdateButtons() {
  back_->setEnabled(CanGoBack());
  forward_->setEnabled(CanGoForward());
}

// Only links within the document are followed. One with a path before the "#", or with a fragment
// that names no panel, is ignored.
void HelpWindow::OpenLink(const QUrl& url) {
  const std::string target = "#" + url.fragment().toStdString();
  if (auto panel = PanelOfLink(target); panel && url.path().isEmpty()) ShowPanel(*panel);
}

// Each word may match anywhere, even inside a longer one: "file" also finds "profile". A hit is
// opened through ShowPanel and so becomes a step in the history.
std::vector<std::uint16_t> HelpWindow::Search(const QString& words) {
  // Surrounding and repeated blanks go: "  copy   file " becomes "copy file". ShowSearchHit later
  // splits this same text.
  lastSearch_ = words.simplified();
  searchField_->setText(lastSearch_);
  tabs_->setCurrentIndex(2);
  searchResults_->clear();
  std::vector<std::uint16_t> found;
  const QStringList wanted = lastSearch_.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // An empty search clears the old results but leaves the page and the history alone.
  if (!document_ || wanted.isEmpty()) return found;
  // Panels whose title holds more of the words come first, else file order.
  const auto& panels = document_->panels();
  std::vector<std::pair<int, std::size_t>> hits;
  for (std::size_t i = 0; i < panels.size(); ++i) {
    const bool all = std::all_of(wanted.begin(), wanted.end(), [&](const QString& word) {
      return plainTexts_[i].contains(word, Qt::CaseInsensitive);
    });
    if (!all) continue;
    const QString title = Text(panels[i].title);
    const auto inTitle = std::count_if(wanted.begin(), wanted.end(),
                                       [&](const QString& word) { return title.contains(word, Qt::CaseInsensitive); });
    // The count is negated so that an ascending sort puts the best title first: for two words, a
    // title with both ranks -2 and one with neither ranks 0. The stable sort keeps file order
    // among equals.
    hits.emplace_back(-static_cast<int>(inTitle), i);
  }
  std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [rank, i] : hits) {
    auto* item = new QListWidgetItem(Text(panels[i].title), searchResults_);
    item->setData(kPanelRole, panels[i].number);
    found.push_back(panels[i].number);
  }
  if (!found.empty()) {
    // Selecting the row emits neither itemClicked nor itemActivated, so the first hit is opened by
    // the call that follows.
    searchResults_->setCurrentRow(0);
    ShowSearchHit(found.front());
  } else {
    auto* none = new QListWidgetItem(Text(Language().texts->helpWindow.nothingFound), searchResults_);
    // The notice stands for no panel and carries no number; without flags it is neither enabled
    // nor selectable.
    none->setFlags(Qt::NoItemFlags);
  }
  return found;
}

// The panel must be rendered before the word is looked for, since setHtml replaces the text. The
// word comes from the last search run, not from the field, which the reader may have edited since.
void HelpWindow::ShowSearchHit(std::uint16_t panel) {
  ShowPanel(panel);
  // Mark the first word searched for in the panel.
  const QString first = lastSearch_.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
  if (first.isEmpty()) return;
  // find() looks forward from the cursor, so it starts at the top. It ignores case, as Search
  // does. If the word is only in the panel's title and not in its text, nothing is marked.
  browser_->moveCursor(QTextCursor::Start);
  browser_->find(first);
}

std::uint16_t HelpWindow::CurrentPanel() const { return shown_; }

QString HelpWindow::CurrentText() const { return browser_->toPlainText(); }

namespace {

// Makes the window at the first request and keeps it; closing only hides it, so the next request
// finds its history again. The window has no parent, which is why the destructor deletes it.
// Should it be destroyed elsewhere, the QPointer becomes null and the next Show makes a new one.
class QtHelpViewerService : public HelpViewerService {
 public:
  ~QtHelpViewerService() override {
    // Without an application the widget cannot be destroyed cleanly; the
    // process is ending then anyway.
    if (window_ && QCoreApplication::instance() != nullptr) delete window_.data();
  }
  void Show(const HelpViewRequest& request) override {
    if (!window_) window_ = new HelpWindow;
    window_->Show(request);
  }

 private:
  QPointer<HelpWindow> window_;
};

}  // namespace

std::unique_ptr<HelpViewerService> MakeQtHelpViewerService() { return std::make_unique<QtHelpViewerService>(); }

}  // namespace vantrel::platform
