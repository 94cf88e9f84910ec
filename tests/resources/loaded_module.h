// A language library (or another resource module) loaded for a test's
// lifetime and freed at its end.
#pragma once
#include <cstdint>
#include <string>

#include "platform/resource_module.h"

namespace vantrel::platform::testing {

class LoadedModule {
 public:
  explicit LoadedModule(const std::string& name) { rc_ = LoadResourceModule(name, handle_, &failed_); }
  ~LoadedModule() {
    if (rc_ == kNoError) FreeResourceModule(handle_);
  }
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;

  std::uint32_t rc() const { return rc_; }
  bool loaded() const { return rc_ == kNoError; }
  HMODULE handle() const { return handle_; }
  const VantrelResourceTable& table() const { return *ResourceTableOf(handle_); }  // only when loaded
  const std::string& failed() const { return failed_; }

 private:
  std::uint32_t rc_ = 0;
  HMODULE handle_ = 0;
  std::string failed_;
};

}  // namespace vantrel::platform::testing
