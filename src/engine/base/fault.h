#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>

#include "engine/base/ref.h"

// A mistake in code or content, such as a dead handle or a wrong scene file. It ends the one call
// or routine in which it was thrown; the game goes on.
class EngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Logs a mistake in code or content. Tests and the playtest fail on every one.
void ReportFault(std::string_view message, const Object* where = nullptr);

// Runs game code on behalf of `where`, turning whatever it throws into a fault.
template <class F>
void RunGuarded(Owner where, F&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    ReportFault(error.what(), where.Get());
  }
}
