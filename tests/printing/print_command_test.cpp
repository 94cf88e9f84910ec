// The print command against a recording spooler: the queue list and its
// preselection, "Job Prop.", the messages, the fitted page and the job.
#include <gtest/gtest.h>

#include <set>

#include "curves/curve_factory.h"
#include "platform/recording_spooler.h"
#include "print_fixture.h"
#include "view/printing.h"

namespace vantrel::testing {
namespace {

using ids::kCtlJobProperties;
using ids::kCtlPrinterQueues;
using ids::kDlgChoosePrinter;
using platform::DialogScript;
using platform::FORMINFO;
using platform::RecordingSpooler;
using platform::RECTL;

// A sheet of 2400 x 3300 units at 300 per inch, so 8 x 11 inches. The printable part covers all of
// it, so the rectangles expected below are page coordinates without any margin to add.
constexpr FORMINFO kPage{"Letter", 2400, 3300, {0, 0, 2400, 3300}, 300};

// Builds a queue that can be opened. Passing std::nullopt as the form gives one without a current
// form, and the comment is made from the name: "A" is listed as "Printer A (A)".
RecordingSpooler::Queue MakeQueue(const std::string& name, bool isDefault = false,
                                  std::optional<FORMINFO> form = kPage) {
  return {{name, "Printer " + name, "CUPS.Model " + name, isDefault}, form, true};
}

// Runs the print command with scripted dialogs and a recording spooler, so the tests can inspect
// the job, its drawing and the queries made. No scheduler or file is involved.
class PrintCommandTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    NewSpooler();
  }
  // A fresh spooler and nothing shown yet: the next case of a table.
  void NewSpooler() {
    // Ends the old scope before a new one begins. A plain assignment would build the new scope
    // first and destroy the old one after it.
    scope_.reset();
    ClearShown();
    auto owned = std::make_unique<RecordingSpooler>();
    // The scope takes over ownership below, so this pointer is valid only until the next
    // NewSpooler or TearDown. Jobs reached through it go with it.
    spooler = owned.get();
    scope_ = std::make_unique<platform::ScopedSpooler>(std::move(owned));
  }
  void TearDown() override {
    // Undoes SetUp in reverse order: the spooler goes before the base fixture is torn down.
    scope_.reset();
    PrintTest::TearDown();
  }
  // Runs the print command on a 600 x 450 graph with the dialog answered by `script`.
  void Print(DialogScript script, std::int32_t width = 600, std::int32_t height = 450) {
    // Creates a new graph for each call but keeps the spooler, so a test that calls Print twice
    // finds both jobs in the same list.
    auto graph = MakeGraph(width, height);
    dialogs->Queue(std::move(script));
    view::PRINTGRAPH(graph.get(), appInfo.FRAMEWINDOW);
    EXPECT_TRUE(dialogs->errors().empty()) << dialogs->errors().front();
  }
  // Reads the first dialog since the records were last cleared, even after several prints. at()
  // throws if no dialog was shown.
  std::vector<std::string> ListedAtStart() const {
    return dialogs->shown().at(0).StartControl(ids::kCtlPrinterQueues)->items;
  }
  int SelectedAtStart() const { return dialogs->shown().at(0).StartControl(ids::kCtlPrinterQueues)->selection; }

  RecordingSpooler* spooler = nullptr;

 private:
  std::unique_ptr<platform::ScopedSpooler> scope_;
};

TEST_F(PrintCommandTest, PreselectsTheDefaultQueueOrElseTheSecondEntry) {
  struct Case {
    std::vector<bool> defaults;
    int selected;
  };
  const std::vector<Case> cases = {
      {{false, true}, 1},          // two queues, the second the default
      {{true, false, false}, 0},   // the first the default
      {{false, false, false}, 1},  // none: the second entry
      {{true, false, true}, 2},    // several marked: the last one
      {{false}, -1},               // one queue, no default: nothing
      {{true}, 0},
  };
  for (const Case& c : cases) {
    NewSpooler();
    // Names the queues Q0, Q1 and so on in the order of the flags, so an index into `defaults` is
    // also the expected row in the list.
    for (std::size_t i = 0; i < c.defaults.size(); ++i)
      spooler->AddQueue(MakeQueue("Q" + std::to_string(i), c.defaults[i]));
    // Only the state at the start matters here, so the dialog is cancelled and no job may appear.
    Print(DialogScript(ids::kDlgChoosePrinter).Press(platform::kDidCancel));
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(SelectedAtStart(), c.selected) << c.defaults.size() << " queues";
    EXPECT_EQ(ListedAtStart().size(), c.defaults.size());
    EXPECT_TRUE(spooler->Jobs().empty());
    EXPECT_TRUE(boxes->shown().empty());
  }
}

