// The error text in English or German: "Error 101 (pos. 5): Variable not found: "y"".
#include <string>

#include "common/bounded_text.h"
#include "engine/parser_object.h"

namespace vantrel::engine {
namespace {

// Turns the error state held by a parser into readable text. A table has one row per code, with
// the wording in both languages and a flag for codes that name something, such as a variable.
// GETLASTERRORSTR finds the row through MessageOf, joins word, number, position, message and info
// in that order, and passes the result through CutText. It only reads the parser, so the error
// state is still there afterwards.
struct MessagePair {
  std::uint8_t code;
  const char* english;
  const char* german;
  // Makes GETLASTERRORSTR add the info text and the closing quotation mark; rows with false ignore
  // an info that was recorded.
  bool withInfo;
};

// Messages of the info codes end with the opening quotation mark.
constexpr MessagePair kMessages[] = {
    {0, ": No error", ": Kein Fehler", false},
    {101, ": Variable not found: \"", ": Variable nicht gefunden: \"", true},
    {102, ": Invalid variable name: \"", ": Unerlaubter Variablenname: \"", true},
    {103, ": Function not initialized / bad function handle",
     ": Funktion nicht initialisiert / falsches Funktionshandle", false},
    {104, ": Variable already exists: \"", ": Variable existiert bereits: \"", true},
    {105, ": \"(\" expected", ": \"(\" erwartet", false},
    {106, ": \")\" expected", ": \")\" erwartet", false},
    {107, ": Division by zero", ": Teilen durch 0", false},
    {108, ": Value expected", ": Zahlenwert erwartet", false},
    {109, ": Operator (+,-,etc.) expected", ": Operator (+,-,etc.) erwartet", false},
    {110, ": Unknown function: \"", ": Unbekannte Funktion: \"", true},
    {111, ": Rendering error", ": Rechenfehler", false},
    {112, ": Invalid function call", ": Fehlerhafter Funktionsaufruf", false},
    {113, ": Invalid number format", ": Ungültiges Zahlenformat", false},
    {114, ": Variable name too long", ": Zu langer Variablenname", false},
    {115, ": Initialization error found.", ": Initialisierungsfehler entdeckt.", false},
    {116, ": Bad power (Base is lower than zero)", ": Fehlerhafte Potenz (Basis kleiner als 0)", false},
    {117, ": Floating point overflow", ": Fließkomma-Überlauf", false},
    {118, ": Out of range", ": Bereichsüberschreitung", false},
    {119, ": Variable is currently in use", ": Variable wird zur Zeit benutzt", false},
    {120, ": Negative truncate", ": Negative Wurzel", false},
    {121, ": Invalid power", ": Fehler beim Potenzieren", false},
    {122, ": Parser error found: \"", ": Parserfehler entdeckt: \"", true},
    {123, ": Cannot derivate function: \"", ": Kann Funktion nicht ableiten: \"", true},
};
// Its own code is not printed: the number comes from LASTERROR, so code 200 without a position
// reads "Error 200: Unknown Error".
constexpr MessagePair kUnknown = {255, ": Unknown Error", ": Unbekannter Fehler", false};

const MessagePair& MessageOf(std::uint8_t code) {
  for (const MessagePair& m : kMessages)
    if (m.code == code) return m;
  return kUnknown;
}

}  // namespace

std::string TPARSER::GETLASTERRORSTR(std::uint8_t language) const {
  // Any language value other than kLanguageGerman gives English.
  const bool german = language == kLanguageGerman;
  std::string text = german ? "Fehler " : "Error ";
  text += std::to_string(LASTERROR);
  // Only -1 means that there is no position; 0 is printed, as in "Error 107 (pos. 0): Division by
  // zero".
  if (LASTERRORPOS != -1) {
    text += german ? " (Zeichen " : " (pos. ";
    text += std::to_string(LASTERRORPOS) + ")";
  }
  const MessagePair& m = MessageOf(LASTERROR);
  text += german ? m.german : m.english;
  if (m.withInfo) {
    text += LASTERRORINFO.view();
    text += '"';
  }
  return CutText(text);
}

}  // namespace vantrel::engine
