// The export block of each kind: header keys, comments, columns, data lines,
// CR LF line ends and the separator rules.
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <regex>
#include <sstream>

#include "common/number_format.h"
#include "curve_fixture.h"
#include "curves/export_file.h"
#include "curves/family_curve.h"
#include "curves/func_curve.h"
#include "curves/param_curve.h"
#include "curves/polar_curve.h"
#include "ids/controls.h"
#include "ids/dialogs.h"

namespace vantrel::curves::testing {
namespace {

// Gives a test a directory of its own with one output path in it. Because the directory starts
// without other files, a test can count its entries to see whether an export left a temporary file
// behind.
class Export : public CurveTest {
 protected:
  void SetUp() override {
    CurveTest::SetUp();
    // The process id keeps test processes that run at the same time out of each other's directory.
    dir_ = std::filesystem::temp_directory_path() / ("vantrel-export-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    file_ = (dir_ / "out.dat").string();
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    CurveTest::TearDown();
  }
  // Answers the export options dialog with the separator given as an ASCII code.
  void Separator(int code) {
    // The script has to be queued before the export, which runs the dialog while it writes. The
    // click chooses the ASCII code option, and the spin field then supplies the code, 59 for ';'.
    dialogs_->Queue(platform::DialogScript(ids::kDlgExportOptions)
                        .Click(ids::kCtlSepAsciiCode)
                        .Spin(ids::kCtlSepCodeSpin, code)
                        .Press(ids::kDidOk));
  }
  std::string Contents() const {
    // Binary mode hands back CR LF pairs and NUL bytes as they are in the file. A file that does
    // not exist reads as an empty string.
    std::ifstream in(file_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The lines of the file; each must end with CR LF.
  std::vector<std::string> Lines() const {
    // Cuts the text at each CR LF and leaves the pair out. For "a\r\nb\r\n" start moves from 0 to
    // 3 to 6, the size, so the last line end adds no empty line.
    std::vector<std::string> lines;
    const std::string text = Contents();
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find("\r\n", start);
      if (end == std::string::npos) {
        ADD_FAILURE() << "a line without CR LF: " << text.substr(start);
        break;
      }
      lines.push_back(text.substr(start, end - start));
      start = end + 2;
    }
    // The first LF must be the second half of the first CR LF. Without a line end the left side is
    // npos and the right side wraps round to 0, so an empty or missing file is reported here too.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "a bare LF";
    return lines;
  }
  // One export of the curve into file_, as the view's command runs it.
  bool Write(TCURVE& curve, std::uint16_t format = 0) {
    // NothingWritten counts as success: a cancelled dialog or another format returns true, and a
    // test that cares has to look at the file or the outcome itself.
    return ExportCurvesToFile(&curve, format, file_) != TExportOutcome::Failed;
  }
  std::filesystem::path dir_;
  std::string file_;
};

TEST_F(Export, SineWithTheDefaultSettings) {
  TFUNCCURVE curve("sin(x)", nullptr, settings);
  Separator(';');
  ASSERT_TRUE(Write(curve));
  const std::vector<std::string> lines = Lines();
  // The header of a plain function takes 14 lines, so data starts at index 14, followed by one
  // line for each of the 300 values.
  ASSERT_EQ(lines.size(), 14u + 300u);
  EXPECT_EQ(lines[0], "--");
  EXPECT_EQ(lines[1], "CREATOR: Vantrel v2.1 Beta 3");
  EXPECT_EQ(lines[2].rfind("DATE: ", 0), 0u);
  EXPECT_EQ(lines[3].rfind("TIME: ", 0), 0u);
  // Indexes 4 to 16: the header after the two clock lines, whose values change, and the first
  // three data lines. The step is 12 / 299 = 0.04013, hence -5.95987 after -6.
  const std::vector<std::string> rest(lines.begin() + 4, lines.begin() + 17);
  const std::vector<std::string> expected{"TYPE: 2DCURVE",
                                          "// f: x |---> f(x)",
                                          "// f(x) = sin(x)",
                                          "TERM: sin(x)",
                                          "XRANGE: -6.00000;6.00000",
                                          "YRANGE: -4.50000;4.50000",
                                          "VALUECOUNT: 300",
                                          "SEPARATOR: ;",
                                          "--",
                                          "// x;f(x)",
                                          "-6.00000;0.27942",
                                          "-5.95987;0.31772",
                                          "-5.91973;0.35550"};
  EXPECT_EQ(rest, expected);
  EXPECT_EQ(lines.back(), "6.00000;-0.27942");
  ASSERT_EQ(Dialogs().size(), 1u);
  EXPECT_EQ(Dialogs()[0].dialogId, ids::kDlgExportOptions);
  EXPECT_EQ(Dialogs()[0].StartControl(ids::kCtlSepTab)->check, 1) << "TAB is preselected";
}

TEST_F(Export, DateAndTimeAreWrittenWithoutLeadingZeros) {
  TFUNCCURVE curve("x", nullptr, settings);
  ASSERT_TRUE(Write(curve));
  const std::vector<std::string> lines = Lines();
  // d.m.yyyy and h:m:s, hh: numbers without a zero in front of a digit.
  EXPECT_TRUE(std::regex_match(lines[2], std::regex(R"(DATE: [1-9]\d?\.[1-9]\d?\.[1-9]\d{3})"))) << lines[2];
  // Each alternative accepts 0, 7 or 42 but not 07, since a leading 0 must be the whole number.
  EXPECT_TRUE(std::regex_match(lines[3], std::regex(R"(TIME: (0|[1-9]\d?):(0|[1-9]\d?):(0|[1-9]\d?), (0|[1-9]\d?))")))
      << lines[3];
}

TEST_F(Export, TabIsTheDefaultAnswerAndRangesKeepTheSemicolon) {
  appInfo.DERIVATIONSET = 1;
  TFUNCCURVE curve("sin(x)", nullptr, settings);
  ASSERT_TRUE(Write(curve));  // no script: OK with TAB preselected
  const std::vector<std::string> lines = Lines();
  // The range lines keep ';' whatever separator is chosen; the column comment and the data lines
  // use the chosen one.
  EXPECT_EQ(lines[8], "XRANGE: -6.00000;6.00000");
  EXPECT_EQ(lines[11], "SEPARATOR: \t");
  EXPECT_EQ(lines[13], "// x\tf(x)\tf'(x)");
  EXPECT_EQ(lines[14], "-6.00000\t0.27942\t0.96017");
  // The confirmed choice is stored in the application record, which cancelling leaves alone.
  EXPECT_EQ(appInfo.EXPORTSEPARATOR, '\t');
}

TEST_F(Export, CharacterFieldAndItsEmptyCase) {
  TFUNCCURVE curve("x", nullptr, settings);
  settings.OPTIONS.VALUES = 2;
  dialogs_->Queue(platform::DialogScript(ids::kDlgExportOptions)
                      .Click(ids::kCtlSepCharacter)
                      .Type(ids::kCtlSepCharField, "|")
                      .Press(ids::kDidOk));
  ASSERT_TRUE(Write(curve));
  EXPECT_NE(Contents().find("SEPARATOR: |\r\n"), std::string::npos);

  // Removed so that the checks below can only be met by what the second export writes.
  std::filesystem::remove(file_);
  dialogs_->Queue(platform::DialogScript(ids::kDlgExportOptions)
                      .Click(ids::kCtlSepCharacter)
                      .Type(ids::kCtlSepCharField, "")
                      .Press(ids::kDidOk));
  ASSERT_TRUE(Write(curve));
  // An empty character field gives a NUL as separator. The lengths are passed explicitly because a
  // string built from the bare literal would end at that NUL: 11 + 1 + 2 = 14 characters here, 8 +
  // 1 + 8 + 2 = 19 in the data line.
  EXPECT_NE(Contents().find(std::string("SEPARATOR: \0\r\n", 14)), std::string::npos);
  EXPECT_NE(Contents().find(std::string("-6.00000\0-6.00000\r\n", 19)), std::string::npos);
}

TEST_F(Export, CancelOrAnotherFormatWritesNothing) {
  TFUNCCURVE curve("x", nullptr, settings);
  dialogs_->Queue(platform::DialogScript(ids::kDlgExportOptions).Press(ids::kDidCancel));
  // A value the dialog did not produce, so that a cancel that stored something would show.
  appInfo.EXPORTSEPARATOR = '#';
  EXPECT_TRUE(Write(curve));
  EXPECT_FALSE(std::filesystem::exists(file_));
  EXPECT_EQ(appInfo.EXPORTSEPARATOR, '#');
  // Another format ends before the options dialog: the number of dialogs stays at the one that was
  // cancelled.
  EXPECT_TRUE(Write(curve, 1));
  EXPECT_FALSE(std::filesystem::exists(file_));
  EXPECT_TRUE(Dialogs().size() == 1u);
}

TEST_F(Export, CancelLeavesAnExistingFileAsItWas) {
  std::ofstream(file_, std::ios::binary) << "old contents";
  TFUNCCURVE curve("x", nullptr, settings);
  dialogs_->Queue(platform::DialogScript(ids::kDlgExportOptions).Press(ids::kDidCancel));
  EXPECT_EQ(ExportCurvesToFile(&curve, 0, file_), TExportOutcome::NothingWritten);
  EXPECT_EQ(Contents(), "old contents");
  // One entry, the old file itself: the cancelled export left no temporary file next to it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

// A disk that fills up half-way (a file size limit stands in for it): the
// export reports the failure and the old file stays whole.
TEST_F(Export, AFullDiskLeavesTheOldFileAndNoFragment) {
  std::ofstream(file_, std::ios::binary) << "old contents";
  settings.OPTIONS.VALUES = 2000;
  TFAMILYCURVE curve("x+t", nullptr, settings);  // about 110 KB
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // Exceeding the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with EFBIG instead, the "File too large" expected below.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // Only the soft limit is lowered. An unprivileged process cannot raise a hard limit again, so
  // lowering that one would make the restore fail.
  small.rlim_cur = 16 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const TExportOutcome outcome = ExportCurvesToFile(&curve, 0, file_, &error);
  // Restored before the first expectation, as the limit holds for the whole process and would also
  // hit test output sent to a file. The signal stays ignored until the limit is back.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(outcome, TExportOutcome::Failed);
  EXPECT_EQ(error, file_ + ": File too large");
  EXPECT_EQ(Contents(), "old contents");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

// The DATE and TIME lines differ from block to block (their numbers carry no
// leading zeros, so even their length does).
std::string WithoutClockLines(const std::string& text) {
  // Matches a clock line together with its CR LF, so removing it leaves no empty line behind.
  static const std::regex clock(R"((DATE|TIME): [^\r\n]*\r\n)");
  return std::regex_replace(text, clock, "");
}

TEST_F(Export, BlocksAreAppendedAndTheFileIsReplacedAtTheCommit) {
  TFUNCCURVE curve("x", nullptr, settings);
  ASSERT_TRUE(Write(curve));
  const std::string once = Contents();
  {
    // Both blocks go into one TExportFile, and the target keeps its earlier contents until Commit.
    // The inner scope destroys the object before the directory is counted.
    TExportFile file(file_);
    ASSERT_TRUE(curve.EXPORT(0, file));
    ASSERT_TRUE(curve.EXPORT(0, file));
    EXPECT_EQ(Contents(), once) << "nothing changes before the commit";
    ASSERT_TRUE(file.Commit());
  }
  const std::string block = WithoutClockLines(once);
  // Guards the comparison below: if the pattern matched nothing, the clock lines would still be in
  // the block, and the result would depend on the second in which each export ran.
  ASSERT_NE(block, once) << "the block has its clock lines";
  EXPECT_EQ(WithoutClockLines(Contents()), block + block);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1) << "no temporary file is left";
}

TEST_F(Export, AFileThatCannotBeWrittenIsReported) {
  TFUNCCURVE curve("x", nullptr, settings);
  std::string error;
  // The directory "missing" is never created, so no file can be made in it. The message names the
  // full target path, then the system's reason.
  const std::string missing = (dir_ / "missing" / "out.dat").string();
  EXPECT_EQ(ExportCurvesToFile(&curve, 0, missing, &error), TExportOutcome::Failed);
  EXPECT_EQ(error, missing + ": No such file or directory");
}

// Five decimals stay; only a value they would show as 0 keeps its digits in
// scientific notation, in the header as in the data.
TEST_F(Export, ValuesFiveDecimalsWouldLoseKeepTheirDigits) {
  // Ten steps of 1e-10. The true 0 stays 0.00000, while 1e-10 and 1e-9 would also round to that
  // and change to scientific notation; x + 1 rounds to 1.00000 and stays fixed.
  settings.RANGES.XY = {0, -1, 1e-9, 1};
  settings.OPTIONS.VALUES = 11;
  TFUNCCURVE curve("x+1", nullptr, settings);
  Separator(';');
  ASSERT_TRUE(Write(curve));
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 14u + 11u);
  EXPECT_EQ(lines[8], "XRANGE: 0.00000;1.00000e-09");
  EXPECT_EQ(lines[9], "YRANGE: -1.00000;1.00000");
  EXPECT_EQ(lines[14], "0.00000;1.00000");
  EXPECT_EQ(lines[15], "1.00000e-10;1.00000");
  EXPECT_EQ(lines.back(), "1.00000e-09;1.00000");
}

// t runs from -1 to 1 in steps of 0.5, which makes five members and so five value columns after x.
// The range and step of t add two header lines, 16 in all.
TEST_F(Export, FamilyColumnsNameEveryMember) {
  TFAMILYCURVE curve("x+t", nullptr, settings);
  Separator(';');
  ASSERT_TRUE(Write(curve));
  const std::vector<std::string> lines = Lines();
  EXPECT_EQ(lines[5], "// f: x |---> f(x,t)");
  EXPECT_EQ(lines[6], "// f(x,t) = x+t");
  EXPECT_EQ(lines[7], "TERM: x+t");
  EXPECT_EQ(lines[10], "FAMILYTRANGE: -1.00000;1.00000");
  EXPECT_EQ(lines[11], "FAMILYTSTEPWIDTH: 0.50000");
  EXPECT_EQ(lines[12], "VALUECOUNT: 300");
  EXPECT_EQ(lines[15],
            "// x;f_1(x,t = -1.00000);f_2(x,t = -0.50000);f_3(x,t = 0.00000);f_4(x,t = 0.50000);f_5(x,t = 1.00000)");
  EXPECT_EQ(lines[16], "-6.00000;-7.00000;-6.50000;-6.00000;-5.50000;-5.00000");
  EXPECT_EQ(lines.size(), 16u + 300u);
}

// The step is 2 pi / 300 = 0.02094, and the last of the 300 values is 299 steps on, at 6.26224.
// The second term and the range of t bring the header to 18 lines.
TEST_F(Export, ParameterTColumnStopsOneStepShortOfTwoPi) {
  TPARAMCURVE curve("sin(t)", "cos(t)", nullptr, settings);
  Separator(';');
  ASSERT_TRUE(Write(curve));
  const std::vector<std::string> lines = Lines();
  const std::vector<std::string> head(lines.begin() + 5, lines.begin() + 18);
  const std::vector<std::string> expected{"// x: t |---> x(t)",
                                          "// x(t) = sin(t)",
                                          "// y: t |---> y(t)",
                                          "// y(t) = cos(t)",
                                          "TERMX: sin(t)",
                                          "TERMY: cos(t)",
                                          "XRANGE: -6.00000;6.00000",
                                          "YRANGE: -4.50000;4.50000",
                                          "PARAMTRANGE: 0.00000;6.28319",
                                          "VALUECOUNT: 300",
                                          "SEPARATOR: ;",
                                          "--",
                                          "// t;x(t);y(t)"};
  EXPECT_EQ(head, expected);
  EXPECT_EQ(lines[18], "0.00000;0.00000;1.00000");
  EXPECT_EQ(lines[19].substr(0, 8), "0.02094;");
  EXPECT_EQ(lines.back().substr(0, 8), "6.26224;");
  EXPECT_EQ(lines.size(), 18u + 300u);
}

// The first column is the arctan of y / x, not the sampled phi. Although phi runs from 0 to 2 pi,
// the column stays between -pi/2 and pi/2.
TEST_F(Export, PolarColumnsShowArctanOfThePoint) {
  TPOLARCURVE curve("1", nullptr, settings);
  Separator(';');
  ASSERT_TRUE(Write(curve));
  const std::vector<std::string> lines = Lines();
  EXPECT_EQ(lines[5], "// r: phi |---> r(phi)");
  EXPECT_EQ(lines[6], "// r(phi) = 1");
  EXPECT_EQ(lines[7], "TERM: 1");
  EXPECT_EQ(lines[10], "PHIRANGE: 0.00000;6.28319");
  EXPECT_EQ(lines[14], "// phi;r(phi);x;y");
  EXPECT_EQ(lines[15], "0.00000;1.00000;1.00000;0.00000");
  // Both start outside the possible angles, so the first data line replaces them.
  double lowest = 10, highest = -10;
  for (std::size_t i = 15; i < lines.size(); ++i) {
    // Nine characters from the first ';' hold the radius with the separators on both sides; it is
    // 1 on each line.
    EXPECT_EQ(lines[i].substr(lines[i].find(';'), 9), ";1.00000;") << lines[i];
    const double phi = ParseDouble(lines[i].substr(0, lines[i].find(';'))).value_or(NAN);
    lowest = std::min(lowest, phi);
    highest = std::max(highest, phi);
  }
  // The allowance covers rounding to five decimals: pi/2 = 1.570796 is written as 1.57080,
  // slightly above the true bound.
  EXPECT_GE(lowest, -std::numbers::pi / 2 - 1e-5);
  EXPECT_LE(highest, std::numbers::pi / 2 + 1e-5);
  // The column must also come close to both bounds; a constant one would pass the two checks
  // above.
  EXPECT_LT(lowest, -1.5);
  EXPECT_GT(highest, 1.5);
}

}  // namespace
}  // namespace vantrel::curves::testing
