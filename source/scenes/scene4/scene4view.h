#pragma once
#include <array>
#include <future>

#include "app/view.h"
#include "kit/of.h"
#include "scenes/scene4/scene4model.h"

// Draws the tree people: the background, the five tree people's pictures
// rising from below the window as the story reaches them (trembling while
// they rise), the story, and the court, shaken while any picture rises, with
// the particles, the racket and the ball with its wobbling trail.
class Scene4View : public View {
 public:
  // Starts decoding "tree bg.png", and "tree1.png" to "tree5.png", on worker
  // threads; the first Draw waits for the background if it must, and the tree
  // people's pictures are only needed once they rise.
  Scene4View();

  void Setup() override;
  void Draw(Model& model) override;

  // Smooth step 3x^2 - 2x^3: eases the pictures' rise.
  static float H01(float x);

 private:
  // Where picture k (file number k + 1, tree person 4 - k) has its top-left
  // corner at rise g, before any trembling, in window pixels.
  static ofVec2f PicturePosition(int k, float g);
  void DrawTreePeople(const Scene4Model& model);
  void DrawParticles(const Scene4Model& model);
  void DrawCourt();
  void DrawNet();
  void DrawRacket(ofVec2f position);
  // The trail and the ball; the ball's spin is not shown.
  void DrawBall(const Scene4Model& model, ofVec2f position);

  // The pictures, their textures made the first time they are asked for
  // (waiting for the worker if it has not finished).
  const ofImage& BackgroundImage();
  const ofImage& TreeImage(int k);

  std::future<ofPixels> decoded_background;
  ofImage background_image;
  std::future<std::array<ofPixels, Scene4Model::kTreePeople>> decoded_trees;
  std::array<ofImage, Scene4Model::kTreePeople> tree_images;
};
