// The Qt help window, offscreen: the panel asked for, links, back and
// forward, contents, index, search, a missing panel, and one window only.
#include "platform/qt/help_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "help_fixture.h"
#include "tests/support/qt_application.h"

namespace vantrel::platform {
namespace {

// Drives the real HelpWindow with requests over a three-panel document held in memory, so no help
// file is read. The tests find its parts by object name and send clicks, keys or signals to them,
// then read CurrentPanel, CurrentText and the state of the history. The last two look at the
// window's lifetime, under the viewer service and beside a main window. This helper collects the
// help windows among the application's top-level widgets, which lets the service test count them.
std::vector<HelpWindow*> HelpWindows() {
  std::vector<HelpWindow*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<HelpWindow*>(widget)) windows.push_back(window);
  return windows;
}

// The tests depend on its details: panel-99 does not exist, "links" is a term of two panels,
// "Third" is both title and term, and zoom 10 stands before zoom 9.
constexpr const char* kLinkedFile = R"(<html lang="en"><body>
<section id="panel-1" data-index="keyboard; Ärger; zoom 10; zoom 9; links"><h1>Start</h1><p>Go to <a href="#panel-2">Second</a>.</p></section>
<section id="panel-2"><h2>Second</h2><p>Zoom with the mouse. Back to <a href="#panel-1">Start</a>,
 on to <a href="#panel-3">Third</a> or <a href="#panel-99">nowhere</a>.</p></section>
<section id="panel-3" data-index="Third; links"><h2>Third</h2><p>The grid and the zoom.</p></section>
</body></html>)";

class HelpWindowTest : public ::testing::Test {
 protected:
  // Widgets cannot be created before there is a QApplication.
  void SetUp() override { vantrel::testing::TestApplication(); }
  std::shared_ptr<const HelpDocument> document_ =
      std::make_shared<const HelpDocument>(HelpDocument::Parse(kLinkedFile));
  HelpViewRequest Request(HelpPage page, std::uint16_t panel = 0) {
    HelpViewRequest request;
    request.page = page;
    request.panel = panel;
    request.title = "Vantrel v2.1 online help";
    request.document = document_;
    return request;
  }
  static void ClickLink(HelpWindow& window, const char* href) {
    auto* browser = window.findChild<QTextBrowser*>("helpBrowser");
    // Emitting the signal stands in for a mouse click, so the test needs no position of the link
    // in the laid-out text.
    emit browser->anchorClicked(QUrl(QString::fromLatin1(href)));
  }
};

