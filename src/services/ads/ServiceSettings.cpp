// Reading the services settings file.
#include "services/ads/ServiceSettings.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/links/LinkOpener.h"
#include "services/ads/AdPlacementSettings.h"

namespace mahjong {

namespace {

// Turns the text of the settings file into the one ServiceSettings of the run and keeps the ad ids
// in step with it. load reads the whole file, parse fills a fresh object that starts from the
// defaults and collects the mistakes, and set stores the result in slot's object and copies the
// ids to AdPlacementSettings. Since set replaces everything, nothing lingers from an earlier load.
// slot makes its object on first use, so current works before load, and a class-state reset
// restores the defaults through the same set.
ServiceSettings& slot() {
  static ServiceSettings s;
  return s;
}

void applyIds(const ServiceSettings& s) {
  AdPlacementSettings::AdMobAndroidAppId = s.androidAppId;
  AdPlacementSettings::AdMobAndroidBannerId = s.androidBannerId;
  AdPlacementSettings::AdMobAndroidInterstitialId = s.androidInterstitialId;
  AdPlacementSettings::AdMobAndroidRewardedId = s.androidRewardedId;
  AdPlacementSettings::AdMobIOSAppId = s.iosAppId;
  AdPlacementSettings::AdMobIOSBannerId = s.iosBannerId;
  AdPlacementSettings::AdMobIOSInterstitialId = s.iosInterstitialId;
  AdPlacementSettings::AdMobIOSRewardedId = s.iosRewardedId;
}

const bool kRegistered = engine::ClassState::onReset([] { ServiceSettings::set(ServiceSettings{}); });

// Drops the carriage return too, so lines ending in CR LF read like the others. The result is a
// view into the caller's text and must not outlive it.
std::string_view trim(std::string_view s) {
  const size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  const size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// The number must reach the very end of the value: 1.5 passes, while 1.5s stops at the s and
// fails, as does -1. The classic locale keeps the point as the decimal sign whatever the global
// locale is. On failure `out` is left alone, which is how a setting keeps its default.
bool toDouble(std::string_view v, double& out) {
  std::string s(v);
  std::istringstream in(s);
  in.imbue(std::locale::classic());
  double d = 0;
  if (!(in >> d) || !in.eof() || d < 0) return false;
  out = d;
  return true;
}

// from_chars must consume the whole value: 12x, an empty value and a number too large for int all
// fail and leave `out` as it was.
bool toInt(std::string_view v, int& out) {
  int n = 0;
  auto r = std::from_chars(v.data(), v.data() + v.size(), n);
  if (r.ec != std::errc{} || r.ptr != v.data() + v.size() || n < 0) return false;
  out = n;
  return true;
}

bool toBool(std::string_view v, bool& out) {
  if (v == "yes" || v == "true") return out = true, true;
  if (v == "no" || v == "false") return out = false, true;
  return false;
}

}  // namespace

std::string ServiceSettings::storePageUrl() const {
  if (storeDetailsUrl.empty() || packageId.empty()) return {};
  return storeDetailsUrl + "?id=" + packageId;
}

// Text settings go through the table and take any value, even an empty one; the rest have a branch
// each that checks the value. When a key is repeated the last accepted value stands.
ServiceSettings ServiceSettings::parse(std::string_view text, std::vector<std::string>& problems) {
  ServiceSettings s;
  struct Text {
    const char* key;
    std::string ServiceSettings::*field;
  };
  const Text texts[] = {
      {"admob.android.app_id", &ServiceSettings::androidAppId},
      {"admob.android.banner_id", &ServiceSettings::androidBannerId},
      {"admob.android.interstitial_id", &ServiceSettings::androidInterstitialId},
      {"admob.android.rewarded_id", &ServiceSettings::androidRewardedId},
      {"admob.ios.app_id", &ServiceSettings::iosAppId},
      {"admob.ios.banner_id", &ServiceSettings::iosBannerId},
      {"admob.ios.interstitial_id", &ServiceSettings::iosInterstitialId},
      {"admob.ios.rewarded_id", &ServiceSettings::iosRewardedId},
      {"consent.wording_url", &ServiceSettings::consentWordingUrl},
      {"consent.menu_wording_url", &ServiceSettings::menuConsentWordingUrl},
      {"links.privacy_policy", &ServiceSettings::privacyPolicyUrl},
      {"links.ads_info", &ServiceSettings::adsInfoUrl},
      {"links.more_games", &ServiceSettings::moreGamesUrl},
      {"links.twitter", &ServiceSettings::twitterUrl},
      {"links.facebook", &ServiceSettings::facebookUrl},
      {"store.details_url", &ServiceSettings::storeDetailsUrl},
      {"app.package_id", &ServiceSettings::packageId},
      {"app.product_name", &ServiceSettings::productName},
  };
  int lineNo = 0;
  size_t from = 0;
  // The test is <= and `from` moves one past the line end, so a last line without a newline is
  // still read. For "a=1\nb=2" (7 characters) the ends are 3 and 7, `from` becomes 4 and then 8,
  // and the loop stops.
  while (from <= text.size()) {
    const size_t end = std::min(text.find('\n', from), text.size());
    std::string_view line = text.substr(from, end - from);
    from = end + 1;
    ++lineNo;
    // A comment begins at a "#" that starts the line or follows white space, so that an address
    // keeps its fragment ("https://host/page#part").
    for (size_t hash = line.find('#'); hash != std::string_view::npos; hash = line.find('#', hash + 1))
      if (hash == 0 || line[hash - 1] == ' ' || line[hash - 1] == '\t') {
        line = line.substr(0, hash);
        break;
      }
    line = trim(line);
    if (line.empty()) continue;
    // Only the first "=" divides the line, so "a = b=c" gives the value "b=c" and an address keeps
    // its query.
    const size_t eq = line.find('=');
    auto problem = [&](const std::string& what) { problems.push_back("line " + std::to_string(lineNo) + ": " + what); };
    if (eq == std::string_view::npos) {
      problem("\"" + std::string(line) + "\" is not of the form key = value");
      continue;
    }
    const std::string_view key = trim(line.substr(0, eq));
    const std::string_view value = trim(line.substr(eq + 1));
    const std::string shown(value);
    bool known = false;
    for (const Text& t : texts)
      if (key == t.key) {
        s.*t.field = std::string(value);
        known = true;
      }
    if (known) continue;
    if (key == "ads.backend") {
      if (value == "none" || value == "test") {
        s.adsBackend = std::string(value);
      } else {
        problem("ads.backend is none or test, not \"" + shown + "\"");
      }
    } else if (key == "ads.test.load_seconds") {
      if (!toDouble(value, s.testLoadSeconds)) problem("ads.test.load_seconds needs seconds, not \"" + shown + "\"");
    } else if (key == "ads.test.video_seconds") {
      if (!toDouble(value, s.testVideoSeconds)) problem("ads.test.video_seconds needs seconds, not \"" + shown + "\"");
    } else if (key == "ads.test.fill") {
      if (!toBool(value, s.testFill)) problem("ads.test.fill is yes or no, not \"" + shown + "\"");
    } else if (key == "rate.launches_per_prompt") {
      if (!toInt(value, s.rateLaunchesPerPrompt))
        problem("rate.launches_per_prompt needs a whole number, not \"" + shown + "\"");
    } else {
      problem("unknown setting \"" + std::string(key) + "\"");
    }
  }
  return s;
}

const ServiceSettings& ServiceSettings::load(const std::string& path) {
  (void)kRegistered;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log::warning("ServiceSettings: cannot read ", path, "; no ads, no downloaded wording, no links");
    set(ServiceSettings{});
    return current();
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<std::string> problems;
  ServiceSettings s = parse(text.str(), problems);
  // Mistakes are only logged; the settings that could be read still take effect.
  for (const std::string& p : problems) engine::Log::write("ServiceSettings: ", path, " ", p);
  set(s);
  return current();
}

ServiceSettings& ServiceSettings::current() {
  return slot();
}

// The ids are copied only here, so an id changed through the reference from current() does not
// reach AdPlacementSettings until set is called.
void ServiceSettings::set(const ServiceSettings& settings) {
  slot() = settings;
  applyIds(settings);
}

void ServiceSettings::openPage(const std::string& url, const char* what) {
  if (url.empty()) {
    engine::Log::write("PolicyLink: no address is set for ", what);
    return;
  }
  engine::LinkOpener::open(url);
}

}  // namespace mahjong
