// The current ad network.
#include "platform/ads/AdNetwork.h"

#include "platform/ads/NoneAdNetwork.h"

namespace engine::ads {

namespace {
// Keeps an unowned pointer to the installed network; null selects a shared NoneAdNetwork, and an
// installed network must be unset before it is destroyed.
AdNetwork*& slot() {
  static AdNetwork* network = nullptr;
  return network;
}
}  // namespace

AdNetwork& AdNetwork::current() {
  static NoneAdNetwork none;
  return slot() ? *slot() : none;
}

void AdNetwork::setCurrent(AdNetwork* network) {
  slot() = network;
}

}  // namespace engine::ads
