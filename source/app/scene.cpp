#include "app/scene.h"

#include "parameters/constants.h"

Scene::~Scene() = default;

ofImage Scene::DrawImage() {
  const int width = window_width;
  const int height = window_height;
  frame_buffer.allocate(width, height, GL_RGBA);
  frame_buffer.begin(true);
  Draw();
  frame_buffer.end();
  ofImage picture;
  picture.allocate(width, height, OF_IMAGE_COLOR_ALPHA);
  frame_buffer.readToPixels(picture.getPixelsRef());
  picture.reloadTexture();
  return picture;
}

const RallyState* Scene::GetRallyState() const { return nullptr; }
