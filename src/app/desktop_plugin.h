#pragma once

#include "engine/platform/interop.h"

// Answers for the plug-in's two classes on a desktop. It has no video and no adverts, so it reports
// both as over at once; pages, videos and store entries open in the system's browser.
class DesktopPlugin final : public Interop::Host {
 public:
  Interop::Value GetStatic(std::string_view className, std::string_view field) override;
  Interop::Value CallStatic(std::string_view className, std::string_view method) override;
  Interop::Value Call(const Interop::Handle& object, std::string_view method,
                      const Interop::Arguments& arguments) override;
};
