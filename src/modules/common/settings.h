#pragma once

#include <string>

// What a publisher may change without touching the code. content/common/DataAssets/Etc/Settings.yaml
// holds the defaults and explains each value.
struct Settings {
  // The addresses of the two legal pages in one language.
  struct Pages {
    std::string service;  // the terms of use
    std::string privacy;
  };

  // Those that the running game was made with.
  static Settings& Current() {
    static Settings current;
    return current;
  }

  const Pages& PagesIn(bool korean) const { return korean ? koreanPages : englishPages; }

  std::string serverHost;  // empty: the game opens no connection
  int serverPort = 0;
  std::string applicationId;
  int versionCode = 0;
  std::string storeAddress;  // an application's identifier is appended; empty: there is no store
  std::string bannerId;
  std::string interstitialId;
  Pages koreanPages;
  Pages englishPages;
};
