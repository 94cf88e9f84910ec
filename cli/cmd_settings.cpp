// vantrel-cli settings: shows the settings a run works with (defaults, a key
// file, the overrides), and writes them into a key file as the program does
// at exit.
#include <iostream>
#include <string>
#include <vector>

#include "cli/common_options.h"
#include "cli/subcommand.h"
#include "common/number_format.h"
#include "platform/profile.h"
#include "settings/key_file.h"

namespace vantrel::cli {
namespace {

using namespace vantrel::settings;

// Values on one line: control bytes and "\" escaped as in a profile.
std::string Printable(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  // Unsigned, because a negative char would pass the test for control bytes and index kHex out of
  // range.
  for (unsigned char c : text) {
    if (c == '\\') {
      // Doubled so that a backslash in the text cannot be mistaken for the start of an escape.
      out += "\\\\";
    } else if (c < 0x20 || c == 0x7F) {
      out += "\\x";
      // High digit first: a tab, 0x09, gives 0 and then 9, so it prints as "\x09". Bytes from 0x80
      // up are not escaped.
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Turns each kind of value into text and sends it through Line, which alone sets the "name =
// value" form. Only Text escapes its value. The stream is held by reference and must outlive the
// listing.
class Listing {
 public:
  explicit Listing(std::ostream& out) : out_(out) {}
  void Real(const std::string& name, double v) { Line(name, FormatG17(v)); }
  void Whole(const std::string& name, long long v) { Line(name, std::to_string(v)); }
  void Flag(const std::string& name, bool v) { Line(name, v ? "1" : "0"); }
  void Text(const std::string& name, const std::string& v) { Line(name, Printable(v)); }

 private:
  void Line(const std::string& name, const std::string& value) { out_ << name << " = " << value << "\n"; }
  std::ostream& out_;
};

void PrintFields(const TSETTINGS& s, const APPINFO& info, std::ostream& out) {
  Listing l(out);
  const auto& r = s.RANGES;
  l.Real("ranges.xmin", r.XY.XMin);
  l.Real("ranges.ymin", r.XY.YMin);
  l.Real("ranges.xmax", r.XY.XMax);
  l.Real("ranges.ymax", r.XY.YMax);
  l.Real("ranges.family.tmin", r.FAMILY.TMIN);
  l.Real("ranges.family.tmax", r.FAMILY.TMAX);
  l.Real("ranges.family.tstep", r.FAMILY.TSTEP);
  l.Real("ranges.param.tmin", r.PARAM.TMIN);
  l.Real("ranges.param.tmax", r.PARAM.TMAX);
  l.Real("ranges.polar.phimin", r.POLAR.PHIMIN);
  l.Real("ranges.polar.phimax", r.POLAR.PHIMAX);

  const auto& o = s.OPTIONS;
  l.Whole("options.values", o.VALUES);
  l.Flag("options.scale.shown", o.SCALE.SHOWN);
  l.Whole("options.scale.mode", o.SCALE.MODE);
  l.Real("options.scale.stepx", o.SCALE.STEPX);
  l.Real("options.scale.stepy", o.SCALE.STEPY);
  l.Real("options.scale.quantityx", o.SCALE.QUANTITYX);
  l.Real("options.scale.quantityy", o.SCALE.QUANTITYY);
  l.Flag("options.caption.shown", o.CAPTION.SHOWN);
  l.Whole("options.caption.digits", o.CAPTION.DIGITS);
  l.Flag("options.grid.shown", o.GRID.SHOWN);
  l.Whole("options.grid.linetype", o.GRID.LINETYPE);
  l.Flag("options.print.screencolors", o.PRINTSCREENCOLORS);

  const auto& c = s.COLORS;
  l.Whole("colors.axis", c.AXIS);
  l.Whole("colors.scaletext", c.SCALETEXT);
  l.Whole("colors.scale", c.SCALE);
  l.Whole("colors.background", c.BACKGROUND);
  for (std::size_t i = 0; i < TCOLORS::kCurveColors; ++i) l.Whole("colors.curve" + std::to_string(i + 1), c.CURVES[i]);

  static const char* const kListNames[TTERMS::kLists] = {"function", "family", "paramx", "paramy", "polar"};
  for (std::size_t list = 0; list < TTERMS::kLists; ++list)
    for (std::size_t e = 0; e < TTERMS::kEntries; ++e)
      l.Text("terms." + std::string(kListNames[list]) + "." + std::to_string(e + 1), s.TERMS.LISTS[list][e]);

  const auto& w = s.WINDOWS;
  l.Flag("windows.statusbar", w.STATUSBAR);
  l.Flag("windows.titlebar", w.TITLEBAR);
  l.Flag("windows.menubar", w.MENUBAR);
  l.Flag("windows.toolbar", w.TOOLBAR);

  l.Whole("appinfo.language", info.LANGUAGE);
  l.Whole("appinfo.derivationset", info.DERIVATIONSET);
  l.Text("appinfo.exportseparator",
         info.EXPORTSEPARATOR == '\t' ? std::string("tab") : std::string(1, info.EXPORTSEPARATOR));
}

void PrintRecords(const TSETTINGS& s, std::ostream& out) {
  static const char kHex[] = "0123456789abcdef";
  // Sets the order of the output. The appinfo values are not among these records, so --records
  // leaves them out.
  const TSETTINGSRECORD* records[] = {&s.RANGES, &s.OPTIONS, &s.COLORS, &s.TERMS, &s.WINDOWS};
  for (const TSETTINGSRECORD* record : records) {
    std::string hex;
    for (std::uint8_t b : record->TOBYTES()) {
      hex += kHex[b >> 4];
      hex += kHex[b & 0x0F];
    }
    out << record->KEY() << " " << hex << "\n";
  }
}

// Parses, applies the common options, saves if asked and prints last, so a successful --write also
// lists the settings it was given to save.
int Run(const Subcommand& self, const std::vector<std::string>& args) {
  CommandLine line(self);
  CommonOptionValues values;
  AddCommonOptions(line, values);
  std::string writeFile;
  bool records = false;
  line.App().add_option("--write", writeFile, "write the settings into this key file")->type_name("FILE");
  line.App().add_flag("--records", records, "print the stored record bytes instead of the fields");
  if (const auto ended = line.Parse(args)) return *ended;
  // An empty name has to be refused here, because further down an empty writeFile means that
  // nothing is to be saved.
  if (line.Given("--write") && writeFile.empty()) return line.UsageProblem("--write needs a file");
  CommonOptions options;
  if (const int rc = ApplyCommonOptions(line, values, options); rc != kExitOk) return rc;
  if (!writeFile.empty()) {
    // The program moves a damaged key file of its own aside; a file named
    // here by mistake is left alone instead.
    platform::ProfileStatus status = platform::ProfileStatus::Ok;
    // Opened read-only and just for its status; the returned value is dropped. Any status other
    // than Damaged goes on to SaveKeyFile.
    platform::Profile::Open(writeFile, platform::ProfileOpenMode::ReadOnly, &status);
    if (status == platform::ProfileStatus::Damaged) {
      ReportError("vantrel-cli settings: '" + writeFile + "' is not a profile file; nothing was written");
      return kExitReported;
    }
    // A failed save returns before anything is listed.
    if (!SaveKeyFile(options.settings, options.appInfo, writeFile)) return kExitReported;
  }
  if (records) {
    PrintRecords(options.settings, std::cout);
  } else {
    PrintFields(options.settings, options.appInfo, std::cout);
  }
  return kExitOk;
}

const Subcommand kSettings{"settings", std::string("settings ") + CommonOptionsUsage() + " [--write FILE] [--records]",
                           "prints every settings field (or the stored record bytes); --write saves them", nullptr};

// Must stay below kSettings: objects at namespace scope in one source file are initialized in
// order of definition, and this one reads the name, usage and summary while it is being built. The
// lambda needs no capture, as kSettings is not a local.
const SubcommandRegistration kRegistration{
    Subcommand{kSettings.name, kSettings.usage, kSettings.summary,
               [](const std::vector<std::string>& args) { return Run(kSettings, args); }}};

}  // namespace
}  // namespace vantrel::cli
