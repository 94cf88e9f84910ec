// The message text of every error code in English and German, with and
// without position, with the info and its closing quotation mark, and cut at
// 255 bytes.
#include <gtest/gtest.h>

#include "engine/parser_object.h"

namespace vantrel::engine {
namespace {

// Both texts begin after the code and the optional position, so each starts with the colon. In
// rows with info set they end in the opening quotation mark, and the test adds the info and the
// closing mark itself.
struct MessageRow {
  int code;
  const char* english;
  const char* german;
  bool info;
};

// After the known codes come four with no text of their own: 1 and 100 lie below the run from 101
// to 123, and 124 and 255 above it. They must all give the unknown text.
const MessageRow kMessages[] = {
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
    {113, ": Invalid number format", ": Ung\u00fcltiges Zahlenformat", false},
    {114, ": Variable name too long", ": Zu langer Variablenname", false},
    {115, ": Initialization error found.", ": Initialisierungsfehler entdeckt.", false},
    {116, ": Bad power (Base is lower than zero)", ": Fehlerhafte Potenz (Basis kleiner als 0)", false},
    {117, ": Floating point overflow", ": Flie\u00dfkomma-\u00dcberlauf", false},
    {118, ": Out of range", ": Bereichs\u00fcberschreitung", false},
    {119, ": Variable is currently in use", ": Variable wird zur Zeit benutzt", false},
    {120, ": Negative truncate", ": Negative Wurzel", false},
    {121, ": Invalid power", ": Fehler beim Potenzieren", false},
    {122, ": Parser error found: \"", ": Parserfehler entdeckt: \"", true},
    {123, ": Cannot derivate function: \"", ": Kann Funktion nicht ableiten: \"", true},
    {1, ": Unknown Error", ": Unbekannter Fehler", false},
    {100, ": Unknown Error", ": Unbekannter Fehler", false},
    {124, ": Unknown Error", ": Unbekannter Fehler", false},
    {255, ": Unknown Error", ": Unbekannter Fehler", false},
};

TEST(ErrorMessages, EveryCodeInBothLanguages) {
  for (const MessageRow& m : kMessages) {
    SCOPED_TRACE(m.code);
    const std::string c = std::to_string(m.code);
    // The info "y" is recorded for every code, so a row without info also proves that the text
    // leaves it out.
    const std::string tail = m.info ? "y\"" : "";
    TPARSER p;
    p.SETLASTERROR(static_cast<std::uint8_t>(m.code), -1, "y");
    EXPECT_EQ(p.GETLASTERRORSTR(0), "Error " + c + m.english + tail);
    EXPECT_EQ(p.GETLASTERRORSTR(1), "Fehler " + c + m.german + tail);
    // The same state with a position: code 107 now gives "Error 107 (pos. 5): Division by zero",
    // where -1 gave no bracket at all.
    p.SETLASTERROR(static_cast<std::uint8_t>(m.code), 5, "y");
    EXPECT_EQ(p.GETLASTERRORSTR(0), "Error " + c + " (pos. 5)" + m.english + tail);
    EXPECT_EQ(p.GETLASTERRORSTR(1), "Fehler " + c + " (Zeichen 5)" + m.german + tail);
  }
}

// Covers the edges the full table leaves out. Only language 1 is German, while 0, 2 and 255 give
// English. Only position -1 is left out, while 0 and -7 are printed like other numbers.
TEST(ErrorMessages, Details) {
  struct Row {
    std::uint8_t code;
    std::int16_t position;
    std::string info;
    std::uint8_t language;
    std::string text;
  };
  const Row rows[] = {
      {101, 5, "y", 0, "Error 101 (pos. 5): Variable not found: \"y\""},
      {101, 5, "y", 2, "Error 101 (pos. 5): Variable not found: \"y\""},
      {101, 5, "y", 255, "Error 101 (pos. 5): Variable not found: \"y\""},
      {101, 5, "y", 1, "Fehler 101 (Zeichen 5): Variable nicht gefunden: \"y\""},
      {101, 1, "", 0, "Error 101 (pos. 1): Variable not found: \"\""},
      {119, -1, "x", 0, "Error 119: Variable is currently in use"},  // info recorded, not shown
      {119, -1, "x", 1, "Fehler 119: Variable wird zur Zeit benutzt"},
      {107, 0, "", 0, "Error 107 (pos. 0): Division by zero"},
      {112, -7, "Ln", 0, "Error 112 (pos. -7): Invalid function call"},
      {108, 32767, "", 0, "Error 108 (pos. 32767): Value expected"},
      {123, 12, "int()", 1, "Fehler 123 (Zeichen 12): Kann Funktion nicht ableiten: \"int()\""},
      {110, 1, "FOO", 0, "Error 110 (pos. 1): Unknown function: \"FOO\""},
  };
  for (const Row& r : rows) {
    // A new parser for each row keeps one row's state from hiding a fault in the next.
    TPARSER p;
    p.SETLASTERROR(r.code, r.position, r.info);
    EXPECT_EQ(p.GETLASTERRORSTR(r.language), r.text);
  }
}

// Two limits apply one after the other: the info is cut when it is recorded, and the finished text
// is cut again when it is built.
TEST(ErrorMessages, CutAt255Bytes) {
  TPARSER p;
  p.SETLASTERROR(101, 5, std::string(300, 'n'));
  EXPECT_EQ(p.LASTERRORINFO.size(), 255u) << "the info slot holds 255 characters";
  const std::string text = p.GETLASTERRORSTR(0);
  const std::string head = "Error 101 (pos. 5): Variable not found: \"";
  ASSERT_EQ(text.size(), 255u);
  // The head takes 41 bytes, so 214 of the 255 stored characters fit and the closing quotation
  // mark is lost.
  EXPECT_EQ(text, head + std::string(255 - head.size(), 'n'));

  // A short info that just fits keeps its closing quotation mark.
  const std::string fits(255 - head.size() - 1, 'n');
  // 41 bytes of head, 213 of info and the closing mark make exactly 255.
  p.SETLASTERROR(101, 5, fits);
  EXPECT_EQ(p.GETLASTERRORSTR(0), head + fits + "\"");
  // One more character of info fills the last byte, so the mark drops out and the text is still
  // 255 bytes long.
  p.SETLASTERROR(101, 5, fits + "n");
  EXPECT_EQ(p.GETLASTERRORSTR(0), head + fits + "n");

  // The cut never splits a UTF-8 character of the info.
  const std::string germanHead = "Fehler 101 (Zeichen 5): Variable nicht gefunden: \"";
  // Each character takes two bytes, so an odd limit such as 255 falls in the middle of one.
  std::string umlauts;
  while (umlauts.size() < 300) umlauts += "\xC3\xA4";
  p.SETLASTERROR(101, 5, umlauts);
  // 127 whole characters make 254 bytes; a 255th byte would be half a character.
  EXPECT_EQ(p.LASTERRORINFO.size(), 254u);
  const std::string german = p.GETLASTERRORSTR(1);
  EXPECT_LE(german.size(), 255u);
  EXPECT_GE(german.size(), 254u);
  EXPECT_EQ(german.substr(0, germanHead.size()), germanHead);
  // The German head takes 50 bytes and leaves 205, of which 204 can hold whole characters. A stray
  // half character or closing mark would make the rest odd.
  EXPECT_EQ((german.size() - germanHead.size()) % 2, 0u) << "whole characters only";
}

}  // namespace
}  // namespace vantrel::engine
