#pragma once
#include <vector>

#include "kit/of.h"
#include "scene/view.h"
#include "scene/workerpicture.h"
#include "scenes/treepeople/backdrop.h"
#include "scenes/treepeople/scene4model.h"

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
  // How many pictures, from picture 0 on, have risen all the way.
  static int StillTreePeople(const Scene4Model& model);
  // Pictures first to last - 1, back to front.
  void DrawTreePeople(const Scene4Model& model, int first, int last);
  void DrawParticles(const Scene4Model& model);
  void DrawCourt();
  void DrawNet();
  void DrawRacket(ofVec2f position);
  // The trail and the ball; the ball's spin is not shown.
  void DrawBall(const Scene4Model& model, ofVec2f position);

  // The background on a worker of its own; the tree people's pictures, file
  // numbers 1 to 5, on another, in turn.
  WorkerPicture background;
  std::vector<WorkerPicture> trees;
  // The background with the pictures that have risen all the way, as one picture.
  Backdrop backdrop;
};
