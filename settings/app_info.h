// The application record: what the running program knows about itself
// (language, resource library, paths, its windows) and two small choices of
// the user that are not stored (export separator, derivatives to draw).
// Window handles are opaque ids, so that the layers below the windows can
// carry them without knowing them.
#pragma once
#include <cstdint>
#include <string>

#include "platform/msgbox.h"
#include "platform/resource_module.h"
#include "resources/languages.h"

namespace vantrel::settings {

using platform::HWND;  // 0 = no window

struct APPINFO {
  platform::HAB ANCHORBLOCK = 0;
  std::int32_t LANGUAGE = lang::Fallback().value;  // a value of resources/languages.h: 1 German, 2 English
  std::uint32_t STRINGOFFSET = 0;                  // its own-string offset: 64 for German, 0 for English
  std::int16_t LOGODISPLAYTIME = -1;               // ms; -1 until closed, 0 no logo
  std::string LIBRARYNAME;                         // module name, or the full file name tried last
  platform::HMODULE LIBRARYHANDLE = 0;             // resource library; 0 while none is loaded
  std::string WORKINGPATH;
  std::string KEYFILEPATH;   // empty until start-up has built it
  std::string HELPFILENAME;  // the language's help file: "HLPVntlE.HLP", "HLPVntlD.HLP"
  HWND FRAMEWINDOW = 0;
  HWND CLIENTWINDOW = 0;
  std::uint32_t HELPINSTANCE = 0;
  HWND VIEWWINDOW = 0;
  char EXPORTSEPARATOR = ';';
  std::uint8_t DERIVATIONSET = 0;  // bit 0 f', bit 1 f'', bit 2 f'''
};

// Sets LANGUAGE and the own-string offset of that language (0 for a value
// no language has, as for the fallback).
void SetLanguage(APPINFO& info, std::int32_t language);

// What every part may ask of the application object without knowing the
// shell: the shell's TGRAPHAPP derives from it.
class TAPPLICATIONBASE {
 public:
  virtual ~TAPPLICATIONBASE() = default;
};

// The application object, set when it is built and valid until the program
// ends; null before (and in programs without one). Its record and settings
// are reached through settings::App() (settings/app_context.h).
extern TAPPLICATIONBASE* GApplication;

}  // namespace vantrel::settings
