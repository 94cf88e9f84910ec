// The real print path: Qt's printers on a private CUPS scheduler whose
// queues write PDF files. The PDFs are read back with pdfinfo and rendered
// with pdftoppm to find the graph on the page.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "cups_scheduler.h"
#include "platform/spooler.h"
#include "print_fixture.h"
#include "tests/support/cli_run.h"
#include "tests/support/modal_answer.h"
#include "view/page_fit.h"
#include "view/printing.h"

namespace vantrel::testing {
namespace {

using ids::kCtlJobProperties;
using ids::kCtlPrinterQueues;
using ids::kDlgChoosePrinter;
using platform::DialogScript;

// One scheduler for all tests of the process; every test starts with no queue.
CupsScheduler& Scheduler(std::string& error) {
  // Built on the first call and destroyed at process exit, which is also when the child process
  // stops. The fixtures may therefore keep plain pointers to it.
  static CupsScheduler scheduler;
  static std::string startError;
  // Start runs once, on the first call, and its outcome is kept. A failed start is not tried
  // again: each later call copies the same reason into `error`, so each test reports it. On
  // success `error` is left untouched, so the caller has to pass an empty string.
  static const bool started = scheduler.Start(startError);
  if (!started) error = startError;
  return scheduler;
}

// What the tests read from pdfinfo. The defaults stay when the command fails or a line is absent,
// so a comparison with one page fails instead of passing on stale data.
struct PdfInfo {
  int pages = 0;
  std::string title;
  std::string pageSize;  // "612 x 792"
};

// Runs pdfinfo and goes through its "Key:   value" lines, picking three by their prefix. A
// non-zero exit status, such as for a PDF that was never written, returns the defaults.
PdfInfo ReadPdfInfo(const std::string& path) {
  std::string output;
  PdfInfo info;
  if (RunCommand("pdfinfo '" + path + "'", output) != 0) return info;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    // Yields the text after the first colon of the current line without the padding: "Pages:
    // 1" gives "1". Later colons stay part of the value, and a blank value gives an empty string.
    const auto value = [&line] {
      const auto colon = line.find(':');
      const auto start = line.find_first_not_of(' ', colon + 1);
      return start == std::string::npos ? std::string() : line.substr(start);
    };
    if (line.rfind("Pages:", 0) == 0) info.pages = std::stoi(value());
    if (line.rfind("Title:", 0) == 0) info.title = value();
    // Cuts the unit and what follows it: "612 x 792 pts (letter)" becomes "612 x 792". Without "
    // pts" the whole value is kept.
    if (line.rfind("Page size:", 0) == 0) info.pageSize = value().substr(0, value().find(" pts"));
  }
  return info;
}

// The first page at 72 pixels per inch: one pixel per point.
QImage RenderPage(const std::string& pdf, const std::string& folder) {
  // With -singlefile pdftoppm adds no page number to the name, so the result is exactly
  // `base`.png. Each call overwrites that file, which is fine because the image is loaded before
  // the function returns. A failed command gives a null image, which callers have to check for.
  std::string output;
  const std::string base = folder + "/render";
  if (RunCommand("pdftoppm -r 72 -png -singlefile '" + pdf + "' '" + base + "'", output) != 0) return {};
  return QImage(QString::fromStdString(base + ".png"));
}

// The smallest rectangle holding every pixel that is not white paper, in
// Qt's top-down pixel coordinates.
QRect InkBounds(const QImage& image) {
  // The bounds start inside out, so the first inked pixel sets all four. A grey value of 240 or
  // more counts as paper, which keeps the faint edges of smoothed lines out of the result.
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 240) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  // `right` is still -1 when no pixel was dark enough, and the null rectangle reports that.
  // QRect's two-point form includes both corners: left 10 and right 19 make a width of 10.
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Counts exact matches only, so the blended pixels at a smoothed edge are left out. The mask drops
// the alpha byte. The area includes its right and bottom edges, hence <= in both loops, and it
// must lie within the image.
int CountPixels(const QImage& image, const QRect& area, QRgb colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++count;
  return count;
}

// Gives each test a scheduler without queues, an empty output folder and a job count to measure
// from. The checks work on the finished PDF: ExpectedPicture computes where the picture belongs
// from the queue's form, and ExpectGraphIn compares that with the ink on the rendered page.
class CupsPrintTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    std::string error;
    scheduler_ = &Scheduler(error);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
    // scheduler that is not there.
    ASSERT_TRUE(error.empty()) << "the private CUPS scheduler did not start: " << error;
    // No queue from an earlier test in this process.
    std::string output;
    RunCommand("lpstat -e", output);
    // The stream holds its own copy of the list, so the loop can reuse `output` for the messages
    // of lpadmin without disturbing the names still to be read.
    std::istringstream names(output);
    for (std::string name; std::getline(names, name);) {
      if (!name.empty()) {
        ASSERT_EQ(RunCommand("lpadmin -x " + name, output), 0) << output;
      }
    }
    // A PDF left by an earlier test with the same queue name could pass for this test's result.
    // The * stands outside the quotes so that the shell expands it, and -f accepts an empty
    // folder.
    RunCommand("rm -f '" + scheduler_->Folder() + "'/out/*", output);
    // The scheduler also lists finished jobs, including those of earlier tests, so NewJobs can
    // only count from here.
    jobsBefore_ = scheduler_->AllJobs().size();
  }

  CupsScheduler& Cups() { return *scheduler_; }
  // A failed ASSERT leaves only this helper, not the test that called it. The test is marked as
  // failed but carries on with its next line.
  void AddPdfQueue(const std::string& name, const std::string& description) {
    std::string error;
    ASSERT_TRUE(Cups().AddPdfQueue(name, description, error)) << error;
  }
  void SetDefault(const std::string& name) {
    std::string error;
    ASSERT_TRUE(Cups().SetDefault(name, error)) << error;
  }
  // Counts jobs whether finished or not, so a test that expects none need not wait for the
  // scheduler first.
  std::size_t NewJobs() { return Cups().AllJobs().size() - jobsBefore_; }

  // The rectangle on a page rendered at 72 dpi where the queue's current form
  // puts a view of width x height: fitted into the printable part, centred.
  QRect ExpectedPicture(const std::string& queue, std::int32_t width, std::int32_t height) {
    // The null job properties ask for the queue's own form, so this serves only jobs printed
    // without edited properties.
    platform::FORMINFO form;
    EXPECT_EQ(platform::CurrentSpooler().QueryCurrentForm(queue, nullptr, form), platform::FormQuery::kFound);
    // FitToPage is given just the size of the printable part, so its rectangle is relative to that
    // part's lower left corner. The clip offsets are added back below.
    const platform::RECTL target =
        view::FitToPage(width, height, form.clip.xRight - form.clip.xLeft, form.clip.yTop - form.clip.yBottom);
    // Turns form units into pixels at 72 per inch. With a resolution of 300 the factor is 0.24,
    // and a width of 2400 becomes 576 pixels.
    const double scale = 72.0 / form.resolution;
    const double left = (form.clip.xLeft + target.xLeft) * scale;
    const double right = (form.clip.xLeft + target.xRight) * scale;
    // Form coordinates run upwards and image rows downwards, so both edges are measured from the
    // top of the sheet. With cy 3300, a clip starting at 0 and a target from 750 to 2550, the
    // factor 0.24 gives a top of 180 and a bottom of 612.
    const double top = (form.cy - form.clip.yBottom - target.yTop) * scale;
    const double bottom = (form.cy - form.clip.yBottom - target.yBottom) * scale;
    // QRect counts its right and bottom edges as inside, so an edge at 576 means that 575 is the
    // last pixel.
    return QRect(QPoint(qRound(left), qRound(top)), QPoint(qRound(right) - 1, qRound(bottom) - 1));
  }

  // Checks that the page holds the graph where `expected` (the view fitted
  // to the printable part, without the term line) puts it: the term line
  // above takes a little of the height, so the graph is at most as large,
  // and the two together are centred. White paper around and behind it: the
  // green curve shows, no black background does.
  void ExpectGraphIn(const std::string& pdf, const QRect& expected) {
    const QImage page = RenderPage(pdf, Cups().Folder());
    ASSERT_FALSE(page.isNull()) << "pdftoppm could not render " << pdf;
    const QRect ink = InkBounds(page);
    ASSERT_FALSE(ink.isNull()) << "an empty page";
    // A picture at least as wide as it is high is limited by the page's width. The term line then
    // uses spare height and the width must match within 2 pixels. A taller picture is limited by
    // the height, so the term line shrinks the graph in both directions and only a range can be
    // checked, down to 80 percent.
    const bool fullWidth = expected.width() >= expected.height();
    if (fullWidth) {
      EXPECT_NEAR(ink.left(), expected.left(), 2);
      EXPECT_NEAR(ink.right(), expected.right(), 2);
    } else {
      EXPECT_GE(ink.left(), expected.left() - 2);
      EXPECT_LE(ink.right(), expected.right() + 2);
      EXPECT_GT(ink.width(), expected.width() * 8 / 10);
    }
    // The term line may reach above the expected top by an eighth of the expected height: 54
    // pixels for a picture 432 high.
    EXPECT_GE(ink.top(), expected.top() - expected.height() / 8) << "the term line is far above the graph";
    EXPECT_LE(ink.bottom(), expected.bottom() + expected.height() / 8);
    EXPECT_LE(ink.height(), expected.height() + expected.height() / 8);
    EXPECT_GT(ink.height(), expected.height() * 8 / 10);
    // Centred: as much paper above as below.
    EXPECT_NEAR(ink.top() - expected.top(), expected.bottom() - ink.bottom(), 4);
    // Leaves out the outer 4 pixels and the top sixth, where the term line stands, so that its
    // black text does not count as background.
    const QRect inner = ink.adjusted(4, ink.height() / 6, -4, -4);
    // Axes and labels may be black, so up to a twentieth of the area is allowed: 9000 pixels of a
    // 500 x 360 area. A black background would go far beyond that.
    EXPECT_LT(CountPixels(page, inner, qRgb(0, 0, 0)), inner.width() * inner.height() / 20) << "background";
    EXPECT_GT(CountPixels(page, inner, platform::ColorRgb(platform::kColorGreen)), 20) << "curve";
  }

 private:
  // Not owned: it points to the static object in Scheduler, which outlives each fixture.
  CupsScheduler* scheduler_ = nullptr;
  std::size_t jobsBefore_ = 0;
};

