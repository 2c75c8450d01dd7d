/*
 * Builds one slider panel for the float parameters and one for the int parameters, and carries
 * their values to and from an XML file. Setup fills the panels and the list of slider and
 * parameter pairs that saving, loading and the name check walk, so it has to run first. Loading
 * goes through the pairs by dependency depth, inputs before the parameters computed from them.
 */
#include "parameters/settingspanels.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "kit/graphics/graphics.h"
#include "kit/xml/xml.h"
#include "parameters/constants.h"
#include "parameters/slider.h"

namespace {

constexpr float kMargin = 10;

// How far below the inputs it is computed from a parameter lies, through any chain.
void Deepen(Dependent* parameter, int depth, std::map<Dependent*, int>& depths) {
  // A parameter met again is walked again only when the new path is longer, so the depth kept is
  // that of the longest chain. If C depends on A and B, and B on A, C gets 1 straight from A and
  // then 2 through B. The dependents must form no cycle, or the recursion would not end.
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

std::string DefaultFile() {
  // SDL allocates this string and ends it with a path separator, so the file name can be appended
  // directly. It is copied before SDL_free releases it.
  char* folder = SDL_GetPrefPath("", "veltrane");
  if (folder == nullptr) {
    std::fprintf(stderr, "settings: no settings folder (%s); using settings.xml here\n",
                 SDL_GetError());
    return "settings.xml";
  }
  std::string file = std::string(folder) + "settings.xml";
  SDL_free(folder);
  return file;
}

}  // namespace

SettingsPanels::SettingsPanels() = default;

SettingsPanels::~SettingsPanels() {
  DeleteSliders(float_panel);
  DeleteSliders(int_panel);
}

void SettingsPanels::Setup(const std::string& file) {
  // An empty name is accepted: GetFile puts the default path in its place on first use.
  this->file = file;
  // The float panel would run off the bottom of the window in one column.
  const float room = float(window_height) - 2 * kMargin;
  float_panel.setup("float parameters", "settings.xml", kMargin, kMargin);
  float_panel.setMaxHeight(room);
  AddSliders<float>(float_panel);
  // The width is final only once the sliders are in, so the int panel is placed after the float
  // panel is filled.
  float right = float_panel.getPosition().x + float_panel.getWidth() + 1;
  int_panel.setup("int parameters", "settings.xml", right, kMargin);
  int_panel.setMaxHeight(room);
  AddSliders<int>(int_panel);
}

template <typename T>
void SettingsPanels::AddSliders(ofxPanel& panel) {
  for (Parameter<T>* parameter : Parameter<T>::GetParameters()) {
    auto* slider = new Slider<T>(parameter, float(ofxBaseGui::defaultWidth),
                                 float(ofxBaseGui::defaultHeight));
    panel.add(slider);
    // The list only borrows the slider; DeleteSliders frees it through the panel.
    sliders.emplace_back(slider, parameter);
  }
}

void SettingsPanels::DeleteSliders(ofxPanel& panel) {
  // The controls are deleted before clear empties the list they are read from.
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

const std::string& SettingsPanels::GetFile() {
  if (file.empty()) {
    file = DefaultFile();
  }
  return file;
}

bool SettingsPanels::Save() {
  ofxXmlSettings settings;
  // Entries that are not ours stay in the file.
  settings.loadFile(GetFile());
  for (const auto& [slider, parameter] : sliders) {
    slider->saveToXml(settings);
  }
  return settings.saveFile(GetFile());
}

bool SettingsPanels::Load() {
  ofxXmlSettings settings;
  if (!settings.loadFile(GetFile())) {
    // Only a missing file gets a message here; one that exists but does not load just returns
    // false.
    if (!std::filesystem::exists(GetFile())) {
      std::fprintf(stderr, "settings: nothing saved in %s yet\n", GetFile().c_str());
    }
    return false;
  }
  ReportUnknownNames(settings);
  for (ofxBaseGui* slider : SlidersInLoadOrder()) {
    slider->loadFromXml(settings);
  }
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
  // Equal depths keep their panel order: depths 0, 2, 1, 0 load as first, fourth, third, second.
  // Each parameter in the list was given a depth above, so the lookups add no entries.
  std::stable_sort(ordered.begin(), ordered.end(), [&depths](const auto& a, const auto& b) {
    return depths[a.second] < depths[b.second];
  });
  std::vector<ofxBaseGui*> result;
  for (const auto& [slider, parameter] : ordered) {
    result.push_back(slider);
  }
  return result;
}

void SettingsPanels::ReportUnknownNames(ofxXmlSettings& settings) const {
  if (!settings.pushTag(SliderXml::root)) {
    return;
  }
  for (int i = 0; i < settings.getNumTags(SliderXml::entry); ++i) {
    std::string name = settings.getAttribute(SliderXml::entry, SliderXml::name, std::string(), i);
    bool known = std::any_of(sliders.begin(), sliders.end(),
                             [&name](const auto& entry) { return entry.first->getName() == name; });
    if (!known) {
      std::fprintf(stderr, "settings: ignored unknown parameter \"%s\"\n", name.c_str());
    }
  }
  // Load reads the sliders from the same object next, so the position must be back at the top
  // level.
  settings.popTag();
}
