/*
 * Gives the system's language and keeps the last network report in a static that all callers
 * share. Reports come in as messages; until the first arrives, the device counts as offline.
 */
#pragma once

#include "engine/platform/application.h"
#include "engine/platform/interop.h"
#include "engine/scene/component.h"

// What the device says of itself.
class DeviceInfo final : public Component, public Interop::MessageReceiver {
 public:
  static bool IsLanguageKorean() { return Application::SystemLanguage() == "Korean"; }
  static void IsConnectInternet(std::string_view msg) { isConnectNetwork = msg == "true"; }

  void OnMessage(std::string_view method, const std::string& argument) override {
    if (method == "IsConnectInternet") IsConnectInternet(argument);
  }

  static inline bool isConnectNetwork = false;
};
