// The texts outside the library of a pretend language for the tests: the
// English ones with "xx " before every text.
#include "resources/language_texts.h"

namespace vantrel::lang::xx {

// Supplies one constant table of texts, grouped by the part of the program that shows them:
// calculation errors, the program's own errors, the help window, message boxes, the report and
// setup. A text that appears without the prefix therefore did not come from this table, which lets
// a test tell a text taken from the language table from one fixed in the code. The extern
// declaration comes first because a const object at namespace scope otherwise has internal
// linkage, and other source files could not link to kTexts.
extern const ProgramTexts kTexts;
// Designated initializers must follow the order in which the members are declared, and a member
// left out is initialized without any text from here, so a new text needs its own entry.
// Placeholders belong to the text and must keep their number and order: stepTooSmall takes the
// step, then the lower and the upper bound. Texts ending in a space or an opening quote, such as
// varNotFound, are beginnings to which a value is joined. Adjacent literals are joined without a
// gap, so each piece carries its own space. The "\\n" in the setup texts is a backslash and an n,
// not a line break.
const ProgramTexts kTexts = {
    .errors =
        {
            .error = "xx Error ",
            .position = "xx  (pos. ",
            .noError = "xx : No error",
            .varNotFound = "xx : Variable not found: \"",
            .badVarName = "xx : Invalid variable name: \"",
            .badHandle = "xx : Function not initialized / bad function handle",
            .varExists = "xx : Variable already exists: \"",
            .openBracket = "xx : \"(\" expected",
            .closeBracket = "xx : \")\" expected",
            .divByZero = "xx : Division by zero",
            .valueExpected = "xx : Value expected",
            .operatorExpected = "xx : Operator (+,-,etc.) expected",
            .unknownFunction = "xx : Unknown function: \"",
            .rendering = "xx : Rendering error",
            .badFunctionCall = "xx : Invalid function call",
            .numberFormat = "xx : Invalid number format",
            .varNameTooLong = "xx : Variable name too long",
            .initialization = "xx : Initialization error found.",
            .badPowerBase = "xx : Bad power (Base is lower than zero)",
            .overflow = "xx : Floating point overflow",
            .outOfRange = "xx : Out of range",
            .varInUse = "xx : Variable is currently in use",
            .negTrunc = "xx : Negative truncate",
            .badPower = "xx : Invalid power",
            .parser = "xx : Parser error found: \"",
            .cannotDerivate = "xx : Cannot derivate function: \"",
            .unknown = "xx : Unknown Error",
        },
    .own =
        {
            .error = "xx Error",
            .cannotOpenProfile = "xx %s: Could not open user profile OS2.INI. Program terminated",
            .cannotReadProfile = "xx %s: Could not read profile data. Created default settings.",
            .errorClosingProfile = "xx Error on closing profile: %s",
            .errorOpeningLibrary = "xx Error opening DLL: %s",
            .errorClosingLibrary = "xx Error closing DLL: %s",
            .errorCode = "xx Error %s",
            .cannotWriteFile = "xx Could not write the file '%s'.",
            .rangeTooWide = "xx The range from %s to %s cannot be used: its width exceeds the largest number.",
            .keyFileDamaged =
                "xx The settings file %s is damaged. It was kept as %s, and default settings were created.",
            .stepTooSmall = "xx The step width %s cannot change t between %s and %s. Choose a larger step width.",
        },
    .helpWindow =
        {
            .contents = "xx Contents",
            .index = "xx Index",
            .search = "xx Search",
            .back = "xx Back",
            .forward = "xx Forward",
            .keyword = "xx Keyword",
            .searchPrompt = "xx Words to find, then Enter",
            .nothingFound = "xx Nothing found.",
            .panelNotFound = "xx Panel not found",
            .noSuchPanel = "xx The help file holds no panel %1.",
        },
    .messageBox =
        {
            .ok = "xx OK",
            .cancel = "xx Cancel",
            .abort = "xx Abort",
            .retry = "xx Retry",
            .ignore = "xx Ignore",
            .yes = "xx Yes",
            .no = "xx No",
            .enter = "xx Enter",
        },
    .report =
        {
            .xRange = "xx x range from",
            .to = "xx to",
            .values = "xx values",
            .roots = "xx roots",
            .turningPoints = "xx turning points",
            .saddlePoints = "xx saddle points",
            .maximum = "xx maximum",
            .minimum = "xx minimum",
            .undecided = "xx undecided (f'' = 0)",
            .noSecondDerivative = "xx undecided (f'' cannot be evaluated)",
            .notSearched = "xx not searched (see the message above)",
            .everywhere = "xx at every sample of the x range",
            .integralFrom = "xx Integral from x =",
            .integralTo = "xx to x =",
            .failedSamples = "xx failed samples",
            .intersections = "xx intersections",
            .error = "xx Error",
        },
    .setupStrings =
        {
            .error = "xx Error",
            .cannotOpenProfile = "xx Could not open user profile OS2.INI.",
            .deinstallRequestTitle = "xx Vantrel deinstallation request",
            .deinstallRequestStart = "xx Do you really want to delete the existing version of Vantrel in directory ",
            .deinstallRequestEnd = "xx ? This will undo the changes in your OS2.INI.",
            .installTitle = "xx Vantrel v2.1 Beta 3 installation",
            .existingVersionStart = "xx There is already an existing version of Vantrel: ",
            .existingVersionEnd = "xx . Shall it be overwritten?",
            .invalidDirectory = "xx Invalid directory",
            .directoryNotCreated = "xx Directory does not exist and could also not be created.",
            .creatingIni = "",
            .updatingProfile = "xx Updating user INI-file OS2.INI...",
            .copying = "xx Copying ",
            .installComplete = "xx Installation complete. Use vantrel-setup if you want to uninstall Vantrel. On first "
                               "startup, Vantrel "
                               "creates a default keyfile automatically.",
            .desktopObjects = "xx Desktop-objects...",
            .installBreak = "xx User break. Installation terminated.",
            .deleting = "xx Deleting ",
            .deinstallComplete = "xx Deinstallation complete. You may delete vantrel-setup now.",
            .removingObject = "xx Removing Desktop object",
            .deinstallBreak = "xx User break. Deinstallation terminated.",
            .deinstallTitle = "xx Vantrel v2.1 Beta 3 deinstallation",
            .deletingProfiles = "xx Deleting Vantrel profiles",
            .cleaningProfile = "xx Cleaning up system INI files",
            .installError = "xx Installation error",
            .cannotCopy = "xx Could not copy this file: ",
            .cannotCreateObject = "xx Could not create desktop objects",
            .cannotSetupProfile = "xx Could not setup OS2.INI",
            .deinstallError = "xx Deinstallation error",
            .cannotDelete = "xx Could not delete this file: ",
            .cannotDeleteObject = "xx Could not delete desktop objects",
            .cannotCleanProfile = "xx Could not clean up OS2.INI",
            .installIncomplete = "xx The installation is incomplete: Vantrel could not be copied into the folder "
                                 "below, so no desktop entry "
                                 "and no entries in OS2.INI were made.\\n",
            .deinstallIncomplete = "xx The deinstallation is incomplete: Vantrel could not be deleted from the folder "
                                   "below, so the desktop "
                                   "entry and the entries in OS2.INI were kept.\\n",
            .notAnInstallation = "xx The folder below holds no installation of Vantrel made by vantrel-setup, so "
                                 "nothing was deleted and the "
                                 "desktop entry and the entries in OS2.INI were kept.\\n",
            .outOfMemory = "xx There is not enough memory left. Setup ends.",
        },
    .setupDialogs =
        {
            .chooseLanguage = "xx Select your language. Press \"EXIT\" to abort.",
            .languageName = "xx English",
            .choose = "xx Choose one of the following possibilities:",
            .install = "xx Install Vantrel.",
            .deinstall = "xx Deinstall existing version of Vantrel.",
            .leave = "xx Exit Setup without changes.",
            .directoryTitle = "xx Choose directory",
            .enterDirectory = "xx Please enter the directory where you want Vantrel to be installed.",
            .ok = "xx ~OK",
            .cancel = "xx ~Cancel",
            .installTitle = "xx Vantrel v2.1 Beta 3 Installation",
            .installing = "xx Installing Vantrel. To dispose Vantrel, you have to run setup and select 'Deinstall "
                          "existing version of Vantrel'",
            .installStatus = "xx Installing...",
            .deinstallTitle = "xx Vantrel v2.1 Beta 3 Deinstallation",
            .deinstalling = "xx Deinstalling Vantrel. System profiles (.INI) will be cleared up.",
            .deinstallStatus = "xx Uninstalling...",
            .stop = "xx ~Stop",
        },
};

}  // namespace vantrel::lang::xx
