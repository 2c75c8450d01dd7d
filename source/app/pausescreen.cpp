#include "app/pausescreen.h"

#include "dialogue/fontdialogue.h"
#include "parameters/constants.h"

namespace {

const char* const kQuestion = "Quit the game?";
const char* const kAnswers = "Enter quits, Esc plays on.";
// Dark enough to set the question apart, light enough to keep the moment in view.
const ofColor kVeil(0, 0, 0, 170);
// Where the chapter cards type their titles, and the line below.
const ofVec3f kQuestionSpot(100, 100, 0);
const ofVec3f kAnswersSpot(100, 150, 0);
// A waiting player wants the question quickly: faster than a card, short stops.
constexpr float kLettersPerSecond = 40;
constexpr float kPunctuationSeconds = 0.2f;

}  // namespace

PauseScreen::PauseScreen() = default;

PauseScreen::~PauseScreen() = default;

void PauseScreen::Show(const std::function<void()>& draw_picture) {
  ofFbo frame_buffer;
  frame_buffer.allocate(window_width, window_height, GL_RGBA);
  frame_buffer.begin(true);
  draw_picture();
  frame_buffer.end();
  ofPixels pixels;
  frame_buffer.readToPixels(pixels);
  picture.setFromPixels(pixels);

  question = std::make_unique<FontDialogue>();
  question->Position("question", kQuestionSpot)
      .Position("answers", kAnswersSpot)
      .FontSize(32)
      .Speed(kLettersPerSecond)
      .PunctuationDelay(kPunctuationSeconds)
      .Foreground(ofColor(255))
      .Message(kQuestion, "question")
      .Message(kAnswers, "answers");
}

void PauseScreen::Hide() {
  question.reset();
  picture.clear();
}

bool PauseScreen::IsShown() const {
  return question != nullptr;
}

void PauseScreen::Update() {
  if (question)
    question->Update();
}

void PauseScreen::Draw() {
  if (!question)
    return;
  ofPushStyle();
  ofSetRectMode(OF_RECTMODE_CORNER);
  ofDisableAlphaBlending();
  ofSetColor(255);
  // Its pixels are the window's, at whatever density the window shows the game.
  picture.draw(0, 0, float(window_width), float(window_height));
  ofEnableAlphaBlending();
  ofFill();
  ofSetColor(kVeil);
  ofRect(0, 0, float(window_width), float(window_height));
  question->Draw();
  ofPopStyle();
}
