#include "scene/scene.h"

#include "parameters/constants.h"

Scene::~Scene() = default;

ofImage Scene::DrawImage() {
  frame_buffer.allocate(window_width, window_height, GL_RGBA);
  frame_buffer.begin(true);
  Draw();
  frame_buffer.end();
  // The picture takes the buffer's texture as it is, with no copy through memory.
  ofImage picture;
  picture.setFromTexture(frame_buffer.getTextureReference());
  frame_buffer.clear();
  return picture;
}

const RallyState* Scene::GetRallyState() const {
  return nullptr;
}

void Scene::keyPressed(ofKeyEventArgs&) {}

void Scene::keyReleased(ofKeyEventArgs&) {}
