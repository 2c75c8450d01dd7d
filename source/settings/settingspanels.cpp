#include "settings/settingspanels.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <new>
#include <system_error>
#include <unordered_map>

#include "kit/graphics/graphics.h"
#include "kit/utils/ofdatafile.h"
#include "kit/utils/oflog.h"
#include "kit/utils/ofoutputfailure.h"
#include "kit/utils/ofoutputfile.h"
#include "kit/utils/ofsettingsfolder.h"
#include "kit/xml/xml.h"
#include "parameters/constants.h"
#include "settings/slider.h"

namespace {

constexpr float kMargin = 10;

// How far below the inputs it is computed from a parameter lies, through any chain.
void Deepen(Dependent* parameter, int depth, std::map<Dependent*, int>& depths) {
  auto [known, inserted] = depths.emplace(parameter, depth);
  if (!inserted) {
    if (known->second >= depth) {
      return;
    }
    known->second = depth;
  }
  for (Dependent* dependent : parameter->GetDependents()) {
    Deepen(dependent, depth + 1, depths);
  }
}

template <typename T>
void ReadAll() {
  for (Parameter<T>* parameter : Parameter<T>::GetParameters()) {
    parameter->GetValue(nullptr);
  }
}

// Problems a load reports one line each, up to this many; then one line says how many more.
constexpr int kMostLinesTold = 10;

// "settings.xml" in the user's settings folder; empty (the reason in problem) when there is
// none to be had. Never the current folder: that may be anyone's.
std::string DefaultFile(std::string& problem) {
  const std::string folder = ofSettingsFolder(problem);
  return folder.empty() ? std::string() : folder + "/settings.xml";
}

// The file a load reads: file itself, except the first time, when a settings file is only at
// the place the game kept it before: it moves to file (its folder made), and where it cannot
// move it is read where it is. Never removed before its copy is whole.
std::string FileToRead(const std::string& file) {
  namespace fs = std::filesystem;
  std::error_code error;
  std::string ignored;
  const std::string old_folder = ofOldSettingsFolder(ignored);
  const fs::path old = fs::path(old_folder) / "settings.xml";
  if (old_folder.empty() || fs::exists(file, error) || !fs::is_regular_file(old, error)) {
    return file;
  }
  fs::create_directories(fs::path(file).parent_path(), error);
  if (!error) {
    fs::rename(old, file, error);
  }
  std::string reason = error.message();
  // Across file systems the old file is copied through the one output path (a temporary
  // renamed into place), and removed only once its copy is whole.
  if (error == std::errc::cross_device_link) {
    std::string bytes;
    if (ofReadDataFile(old.string(), ofxXmlSettings::kMaxFileBytes, bytes, reason) &&
        ofOutputFile::writeWhole(file, bytes, reason)) {
      error.clear();
      std::error_code left;
      fs::remove(old, left);  // a copy left behind is kept, and never read again
    }
  }
  if (error) {
    ofLogLinef("settings", "cannot move %s to %s (%s); reading it where it is",
               ofQuoteForMessage(old.string()).c_str(), ofQuoteForMessage(file).c_str(),
               reason.c_str());
    return old.string();
  }
  return file;
}

// Lines about one load, the first kMostLinesTold of them in full.
class Problems {
 public:
  explicit Problems(const std::string& file) : file(file) {}
  ~Problems() {
    if (told > kMostLinesTold) {
      ofLogLinef("settings", "%d more problems in %s not shown", told - kMostLinesTold,
                 ofQuoteForMessage(file).c_str());
    }
  }
  template <typename... Args>
  void Tell(const char* format, Args... args) {
    if (++told <= kMostLinesTold) {
      ofLogLinef("settings", format, args...);
    }
  }

 private:
  const std::string& file;
  int told = 0;
};

}  // namespace

SettingsPanels::SettingsPanels() = default;

SettingsPanels::~SettingsPanels() {
  DeleteSliders(float_panel);
  DeleteSliders(int_panel);
}

void SettingsPanels::Setup(const std::string& file) {
  this->file = file;
  // The float panel would run off the bottom of the window in one column.
  const float room = float(window_height) - 2 * kMargin;
  float_panel.setup("float parameters", "settings.xml", kMargin, kMargin);
  float_panel.setMaxHeight(room);
  AddSliders<float>(float_panel);
  float right = float_panel.getPosition().x + float_panel.getWidth() + 1;
  int_panel.setup("int parameters", "settings.xml", right, kMargin);
  int_panel.setMaxHeight(room);
  AddSliders<int>(int_panel);
}

template <typename T>
void SettingsPanels::AddSliders(ofxPanel& panel) {
  for (Parameter<T>* parameter : Parameter<T>::GetParameters()) {
    auto* slider =
        new Slider<T>(parameter, float(ofxBaseGui::defaultWidth), float(ofxBaseGui::defaultHeight));
    panel.add(slider);
    sliders.emplace_back(slider, parameter);
  }
}

