// The capture of the boards' pictures.
#include "content/ThumbnailCapture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "content/BoardsLoader.h"
#include "content/LevelSelectScene.h"
#include "content/UiKit.h"
#include "platform/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "progression/MahjongLevelButton.h"
#include "util/BoardsData.h"
#include "util/ObjectNames.h"

namespace mahjong::content {

using namespace engine;
namespace fs = std::filesystem;
namespace n = names::level_select;

bool captureThumbnails(Engine& engine, const std::string& boardsFolder, const std::string& outFolder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(boardsFolder, ec))
    if (entry.path().extension() == ".xml") files.push_back(entry.path());
  if (ec) {
    Log::error("ThumbnailCapture: cannot list ", boardsFolder, ": ", ec.message());
    return false;
  }
  std::sort(files.begin(), files.end());
  fs::create_directories(outFolder, ec);

  Scene& scene = SceneLoader::activeScene();
  BoardsData* list = nullptr;
  SceneObject* cameraObject = nullptr;
  {
    Scene::BuildScope build(scene);
    cameraObject = &scene.createObject("ThumbCamera");
    cameraObject->setTag("MainCamera");
    auto& camera = cameraObject->addComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kThumbImageBox.y / 2;
    // The card's cream: what the rounded corners of the well show.
    camera.backgroundColor = {0.98f, 0.95f, 0.88f, 1};
    list = &scene.createObject("BoardsData").addComponent<BoardsData>();
    buildThumbTileTemplate(scene);
  }
  bool ok = true;
  for (const int scale : {1, 2}) {
    // The card is drawn from its own picture for the size, as the game draws it on such a screen.
    Assets::setPreferHighResolution(scale == 2);
    Screen::setSize(kThumbnailWidth * scale, kThumbnailHeight * scale);
    for (const fs::path& file : files) {
      std::ifstream in(file, std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      list->boardsData.assign(1, BoardData{file.stem().string(), text.str(), {}});
      MahjongLevelButton::boardsData = list;
      MahjongLevelButton* button = nullptr;
      {
        Scene::BuildScope build(scene);
        button = &buildLevelButton(scene, nullptr, 1, {0, 0, 0}, nullptr, nullptr);
        // An active "CameraButton" makes the button build its miniature even if a picture exists.
        ui::object(scene, std::string(n::kCameraButton), &button->gameObject());
      }
      engine.frame();
      button->Show();
      // The picture is the card's well with the miniature in it, so that it lies on the card
      // without a seam; the badges over the well are left out.
      SceneObject& card = button->gameObject();
      for (size_t i = 0; i < card.childCount(); ++i)
        if (card.child(i).name() != n::kThumb) card.child(i).setActive(false);
      const Vec3 well = card.transform().position() + Vec3{kThumbCentre.x, kThumbCentre.y, 0};
      cameraObject->transform().setPosition({well.x, well.y, -100});
      const std::string name = file.stem().string() + (scale == 2 ? "@2x.png" : ".png");
      if (!engine.saveScreenshot((fs::path(outFolder) / name).string())) {
        Log::error("ThumbnailCapture: cannot write ", name, " into ", outFolder);
        ok = false;
      }
      scene.destroy(card);
      engine.frame();
    }
  }
  Log::write("ThumbnailCapture: ", files.size(), " pictures into ", outFolder);
  return ok;
}

}  // namespace mahjong::content
