/*
 * Turns game controllers into keys the app already knows. open starts SDL's controller subsystem
 * and gathers mapping lines; handle then takes SDL events, gives a new joystick its mapping, opens
 * and closes pads and updates what each one holds. Key events do not come straight from single
 * buttons: change compares the keys held by all the pads together before and after an update and
 * queues the differences, so inputs that share a key act as one.
 */
#include "kit/app/ofgamepad.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "kit/app/ofkeys.h"
#include "kit/utils/ofdatafile.h"
#include "kit/utils/oflog.h"

namespace {

// -1 is left, 1 right, 0 neither. A new side needs kPressTravel, while a side already held lasts
// until the travel is down to kReleaseTravel, so the answer depends on current as well as on
// value.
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

// The raw bytes with their length, zero bytes included, so that a GUID can serve as a map key.
std::string guidKey(SDL_JoystickGUID guid) {
  return std::string(reinterpret_cast<const char*>(guid.data), sizeof guid.data);
}

// The value of a line's "name:" field; empty when it has none.
std::string field(const std::string& line, const std::string& name) {
  // The comma and colon keep the name from matching inside a longer one, and the 2 below skips
  // both. For a last field with no comma after it, the count runs past the end and substr stops
  // there.
  const std::size_t at = line.find("," + name + ":");
  if (at == std::string::npos)
    return std::string();
  const std::size_t from = at + name.size() + 2;
  return line.substr(from, line.find(',', from) - from);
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
  for (const std::string& file : mappingFiles)
    readMappings(file);
  return true;
}

void ofGamepad::readMappings(const std::string& file) {
  std::error_code missing;
  // A file that is not there is passed over silently; the link itself is looked at, so a link to
  // nothing still goes on to the read.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, missing)))
    return;
  std::string text, error;
  if (!ofReadDataFile(file, kMaxMappingBytes, text, error)) {
    ofLogLine("app", "cannot read the controller mappings " + ofQuoteForMessage(file) + " (" +
                         error + "); going on without them");
    return;
  }
  const std::string platform = SDL_GetPlatform();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos)
      end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    const std::size_t comma = line.find(',');
    if (line.empty() || line[0] == '#' || comma == std::string::npos)
      continue;
    const std::string lineFor = field(line, "platform");
    if (!lineFor.empty() && lineFor != platform)
      continue;
    const SDL_JoystickGUID guid = SDL_JoystickGetGUIDFromString(line.substr(0, comma).c_str());
    // A later line for the same GUID replaces the earlier one, across files too.
    mappings_[guidKey(guid)] = std::move(line);
  }
}

void ofGamepad::map(int deviceIndex) {
  SDL_JoystickGUID guid = SDL_JoystickGetDeviceGUID(deviceIndex);
  // As SDL matches its own: the exact GUID, then without the name's checksum, then without
  // the version too.
  auto found = mappings_.find(guidKey(guid));
  // The zeros add up: the first round clears bytes 2 and 3, the second 12 and 13 as well.
  for (int loosened = 0; found == mappings_.end() && loosened < 2; ++loosened) {
    const int at = loosened == 0 ? 2 : 12;
    guid.data[at] = guid.data[at + 1] = 0;
    found = mappings_.find(guidKey(guid));
  }
  if (found == mappings_.end())
    return;
  // Asked before the mapping is added, since afterwards SDL would know the pad either way.
  const bool known = SDL_IsGameController(deviceIndex);
  if (SDL_GameControllerAddMapping(found->second.c_str()) < 0) {
    ofLogLine("app", "a controller mapping SDL does not take (" +
                         ofQuoteForMessage(SDL_GetError()) + "); the pad plays as SDL knows it");
    return;
  }
  // SDL announces a pad as a controller only when it already knew it.
  if (!known)
    openPad(deviceIndex);
}

void ofGamepad::openPad(int deviceIndex) {
  if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    Pad& pad = pads_[id];
    // SDL counts opens: a pad opened twice gives the same controller again, and this close gives
    // the extra count back.
    if (pad.controller)
      SDL_GameControllerClose(pad.controller);
    pad.controller = controller;
  }
}

// Queues no key releases; a caller that needs them calls releaseAll first. The controllers are
// closed before their subsystem quits.
void ofGamepad::close() {
  for (auto& [id, pad] : pads_) {
    if (pad.controller)
      SDL_GameControllerClose(pad.controller);
  }
  pads_.clear();
  mappings_.clear();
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
    case SDL_JOYDEVICEADDED:
      if (!mappings_.empty())
        map(event.jdevice.which);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // which: the device index; the pad's events then name its instance id.
      openPad(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto found = pads_.find(event.cdevice.which);
      if (found == pads_.end())
        break;
      SDL_GameController* controller = found->second.controller;
      // Resetting through change releases the keys that only this pad held; the controller was
      // copied out first because the reset clears it.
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
          // Buttons without a key are not stored, so held never meets the -1.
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

// The pads stay open but count as holding nothing, so the later up event of a button still down
// queues nothing.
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

// With two pads both holding left, one letting go queues nothing; a stick swung from left to right
// queues left's release, then right's press. set_difference needs sorted ranges, which std::set
// gives.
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
