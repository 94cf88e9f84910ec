// The print command and the printer choice dialog.
#include "view/printing.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/bounded_text.h"
#include "curves/curve_environment.h"
#include "platform/resource_module.h"
#include "view/coordinates.h"
#include "view/page_fit.h"
#include "view/page_terms.h"
#include "view/paper_colors.h"

namespace vantrel::view {

namespace {

constexpr std::uint32_t kErrorStyle = platform::kMbIconCritical | platform::kMbOk;  // 0x0040

void PrintMessage(platform::HWND owner, std::uint32_t textId) {
  platform::ShowMessageBox(settings::App().info.ANCHORBLOCK, settings::App().info.LIBRARYHANDLE, owner, ids::kStrError,
                           textId, nullptr, nullptr, 0, kErrorStyle);
}

// The dialog's instance data: the queue listing and, per queue, the job
// properties once "Job Prop." has opened them. Freed with the dialog.
struct PrinterChoiceData {
  // Borrowed from the caller, who must keep it alive as long as the dialog can still send events.
  PRINTERCHOICE* choice = nullptr;
  platform::HWND owner = 0;
  std::vector<platform::PRINTQUEUEINFO> queues;
  // Runs parallel to queues: the same index means the same queue, and a null entry means its
  // properties were not fetched yet.
  std::vector<std::unique_ptr<platform::JOBPROPERTIES>> properties;