TEST_F(PrintCommandTest, ListsEachQueueAsCommentAndNameInSpoolerOrder) {
  spooler->AddQueue(MakeQueue("LASER"));
  // Written out by hand so that comment and name have nothing in common. It is the default but is
  // added second, and must stay second in the list.
  spooler->AddQueue({{"PDF", "Virtual PDF printer", "CUPS", true}, kPage, true});
  Print(DialogScript(ids::kDlgChoosePrinter).Press(platform::kDidCancel));
  EXPECT_EQ(ListedAtStart(), (std::vector<std::string>{"Printer LASER (LASER)", "Virtual PDF printer (PDF)"}));
}

// The recording space's font (ascender 10, descender 3) gives a term line of
// 16 and a band of 24 above the graph; graph and band are centred together.
TEST_F(PrintCommandTest, PrintsTheViewFittedAndCentredOnThePageBelowItsTerm) {
  struct Case {
    std::int32_t width, height;
    RECTL target;
    platform::POINTL termStart;
  };
  // First row: a width of 2400 makes the graph 1800 high, 1824 with the band. Half of the
  // remaining 1476 is 738, so the graph spans 738 to 2538. Last row: the band leaves 3276 for the
  // height, so the width is 1092 and the left edge (2400 - 1092) / 2 = 654. Third row: 3276 x 240
  // / 330 is about 2382.5, which leaves some 8.7 on each side. In each row the term starts 11
  // above the graph's top edge.
  const std::vector<Case> cases = {
      {600, 450, {0, 738, 2400, 2538}, {0, 2549}},    // wider than the page: full width
      {450, 450, {0, 438, 2400, 2838}, {0, 2849}},    // square
      {240, 330, {8, 0, 2391, 3276}, {8, 3287}},      // the page's own ratio, less the band
      {200, 600, {654, 0, 1746, 3276}, {654, 3287}},  // narrower: full height
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    NewSpooler();
    spooler->AddQueue(MakeQueue("PDF", true));
    Print(DialogScript(ids::kDlgChoosePrinter).Press(platform::kDidOk), c.width, c.height);
    // Fatal, because the next line takes the first job and would be undefined on an empty list.
    ASSERT_EQ(spooler->Jobs().size(), 1u);
    const RecordingSpooler::Job& job = *spooler->Jobs().front();
    EXPECT_TRUE(job.ended);
    EXPECT_EQ(job.queue, "PDF");
    EXPECT_EQ(job.formName, "Letter");
    EXPECT_EQ(job.documentName, "Vantrel graph");
    // The job's clip has to be the graph's rectangle without the band, which is why the term line
    // can stand above it.
    EXPECT_EQ(job.clip, c.target);
    // The paper behind the graph is white; nothing lands outside the target
    // but the term line above it.
    const auto fills = job.space->OfKind(platform::RecordedPrimitive::Kind::Fill);
    ASSERT_FALSE(fills.empty());
    // Looks at the first fill recorded: the paper has to go down before anything else is filled
    // and cover the target from corner to corner.
    EXPECT_EQ(fills.front().a, (platform::POINTL{c.target.xLeft, c.target.yBottom}));
    EXPECT_EQ(fills.front().b, (platform::POINTL{c.target.xRight, c.target.yTop}));
    EXPECT_EQ(fills.front().color, platform::kColorWhite);
    const auto texts = job.space->OfKind(platform::RecordedPrimitive::Kind::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().text, "f(x) = sin(x)");
    EXPECT_EQ(texts.front().a, c.termStart);
    EXPECT_EQ(texts.front().color, platform::kColorBlack);
    EXPECT_FALSE(job.space->OfKind(platform::RecordedPrimitive::Kind::Line).empty());
  }
}

