// Ids of the dialog templates and notebook pages of the language libraries:
// one line per template in VANTREL_DIALOG_IDS, which makes both the constant
// and its entry in kAllDialogs.
#pragma once
#include <cstdint>

#include "ids/id_list.h"

namespace vantrel::ids {

// clang-format off
#define VANTREL_DIALOG_IDS(X) \
  /* Term dialogs and their sub-dialogs. */ \
  X(kDlgFunction, 200) \
  X(kDlgFamily, 201) \
  X(kDlgParameter, 202) \
  X(kDlgPolar, 228) \
  X(kDlgDerivations, 203) \
  X(kDlgXYRange, 208) \
  X(kDlgFamilyRange, 209) \
  X(kDlgParameterRange, 212) \
  X(kDlgPhiRange, 229) \
  /* Results of the curve commands. */ \
  X(kDlgPointResult, 204) \
  X(kDlgErrors, 205) \
  X(kDlgParamErrors, 206) \
  X(kDlgIntegral, 207) \
  X(kDlgExportOptions, 223) \
  /* The rest. */ \
  X(kDlgAbout, 211) \
  X(kDlgNotebook, 213) \
  X(kDlgChoosePrinter, 230) \
  X(kDlgChooseCurve, 234)  /* which curve an analysis command works on */ \
  X(kDlgChooseTwoCurves, 235)  /* which two graphs to intersect */ \
  X(kDlgIntersections, 236)  /* the intersection points */ \
  /* Pages of the settings notebooks. */ \
  X(kPageXYRange, 214) \
  X(kPageGrid, 215) \
  X(kPageScaleText, 216) \
  X(kPageScale, 217) \
  X(kPagePartColors, 218) \
  X(kPageCurveColors, 219) \
  X(kPageFamilyRange, 224) \
  X(kPageParameterRange, 225) \
  X(kPagePhiRange, 226) \
  X(kPageQuantity, 227) \
  X(kPagePrinting, 231)
// clang-format on

VANTREL_DIALOG_IDS(VANTREL_ID_CONSTANT)

// Every template the libraries hold.
inline constexpr std::uint16_t kAllDialogs[] = {VANTREL_DIALOG_IDS(VANTREL_ID_ENTRY)};

}  // namespace vantrel::ids
