// The German texts outside the library: the parser's errors, the program's
// own strings, the help window, the message boxes, vantrel-cli's reports and
// setup. Every field of every table has a text (tests/resources).
#include "resources/language_texts.h"

namespace vantrel::lang::de {

// Supplies the German wording as a single constant table, grouped by the part of the program that
// shows it. It holds data only; the code that displays a message picks a field and adds the
// variable parts. Some texts are complete, some carry placeholders, and others are fragments to be
// joined with a value. A const object at namespace scope is private to its source file by default,
// so this extern declaration has to come before the definition to let other files link to the
// table.
extern const ProgramTexts kTexts;
// Designated initialisers must follow the order in which the struct declares its members, and a
// field left out still compiles, without a text of its own here. Keep the number and order of the
// %s marks: stepTooSmall takes the step, then the two bounds. Fragments keep their edge spaces and
// open quotes, as in varNotFound, which ends in a quotation mark just before the name.
// Neighbouring literals are joined without a space, so each piece needs its own. The "\\n" in some
// setup texts is a backslash and an n, not a line break.
const ProgramTexts kTexts = {
    .errors =
        {
            .error = "Fehler ",
            .position = " (Zeichen ",
            .noError = ": Kein Fehler",
            .varNotFound = ": Variable nicht gefunden: \"",
            .badVarName = ": Unerlaubter Variablenname: \"",
            .badHandle = ": Funktion nicht initialisiert / falsches Funktionshandle",
            .varExists = ": Variable existiert bereits: \"",
            .openBracket = ": \"(\" erwartet",
            .closeBracket = ": \")\" erwartet",
            .divByZero = ": Teilen durch 0",
            .valueExpected = ": Zahlenwert erwartet",
            .operatorExpected = ": Operator (+,-,etc.) erwartet",
            .unknownFunction = ": Unbekannte Funktion: \"",
            .rendering = ": Rechenfehler",
            .badFunctionCall = ": Fehlerhafter Funktionsaufruf",
            .numberFormat = ": Ungültiges Zahlenformat",
            .varNameTooLong = ": Zu langer Variablenname",
            .initialization = ": Initialisierungsfehler entdeckt.",
            .badPowerBase = ": Fehlerhafte Potenz (Basis kleiner als 0)",
            .overflow = ": Fließkomma-Überlauf",
            .outOfRange = ": Bereichsüberschreitung",
            .varInUse = ": Variable wird zur Zeit benutzt",
            .negTrunc = ": Negative Wurzel",
            .badPower = ": Fehler beim Potenzieren",
            .parser = ": Parserfehler entdeckt: \"",
            .cannotDerivate = ": Kann Funktion nicht ableiten: \"",
            .unknown = ": Unbekannter Fehler",
        },
    .own =
        {
            .error = "Fehler",
            .cannotOpenProfile = "%s: Konnte Benutzerprofildatei OS2.INI nicht öffnen. Programm beendet.",
            .cannotReadProfile = "%s: Konnte Einstellungen nicht laden. Standardeinstellungen erzeugt.",
            .errorClosingProfile = "Fehler beim Schließen der Profildatei: %s",
            .errorOpeningLibrary = "Fehler beim öffnen der DLL: %s",
            .errorClosingLibrary = "Fehler beim Schließen der DLL: %s",
            .errorCode = "Fehler %s",
            .cannotWriteFile = "Die Datei '%s' konnte nicht geschrieben werden.",
            .rangeTooWide =
                "Der Bereich von %s bis %s ist unbrauchbar: seine Breite übersteigt die größte darstellbare Zahl.",
            .keyFileDamaged = "Die Einstellungsdatei %s ist beschädigt. Sie wurde als %s aufbewahrt, und "
                              "Standardeinstellungen wurden "
                              "erzeugt.",
            .stepTooSmall =
                "Die Schrittweite %s kann t zwischen %s und %s nicht verändern. Wählen Sie eine größere Schrittweite.",
        },
    .helpWindow =
        {
            .contents = "Inhalt",
            .index = "Index",
            .search = "Suchen",
            .back = "Zurück",
            .forward = "Vorwärts",
            .keyword = "Stichwort",
            .searchPrompt = "Suchbegriffe, dann Eingabe",
            .nothingFound = "Nichts gefunden.",
            .panelNotFound = "Hilfeseite nicht gefunden",
            .noSuchPanel = "Die Hilfedatei enthält keine Seite %1.",
        },
    .messageBox =
        {
            .ok = "OK",
            .cancel = "Abbrechen",
            .abort = "Abbruch",
            .retry = "Wiederholen",
            .ignore = "Ignorieren",
            .yes = "Ja",
            .no = "Nein",
            .enter = "Eingabe",
        },
    .report =
        {
            .xRange = "x-Bereich von",
            .to = "bis",
            .values = "Werte",
            .roots = "Nullstellen",
            .turningPoints = "Extrempunkte",
            .saddlePoints = "Wendepunkte",
            .maximum = "Maximum",
            .minimum = "Minimum",
            .undecided = "unentschieden (f'' = 0)",
            .noSecondDerivative = "unentschieden (f'' nicht auswertbar)",
            .notSearched = "nicht gesucht (siehe die Meldung oben)",
            .everywhere = "an jeder Stelle des x-Bereichs",
            .integralFrom = "Integral von x =",
            .integralTo = "bis x =",
            .failedSamples = "Auswertungsfehler",
            .intersections = "Schnittpunkte",
            .error = "Fehler",
        },
    .setupStrings =
        {
            .error = "Fehler",
            .cannotOpenProfile = "Benutzerschlüsseldatei OS2.INI konnte nicht geöffnet werden.",
            .deinstallRequestTitle = "Vantrel Deinstallation Bestätigung",
            .deinstallRequestStart = "Wollen Sie wirklich die existierende Version von Vantrel im Verzeichnis ",
            .deinstallRequestEnd = " löschen? Dies wird die Änderungen in OS2.INI zurücksetzen.",
            .installTitle = "Vantrel v2.1 Beta 3 Installation",
            .existingVersionStart = "Eine Version von Vantrel existiert bereits: ",
            .existingVersionEnd = ". Soll diese überschrieben werden?",
            .invalidDirectory = "Ungültiges Verzeichnis",
            .directoryNotCreated = "Verzeichnis existiert nicht und konnte auch nicht angelegt werden.",
            .creatingIni = "Erstelle INI-Datei...",
            .updatingProfile = "Ändere Benutzerprofil OS2.INI...",
            .copying = "Kopiere ",
            .installComplete = "Die Installation ist abgeschlossen. Benutzen Sie vantrel-setup, falls Sie Vantrel "
                               "wieder deinstallieren "
                               "wollen. Beim ersten Start wird automatisch eine Standardschlüsseldatei erstellt.",
            .desktopObjects = "Erstelle Objekt auf Arbeitsoberfläche...",
            .installBreak = "Abbruch. Installation beendet.",
            .deleting = "Lösche ",
            .deinstallComplete = "Deinstallation beendet. Sie können nun vantrel-setup löschen.",
            .removingObject = "Entferne Objekt auf der Arbeitsoberfläche",
            .deinstallBreak = "Abbruch. Deinstallation beendet.",
            .deinstallTitle = "Vantrel v2.1 Deinstallation",
            .deletingProfiles = "Lösche Vantrel-INI-Dateien",
            .cleaningProfile = "Schlüsseldateien werden aufgeräumt",
            .installError = "Fehler beim Installieren",
            .cannotCopy = "Diese Datei konnte nicht kopiert werden: ",
            .cannotCreateObject = "Die Objekte auf der Arbeitsoberfläche konnten nicht erstellt werden",
            .cannotSetupProfile = "Die Schlüsseldatei OS2.INI konnte nicht angepaßt werden",
            .deinstallError = "Fehler beim Deinstallieren",
            .cannotDelete = "Diese Datei konnte nicht gelöscht werden: ",
            .cannotDeleteObject = "Die Objekte auf der Arbeitsoberfläche konnten nicht gelöscht werden",
            .cannotCleanProfile = "Die Schlüsseldatei OS2.INI konnte nicht aufgeräumt werden",
            .installIncomplete =
                "Die Installation ist unvollständig: Vantrel konnte nicht in das folgende Verzeichnis kopiert werden, "
                "daher wurden kein Objekt auf der Arbeitsoberfläche und keine Einträge in OS2.INI angelegt.\\n",
            .deinstallIncomplete =
                "Die Deinstallation ist unvollständig: Vantrel konnte nicht aus dem folgenden Verzeichnis gelöscht "
                "werden, daher bleiben das Objekt auf der Arbeitsoberfläche und die Einträge in OS2.INI erhalten.\\n",
            .notAnInstallation = "Das folgende Verzeichnis enthält keine mit vantrel-setup angelegte Installation von "
                                 "Vantrel, daher wurde "
                                 "nichts gelöscht, und das Objekt auf der Arbeitsoberfläche und die Einträge in "
                                 "OS2.INI bleiben erhalten.\\n",
            .outOfMemory = "Es ist nicht genug Speicher frei. Setup wird beendet.",
        },
    .setupDialogs =
        {
            .chooseLanguage = "Wählen Sie Ihre Sprache. Drücken Sie \"EXIT\" um abzubrechen.",
            .languageName = "Deutsch",
            .choose = "Wählen Sie eine der folgenden Möglichkeiten:",
            .install = "Vantrel installieren.",
            .deinstall = "Vorhandene Version deinstallieren.",
            .leave = "Setup verlassen.",
            .directoryTitle = "Verzeichnis wählen",
            .enterDirectory = "Bitte geben Sie das Verzeichnis ein, in dem Vantrel installiert werden soll.",
            .ok = "~OK",
            .cancel = "~Abbruch",
            .installTitle = "Vantrel v2.1 Beta 3 Installation",
            .installing = "Vantrel wird nun installiert. Um Vantrel wieder zu entfernen, müssen Sie im Setup "
                          "'Vorhandene Version deinstallieren' wählen.",
            .installStatus = "Installiere...",
            .deinstallTitle = "Vantrel v2.1 Beta 3 Deinstallation",
            .deinstalling = "Vantrel wird deinstalliert. Die Systemschlüsseldateieb (.INI) werden aufgeräumt.",
            .deinstallStatus = "Deinstalliere...",
            .stop = "~Stop",
        },
};

}  // namespace vantrel::lang::de