TEST_F(HelpWindowTest, OpensThePanelAskedForAndFollowsLinksBackAndForward) {
  HelpWindow window;
  window.Show(Request(HelpPage::kPanel, 2));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), "Vantrel v2.1 online help");
  EXPECT_EQ(window.CurrentPanel(), 2);
  EXPECT_TRUE(window.CurrentText().contains("Zoom with the mouse"));
  auto* back = window.findChild<QToolButton*>("helpBack");
  auto* forward = window.findChild<QToolButton*>("helpForward");
  EXPECT_FALSE(back->isEnabled());

  ClickLink(window, "#panel-3");
  EXPECT_EQ(window.CurrentPanel(), 3);
  ClickLink(window, "http://example.org/#panel-1");  // not ours: stays
  EXPECT_EQ(window.CurrentPanel(), 3);
  EXPECT_TRUE(back->isEnabled());
  back->click();
  EXPECT_EQ(window.CurrentPanel(), 2);
  EXPECT_TRUE(forward->isEnabled());
  forward->click();
  EXPECT_EQ(window.CurrentPanel(), 3);
  EXPECT_FALSE(forward->isEnabled());

  // Alt+Left and Alt+Right in the panel text go through our history.
  QTest::keyClick(window.findChild<QTextBrowser*>("helpBrowser"), Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(window.CurrentPanel(), 2);
  QTest::keyClick(window.findChild<QTextBrowser*>("helpBrowser"), Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(window.CurrentPanel(), 3);

  // A new page after going back drops the pages ahead.
  window.Back();
  // The history was 2, 3 with 2 shown; following this link makes it 2, 1 and panel 3 is gone.
  ClickLink(window, "#panel-1");
  EXPECT_EQ(window.CurrentPanel(), 1);
  EXPECT_FALSE(window.CanGoForward());
  window.Back();
  // The first Back already reached panel 2, the oldest entry, so this one must change nothing.
  window.Back();
  EXPECT_EQ(window.CurrentPanel(), 2);
  EXPECT_FALSE(window.CanGoBack());
}

TEST_F(HelpWindowTest, MissingPanelShowsNotFoundAndTheWindowGoesOn) {
  HelpWindow window;
  window.Show(Request(HelpPage::kPanel, 2));
  ClickLink(window, "#panel-99");
  // 0 means that no panel is shown. The not-found page still takes a place in the history, which
  // is why Back below returns to panel 2.
  EXPECT_EQ(window.CurrentPanel(), 0);
  EXPECT_TRUE(window.CurrentText().contains("Panel not found"));
  EXPECT_TRUE(window.CurrentText().contains("99"));
  window.Back();
  EXPECT_EQ(window.CurrentPanel(), 2);
}

TEST_F(HelpWindowTest, RequestWithoutAFileShowsAnEmptyHelp) {
  HelpWindow window;
  HelpViewRequest request = Request(HelpPage::kPanel, 2);
  // A request may come without a document; the window must then show its not-found text instead of
  // reading from null.
  request.document.reset();
  window.Show(request);
  EXPECT_EQ(window.CurrentPanel(), 0);
  EXPECT_TRUE(window.CurrentText().contains("Panel not found"));
  window.Show(Request(HelpPage::kIndex));
  window.Show(Request(HelpPage::kPanel, 2));  // a file again
  EXPECT_EQ(window.CurrentPanel(), 2);
}

TEST_F(HelpWindowTest, ContentsInFileOrderNestedByHeadingAndIndexSorted) {
  HelpWindow window;
  window.Show(Request(HelpPage::kContents));
  auto* tree = window.findChild<QTreeWidget*>("helpContents");
  // The h1 of panel 1 makes the top item, and the h2 panels after it become its children.
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  EXPECT_EQ(tree->topLevelItem(0)->text(0), "Start");
  ASSERT_EQ(tree->topLevelItem(0)->childCount(), 2);
  EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), "Second");
  EXPECT_EQ(tree->topLevelItem(0)->child(1)->text(0), "Third");
  EXPECT_TRUE(window.CurrentText().startsWith("Contents"));
  emit tree->itemClicked(tree->topLevelItem(0)->child(1), 0);
  EXPECT_EQ(window.CurrentPanel(), 3);

  window.Show(Request(HelpPage::kIndex));
  auto* tabs = window.findChild<QTabWidget*>("helpTabs");
  // The index request also brings the index tab, the second one, to the front.
  EXPECT_EQ(tabs->currentIndex(), 1);
  auto* index = window.findChild<QListWidget*>("helpIndex");
  QStringList entries;
  for (int row = 0; row < index->count(); ++row) entries << index->item(row)->text();
  // "Third" repeats its title: one entry; "links" leads to two panels.
  EXPECT_EQ(entries, (QStringList{"Ärger", "keyboard", "links – Start", "links – Third", "Second", "Start", "Third",
                                  "zoom 9", "zoom 10"}));
  // Row 1 is "keyboard", a term of panel 1.
  emit index->itemClicked(index->item(1));
  EXPECT_EQ(window.CurrentPanel(), 1);
}