// White paper by default: what is drawn in the background's colour or in
// white turns black (curve 2 is white by default). With the Options box the
// page keeps the screen's colours, black background included.
TEST_F(PrintCommandTest, PaperColoursUnlessTheSettingsAskForTheScreens) {
  for (const bool screenColors : {false, true}) {
    SCOPED_TRACE(screenColors ? "screen colours" : "paper");
    NewSpooler();
    spooler->AddQueue(MakeQueue("PDF", true));
    // The settings are changed before the graph and its second curve are made, since both are
    // built from them.
    settings.OPTIONS.PRINTSCREENCOLORS = screenColors;
    settings.COLORS.AXIS = settings::kColorBlack;       // the background's colour
    settings.COLORS.CURVES[0] = settings::kColorWhite;  // the first list of every function
    auto graph = MakeGraph(600, 450);
    graph->ADDCURVE(curves::CreateCurve(curves::kKindFunction, {"cos(x)"}, settings));
    graph->RESCALE();
    dialogs->Queue(DialogScript(ids::kDlgChoosePrinter).Press(platform::kDidOk));
    view::PRINTGRAPH(graph.get(), appInfo.FRAMEWINDOW);
    ASSERT_EQ(spooler->Jobs().size(), 1u);
    const platform::RecordingPresentationSpace& page = *spooler->Jobs().front()->space;
    const auto fills = page.OfKind(platform::RecordedPrimitive::Kind::Fill);
    ASSERT_FALSE(fills.empty());
    // The same first fill tells the two modes apart: black as on the screen, or white paper.
    EXPECT_EQ(fills.front().color, screenColors ? platform::kColorBlack : platform::kColorWhite);
    // A set, since only the presence of a colour matters and not the number of lines; count() is
    // therefore 0 or 1.
    std::set<std::int32_t> lineColors;
    for (const auto& line : page.OfKind(platform::RecordedPrimitive::Kind::Line)) lineColors.insert(line.color);
    EXPECT_EQ(lineColors.count(platform::kColorWhite), screenColors ? 1u : 0u) << "the curves";
    // Holds in both modes for different reasons. With screen colours the axis keeps its black,
    // invisible on the black fill. On paper the axis, set to the background's colour, and the
    // white curves are all turned black.
    EXPECT_EQ(lineColors.count(platform::kColorBlack), 1u) << "the axis, and on paper the curves";
    EXPECT_EQ(lineColors.count(settings.COLORS.SCALE), 1u) << "the scale keeps its colour";
    // Keeps only texts that begin like a term, so the labels of the scale do not get into the
    // comparison.
    std::vector<std::string> terms;
    for (const auto& text : page.OfKind(platform::RecordedPrimitive::Kind::Text))
      if (text.text.rfind("f(x) = ", 0) == 0) terms.push_back(text.text);
    // Above the graph, then in the legend of the two graphs.
    EXPECT_EQ(terms, (std::vector<std::string>{"f(x) = sin(x)", "f(x) = cos(x)", "f(x) = sin(x)", "f(x) = cos(x)"}));
  }
}