TEST_F(CupsPrintTest, DialogPathPrintsOnePageWithTheGraphFittedAndCentred) {
  AddPdfQueue("PDFFILE", "File PDF printer");
  SetDefault("PDFFILE");
  auto graph = MakeGraph(600, 450);
  // The answer has to be queued before PRINTGRAPH, because the dialog is shown and answered within
  // that call.
  dialogs->Queue(DialogScript(ids::kDlgChoosePrinter).Press(platform::kDidOk));
  view::PRINTGRAPH(graph.get(), appInfo.FRAMEWINDOW);
  ASSERT_TRUE(boxes->shown().empty()) << boxes->shown()[0].box.text;
  ASSERT_EQ(dialogs->shown().size(), 1u);
  EXPECT_EQ(dialogs->shown()[0].StartControl(ids::kCtlPrinterQueues)->items,
            std::vector<std::string>{"File PDF printer (PDFFILE)"});
  EXPECT_EQ(dialogs->shown()[0].StartControl(ids::kCtlPrinterQueues)->selection, 0);
  // The scheduler works through the job in its own process after PRINTGRAPH has returned. Read
  // before it is idle, the PDF could be absent or half written.
  ASSERT_TRUE(Cups().WaitUntilIdle());
  EXPECT_EQ(NewJobs(), 1u);

  const PdfInfo info = ReadPdfInfo(Cups().OutputOf("PDFFILE"));
  EXPECT_EQ(info.pages, 1);
  EXPECT_EQ(info.title, "Vantrel graph");
  EXPECT_EQ(info.pageSize, "612 x 792");  // the queue's current form, Letter
  ExpectGraphIn(Cups().OutputOf("PDFFILE"), ExpectedPicture("PDFFILE", 600, 450));
}

