// vantrel-setup as a user runs it: --script answers, stdout lines, exit
// codes, and the desktop entry it writes checked by desktop-file-validate.
// The program is copied from build/dist into a fresh distribution folder
// beside placeholder files, since it installs from the folder it lies in.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/setup/setup_environment.h"
#include "tests/setup/setup_script.h"
#include "tests/support/cli_run.h"

namespace {

namespace fs = std::filesystem;
// Runs the setup program as a child process and compares its exit status, both output streams and
// the files left behind with literal texts. A test builds its answers with the script helpers,
// Setup or SetupAsUser writes them to script.txt and starts the program, and Kept stores stderr
// for later checks. The environment that env_ sets decides where profile and desktop entry land,
// so env_ has to exist before a run. Runs within one test share that state: an uninstall finds
// what the install before it recorded.
constexpr const char* kSetpriv = "/usr/bin/setpriv";
using vantrel::testing::InstallInto;
using vantrel::testing::Press;
using vantrel::testing::ReadFile;
using vantrel::testing::SetupEnvironment;
using vantrel::testing::UninstallIn;
using vantrel::testing::WriteFile;

struct Output {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs a program with its arguments as they are, as a user's shell would.
Output RunWith(const fs::path& program, const std::vector<std::string>& args) {
  const vantrel::testing::CliResult r = vantrel::testing::RunProgram(program.string(), args);
  return {r.exitCode, r.out, r.err};
}

// The constructor makes these files and the install test looks for them in the target. The setup
// program is left out because its real binary is copied, so an install tries eleven copies: these
// ten and setup itself.
const char* const kFiles[] = {"vantrel",     "DLLVntlE.so",  "DLLVntlD.so",  "HLPVntlE.HLP", "HLPVntlD.HLP",
                              "FILE_ID.DIZ", "INSTALLE.TXT", "INSTALLD.TXT", "README.TXT",   "LIESMICH.TXT"};

class SetupCli : public ::testing::Test {
 protected:
  SetupCli() {
    dist_ = env_.Root() / "dist";
    fs::create_directories(dist_);
    for (const char* name : kFiles) WriteFile(dist_ / name, std::string("placeholder ") + name + "\n");
    // copy_file carries the permission bits along, so the copy stays executable. It throws if the
    // program has not been built, which fails the test before any run.
    fs::copy_file(fs::path(VANTREL_DIST_DIR) / "vantrel-setup", dist_ / "vantrel-setup");
  }

  Output Setup(const std::string& script) {
    const fs::path file = env_.Root() / "script.txt";
    WriteFile(file, script);
    return Kept(RunWith(dist_ / "vantrel-setup", {"--script", file.string()}));
  }
  // What the last run of Setup or SetupAsUser wrote to stderr.
  std::string Errors() const { return errors_; }

  // Runs setup as a normal user: as root, as "nobody" through setpriv, with
  // the test's folder handed over to that user.
  Output SetupAsUser(const std::string& script) {
    const fs::path file = env_.Root() / "script.txt";
    // Written before the folder is handed over, so that the script file changes owner with the
    // rest.
    WriteFile(file, script);
    const std::vector<std::string> args = {"--script", file.string()};
    if (::geteuid() != 0) return Kept(RunWith(dist_ / "vantrel-setup", args));
    GiveToNobody(env_.Root());
    // setpriv reads its own options first, then the program, then that program's arguments, hence
    // the append below. Clearing the groups keeps root's supplementary groups from still granting
    // access.
    std::vector<std::string> asNobody = {"--reuid=65534", "--regid=65534", "--clear-groups",
                                         (dist_ / "vantrel-setup").string()};
    asNobody.insert(asNobody.end(), args.begin(), args.end());
    return Kept(RunWith(kSetpriv, asNobody));
  }

  // Passes the output through and keeps a copy of stderr, so a test can return to it after the
  // call. Runs started directly with RunWith bypass this and leave errors_ as it was.
  Output Kept(Output output) {
    errors_ = output.err;
    return output;
  }

  // Returns void because ASSERT_EQ needs that; a fatal failure here leaves this helper but not its
  // caller. The iterator does not yield the root itself, so the root gets its own call. lchown
  // changes a symbolic link rather than what it points to.
  static void GiveToNobody(const fs::path& root) {
    ASSERT_EQ(::lchown(root.c_str(), 65534, 65534), 0);
    for (const auto& entry : fs::recursive_directory_iterator(root)) ::lchown(entry.path().c_str(), 65534, 65534);
  }

