// The English texts outside the library: the parser's errors, the program's
// own strings, the help window, the message boxes, vantrel-cli's reports and
// setup. Every field of every table has a text (tests/resources).
#include "resources/language_texts.h"

namespace vantrel::lang::en {

extern const ProgramTexts kTexts;
// Designated initializers must follow the order of the fields, which is the order of the X(...)
// lists in language_texts.h; a field left out compiles and stays null. Many texts are fragments,
// so their spaces and punctuation count: error "Error ", a number, position " (pos. ", a number
// and varNotFound join to "Error 101 (pos. 5): Variable not found: "y"". The deinstall request is
// split in the same way around the directory. Placeholders belong to the text too: stepTooSmall
// has three %s, the step and then the two bounds of t, while noSuchPanel uses %1.
const ProgramTexts kTexts = {
    .errors =
        {
            .error = "Error ",
            .position = " (pos. ",
            .noError = ": No error",
            .varNotFound = ": Variable not found: \"",
            .badVarName = ": Invalid variable name: \"",
            .badHandle = ": Function not initialized / bad function handle",
            .varExists = ": Variable already exists: \"",
            .openBracket = ": \"(\" expected",
            .closeBracket = ": \")\" expected",
            .divByZero = ": Division by zero",
            .valueExpected = ": Value expected",
            .operatorExpected = ": Operator (+,-,etc.) expected",
            .unknownFunction = ": Unknown function: \"",
            .rendering = ": Rendering error",
            .badFunctionCall = ": Invalid function call",
            .numberFormat = ": Invalid number format",
            .varNameTooLong = ": Variable name too long",
            .initialization = ": Initialization error found.",
            .badPowerBase = ": Bad power (Base is lower than zero)",
            .overflow = ": Floating point overflow",
            .outOfRange = ": Out of range",
            .varInUse = ": Variable is currently in use",
            .negTrunc = ": Negative truncate",
            .badPower = ": Invalid power",
            .parser = ": Parser error found: \"",
            .cannotDerivate = ": Cannot derivate function: \"",
            .unknown = ": Unknown Error",
        },
    .own =
        {
            .error = "Error",
            .cannotOpenProfile = "%s: Could not open user profile OS2.INI. Program terminated",
            .cannotReadProfile = "%s: Could not read profile data. Created default settings.",
            .errorClosingProfile = "Error on closing profile: %s",
            .errorOpeningLibrary = "Error opening DLL: %s",
            .errorClosingLibrary = "Error closing DLL: %s",
            .errorCode = "Error %s",
            .cannotWriteFile = "Could not write the file '%s'.",
            .rangeTooWide = "The range from %s to %s cannot be used: its width exceeds the largest number.",
            .keyFileDamaged = "The settings file %s is damaged. It was kept as %s, and default settings were created.",
            .stepTooSmall = "The step width %s cannot change t between %s and %s. Choose a larger step width.",
        },
    .helpWindow =
        {
            .contents = "Contents",
            .index = "Index",
            .search = "Search",
            .back = "Back",
            .forward = "Forward",
            .keyword = "Keyword",
            .searchPrompt = "Words to find, then Enter",
            .nothingFound = "Nothing found.",
            .panelNotFound = "Panel not found",
            .noSuchPanel = "The help file holds no panel %1.",
        },
    .messageBox =
        {
            .ok = "OK",
            .cancel = "Cancel",
            .abort = "Abort",
            .retry = "Retry",
            .ignore = "Ignore",
            .yes = "Yes",
            .no = "No",
            .enter = "Enter",
        },
    .report =
        {
            .xRange = "x range from",
            .to = "to",
            .values = "values",
            .roots = "roots",
            .turningPoints = "turning points",
            .saddlePoints = "saddle points",
            .maximum = "maximum",
            .minimum = "minimum",
            .undecided = "undecided (f'' = 0)",
            .noSecondDerivative = "undecided (f'' cannot be evaluated)",
            .notSearched = "not searched (see the message above)",
            .everywhere = "at every sample of the x range",
            .integralFrom = "Integral from x =",
            .integralTo = "to x =",
            .failedSamples = "failed samples",
            .intersections = "intersections",
            .error = "Error",
        },
    .setupStrings =
        {
            .error = "Error",
            .cannotOpenProfile = "Could not open user profile OS2.INI.",
            .deinstallRequestTitle = "Vantrel deinstallation request",
            .deinstallRequestStart = "Do you really want to delete the existing version of Vantrel in directory ",
            .deinstallRequestEnd = "? This will undo the changes in your OS2.INI.",
            .installTitle = "Vantrel v2.1 Beta 3 installation",
            .existingVersionStart = "There is already an existing version of Vantrel: ",
            .existingVersionEnd = ". Shall it be overwritten?",
            .invalidDirectory = "Invalid directory",
            .directoryNotCreated = "Directory does not exist and could also not be created.",
            .creatingIni = "",
            .updatingProfile = "Updating user INI-file OS2.INI...",
            .copying = "Copying ",
            .installComplete =
                "Installation complete. Use vantrel-setup if you want to uninstall Vantrel. On first startup, Vantrel "
                "creates a default keyfile automatically.",
            .desktopObjects = "Desktop-objects...",
            .installBreak = "User break. Installation terminated.",
            .deleting = "Deleting ",
            .deinstallComplete = "Deinstallation complete. You may delete vantrel-setup now.",
            .removingObject = "Removing Desktop object",
            .deinstallBreak = "User break. Deinstallation terminated.",
            .deinstallTitle = "Vantrel v2.1 Beta 3 deinstallation",
            .deletingProfiles = "Deleting Vantrel profiles",
            .cleaningProfile = "Cleaning up system INI files",
            .installError = "Installation error",
            .cannotCopy = "Could not copy this file: ",
            .cannotCreateObject = "Could not create desktop objects",
            .cannotSetupProfile = "Could not setup OS2.INI",
            .deinstallError = "Deinstallation error",
            .cannotDelete = "Could not delete this file: ",
            .cannotDeleteObject = "Could not delete desktop objects",
            .cannotCleanProfile = "Could not clean up OS2.INI",
            .installIncomplete = "The installation is incomplete: Vantrel could not be copied into the folder below, "
                                 "so no desktop entry "
                                 "and no entries in OS2.INI were made.\\n",
            .deinstallIncomplete =
                "The deinstallation is incomplete: Vantrel could not be deleted from the folder below, so the desktop "
                "entry and the entries in OS2.INI were kept.\\n",
            .notAnInstallation = "The folder below holds no installation of Vantrel made by vantrel-setup, so nothing "
                                 "was deleted and the "
                                 "desktop entry and the entries in OS2.INI were kept.\\n",
            .outOfMemory = "There is not enough memory left. Setup ends.",
        },
    .setupDialogs =
        {
            .chooseLanguage = "Select your language. Press \"EXIT\" to abort.",
            .languageName = "English",
            .choose = "Choose one of the following possibilities:",
            .install = "Install Vantrel.",
            .deinstall = "Deinstall existing version of Vantrel.",
            .leave = "Exit Setup without changes.",
            .directoryTitle = "Choose directory",
            .enterDirectory = "Please enter the directory where you want Vantrel to be installed.",
            .ok = "~OK",
            .cancel = "~Cancel",
            .installTitle = "Vantrel v2.1 Beta 3 Installation",
            .installing = "Installing Vantrel. To dispose Vantrel, you have to run setup and select 'Deinstall "
                          "existing version of Vantrel'",
            .installStatus = "Installing...",
            .deinstallTitle = "Vantrel v2.1 Beta 3 Deinstallation",
            .deinstalling = "Deinstalling Vantrel. System profiles (.INI) will be cleared up.",
            .deinstallStatus = "Uninstalling...",
            .stop = "~Stop",
        },
};

}  // namespace vantrel::lang::en