TEST_F(CupsPrintTest, ThreeQueuesWithoutDefaultPrintOnTheSecond) {
  AddPdfQueue("ALPHA", "First");
  AddPdfQueue("BETA", "Second");
  AddPdfQueue("GAMMA", "Third");
  auto graph = MakeGraph(450, 450);
  dialogs->Queue(DialogScript(ids::kDlgChoosePrinter).Press(platform::kDidOk));
  view::PRINTGRAPH(graph.get(), appInfo.FRAMEWINDOW);
  ASSERT_EQ(dialogs->shown().size(), 1u);
  const auto* list = dialogs->shown()[0].StartControl(ids::kCtlPrinterQueues);
  EXPECT_EQ(list->items, (std::vector<std::string>{"First (ALPHA)", "Second (BETA)", "Third (GAMMA)"}));
  EXPECT_EQ(list->selection, 1);
  ASSERT_TRUE(Cups().WaitUntilIdle());
  // The check is that these files do not exist, which means something only because SetUp emptied
  // the output folder.
  std::ifstream alpha(Cups().OutputOf("ALPHA")), gamma(Cups().OutputOf("GAMMA"));
  EXPECT_FALSE(alpha.is_open());
  EXPECT_FALSE(gamma.is_open());
  EXPECT_EQ(ReadPdfInfo(Cups().OutputOf("BETA")).pages, 1);
  ExpectGraphIn(Cups().OutputOf("BETA"), ExpectedPicture("BETA", 450, 450));
}

