// The base of the four curve kinds: a chain of value lists sampled from the
// curve's parser functions over the ranges of the settings. The view owns its
// curves (std::unique_ptr<TCURVE>) and links them; a curve owns its lists and
// the parser handles it created.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "curves/curve_owner.h"
#include "curves/failed_samples.h"
#include "curves/value_list.h"
#include "platform/presentation_space.h"
#include "settings/settings.h"
#include "settings/view_range.h"

namespace vantrel::curves {

class TExportFile;

// Curve kinds (GETKIND).
inline constexpr std::uint16_t kKindFunction = 1;
inline constexpr std::uint16_t kKindFamily = 2;
inline constexpr std::uint16_t kKindParameter = 3;
inline constexpr std::uint16_t kKindPolar = 4;

// What the curves of a view offer the commands that depend on them
// (SETCOMMANDS): every curve can be exported and its failed samples listed;
// the analyses (roots, turning and saddle points, integral, trace,
// intersections) need ordinary functions.
struct TCURVECOMMANDS {
  std::size_t curves = 0;
  std::size_t functions = 0;
};

// Export format numbers; 0 is "Plain Text (ASCII)" (string 160).
inline constexpr std::uint16_t kExportPlainText = 0;

class TCURVE {
 public:
  TCURVE(const TCURVE&) = delete;
  TCURVE& operator=(const TCURVE&) = delete;

  // Slots in their fixed order.
  virtual std::uint8_t MAKEFUNCTIONS() = 0;
  virtual void FREEFUNCTIONS() = 0;
  virtual bool NEEDSUPDATE(const settings::TSETTINGS& settings);
  virtual void CALCULATE() = 0;
  virtual ~TCURVE();  // DONE: every kind destroys its lists, then frees its functions
  // Drawing belongs to the view: the base hands the curve to its owner view.
  virtual void DRAWCURVE(const platform::RECTL& target, platform::PresentationSpace& ps);
  virtual void UPDATE();
  virtual void INVALIDATE();
  virtual std::uint16_t GETKIND() const = 0;
  // Adds what this curve offers; the view switches the commands by the sum
  // over its curves.
  virtual void SETCOMMANDS(TCURVECOMMANDS& commands) const = 0;
  // Adds the names of the export formats (string 160).
  virtual void GETEXPORTFORMATS(std::vector<std::string>& formats);
  // Appends the curve's block to the export file (curves/export_file.h),
  // after the export options dialog; a cancelled dialog or another format
  // appends nothing. Returns false only when the file could not be written.
  virtual bool EXPORT(std::uint16_t format, TExportFile& file) = 0;
  virtual void SHOWERRORS() = 0;
  virtual settings::VIEWRANGE GETEXTENT();

  // What else depends on the kind; a kind that lacks one does not compile.
  // The lists whose failed samples the error list shows, in its order, each
  // with its heading.
  virtual std::vector<TFailureList> FailureLists() = 0;
  // How a failure of `list`, one of the curve's lists, is explained; empty
  // for a list that has no function behind it.
  virtual TFailureExplainer FailureExplainer(const TVALUELIST& list) = 0;
  // The range the parameter of a point curve (parameter, polar) ran over;
  // none for a curve sampled over x.
  virtual std::optional<std::pair<double, double>> ParameterRange() const = 0;
  // The columns of the table of the samples: the variable, then each value
  // of a row (the lists over x, or the point).
  virtual std::vector<std::string> TableColumns() const = 0;

  // Links set by the view.
  TCURVE* GetPrevCurve() const { return PrevCurve; }
  void SetPrevCurve(TCURVE* curve) { PrevCurve = curve; }
  TCURVE* GetNextCurve() const { return NextCurve; }
  void SetNextCurve(TCURVE* curve) { NextCurve = curve; }
  TCURVEOWNER* GetOwnerView() const { return OwnerView; }
  void SetOwnerView(TCURVEOWNER* view) { OwnerView = view; }

  // First value list of the chain, or null.
  TVALUELIST* GetListHead() const { return Chain.empty() ? nullptr : Chain.front().get(); }
  // The lists in chain order.
  std::vector<const TVALUELIST*> Lists() const;

  const settings::TSETTINGS& Settings() const { return *SettingsObject; }

 protected:
  TCURVE(TCURVEOWNER* owner, const settings::TSETTINGS& settings);

  // Destroys every list of the chain; the head becomes null.
  void DestroyLists();
  // Takes ownership of lists and links them in the given order (nulls are
  // skipped); the first becomes the head.
  void LinkLists(std::vector<std::unique_ptr<TVALUELIST>> lists);
  // Appends one list at the end of the chain.
  TVALUELIST* AppendList(std::unique_ptr<TVALUELIST> list);
  // The one list "f" of a parameter or polar curve, curve number 1, cursor at
  // 0; null after the out-of-memory message.
  TVALUELIST* AppendSingleList(std::uint32_t count);

  // The common tail of creation: MAKEFUNCTIONS, and on failure FREEFUNCTIONS
  // and ESCHAUBILDINITFAILED; otherwise CALCULATE. Each kind's constructor
  // calls it, when its own slots are in place.
  void Create();

  std::uint32_t ValueCount() const { return SettingsObject->OPTIONS.VALUES; }

 private:
  TCURVE* PrevCurve = nullptr;
  TCURVE* NextCurve = nullptr;
  TCURVEOWNER* OwnerView = nullptr;
  // The lists in chain order; their next and previous links mirror it.
  std::vector<std::unique_ptr<TVALUELIST>> Chain;
  const settings::TSETTINGS* SettingsObject;
};

}  // namespace vantrel::curves
