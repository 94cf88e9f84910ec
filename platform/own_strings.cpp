#include "platform/own_strings.h"

#include <iterator>

namespace vantrel::platform {

namespace {

const VantrelStringEntry kOwnStrings[] = {
    {kOwnError, "Error"},
    {kOwnCannotOpenProfile, "%s: Could not open user profile OS2.INI. Program terminated"},
    {kOwnCannotReadProfile, "%s: Could not read profile data. Created default settings."},
    {kOwnErrorClosingProfile, "Error on closing profile: %s"},
    {kOwnErrorOpeningLibrary, "Error opening DLL: %s"},
    {kOwnErrorClosingLibrary, "Error closing DLL: %s"},
    {kOwnErrorCode, "Error %s"},
    {kOwnCannotWriteFile, "Could not write the file '%s'."},
    {kOwnRangeTooWide, "The range from %s to %s cannot be used: its width exceeds the largest number."},
    {kOwnKeyFileDamaged, "The settings file %s is damaged. It was kept as %s, and default settings were created."},
    {kOwnStepTooSmall, "The step width %s cannot change t between %s and %s. Choose a larger step width."},
    {kOwnError + kOwnGermanOffset, "Fehler"},
    {kOwnCannotOpenProfile + kOwnGermanOffset,
     "%s: Konnte Benutzerprofildatei OS2.INI nicht öffnen. Programm beendet."},
    {kOwnCannotReadProfile + kOwnGermanOffset, "%s: Konnte Einstellungen nicht laden. Standardeinstellungen erzeugt."},
    {kOwnErrorClosingProfile + kOwnGermanOffset, "Fehler beim Schließen der Profildatei: %s"},
    {kOwnErrorOpeningLibrary + kOwnGermanOffset, "Fehler beim öffnen der DLL: %s"},
    {kOwnErrorClosingLibrary + kOwnGermanOffset, "Fehler beim Schließen der DLL: %s"},
    {kOwnErrorCode + kOwnGermanOffset, "Fehler %s"},
    {kOwnCannotWriteFile + kOwnGermanOffset, "Die Datei '%s' konnte nicht geschrieben werden."},
    {kOwnRangeTooWide + kOwnGermanOffset,
     "Der Bereich von %s bis %s ist unbrauchbar: seine Breite übersteigt die größte darstellbare Zahl."},
    {kOwnKeyFileDamaged + kOwnGermanOffset,
     "Die Einstellungsdatei %s ist beschädigt. Sie wurde als %s aufbewahrt, und Standardeinstellungen wurden "
     "erzeugt."},
    {kOwnStepTooSmall + kOwnGermanOffset,
     "Die Schrittweite %s kann t zwischen %s und %s nicht verändern. Wählen Sie eine größere Schrittweite."},
};

const VantrelResourceTable kOwnTable = {
    kVantrelResourceAbi,
    kOwnStrings,
    static_cast<std::uint32_t>(std::size(kOwnStrings)),
    nullptr,
    0,  // dialogs
    nullptr,
    0,  // menus
    nullptr,
    0,  // accelerator tables
    nullptr,
    0,  // help tables
    nullptr,
    0,  // help subtables
    nullptr,
    0,  // bitmaps
    nullptr,
    0,  // icons
    nullptr,
    0,  // pointers
};

}  // namespace

const VantrelResourceTable* OwnResourceTable() { return &kOwnTable; }

}  // namespace vantrel::platform