  // The selected queue's index, or none while nothing (or an entry beyond
  // the listing) is selected.
  std::optional<std::size_t> Selected(const platform::Dialog& dialog) const {
    const int selection = dialog.Selection(ids::kCtlPrinterQueues);
    if (selection < 0 || static_cast<std::size_t>(selection) >= queues.size()) return std::nullopt;
    return static_cast<std::size_t>(selection);
  }
};

bool InitPrinterChoice(platform::Dialog& dialog, PrinterChoiceData& data) {
  platform::Spooler& spooler = platform::CurrentSpooler();
  // The count is asked first so that having no printer and failing to list the printers get
  // different messages. Both dismiss the dialog as cancelled, which makes PRINTGRAPH return
  // without printing.
  if (spooler.QueryQueueCount() == 0) {
    PrintMessage(data.owner, ids::kStrNoPrinters);
    dialog.Dismiss(platform::kDidCancel);
    return true;
  }
  if (!spooler.EnumQueues(data.queues) || data.queues.empty()) {
    // Drops whatever a failed listing may have left, so that Selected finds no queue.
    data.queues.clear();
    PrintMessage(data.owner, ids::kStrQueryPrintersFailed);
    dialog.Dismiss(platform::kDidCancel);
    return true;
  }
  // The slots must exist before any selection is used, because the job properties are reached by
  // the queue's index without a further check.
  data.properties.resize(data.queues.size());
  // The last application default queue is preselected; without one the
  // second entry is (nothing, when there is no second entry).
  int preselected = 1;
  for (const platform::PRINTQUEUEINFO& queue : data.queues) {
    // Selected reads the position in the list box as an index into queues, so the entries have to
    // stand in the order of the listing.
    const int index = dialog.InsertItem(ids::kCtlPrinterQueues, queue.comment + " (" + queue.name + ")");
    if (queue.isDefault) preselected = index;
  }
  // With a single queue that is not the default, preselected is 1 and the count is 1, so nothing
  // is selected and OK has no effect until the user picks the entry.
  if (preselected < dialog.ItemCount(ids::kCtlPrinterQueues)) dialog.SelectItem(ids::kCtlPrinterQueues, preselected);
  return true;
}

void EditJobProperties(const platform::Dialog& dialog, PrinterChoiceData& data) {
  const auto selected = data.Selected(dialog);
  if (!selected) return;
  platform::Spooler& spooler = platform::CurrentSpooler();
  const std::string& queue = data.queues[*selected].name;
  std::unique_ptr<platform::JOBPROPERTIES>& properties = data.properties[*selected];
  // Fetched only on the first opening; later ones edit the same object, so earlier changes to this
  // queue are kept while the user moves between queues.
  if (!properties) properties = spooler.QueryJobProperties(queue);
  if (!properties) return;  // the queue is gone; OK will tell
  spooler.EditJobProperties(data.owner, queue, *properties);
}

void AcceptPrinterChoice(platform::Dialog& dialog, PrinterChoiceData& data) {
  const auto selected = data.Selected(dialog);
  if (!selected) return;  // nothing chosen yet: the dialog stays
  const platform::PRINTQUEUEINFO& queue = data.queues[*selected];
  PRINTERCHOICE& choice = *data.choice;
  choice.description = CutText(queue.comment);
  choice.queueName = CutText(queue.name);
  choice.driverName = CutText(queue.driverName);
  // The properties edited with "Job Prop." go with the choice; the dialog
  // ends now and would only free them.
  choice.jobProperties = std::move(data.properties[*selected]);
  // Reached when the properties of this queue were never opened. The result may still be null, and
  // PRINTONQUEUE then passes null on to the spooler.
  if (!choice.jobProperties) choice.jobProperties = platform::CurrentSpooler().QueryJobProperties(queue.name);
  dialog.Dismiss(platform::kDidOk);
}

// The text cut in its middle until it is at most `width` wide in ps.
std::string FitWidth(platform::PresentationSpace& ps, const std::string& text, std::int32_t width) {
  std::string fitted = text;
  // Each round cuts the full text anew, to nine tenths of the last byte count: 40, 36, 32, 28 and
  // so on. The rounding down makes 2 into 1, so the loop ends even if the text is still too wide.
  for (std::size_t bytes = text.size(); bytes > 1 && ps.TextWidth(fitted) > width;) {
    bytes = bytes * 9 / 10;
    fitted = ElideMiddle(text, bytes);
  }
  return fitted;
}

// The terms above the graph, black on the paper around it.
void PrintTermLines(platform::PresentationSpace& ps, const std::vector<std::string>& lines, const PAGELAYOUT& layout,
                    const platform::RECTL& page) {
  ps.SetColor(settings::kColorBlack);
  // The layout sets the count, since LayOutPage may have dropped lines that do not fit. It never
  // has more starts than lines, which keeps lines[i] in range.
  for (std::size_t i = 0; i < layout.lineStarts.size(); ++i) {
    const platform::POINTL start = layout.lineStarts[i];
    // The room runs to the edge of the page and not of the graph, so a term may be wider than a
    // narrow graph.
    ps.Text(start, FitWidth(ps, lines[i], page.xRight - start.x));
  }
}

}  // namespace

platform::DialogProcedure PrinterChoiceProcedure(PRINTERCHOICE& choice, platform::HWND owner) {
  // The procedure shares ownership of the data, so the listing and the job properties live as long
  // as the procedure or a copy of it.
  auto data = std::make_shared<PrinterChoiceData>();
  data->choice = &choice;
  data->owner = owner;
  return [data](platform::Dialog& dialog, const platform::DialogEvent& event) {
    switch (event.kind) {
      case platform::DialogEvent::Kind::kInit: return InitPrinterChoice(dialog, *data);
      case platform::DialogEvent::Kind::kCommand:
        if (event.id == ids::kCtlJobProperties) {
          EditJobProperties(dialog, *data);
          return true;
        }
        if (event.id == platform::kDidOk) {
          AcceptPrinterChoice(dialog, *data);
          return true;
        }
        return false;  // Cancel ends the dialog and leaves the choice alone
      default: return false;
    }
  };
}

PrintOutcome PRINTONQUEUE(TLOGOVIEW& view, platform::HWND owner, PRINTERCHOICE& choice) {
  platform::Spooler& spooler = platform::CurrentSpooler();
  // This value stands until a case below replaces it; only a job whose End succeeds gives
  // kPrinted.
  PrintOutcome outcome = PrintOutcome::kNotOpened;
  platform::FORMINFO form;
  switch (spooler.QueryCurrentForm(choice.queueName, choice.jobProperties.get(), form)) {
    case platform::FormQuery::kNoDevice:
      PrintMessage(owner, ids::kStrQueryPrintersFailed);
      outcome = PrintOutcome::kNoDevice;
      break;
    case platform::FormQuery::kNoCurrentForm:
      PrintMessage(owner, ids::kStrNoPaperForm);
      outcome = PrintOutcome::kNoForm;
      break;
    case platform::FormQuery::kFound: {
      const std::string documentName =
          platform::LoadResourceString(settings::App().info.LIBRARYHANDLE, ids::kStrDocumentName);
      std::unique_ptr<platform::PrintJob> job =
          spooler.OpenJob(choice.queueName, choice.jobProperties.get(), form.name, documentName);
      // Leaves the switch and not the function, so the job properties are still released below.
      if (!job) break;
      platform::PresentationSpace& ps = job->Space();
      const platform::RECTL page = ps.Bounds();
      // Window and page are measured in different units; LayOutPage takes only the proportions
      // from the window.
      const platform::RECTL window = view.Host().WindowRect();
      const std::vector<std::string> lines = PageTermLines(view);
      const platform::FONTMETRICS font = ps.QueryFontMetrics();
      const std::int32_t descent = std::max(font.maxDescender, 0);
      // A quarter of the font's height is added as line spacing: an ascender of 80 and a descender
      // of 20 give 125.
      const std::int32_t lineHeight = RoundToInt((font.maxAscender + descent) * 1.25);
      const PAGELAYOUT layout = LayOutPage(window.xRight - window.xLeft, window.yTop - window.yBottom, page,
                                           lines.size(), lineHeight, descent);
      // The lines must be drawn before ClipTo, as they lie above layout.graph and the clipping
      // would cut them off.
      PrintTermLines(ps, lines, layout, page);
      job->ClipTo(layout.graph);
      const settings::TSETTINGS& screen = view.Settings();
      // The colours go in as an argument, so the view's own settings and its picture on the screen
      // do not change. The copy from PaperSettings lives until PAINTGRAPH returns.
      view.PAINTGRAPH(ps, layout.graph, screen.OPTIONS.PRINTSCREENCOLORS ? screen : PaperSettings(screen));
      ps.Flush();
      if (job->End()) outcome = PrintOutcome::kPrinted;
      break;
    }
  }
  // Every outcome gets here, so a choice gives up its job properties with one call. Printing again
  // with the same choice would pass null unless they are set anew.
  choice.jobProperties.reset();
  return outcome;
}

void PRINTGRAPH(TLOGOVIEW* view, platform::HWND owner) {
  if (view == nullptr) return;
  // Declared before the dialog because the procedure keeps a pointer to it; the dialog is thus
  // destroyed first on every return.
  PRINTERCHOICE choice;
  std::unique_ptr<platform::Dialog> dialog = platform::LoadDialog(
      settings::App().info.LIBRARYHANDLE, ids::kDlgChoosePrinter, PrinterChoiceProcedure(choice, owner));
  if (!dialog) return;
  if (platform::ProcessDialog(owner, *dialog) != platform::kDidOk) return;
  // The dialog is no longer needed: AcceptPrinterChoice has copied the names and moved the job
  // properties into choice.
  dialog.reset();
  PRINTONQUEUE(*view, owner, choice);
}

}  // namespace vantrel::view
