#pragma once

#include <functional>
#include <memory>

#include "kit/of.h"

class FontDialogue;

// What the player sees while the game waits for an answer to "Quit the game?":
// the picture of the moment Esc was pressed, dimmed by a dark veil, with the
// question and its keys typed over it in the face of the chapter cards. It only
// shows; the application decides what the keys do.
//
//   PauseScreen pause;
//   pause.Show([this] { DrawGame(); });  // keeps a picture of what DrawGame draws
//   pause.Update();                      // every frame while shown: types on
//   pause.Draw();                        // the whole window
//   pause.Hide();
class PauseScreen {
 public:
  PauseScreen();
  ~PauseScreen();
  PauseScreen(const PauseScreen&) = delete;
  PauseScreen& operator=(const PauseScreen&) = delete;

  // Renders draw_picture once, off screen, as the picture under the veil, and
  // starts typing the question from its first letter.
  void Show(const std::function<void()>& draw_picture);
  // Lets the picture go.
  void Hide();
  bool IsShown() const;
  void Update();
  void Draw();

 private:
  ofImage picture;
  // Made anew for each pause, so the question types from the start every time.
  std::unique_ptr<FontDialogue> question;
};
