/*
 * Draws a scene off screen into a picture with its texture refreshed, and reports no rally unless
 * a subclass does.
 */
#include "app/scene.h"

#include "parameters/constants.h"

Scene::~Scene() = default;

ofImage Scene::DrawImage() {
  frame_buffer.allocate(window_width, window_height, GL_RGBA);
  frame_buffer.begin(true);
  Draw();
  frame_buffer.end();
  ofImage picture;
  frame_buffer.readToPixels(picture.getPixelsRef());
  picture.reloadTexture();
  return picture;
}

const RallyState* Scene::GetRallyState() const { return nullptr; }
