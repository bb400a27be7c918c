// ServiceSettings: the game's services settings file (data/services.conf): which ad network runs
// and its ids, where the consent wording comes from, the pages the game opens and the rate
// prompt's launch count.
//
//   # a comment
//   ads.backend = test
//   admob.android.banner_id = ca-app-pub-.../...
//
// One "key = value" per line; white space around keys and values is dropped, and a value may
// be empty. A mistake (an unknown key, a line without "=", a value that is not a number or not
// yes/no) is reported with its line and leaves that setting at its default: a damaged file
// never stops the game. Nothing here has a built-in address or id; the file gives them all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mahjong {

struct ServiceSettings {
  // ---- ads ----------------------------------------------------------------------------------------
  std::string adsBackend = "none";  // "none" or "test"
  double testLoadSeconds = 1.0;     // the test network: how long a load takes,
  bool testFill = true;             // whether it fills,
  double testVideoSeconds = 5.0;    // how long its rewarded video plays
  std::string androidAppId, androidBannerId, androidInterstitialId, androidRewardedId;
  std::string iosAppId, iosBannerId, iosInterstitialId, iosRewardedId;

  // ---- consent and pages ----------------------------------------------------------------------------
  std::string consentWordingUrl;      // the consent dialog's wording (XML)
  std::string menuConsentWordingUrl;  // the menu layer's consent dialogs' wording (XML)
  std::string privacyPolicyUrl;
  std::string adsInfoUrl;  // the makers' page about ads and personal data
  std::string moreGamesUrl, twitterUrl, facebookUrl;

  // ---- the store and the rate prompt ----------------------------------------------------------------
  std::string storeDetailsUrl;  // the store's page of an app, without the query; empty: never ask
  std::string packageId;        // the application's identifier in the store
  std::string productName;
  int rateLaunchesPerPrompt = 5;

  // The store page of this application: storeDetailsUrl + "?id=" + packageId; empty without a store.
  std::string storePageUrl() const;

  // Reads a settings text; every mistake is added to `problems` as "line N: what is wrong".
  static ServiceSettings parse(std::string_view text, std::vector<std::string>& problems);
  // Reads the file (the defaults, with a log line, when it cannot be read) and makes it current.
  static const ServiceSettings& load(const std::string& path);

  // The settings of this run (the defaults until load or set).
  static ServiceSettings& current();
  // Makes these the settings of the run and hands the ad ids to AdPlacementSettings.
  static void set(const ServiceSettings& settings);
  static constexpr const char* kFileName = "services.conf";

  // Opens one of the pages above in the system's browser, or logs that no address is set for
  // `what` ("the privacy policy").
  static void openPage(const std::string& url, const char* what);
};

}  // namespace mahjong
