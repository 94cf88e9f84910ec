// Setup's string table: English at 1 to 35, German at the same id + 700.
#include "setup/setup_tables.h"

namespace vantrel::setup {

const VantrelStringEntry kSetupStrings[] = {
    {1, "Error"},
    {2, "Could not open user profile OS2.INI."},
    {3, "Vantrel deinstallation request"},
    {4, "Do you really want to delete the existing version of Vantrel in directory "},
    {5, "? This will undo the changes in your OS2.INI."},
    {6, "Vantrel v2.1 Beta 3 installation"},
    {7, "There is already an existing version of Vantrel: "},
    {8, ". Shall it be overwritten?"},
    {9, "Invalid directory"},
    {10, "Directory does not exist and could also not be created."},
    {11, ""},
    {12, "Updating user INI-file OS2.INI..."},
    {13, "Copying "},
    {14,
     "Installation complete. Use vantrel-setup if you want to uninstall Vantrel. On first startup, Vantrel "
     "creates a default keyfile automatically."},
    {15, "Desktop-objects..."},
    {16, "User break. Installation terminated."},
    {17, "Deleting "},
    {18, "Deinstallation complete. You may delete vantrel-setup now."},
    {19, "Removing Desktop object"},
    {20, "User break. Deinstallation terminated."},
    {21, "Vantrel v2.1 Beta 3 deinstallation"},
    {22, "Deleting Vantrel profiles"},
    {23, "Cleaning up system INI files"},
    {24, "Installation error"},
    {25, "Could not copy this file: "},
    {26, "Could not create desktop objects"},
    {27, "Could not setup OS2.INI"},
    {28, "Deinstallation error"},
    {29, "Could not delete this file: "},
    {30, "Could not delete desktop objects"},
    {31, "Could not clean up OS2.INI"},
    {32,
     "The installation is incomplete: Vantrel could not be copied into the folder below, so no desktop entry "
     "and no entries in OS2.INI were made.\\n"},
    {33,
     "The deinstallation is incomplete: Vantrel could not be deleted from the folder below, so the desktop "
     "entry and the entries in OS2.INI were kept.\\n"},
    {34,
     "The folder below holds no installation of Vantrel made by vantrel-setup, so nothing was deleted and the "
     "desktop entry and the entries in OS2.INI were kept.\\n"},
    {35, "There is not enough memory left. Setup ends."},

    {701, "Fehler"},
    {702, "Benutzerschlüsseldatei OS2.INI konnte nicht geöffnet werden."},
    {703, "Vantrel Deinstallation Bestätigung"},
    {704, "Wollen Sie wirklich die existierende Version von Vantrel im Verzeichnis "},
    {705, " löschen? Dies wird die Änderungen in OS2.INI zurücksetzen."},
    {706, "Vantrel v2.1 Beta 3 Installation"},
    {707, "Eine Version von Vantrel existiert bereits: "},
    {708, ". Soll diese überschrieben werden?"},
    {709, "Ungültiges Verzeichnis"},
    {710, "Verzeichnis existiert nicht und konnte auch nicht angelegt werden."},
    {711, "Erstelle INI-Datei..."},
    {712, "Ändere Benutzerprofil OS2.INI..."},
    {713, "Kopiere "},
    {714,
     "Die Installation ist abgeschlossen. Benutzen Sie vantrel-setup, falls Sie Vantrel wieder deinstallieren "
     "wollen. Beim ersten Start wird automatisch eine Standardschlüsseldatei erstellt."},
    {715, "Erstelle Objekt auf Arbeitsoberfläche..."},
    {716, "Abbruch. Installation beendet."},
    {717, "Lösche "},
    {718, "Deinstallation beendet. Sie können nun vantrel-setup löschen."},
    {719, "Entferne Objekt auf der Arbeitsoberfläche"},
    {720, "Abbruch. Deinstallation beendet."},
    {721, "Vantrel v2.1 Deinstallation"},
    {722, "Lösche Vantrel-INI-Dateien"},
    {723, "Schlüsseldateien werden aufgeräumt"},
    {724, "Fehler beim Installieren"},
    {725, "Diese Datei konnte nicht kopiert werden: "},
    {726, "Die Objekte auf der Arbeitsoberfläche konnten nicht erstellt werden"},
    {727, "Die Schlüsseldatei OS2.INI konnte nicht angepaßt werden"},
    {728, "Fehler beim Deinstallieren"},
    {729, "Diese Datei konnte nicht gelöscht werden: "},
    {730, "Die Objekte auf der Arbeitsoberfläche konnten nicht gelöscht werden"},
    {731, "Die Schlüsseldatei OS2.INI konnte nicht aufgeräumt werden"},
    {732,
     "Die Installation ist unvollständig: Vantrel konnte nicht in das folgende Verzeichnis kopiert werden, "
     "daher wurden kein Objekt auf der Arbeitsoberfläche und keine Einträge in OS2.INI angelegt.\\n"},
    {733,
     "Die Deinstallation ist unvollständig: Vantrel konnte nicht aus dem folgenden Verzeichnis gelöscht "
     "werden, daher bleiben das Objekt auf der Arbeitsoberfläche und die Einträge in OS2.INI erhalten.\\n"},
    {734,
     "Das folgende Verzeichnis enthält keine mit vantrel-setup angelegte Installation von Vantrel, daher wurde "
     "nichts gelöscht, und das Objekt auf der Arbeitsoberfläche und die Einträge in OS2.INI bleiben erhalten.\\n"},
    {735, "Es ist nicht genug Speicher frei. Setup wird beendet."},
};
const std::uint32_t kSetupStringCount = sizeof(kSetupStrings) / sizeof(kSetupStrings[0]);

}  // namespace vantrel::setup