TEST_F(CupsPrintTest, TheDefaultQueueIsPreselected) {
  AddPdfQueue("ALPHA", "First");
  AddPdfQueue("BETA", "Second");
  AddPdfQueue("GAMMA", "Third");
  SetDefault("GAMMA");
  auto graph = MakeGraph(600, 450);
  dialogs->Queue(DialogScript(ids::kDlgChoosePrinter).Press(platform::kDidCancel));
  view::PRINTGRAPH(graph.get(), appInfo.FRAMEWINDOW);
  ASSERT_EQ(dialogs->shown().size(), 1u);
  // GAMMA is the third queue, so index 2. Without the default it would be index 1, as the test
  // above shows.
  EXPECT_EQ(dialogs->shown()[0].StartControl(ids::kCtlPrinterQueues)->selection, 2);
  EXPECT_EQ(NewJobs(), 0u);
}

TEST_F(CupsPrintTest, JobPropertiesEditedInQtsDialogReachTheJob) {
  AddPdfQueue("PDFFILE", "File PDF printer");
  SetDefault("PDFFILE");
  auto graph = MakeGraph(600, 450);
  bool answered = false;
  // Two dialogs are answered in two ways: the script presses the buttons of the printer choice,
  // while this callback handles the real Qt dialog that opens from it. It must be armed before
  // PRINTGRAPH, which blocks while that dialog is open.
  AnswerModalSoon(
      [&answered](QWidget* dialog) {
        auto* landscape = dialog->findChild<QRadioButton*>(QStringLiteral("landscape"));
        // The dialog is closed even when the button is missing; otherwise it would stay open and
        // the test would hang.
        if (landscape == nullptr) {
          ADD_FAILURE() << "the page set-up dialog has no landscape button";
          static_cast<QDialog*>(dialog)->reject();
          return;
        }
        landscape->click();
        // Stays false if the dialog never appears or the click does not take, so the check after
        // printing covers both.
        answered = landscape->isChecked();
        static_cast<QDialog*>(dialog)->accept();
      },
      {.className = "QPageSetupDialog"});
  dialogs->Queue(DialogScript(ids::kDlgChoosePrinter).Press(ids::kCtlJobProperties).Press(platform::kDidOk));
  view::PRINTGRAPH(graph.get(), appInfo.FRAMEWINDOW);
  EXPECT_TRUE(answered);
  ASSERT_TRUE(Cups().WaitUntilIdle());
  // Landscape on Letter: the sheet stays as it is fed, the picture is turned
  // a quarter. A 4:3 view on the landscape page fills nearly all of the
  // page's long side; the term line beside it takes the rest of the short one.
  const PdfInfo info = ReadPdfInfo(Cups().OutputOf("PDFFILE"));
  EXPECT_EQ(info.pages, 1);
  EXPECT_EQ(info.pageSize, "612 x 792");
  const QImage page = RenderPage(Cups().OutputOf("PDFFILE"), Cups().Folder());
  ASSERT_FALSE(page.isNull());
  const QRect ink = InkBounds(page);
  // On a sheet 792 pixels high, the ink must span more than 673 of them. An upright 4:3 picture is
  // limited by the sheet's width and stays well below that.
  EXPECT_GT(ink.height(), page.height() * 85 / 100);
  // The quarter turn swaps the sides, so a 4:3 view appears as 3:4. The margin of 0.06 leaves room
  // for the term line.
  EXPECT_NEAR(static_cast<double>(ink.width()) / ink.height(), 3.0 / 4.0, 0.06);
}

