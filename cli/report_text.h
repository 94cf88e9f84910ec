// The texts of vantrel-cli's own reports (analyze, intersect, table) in the
// run's language (resources/<xx>/program_texts.cpp, German with the
// glossary's terms); the results' lines keep the program's number formats in
// every language.
#pragma once
#include "resources/languages.h"
#include "settings/app_info.h"

namespace vantrel::cli {

using ReportText = lang::ReportTexts;

inline const ReportText& ReportTexts(const settings::APPINFO& info) {
  return lang::LanguageOf(info.LANGUAGE).texts->report;
}

}  // namespace vantrel::cli