TEST_F(PrintCommandTest, EditedJobPropertiesReachTheJobOfTheirQueueOnly) {
  spooler->AddQueue(MakeQueue("A", true));
  spooler->AddQueue(MakeQueue("B"));
  // The editor appends instead of replacing, so the final string shows how many edits reached the
  // job, on which queue, and whether each began from the one before.
  spooler->SetEditor([](const std::string& queue, std::string& settings) {
    settings += "landscape@" + queue + ";";
    return true;
  });
  // Edited twice on A: the second edit starts from the first.
  Print(DialogScript(ids::kDlgChoosePrinter)
            .Press(ids::kCtlJobProperties)
            .Press(ids::kCtlJobProperties)
            .Press(platform::kDidOk));
  ASSERT_EQ(spooler->Jobs().size(), 1u);
  EXPECT_EQ(spooler->Jobs().back()->settings, "landscape@A;landscape@A;");
  EXPECT_EQ(spooler->Edits(), (std::vector<std::string>{"A", "A"}));

  // Edited on A, then B chosen: B prints with its own properties.
  Print(DialogScript(ids::kDlgChoosePrinter)
            .Press(ids::kCtlJobProperties)
            .Select(ids::kCtlPrinterQueues, 1)
            .Press(platform::kDidOk));
  // The first job is still in the list because the spooler is the same, so the new one is at the
  // back. Its empty settings show that the edit made on A was not carried over to B.
  ASSERT_EQ(spooler->Jobs().size(), 2u);
  EXPECT_EQ(spooler->Jobs().back()->queue, "B");
  EXPECT_EQ(spooler->Jobs().back()->settings, "");
}

TEST_F(PrintCommandTest, CancelledJobPropertiesChangeNothing) {
  spooler->AddQueue(MakeQueue("A", true));
  // Changes the string and then reports a cancel. The job's settings must stay empty, so the
  // return value has to decide and not what the editor left in the string.
  spooler->SetEditor([](const std::string&, std::string& settings) {
    settings = "changed";
    return false;
  });
  Print(DialogScript(ids::kDlgChoosePrinter).Press(ids::kCtlJobProperties).Press(platform::kDidOk));
  ASSERT_EQ(spooler->Jobs().size(), 1u);
  EXPECT_EQ(spooler->Jobs().back()->settings, "");
}

TEST_F(PrintCommandTest, OkAndJobPropWithoutSelectionDoNothing) {
  spooler->AddQueue(MakeQueue("ONLY"));  // one queue, no default: nothing selected
  // The third press is needed because OK without a selection leaves the dialog open. The result
  // checked below is therefore the cancel, not the OK before it.
  Print(DialogScript(ids::kDlgChoosePrinter)
            .Press(ids::kCtlJobProperties)
            .Press(platform::kDidOk)
            .Press(platform::kDidCancel));
  ASSERT_EQ(dialogs->shown().size(), 1u);
  EXPECT_EQ(dialogs->shown()[0].result, platform::kDidCancel);
  EXPECT_TRUE(spooler->Edits().empty());
  EXPECT_TRUE(spooler->Jobs().empty());
  // No form was asked for either, so the OK press stopped before any query to the spooler about a
  // queue.
  EXPECT_TRUE(spooler->FormQueries().empty());
}

TEST_F(PrintCommandTest, CancelPrintsNothing) {
  spooler->AddQueue(MakeQueue("A", true));
  Print(DialogScript(ids::kDlgChoosePrinter).Press(platform::kDidCancel));
  EXPECT_TRUE(spooler->Jobs().empty());
  // The form is looked up only after the dialog has been confirmed, so a cancel leaves no trace in
  // the spooler.
  EXPECT_TRUE(spooler->FormQueries().empty());
  EXPECT_TRUE(boxes->shown().empty());
}