TEST_F(CupsPrintTest, AQueueWithoutCurrentFormGetsTheMessageAndNoJob) {
  std::string error;
  ASSERT_TRUE(Cups().AddRawQueue("RAW", "No driver", error)) << error;
  SetDefault("RAW");
  auto graph = MakeGraph(600, 450);
  // OK is accepted here because the queue is the default and so preselected. The form is looked up
  // only after that, which is why the dialog comes before the message.
  dialogs->Queue(DialogScript(ids::kDlgChoosePrinter).Press(platform::kDidOk));
  view::PRINTGRAPH(graph.get(), appInfo.FRAMEWINDOW);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"No legal paper form found"});
  ASSERT_TRUE(Cups().WaitUntilIdle());
  EXPECT_EQ(NewJobs(), 0u);
}

TEST_F(CupsPrintTest, NoQueueGetsTheMessageAndNoDialog) {
  auto graph = MakeGraph(600, 450);
  view::PRINTGRAPH(graph.get(), appInfo.FRAMEWINDOW);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"No printing devices found"});
  EXPECT_TRUE(dialogs->shown().empty());
  EXPECT_EQ(NewJobs(), 0u);
}

TEST_F(CupsPrintTest, AQueueThatCannotBeOpenedLeavesNoJob) {
  AddPdfQueue("PDFFILE", "File PDF printer");
  platform::Spooler& spooler = platform::CurrentSpooler();
  EXPECT_EQ(spooler.OpenJob("NOSUCHQUEUE", nullptr, "Letter", "Vantrel graph"), nullptr);
  platform::FORMINFO form;
  EXPECT_EQ(spooler.QueryCurrentForm("NOSUCHQUEUE", nullptr, form), platform::FormQuery::kNoDevice);
  EXPECT_EQ(spooler.QueryJobProperties("NOSUCHQUEUE"), nullptr);
  ASSERT_TRUE(Cups().WaitUntilIdle());
  EXPECT_EQ(NewJobs(), 0u);
  {
    // A job dropped without End still hands its page over, once.
    auto job = spooler.OpenJob("PDFFILE", nullptr, "Letter", "Vantrel graph");
    ASSERT_NE(job, nullptr);
    job->Space().Move({0, 0});
    job->Space().Line({500, 500});
  }
  // Leaving the block destroyed the job, and that handed it to the scheduler. The single new job
  // also shows that the refused OpenJob above left nothing behind.
  ASSERT_TRUE(Cups().WaitUntilIdle());
  EXPECT_EQ(NewJobs(), 1u);
  EXPECT_EQ(ReadPdfInfo(Cups().OutputOf("PDFFILE")).pages, 1);
}