TEST_F(HelpWindowTest, SearchFindsPanelsWithEveryWordAndMarksIt) {
  HelpWindow window;
  window.Show(Request(HelpPage::kPanel, 1));
  // Panel 1 has "zoom" only in its index terms and is not found: the search looks at what the
  // reader sees.
  EXPECT_EQ(window.Search("zoom"), (std::vector<std::uint16_t>{2, 3}));
  EXPECT_EQ(window.CurrentPanel(), 2);
  auto* browser = window.findChild<QTextBrowser*>("helpBrowser");
  // The search opens its first hit and selects the word there, whatever its case.
  EXPECT_EQ(browser->textCursor().selectedText(), "Zoom");
  // Both words must occur, so panel 2, which has no "grid", drops out. The double blank makes no
  // empty word.
  EXPECT_EQ(window.Search("GRID  zoom"), (std::vector<std::uint16_t>{3}));
  // Panel 2 matches through the text of its link to Third, and so comes after the panel with that
  // title.
  EXPECT_EQ(window.Search("third"), (std::vector<std::uint16_t>{3, 2}));  // its title first
  EXPECT_TRUE(window.Search("spline").empty());
  auto* results = window.findChild<QListWidget*>("helpSearchResults");
  // The single row is the message, not a hit.
  ASSERT_EQ(results->count(), 1);
  EXPECT_EQ(results->item(0)->text(), "Nothing found.");
}

// Escape and Ctrl+W close it from the page and from the contents; other
// keys there do not.
TEST_F(HelpWindowTest, EscapeAndCtrlWCloseTheWindow) {
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool closes;
  } cases[] = {{Qt::Key_Escape, Qt::NoModifier, true},
               {Qt::Key_W, Qt::ControlModifier, true},
               {Qt::Key_W, Qt::NoModifier, false},
               {Qt::Key_Q, Qt::ControlModifier, false}};
  for (const char* focus : {"helpBrowser", "helpContents"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(focus) + " " + QKeySequence(c.key | c.modifiers).toString().toStdString());
      HelpWindow window;
      window.Show(Request(HelpPage::kPanel, 2));
      window.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
      auto* target = window.findChild<QWidget*>(focus);
      ASSERT_NE(target, nullptr);
      target->setFocus();
      QTest::keyClick(target, c.key, c.modifiers);
      QApplication::processEvents();
      EXPECT_EQ(window.isVisible(), !c.closes);
    }
  }
}

TEST_F(HelpWindowTest, TheServiceKeepsOneWindowForEveryRequest) {
  testing::TempFolder folder;
  std::unique_ptr<HelpViewerService> service = MakeQtHelpViewerService();
  service->Show(Request(HelpPage::kPanel, 1));
  service->Show(Request(HelpPage::kIndex));
  service->Show(Request(HelpPage::kPanel, 3));
  ASSERT_EQ(HelpWindows().size(), 1u);
  EXPECT_EQ(HelpWindows()[0]->CurrentPanel(), 3);
  EXPECT_TRUE(HelpWindows()[0]->CanGoBack());

  // Closed by the user, it comes back on the next request, still one.
  HelpWindows()[0]->close();
  service->Show(Request(HelpPage::kPanel, 2));
  ASSERT_EQ(HelpWindows().size(), 1u);
  EXPECT_TRUE(HelpWindows()[0]->isVisible());
  EXPECT_EQ(HelpWindows()[0]->CurrentPanel(), 2);

  // The window belongs to the service and must go with it.
  service.reset();
  EXPECT_TRUE(HelpWindows().empty());
}

TEST_F(HelpWindowTest, AnOpenHelpWindowDoesNotOutliveTheMainWindow) {
  QWidget mainWindow;
  mainWindow.show();
  HelpWindow help;
  help.Show(Request(HelpPage::kPanel, 1));
  // Closing the main window ends the event loop (0); a loop still running
  // after two seconds ends with 2.
  QTimer::singleShot(0, &mainWindow, &QWidget::close);
  QTimer::singleShot(2000, [] { QCoreApplication::exit(2); });
  // The result is 0 only if the open help window does not keep Qt from seeing the last window as
  // closed.
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(help.isVisible());  // the ending program closes it
}

}  // namespace
}  // namespace vantrel::platform
