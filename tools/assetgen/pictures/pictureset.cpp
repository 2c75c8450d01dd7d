/*
 * Pairs each output file name with a function that paints it, then lets several threads work
 * through the list, painting and saving. While they run they share only the constant list, an
 * atomic index and an atomic success flag.
 */
#include "tools/assetgen/pictures/pictureset.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/pictures/firstmatchbackdrop.h"
#include "tools/assetgen/pictures/icon.h"
#include "tools/assetgen/pictures/introscreen.h"
#include "tools/assetgen/pictures/opponentcard.h"
#include "tools/assetgen/pictures/palette.h"
#include "tools/assetgen/pictures/practicebackdrop.h"
#include "tools/assetgen/pictures/titlepicture.h"
#include "tools/assetgen/pictures/treebackdrop.h"
#include "tools/assetgen/pictures/treeperson.h"

namespace assetgen {
namespace {

struct Picture {
  std::string file;
  // Called only when a worker reaches the entry, so building the list paints nothing.
  std::function<Canvas()> paint;
};

std::vector<Picture> AllPictures() {
  std::vector<Picture> pictures{
      {"intro_drivingScreen 2.png", PaintIntroScreen},
      {"scene1.png", PaintFirstMatchBackdrop},
      {"TITLE ivel request.png", PaintTitlePicture},
      {"500ball.png", PaintPracticeBackdrop},
      {"tree bg.png", PaintTreeBackdrop},
  };
  // The lambdas copy the loop variable, which is gone by the time they run.
  for (int tree = 1; tree <= 5; ++tree)
    pictures.push_back(
        {"tree" + std::to_string(tree) + ".png", [tree] { return PaintTreePerson(tree); }});
  for (int opponent = 0; opponent <= 9; ++opponent)
    pictures.push_back(
        {std::to_string(opponent) + ".png", [opponent] { return PaintOpponentCard(opponent); }});
  // The window's icon, and the installed icons of the desktop's menus.
  for (int size : {32, 64, 128, 256})
    pictures.push_back(
        {"icon-" + std::to_string(size) + ".png", [size] { return PaintIcon(size); }});
  return pictures;
}

}  // namespace

bool WritePictures(const std::string& directory) {
  const std::vector<Picture> pictures = AllPictures();
  // Each picture is painted from its own seeds by one thread, so the order in which the
  // workers pick them changes nothing in the files.
  std::atomic<std::size_t> next{0};
  std::atomic<bool> written{true};
  auto work = [&] {
    // The atomic increment hands each index to just one worker. A failed save clears the flag, but
    // the other pictures are still written.
    for (std::size_t i = next++; i < pictures.size(); i = next++)
      if (!pictures[i].paint().Save(directory + "/" + pictures[i].file, palette::kInk))
        written = false;
  };
  // hardware_concurrency may return 0, which the clamp raises to 1.
  unsigned count =
      std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(pictures.size()));
  std::vector<std::thread> workers;
  // Starts at 1 because the calling thread works too: a count of 8 starts 7 threads.
  for (unsigned i = 1; i < count; ++i)
    workers.emplace_back(work);
  work();
  for (auto& worker : workers)
    worker.join();
  return written;
}

}  // namespace assetgen
