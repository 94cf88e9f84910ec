// Key-file fuzzing: a key file of any contents is loaded as at start-up (a
// damaged one is kept aside, a refused record leaves defaults), saved again
// and reloaded: what was loaded must come back unchanged, and nothing may
// crash or hang.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/message_box_service.h"
#include "platform/profile.h"
#include "settings/key_file.h"
#include "settings/settings.h"

namespace {

namespace fs = std::filesystem;
using namespace vantrel;

// One folder per fuzzing process, emptied before every input; in memory when
// the machine has /dev/shm, since every save syncs the file to disk.
const fs::path& Folder() {
  static const fs::path folder = [] {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path f = base / ("vantrel-fuzz-keyfile-" + std::to_string(::getpid()));
    fs::create_directories(f);
    return f;
  }();
  return folder;
}

void Empty(const fs::path& folder) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Messages are expected here; nobody is there to read them.
  platform::SetMessageBoxService(std::make_unique<platform::ScriptMessageBoxService>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path folder = Folder();
  Empty(folder);
  const std::string path = (folder / "Vantrel.INI").string();
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  settings::APPINFO info;
  settings::TSETTINGS loaded;
  const auto result = settings::LoadKeyFile(loaded, info, path);
  if (result == settings::KeyFileLoad::OpenFailed) {
    // Only a damaged file fails to open, and then it was kept aside.
    if (!fs::exists(path + ".damaged")) std::abort();
    return 0;
  }
  // Whatever was taken in is written out and read back the same.
  if (!settings::SaveKeyFile(loaded, info, path)) std::abort();
  settings::TSETTINGS reread;
  reread.COLORS.AXIS = 12345;  // proves that the load replaced it
  if (settings::LoadKeyFile(reread, info, path) != settings::KeyFileLoad::Loaded) std::abort();
  if (!(reread == loaded)) std::abort();
  return 0;
}