  SetupEnvironment env_;
  fs::path dist_;
  std::string errors_;
};

std::string Repeated(const std::string& line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += line;
  return out;
}

// Ten files and the setup program fail to copy; the end says so.
void ExpectIncompleteInstall(const Output& install, const std::string& target, const SetupEnvironment& env) {
  // An incomplete install still exits with 0: the outcome is told in the message boxes, while a
  // nonzero status stands for script faults and wrong use.
  EXPECT_EQ(install.status, 0);
  EXPECT_NE(install.out.find("message\tInstallation error\tCould not copy this file: vantrel\n"), std::string::npos)
      << install.out;
  EXPECT_NE(install.out.find("message\tInstallation error\tThe installation is incomplete: Vantrel could not be "
                             "copied into the folder below, so no desktop entry and no entries in OS2.INI were made. " +
                             target + "\n"),
            std::string::npos)
      << install.out;
  EXPECT_EQ(install.out.find("Installation complete"), std::string::npos) << install.out;
  EXPECT_FALSE(fs::exists(env.DesktopEntry()));
  EXPECT_EQ(ReadFile(env.UserProfile()).find("WorkingPath"), std::string::npos) << ReadFile(env.UserProfile());
}

TEST_F(SetupCli, InstallIntoAReadOnlyFolderSaysItIsIncomplete) {
  const fs::path target = env_.Root() / "read-only";
  fs::create_directory(target);
  if (::geteuid() == 0) GiveToNobody(env_.Root());
  // Mode 0555 denies writing even to the folder's owner. Root would pass over the mode, which is
  // why the run below goes through SetupAsUser.
  ASSERT_EQ(::chmod(target.c_str(), 0555), 0);
  // Twelve answers: eleven boxes for the failed copies, ten files and setup, and one for the
  // closing message.
  const Output install = SetupAsUser(InstallInto(target.string()) + Repeated("1\n", 12));
  ExpectIncompleteInstall(install, target.string(), env_);
  EXPECT_EQ(Errors(), "");
  // Failed copies may leave nothing behind, temporary files included.
  EXPECT_TRUE(fs::is_empty(target));
}

TEST_F(SetupCli, InstallIntoTheRootFolderAsANormalUserSaysItIsIncomplete) {
  const Output install = SetupAsUser(InstallInto("/") + Repeated("1\n", 12));
  ExpectIncompleteInstall(install, "/", env_);
  EXPECT_EQ(Errors(), "");
  EXPECT_FALSE(fs::exists("/vantrel"));
}

// A target longer than the field takes is not cut into another folder.
TEST_F(SetupCli, FieldTextLongerThanTheFieldIsAScriptFault) {
  // The length is made up from the root: with a root of 30 characters, 300 - 30 - 1 gives 269
  // letters, and 30 + 1 + 269 is 300.
  const std::string target = (env_.Root() / std::string(300 - env_.Root().string().size() - 1, 'd')).string();
  ASSERT_EQ(target.size(), 300u);
  const Output install = Setup(InstallInto(target) + "1\n");
  EXPECT_EQ(install.status, 2);
  EXPECT_NE(Errors().find("vantrel-setup: script: dialog 303: line 3: the text for entry field 12408 is 300 bytes "
                          "long, longer than the field's 255; setup ended without doing anything more\n"),
            std::string::npos)
      << Errors();
  EXPECT_EQ(install.out.find("message"), std::string::npos) << install.out;
  // A path cut to the field's length would show up as a folder named with a long row of d's; none
  // of the names the fixture makes contains three in a row.
  for (const auto& entry : fs::directory_iterator(env_.Root()))
    EXPECT_EQ(entry.path().filename().string().find("ddd"), std::string::npos) << "a folder was made: " << entry.path();
  EXPECT_FALSE(fs::exists(env_.DesktopEntry()));
  EXPECT_EQ(ReadFile(env_.UserProfile()).find("WorkingPath"), std::string::npos);

  // At the limit it is taken.
  const std::string fits = target.substr(0, 255);
  // The refused run recorded no installation, so no overwrite question comes up and the same
  // answers fit again.
  const Output taken = Setup(InstallInto(fits) + "1\n");
  EXPECT_EQ(taken.status, 0) << Errors();
  EXPECT_TRUE(fs::exists(fs::path(fits) / "vantrel"));
}

TEST_F(SetupCli, InstallsIntoAFolderWithSpacesQuotesAndUmlautsAndUninstalls) {
  const fs::path target = env_.Root() / "my \"odd\" $dir ü";
  const Output install = Setup(InstallInto(target.string()) + "1\n");
  EXPECT_EQ(install.status, 0) << Errors();
  // The whole of stdout is compared: a dialog gives its id, title and text, a box the word
  // "message", its title and text. Progress steps do not appear here.
  EXPECT_EQ(install.out,
            "301\tVantrel v2.1 Beta 3 Setup\tSelect your language. Press \"EXIT\" to abort. Wählen Sie Ihre Sprache. "
            "Drücken Sie \"EXIT\" um abzubrechen.\n"
            "302\tVantrel v2.1 Beta 3 Setup\tChoose one of the following possibilities:\n"
            "303\tChoose directory\tPlease enter the directory where you want Vantrel to be installed.\n"
            "304\tVantrel v2.1 Beta 3 Installation\tInstalling Vantrel. To dispose Vantrel, you have to run setup and "
            "select 'Deinstall existing version of Vantrel'\n"
            "message\tVantrel v2.1 Beta 3 installation\tInstallation complete. Use vantrel-setup if you want to "
            "uninstall Vantrel. On first startup, Vantrel creates a default keyfile automatically.\n");
  for (const char* name : kFiles) EXPECT_TRUE(fs::exists(target / name)) << name;
  EXPECT_EQ(fs::status(target / "vantrel-setup").permissions() & fs::perms::owner_exec, fs::perms::owner_exec);

  const std::string entry = ReadFile(env_.DesktopEntry());
  const std::string folder = env_.Root().string();
  // Two layers of escaping meet here. Inside the quoted argument a quote or dollar sign takes a
  // backslash, and the string value then doubles that backslash, so the file holds two before each
  // of them.
  EXPECT_NE(entry.find("\nExec=\"" + folder + "/my \\\\\"odd\\\\\" \\\\$dir ü/vantrel\"\n"), std::string::npos)
      << entry;
  // Path is a plain string and not a command line, so quotes and the dollar sign stand unescaped.
  EXPECT_NE(entry.find("\nPath=" + folder + "/my \"odd\" $dir ü\n"), std::string::npos) << entry;
  ASSERT_STRNE(DESKTOP_FILE_VALIDATE, "") << "desktop-file-validate is missing (package desktop-file-utils)";
  const Output validate = RunWith(DESKTOP_FILE_VALIDATE, {env_.DesktopEntry().string()});
  EXPECT_EQ(validate.status, 0) << validate.out << validate.err;
  // The validator can print warnings and still exit with 0, so its output has to be empty too.
  EXPECT_EQ(validate.out + validate.err, "");

  // 6 confirms the question, the first 1 closes the error about the missing key file, the second
  // the closing message.
  const Output uninstall = Setup(UninstallIn() + "6\n1\n1\n");
  EXPECT_EQ(uninstall.status, 0) << Errors();
  EXPECT_NE(uninstall.out.find("message\tDeinstallation error\tCould not delete this file: Vantrel.INI\n"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(env_.DesktopEntry()));
  EXPECT_EQ(ReadFile(env_.UserProfile()), "");
  EXPECT_TRUE(fs::exists(target / "vantrel-setup"));
  EXPECT_FALSE(fs::exists(target / "vantrel"));
}

TEST_F(SetupCli, ExitCodesTellScriptFaultsAndWrongUse) {
  const Output exitAtOnce = Setup(Press(vantrel::ids::kDidCancel));
  EXPECT_EQ(exitAtOnce.status, 0) << Errors();
  EXPECT_FALSE(fs::exists(env_.UserProfile())) << "leaving at the language choice touches no profile";

  // The script ends after the language, so the next dialog finds no answer and is cancelled; that
  // gives status 1, apart from the 2 for refused scripts and options.
  const Output missing = Setup(Press(vantrel::ids::setup::kBtnEnglish));
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(Errors().find("vantrel-setup: script: dialog 302: no answer; took Cancel"), std::string::npos) << Errors();

  const fs::path setup = dist_ / "vantrel-setup";
  EXPECT_EQ(RunWith(setup, {"--script", (env_.Root() / "none.txt").string()}).status, 2);
  EXPECT_EQ(RunWith(setup, {"--bogus"}).status, 2);
  // A script is read only up to 1 MiB: longer files and endless devices are refused.
  WriteFile(env_.Root() / "long.txt", std::string(1024 * 1024 + 1, '\n'));
  // The file is one byte over the limit. The device reports no useful size and never ends, so the
  // limit has to hold while reading.
  for (const fs::path& script : {env_.Root() / "long.txt", fs::path("/dev/zero")}) {
    const Output refused = RunWith(setup, {"--script", script.string()});
    EXPECT_EQ(refused.status, 2) << script;
    EXPECT_NE(refused.err.find("is longer than 1024 KiB"), std::string::npos) << refused.err;
  }
  const Output help = RunWith(setup, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--script FILE"), std::string::npos);
}

}  // namespace
