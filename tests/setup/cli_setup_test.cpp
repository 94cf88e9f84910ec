// vantrel-setup as a user runs it: --script answers, stdout lines, exit
// codes, and the desktop entry it writes checked by desktop-file-validate.
// The program is copied from build/dist into a fresh distribution folder
// beside placeholder files, since it installs from the folder it lies in.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/setup/setup_environment.h"

namespace {

namespace fs = std::filesystem;
using vantrel::testing::ReadFile;
using vantrel::testing::SetupEnvironment;
using vantrel::testing::WriteFile;

struct Output {
  int status = -1;
  std::string out;
};

// Runs a command line through the shell (the test's own arguments only).
Output RunCommand(const std::string& command) {
  Output result;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 4096> buffer{};
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) result.out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string Quoted(const fs::path& path) {
  std::string out = "'";
  for (char c : path.string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

const char* const kFiles[] = {"vantrel",      "DLLVntlE.so",  "DLLVntlD.so", "HLPVntlE.HLP", "HLPVntlD.HLP",
                              "FILE_ID.DIZ",  "INSTALLE.TXT", "INSTALLD.TXT", "README.TXT",  "LIESMICH.TXT"};

class SetupCli : public ::testing::Test {
 protected:
  SetupCli() {
    dist_ = env_.Root() / "dist";
    fs::create_directories(dist_);
    for (const char* name : kFiles) WriteFile(dist_ / name, std::string("placeholder ") + name + "\n");
    fs::copy_file(fs::path(VANTREL_DIST_DIR) / "vantrel-setup", dist_ / "vantrel-setup");
  }

  Output Setup(const std::string& script) {
    const fs::path file = env_.Root() / "script.txt";
    WriteFile(file, script);
    return RunCommand(Quoted(dist_ / "vantrel-setup") + " --script " + Quoted(file) + " 2>" +
                      Quoted(env_.Root() / "stderr.txt"));
  }
  std::string Errors() const { return ReadFile(env_.Root() / "stderr.txt"); }

  SetupEnvironment env_;
  fs::path dist_;
};

TEST_F(SetupCli, InstallsIntoAFolderWithSpacesQuotesAndUmlautsAndUninstalls) {
  const fs::path target = env_.Root() / "my \"odd\" $dir ü";
  const Output install = Setup("12390\n12399\n12408=" + target.string() + "\n12324\n1\n");
  EXPECT_EQ(install.status, 0) << Errors();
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
  EXPECT_NE(entry.find("\nExec=\"" + folder + "/my \\\\\"odd\\\\\" \\\\$dir ü/vantrel\"\n"), std::string::npos)
      << entry;
  EXPECT_NE(entry.find("\nPath=" + folder + "/my \"odd\" $dir ü\n"), std::string::npos) << entry;
  ASSERT_STRNE(DESKTOP_FILE_VALIDATE, "") << "desktop-file-validate is missing (package desktop-file-utils)";
  const Output validate = RunCommand(std::string(DESKTOP_FILE_VALIDATE) + " " + Quoted(env_.DesktopEntry()) + " 2>&1");
  EXPECT_EQ(validate.status, 0) << validate.out;
  EXPECT_EQ(validate.out, "");

  const Output uninstall = Setup("12390\n12400\n6\n1\n1\n");
  EXPECT_EQ(uninstall.status, 0) << Errors();
  EXPECT_NE(uninstall.out.find("message\tDeinstallation error\tCould not delete this file: Vantrel.INI\n"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(env_.DesktopEntry()));
  EXPECT_EQ(ReadFile(env_.UserProfile()), "");
  EXPECT_TRUE(fs::exists(target / "vantrel-setup"));
  EXPECT_FALSE(fs::exists(target / "vantrel"));
}

TEST_F(SetupCli, ExitCodesTellScriptFaultsAndWrongUse) {
  const Output exitAtOnce = Setup("12325\n");
  EXPECT_EQ(exitAtOnce.status, 0) << Errors();
  EXPECT_FALSE(fs::exists(env_.UserProfile())) << "leaving at the language choice touches no profile";

  const Output missing = Setup("12390\n");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(Errors().find("vantrel-setup: script: dialog 302: no answer; took Cancel"), std::string::npos) << Errors();

  EXPECT_EQ(RunCommand(Quoted(dist_ / "vantrel-setup") + " --script " + Quoted(env_.Root() / "none.txt") + " 2>&1")
                .status,
            2);
  EXPECT_EQ(RunCommand(Quoted(dist_ / "vantrel-setup") + " --bogus 2>&1").status, 2);
  const Output help = RunCommand(Quoted(dist_ / "vantrel-setup") + " --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--script FILE"), std::string::npos);
}

}  // namespace
