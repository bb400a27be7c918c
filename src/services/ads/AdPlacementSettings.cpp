// The ad ids; empty until the settings file fills them.
#include "services/ads/AdPlacementSettings.h"

namespace mahjong {

std::string AdPlacementSettings::AdMobAndroidAppId;
std::string AdPlacementSettings::AdMobAndroidBannerId;
std::string AdPlacementSettings::AdMobAndroidInterstitialId;
std::string AdPlacementSettings::AdMobAndroidRewardedId;
std::string AdPlacementSettings::AdMobIOSAppId;
std::string AdPlacementSettings::AdMobIOSBannerId;
std::string AdPlacementSettings::AdMobIOSInterstitialId;
std::string AdPlacementSettings::AdMobIOSRewardedId;

}  // namespace mahjong
