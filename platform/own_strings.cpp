#include "platform/own_strings.h"

#include <iterator>

namespace vantrel::platform {

namespace {

const VantrelStringEntry kOwnStrings[] = {
    {1, "Error"},
    {2, "%s: Could not open user profile OS2.INI. Program terminated"},
    {3, "%s: Could not read profile data. Created default settings."},
    {4, "Error on closing profile: %s"},
    {5, "Error opening DLL: %s"},
    {6, "Error closing DLL: %s"},
    {7, "Error %s"},
    {8, "Could not write the file '%s'."},
    {65, "Fehler"},
    {66, "%s: Konnte Benutzerprofildatei OS2.INI nicht öffnen. Programm beendet."},
    {67, "%s: Konnte Einstellungen nicht laden. Standardeinstellungen erzeugt."},
    {68, "Fehler beim Schließen der Profildatei: %s"},
    {69, "Fehler beim öffnen der DLL: %s"},
    {70, "Fehler beim Schließen der DLL: %s"},
    {71, "Fehler %s"},
    {72, "Die Datei '%s' konnte nicht geschrieben werden."},
};

const VantrelResourceTable kOwnTable = {
    kVantrelResourceAbi,
    kOwnStrings, static_cast<std::uint32_t>(std::size(kOwnStrings)),
    nullptr, 0,  // dialogs
    nullptr, 0,  // menus
    nullptr, 0,  // accelerator tables
    nullptr, 0,  // help tables
    nullptr, 0,  // help subtables
    nullptr, 0,  // bitmaps
    nullptr, 0,  // icons
    nullptr, 0,  // pointers
};

}  // namespace

const VantrelResourceTable* OwnResourceTable() { return &kOwnTable; }

}  // namespace vantrel::platform