void SettingsPanels::DeleteSliders(ofxPanel& panel) {
  for (int i = 0; i < panel.getNumControls(); ++i) {
    delete panel.getControl(i);
  }
  panel.clear();
}

void SettingsPanels::Draw() {
  ofPushStyle();
  ofSetRectMode(OF_RECTMODE_CORNER);
  float_panel.draw();
  int_panel.draw();
  ofPopStyle();
}

void SettingsPanels::Show() {
  float_panel.markShown();
  int_panel.markShown();
}

const std::string& SettingsPanels::GetFile() {
  if (file.empty()) {
    file = DefaultFile(folder_problem);
    in_settings_folder = !file.empty();
  }
  return file;
}

bool SettingsPanels::Save() {
  if (GetFile().empty()) {
    ofLogLinef("settings", "no settings folder to save in (%s); nothing saved",
               ofQuoteForMessage(folder_problem).c_str());
    ofNoteOutputFailure();
    return false;
  }
  // A whole document of the game's own: whatever else was in the file is kept aside by the
  // save, never merged into it.
  ofxXmlSettings settings;
  for (const auto& [slider, parameter] : sliders) {
    slider->saveToXml(settings);
  }
  if (in_settings_folder) {
    // Made with the first save; where it cannot be, the save says why.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
  }
  if (!settings.saveFile(GetFile())) {
    ofNoteOutputFailure();
    return false;
  }
  return true;
}

bool SettingsPanels::Load() {
  // The file is held to a few megabytes; this is for a machine without even that to spare.
  try {
    return LoadFile();
  } catch (const std::bad_alloc&) {
    ofLogLinef("settings", "cannot load %s: out of memory", ofQuoteForMessage(GetFile()).c_str());
    return false;
  }
}

bool SettingsPanels::LoadFile() {
  if (GetFile().empty()) {
    ofLogLinef("settings", "no settings folder to load from (%s)",
               ofQuoteForMessage(folder_problem).c_str());
    return false;
  }
  ofxXmlSettings settings;
  const std::string read = in_settings_folder ? FileToRead(file) : file;
  if (!settings.loadFile(read)) {
    std::error_code ignored;
    if (!std::filesystem::exists(read, ignored)) {
      ofLogLinef("settings", "nothing saved in %s yet", ofQuoteForMessage(read).c_str());
    }
    return false;
  }
  ofxXmlSettings saved;
  if (!Index(settings, saved)) {
    ofLogLinef("settings", "%s holds no saved parameters", ofQuoteForMessage(GetFile()).c_str());
    return false;
  }
  for (ofxBaseGui* slider : SlidersInLoadOrder()) {
    slider->loadFromXml(saved);
  }
  return true;
}

bool SettingsPanels::Index(ofxXmlSettings& settings, ofxXmlSettings& saved) const {
  if (!settings.pushTag(SliderXml::root)) {
    return false;
  }
  std::unordered_map<std::string, Found> found;
  for (const auto& [slider, parameter] : sliders) {
    found.emplace(slider->getName(), Found());
  }
  Problems problems(file);
  const int count = settings.getNumTags(SliderXml::entry);
  for (int i = 0; i < count; ++i) {
    const std::string name =
        settings.getAttribute(SliderXml::entry, SliderXml::name, std::string(), i);
    auto known = found.find(name);
    if (known == found.end()) {
      problems.Tell("ignored unknown parameter \"%s\"", ofQuoteForMessage(name).c_str());
    } else if (known->second.times++ == 0) {
      known->second.text = settings.getValue(SliderXml::entry, std::string(), i);
    }
  }
  settings.popTag();
  saved.addTag(SliderXml::root);
  saved.pushTag(SliderXml::root);
  int index = 0;
  for (const auto& [slider, parameter] : sliders) {
    const Found& entry = found[slider->getName()];
    if (entry.times > 1) {
      problems.Tell("%s is saved %d times; the first is used", slider->getName().c_str(),
                    entry.times);
    }
    if (entry.times > 0) {
      saved.addTag(SliderXml::entry);
      saved.setAttribute(SliderXml::entry, SliderXml::name, slider->getName(), index);
      saved.setValue(SliderXml::entry, entry.text, index++);
    }
  }
  saved.popTag();
  return true;
}

std::vector<ofxBaseGui*> SettingsPanels::SlidersInLoadOrder() {
  // Reading every parameter runs every formula, so each one has recorded its inputs.
  ReadAll<float>();
  ReadAll<int>();
  std::map<Dependent*, int> depths;
  for (const auto& [slider, parameter] : sliders) {
    Deepen(parameter, 0, depths);
  }
  std::vector<std::pair<ofxBaseGui*, Dependent*>> ordered = sliders;
  std::stable_sort(ordered.begin(), ordered.end(), [&depths](const auto& a, const auto& b) {
    return depths[a.second] < depths[b.second];
  });
  std::vector<ofxBaseGui*> result;
  for (const auto& [slider, parameter] : ordered) {
    result.push_back(slider);
  }
  return result;
}