TEST_F(PrintCommandTest, FailuresShowTheirMessageAndPrintNothing) {
  // `arrange` prepares a new spooler for each case. `dialogShown` tells on which side of the
  // dialog the failure lies: listing the queues comes before it, while the form and the opening of
  // the job come after OK.
  struct Case {
    std::string what;
    std::function<void(RecordingSpooler&)> arrange;
    std::string message;  // empty: none
    bool dialogShown;
  };
  const std::vector<Case> cases = {
      {"no queue", [](RecordingSpooler&) {}, "No printing devices found", false},
      {"listing fails",
       [](RecordingSpooler& s) {
         s.AddQueue(MakeQueue("A", true));
         s.FailListing();
       },
       "Could not query printers", false},
      {"no current form", [](RecordingSpooler& s) { s.AddQueue(MakeQueue("A", true, std::nullopt)); },
       "No legal paper form found", true},
      {"queue does not open",
       [](RecordingSpooler& s) {
         auto queue = MakeQueue("A", true);
         // The queue is listed and has a form, so the command gets as far as opening the job. That
         // failure is the one case without a message box.
         queue.opens = false;
         s.AddQueue(queue);
       },
       "", true},
  };
  for (const Case& c : cases) {
    NewSpooler();
    c.arrange(*spooler);
    Print(DialogScript(ids::kDlgChoosePrinter).Press(platform::kDidOk));
    EXPECT_TRUE(spooler->Jobs().empty()) << c.what;
    EXPECT_EQ(dialogs->shown().size(), c.dialogShown ? 1u : 0u) << c.what;
    if (c.message.empty()) {
      EXPECT_TRUE(boxes->shown().empty()) << c.what;
    } else {
      // Fatal, because the lines below read the first box.
      ASSERT_EQ(boxes->shown().size(), 1u) << c.what;
      const auto& box = boxes->shown()[0].box;
      EXPECT_EQ(box.text, c.message);
      EXPECT_EQ(box.title, "Error");
      EXPECT_EQ(box.style, 0x0040u);
      EXPECT_EQ(box.owner, appInfo.FRAMEWINDOW);
    }
  }
}

// A usable default queue is present, so the missing graph alone has to stop the command before it
// shows a dialog.
TEST_F(PrintCommandTest, NoViewNoDialog) {
  spooler->AddQueue(MakeQueue("A", true));
  view::PRINTGRAPH(nullptr, appInfo.FRAMEWINDOW);
  EXPECT_TRUE(dialogs->shown().empty());
  EXPECT_TRUE(spooler->Jobs().empty());
}

TEST_F(PrintCommandTest, GermanLibraryNamesTheDocumentAndTheMessages) {
  // Set before printing, because the dialog, the messages and the document name are all to come
  // from this library.
  appInfo.LIBRARYHANDLE = LanguageLibrary(true);
  spooler->AddQueue(MakeQueue("A", true));
  spooler->AddQueue(MakeQueue("RAW", false, std::nullopt));
  Print(DialogScript(ids::kDlgChoosePrinter).Press(platform::kDidOk));
  // Row 1 is RAW, which has no form. Of the two runs the first therefore gives the only job and
  // the second the only message.
  Print(DialogScript(ids::kDlgChoosePrinter).Select(ids::kCtlPrinterQueues, 1).Press(platform::kDidOk));
  ASSERT_EQ(spooler->Jobs().size(), 1u);
  EXPECT_EQ(spooler->Jobs()[0]->documentName, "Vantrel-Graph");
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Kein gültiges Papierformat gefunden"}));
  EXPECT_EQ(dialogs->shown()[0].title, "Drucker auswählen");
}

TEST_F(PrintCommandTest, LongQueueTextsAreCutInTheChoice) {
  const std::string longComment(300, 'c');
  spooler->AddQueue({{"Q", longComment, std::string(300, 'd'), true}, kPage, true});
  // The procedure fills this object while the dialog runs. It is declared before the dialog and so
  // destroyed after it.
  view::PRINTERCHOICE choice;
  auto dialog = platform::LoadDialog(appInfo.LIBRARYHANDLE, ids::kDlgChoosePrinter,
                                     view::PrinterChoiceProcedure(choice, appInfo.FRAMEWINDOW));
  ASSERT_NE(dialog, nullptr);
  // The dialog is driven directly, without PRINTGRAPH. OK is accepted because the only queue is
  // the default and so already selected.
  ASSERT_TRUE(dialog->UserPress(platform::kDidOk));
  EXPECT_EQ(dialog->result(), platform::kDidOk);
  // Comment and driver name are 300 characters long and each comes back with 255, while the short
  // queue name is unchanged.
  EXPECT_EQ(choice.description.size(), 255u);
  EXPECT_EQ(choice.driverName.size(), 255u);
  EXPECT_EQ(choice.queueName, "Q");
  // The job properties are present although "Job Prop." was never pressed, so a choice confirmed
  // with OK alone carries them too.
  EXPECT_NE(choice.jobProperties, nullptr);
}

}  // namespace
}  // namespace vantrel::testing
