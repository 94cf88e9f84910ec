#include "setup/install_manifest.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/atomic_file.h"
#include "setup/install_files.h"

namespace vantrel::setup {
namespace {

namespace fs = std::filesystem;

// The first line: tells our manifest from any other file of that name.
constexpr std::string_view kManifestMarker = "Vantrel installation, files:";
// A manifest is a few hundred bytes; anything much larger is not ours.
constexpr std::uintmax_t kMaxManifestSize = 64 * 1024;

bool BelongsToFileSet(std::string_view name) {
  return name == kKeyFile || std::find(kInstallFiles.begin(), kInstallFiles.end(), name) != kInstallFiles.end();
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

bool WriteInstallManifest(const std::string& folder, const std::vector<std::string>& files) {
  std::string text(kManifestMarker);
  text += '\n';
  for (const std::string& name : files) text += name + '\n';
  return platform::WriteFileAtomically(JoinPath(folder, kManifestFile), text);
}

std::optional<std::vector<std::string>> ReadInstallManifest(const std::string& folder) {
  if (folder.empty() || folder.front() != '/') return std::nullopt;
  if (!IsRegularFile(JoinPath(folder, kInstallFiles[0]))) return std::nullopt;
  const std::string manifest = JoinPath(folder, kManifestFile);
  std::error_code ec;
  if (!IsRegularFile(manifest) || fs::file_size(manifest, ec) > kMaxManifestSize || ec) return std::nullopt;
  std::ifstream in(manifest, std::ios::binary);
  std::string line;
  if (!std::getline(in, line) || line != kManifestMarker) return std::nullopt;
  std::vector<std::string> listed;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    if (!BelongsToFileSet(line)) return std::nullopt;
    if (std::find(listed.begin(), listed.end(), line) == listed.end()) listed.push_back(line);
  }
  if (in.bad()) return std::nullopt;
  // In the order of the file set, the key file last.
  std::vector<std::string> files;
  for (std::string_view name : kInstallFiles)
    if (std::find(listed.begin(), listed.end(), name) != listed.end()) files.emplace_back(name);
  if (std::find(listed.begin(), listed.end(), kKeyFile) != listed.end()) files.emplace_back(kKeyFile);
  return files;
}

void RemoveLeftoverCopies(const std::string& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    for (std::string_view file : kInstallFiles) {
      if (platform::IsAtomicFileLeftover(name, std::string(file)) && IsRegularFile(it->path().string())) {
        ::unlink(it->path().c_str());
        break;
      }
    }
  }
}

}  // namespace vantrel::setup
