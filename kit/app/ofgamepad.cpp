#include "kit/app/ofgamepad.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "kit/app/ofkeys.h"
#include "kit/utils/oflog.h"

namespace {

int steer(int current, int value) {
  if (value <= -ofGamepad::kPressTravel)
    return -1;
  if (value >= ofGamepad::kPressTravel)
    return 1;
  if (current == -1 && value < -ofGamepad::kReleaseTravel)
    return -1;
  if (current == 1 && value > ofGamepad::kReleaseTravel)
    return 1;
  return 0;
}

}  // namespace

ofGamepad::~ofGamepad() {
  close();
}

bool ofGamepad::open(const std::vector<std::string>& mappingFiles) {
  if (!opened_)
    opened_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!opened_)
    return false;
  for (const std::string& file : mappingFiles) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
      continue;
    if (SDL_GameControllerAddMappingsFromFile(file.c_str()) < 0) {
      ofLogLine("app", "cannot read the controller mappings " + ofQuoteForMessage(file) + " (" +
                           ofQuoteForMessage(SDL_GetError()) + ")");
    }
  }
  return true;
}

void ofGamepad::close() {
  for (auto& [id, pad] : pads_) {
    if (pad.controller)
      SDL_GameControllerClose(pad.controller);
  }
  pads_.clear();
  if (opened_)
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  opened_ = false;
}

int ofGamepad::keyFor(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return OF_KEY_RETURN;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_START:
      return OF_KEY_ESC;
    case SDL_CONTROLLER_BUTTON_Y:
      return 'y';
    case SDL_CONTROLLER_BUTTON_X:
      return 'n';
    default:
      return -1;
  }
}

void ofGamepad::handle(const SDL_Event& event, std::vector<ofInputEvent>& keys) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // which: the device index; the pad's events then name its instance id.
      if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        Pad& pad = pads_[id];
        if (pad.controller)
          SDL_GameControllerClose(pad.controller);
        pad.controller = controller;
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto found = pads_.find(event.cdevice.which);
      if (found == pads_.end())
        break;
      SDL_GameController* controller = found->second.controller;
      change(event.cdevice.which, keys, [](Pad& pad) { pad = Pad(); });
      if (controller)
        SDL_GameControllerClose(controller);
      pads_.erase(event.cdevice.which);
      break;
    }
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX)
        break;
      change(event.caxis.which, keys,
             [&event](Pad& pad) { pad.stick = steer(pad.stick, event.caxis.value); });
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
      const int button = event.cbutton.button;
      change(event.cbutton.which, keys, [down, button](Pad& pad) {
        if (button == SDL_CONTROLLER_BUTTON_DPAD_LEFT) {
          pad.left = down;
        } else if (button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
          pad.right = down;
        } else if (keyFor(button) >= 0) {
          if (down) {
            pad.buttons.insert(button);
          } else {
            pad.buttons.erase(button);
          }
        }
      });
      break;
    }
    default:
      break;
  }
}

void ofGamepad::releaseAll(std::vector<ofInputEvent>& keys) {
  for (int key : held())
    keys.push_back(ofInputEvent::key(key, false));
  for (auto& [id, pad] : pads_) {
    SDL_GameController* controller = pad.controller;
    pad = Pad();
    pad.controller = controller;
  }
}

std::set<int> ofGamepad::held() const {
  std::set<int> keys;
  for (const auto& [id, pad] : pads_) {
    if (pad.stick < 0 || pad.left)
      keys.insert(OF_KEY_LEFT);
    if (pad.stick > 0 || pad.right)
      keys.insert(OF_KEY_RIGHT);
    for (int button : pad.buttons)
      keys.insert(keyFor(button));
  }
  return keys;
}

template <typename Change>
void ofGamepad::change(SDL_JoystickID id, std::vector<ofInputEvent>& keys, Change change) {
  const std::set<int> before = held();
  change(pads_[id]);
  const std::set<int> after = held();
  std::vector<int> released, pressed;
  std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                      std::back_inserter(released));
  std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                      std::back_inserter(pressed));
  for (int key : released)
    keys.push_back(ofInputEvent::key(key, false));
  for (int key : pressed)
    keys.push_back(ofInputEvent::key(key, true));
}