TEST_F(CupsPrintTest, QueuesAreListedWithTheirDriver) {
  AddPdfQueue("PDFFILE", "File PDF printer");
  SetDefault("PDFFILE");
  std::vector<platform::PRINTQUEUEINFO> queues;
  ASSERT_TRUE(platform::CurrentSpooler().EnumQueues(queues));
  // Exactly one entry also confirms that SetUp removed the queues of earlier tests.
  ASSERT_EQ(queues.size(), 1u);
  EXPECT_EQ(queues[0].name, "PDFFILE");
  EXPECT_EQ(queues[0].comment, "File PDF printer");
  EXPECT_EQ(queues[0].driverName, "CUPS.Generic PDF Printer");
  EXPECT_TRUE(queues[0].isDefault);
  EXPECT_EQ(platform::CurrentSpooler().QueryQueueCount(), 1u);
}

struct PrintRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr
};

// vantrel-cli print with the arguments.
PrintRun RunPrint(const std::vector<std::string>& arguments) {
  std::vector<std::string> all = {"print"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  const CliResult r = RunCli(all);
  return {r.exitCode, r.out + r.err};
}

TEST_F(CupsPrintTest, CliPrintsOnTheDefaultOrTheNamedQueue) {
  AddPdfQueue("ALPHA", "First");
  AddPdfQueue("PDFFILE", "File PDF printer");
  SetDefault("PDFFILE");
  // Names neither queue nor size: the job has to land on the default queue, and the comparison
  // with a 600 x 450 view checks the size used when none is given.
  PrintRun result = RunPrint({"--function", "sin(x)"});
  ASSERT_EQ(result.exitCode, 0) << result.output;
  ASSERT_TRUE(Cups().WaitUntilIdle());
  PdfInfo info = ReadPdfInfo(Cups().OutputOf("PDFFILE"));
  EXPECT_EQ(info.pages, 1);
  EXPECT_EQ(info.title, "Vantrel graph");
  ExpectGraphIn(Cups().OutputOf("PDFFILE"), ExpectedPicture("PDFFILE", 600, 450));

  // The named queue has to win over the default, which is still PDFFILE. The 300 x 600 view is
  // taller than wide and so takes the other branch of ExpectGraphIn, and the German library
  // changes the document title.
  result = RunPrint({"--lang", "de", "--queue", "ALPHA", "--size", "300x600", "--function", "sin(x)"});
  ASSERT_EQ(result.exitCode, 0) << result.output;
  ASSERT_TRUE(Cups().WaitUntilIdle());
  info = ReadPdfInfo(Cups().OutputOf("ALPHA"));
  EXPECT_EQ(info.pages, 1);
  EXPECT_EQ(info.title, "Vantrel-Graph");
  ExpectGraphIn(Cups().OutputOf("ALPHA"), ExpectedPicture("ALPHA", 300, 600));
  EXPECT_EQ(NewJobs(), 2u);
}

TEST_F(CupsPrintTest, CliReportsWhatKeepsItFromPrinting) {
  struct Case {
    std::vector<std::string> arguments;
    std::string said;
  };
  // This case needs a scheduler without queues, so it has to run before the two below are added.
  std::vector<Case> cases = {{{"--function", "x"}, "No printing devices found"}};
  for (const Case& c : cases) {
    const PrintRun result = RunPrint(c.arguments);
    EXPECT_EQ(result.exitCode, 1) << ::testing::PrintToString(c.arguments);
    EXPECT_NE(result.output.find(c.said), std::string::npos) << result.output;
  }
  std::string error;
  ASSERT_TRUE(Cups().AddRawQueue("RAW", "No driver", error)) << error;
  AddPdfQueue("PDFFILE", "File PDF printer");
  // Both queues exist now but neither is the default, so the first case fails for want of a name.
  // The last one names a working queue, which leaves the broken term as its only obstacle.
  cases = {
      {{"--function", "x"}, "there is no default print queue"},
      {{"--queue", "NOSUCH", "--function", "x"}, "there is no print queue named 'NOSUCH'"},
      {{"--queue", "RAW", "--function", "x"}, "No legal paper form found"},
      {{"--queue", "PDFFILE", "--function", "x+"}, "Parsing error"},
  };
  for (const Case& c : cases) {
    const PrintRun result = RunPrint(c.arguments);
    EXPECT_EQ(result.exitCode, 1) << ::testing::PrintToString(c.arguments);
    EXPECT_NE(result.output.find(c.said), std::string::npos) << result.output;
  }
  // Unusable arguments, here a missing function and a width of zero, exit with 2, while the
  // failures above exit with 1.
  EXPECT_EQ(RunPrint({"--queue", "PDFFILE"}).exitCode, 2);
  EXPECT_EQ(RunPrint({"--size", "0x5", "--function", "x"}).exitCode, 2);
  ASSERT_TRUE(Cups().WaitUntilIdle());
  EXPECT_EQ(NewJobs(), 0u);
}

// Dialog 230 as the program shows it, in both languages: the list holds the
// queues with the default selected. The pictures are left in the test's
// temporary folder for a look.
TEST_F(CupsPrintTest, QtShowsTheChoosePrinterDialogInBothLanguages) {
  AddPdfQueue("ALPHA", "Office laser");
  AddPdfQueue("PDFFILE", "File PDF printer");
  SetDefault("PDFFILE");
  for (const bool german : {false, true}) {
    // Replaces the fixture's scripted dialogs with real Qt ones for this pass of the loop. That is
    // why the answer comes from AnswerModalSoon and not from a queued script.
    platform::ScopedDialogService qt(platform::MakeQtDialogService());
    appInfo.LIBRARYHANDLE = LanguageLibrary(german);
    QStringList items;
    int row = -1;
    QString title;
    AnswerModalSoon(
        [&](QWidget* dialog) {
          title = dialog->windowTitle();
          // Without a list the row stays -1 and the items stay empty, so the checks after
          // PRINTGRAPH fail instead of the callback crashing.
          if (auto* list = dialog->findChild<QListWidget*>()) {
            for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
            row = list->currentRow();
          }
          dialog->grab().save(QString::fromStdString(::testing::TempDir()) +
                              (german ? "vantrel-dialog230-de.png" : "vantrel-dialog230-en.png"));
          // Escape cancels the dialog, which lets PRINTGRAPH return without a job. It comes last
          // because the title, the list and the picture have to be taken while the dialog is still
          // open.
          QTest::keyClick(dialog, Qt::Key_Escape);
        },
        {.className = "QDialog"});
    auto graph = MakeGraph(600, 450);
    view::PRINTGRAPH(graph.get(), appInfo.FRAMEWINDOW);
    EXPECT_EQ(title, german ? QStringLiteral("Drucker auswählen") : QStringLiteral("Choose printer"));
    EXPECT_EQ(items, (QStringList{"Office laser (ALPHA)", "File PDF printer (PDFFILE)"}));
    EXPECT_EQ(row, 1);
  }
  EXPECT_EQ(NewJobs(), 0u);
}

}  // namespace
}  // namespace vantrel::testing
