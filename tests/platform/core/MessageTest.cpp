// Messages by name: only objects with a receiver of that name react.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {
// Sends messages by name through the scene and its objects and checks which listeners react.
// VolumeListener registers two receivers, one with a parameter and one without, and stores what
// arrives; Deaf registers none. The tests cover sending to all, to one object and to a subtree,
// and delayed calls by name.
class VolumeListener : public Component {
  ENGINE_COMPONENT(VolumeListener)
 public:
  // -1 means that no message has arrived; the tests send other values.
  float volume = -1;
  int pings = 0;
  VolumeListener() {
    // The string is what a sender is matched against, so it must stay equal to the name used in
    // the calls.
    addReceiver<&VolumeListener::OnSoundVolumeChanged>("OnSoundVolumeChanged");
    addReceiver<&VolumeListener::Ping>("Ping");
  }
  void OnSoundVolumeChanged(float percent) { volume = percent; }
  void Ping() { ++pings; }
};

class Deaf : public Component {
  ENGINE_COMPONENT(Deaf)
};

using MessageTest = testsupport::SceneTest;
}  // namespace

TEST_F(MessageTest, AMessageToAllReachesOnlyActiveReceiversAndIsIgnoredByOthers) {
  SceneObject& a = scene().createObject("A");
  auto& la = a.addComponent<VolumeListener>();
  // A component without receivers beside one that listens must not keep the message from getting
  // through.
  a.addComponent<Deaf>();
  SceneObject& b = scene().createObject("B", &a);
  auto& lb = b.addComponent<VolumeListener>();
  SceneObject& off = scene().createObject("Off");
  auto& loff = off.addComponent<VolumeListener>();
  // Switched off after its receivers were registered, so only its inactive state keeps the message
  // away.
  off.setActive(false);
  scene().createObject("Nobody").addComponent<Deaf>();

  scene().sendMessageToAll("OnSoundVolumeChanged", 42.0f);
  EXPECT_EQ(la.volume, 42.0f);
  EXPECT_EQ(lb.volume, 42.0f);
  EXPECT_EQ(loff.volume, -1.0f);

  scene().sendMessageToAll("NoSuchMessage", 1);  // nobody has it: nothing changes
  EXPECT_EQ(la.volume, 42.0f);
  EXPECT_EQ(la.pings, 0);
}

TEST_F(MessageTest, SendReachesOneObjectAndBroadcastItsDescendantsWithArgumentsConverted) {
  SceneObject& a = scene().createObject("A");
  auto& la = a.addComponent<VolumeListener>();
  SceneObject& b = scene().createObject("B", &a);
  auto& lb = b.addComponent<VolumeListener>();
  b.sendMessage("Ping");
  // sendMessage stays on the object itself and does not climb to the parent.
  EXPECT_EQ(la.pings, 0);
  EXPECT_EQ(lb.pings, 1);
  a.broadcastMessage("OnSoundVolumeChanged", 7);  // an int reaches a float receiver
  // A broadcast includes the object it is called on as well as its descendants.
  EXPECT_EQ(la.volume, 7.0f);
  EXPECT_EQ(lb.volume, 7.0f);
  a.broadcastMessage("Ping", 3.5f);  // a receiver without parameter ignores the argument
  EXPECT_EQ(la.pings, 1);
  // One ping from the direct send and one from the broadcast.
  EXPECT_EQ(lb.pings, 2);
}

TEST_F(MessageTest, AnInvokeByNameCallsTheReceiverOrLogsWhenThereIsNone) {
  SceneObject& a = scene().createObject("A");
  auto& l = a.addComponent<VolumeListener>();
  // Has to exist before the calls run, so that the message about the missing receiver is caught.
  Log::Capture log;
  l.invoke("Ping", 0);
  l.invoke("Missing", 0);
  step();
  EXPECT_EQ(l.pings, 1);
  EXPECT_TRUE(log.contains("VolumeListener.Missing couldn't be called"));
}
