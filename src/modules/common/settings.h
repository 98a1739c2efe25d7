#pragma once

#include <string>

// What a publisher may change without touching the code. settings.yaml explains each value.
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
  int serverPort = 2021;
  std::string applicationId = "com.dravo.tenheroes";
  int versionCode = 1;
  std::string storeAddress;  // an application's identifier is appended; empty: there is no store
  std::string bannerId;
  std::string interstitialId;
  Pages koreanPages{"Pages/terms_ko.html", "Pages/privacy_ko.html"};
  Pages englishPages{"Pages/terms_en.html", "Pages/privacy_en.html"};
};
