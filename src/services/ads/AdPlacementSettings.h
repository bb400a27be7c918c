// AdPlacementSettings: the ad network's application id and unit ids, for Android and iOS.
//
// Class-wide, filled from the game's services settings file (ServiceSettings) at start. Only the
// Android set is read. An empty rewarded id means no rewarded video is ever requested, and the
// game then grants the reward without a video.
#pragma once

#include <string>

namespace mahjong {

class AdPlacementSettings {
 public:
  static std::string AdMobAndroidAppId;
  static std::string AdMobAndroidBannerId;
  static std::string AdMobAndroidInterstitialId;
  static std::string AdMobAndroidRewardedId;
  static std::string AdMobIOSAppId;
  static std::string AdMobIOSBannerId;
  static std::string AdMobIOSInterstitialId;
  static std::string AdMobIOSRewardedId;
};

}  // namespace mahjong
