#pragma once
// The two hidden tuning panels, "float parameters" at (10, 10) and "int parameters" just
// right of it, with one slider per float and int parameter in registry order. Either
// panel's save button writes every slider of both panels to the settings file; either
// load button reads them back, inputs before the values computed from them, so a saved
// court_length and a saved court_height both hold. Nothing is loaded at start.
//
//   SettingsPanels panels;
//   panels.Setup();                 // or Setup(path) for --settings FILE
//   ...
//   if (show_settings) panels.Show();   // in update
//   if (show_settings) panels.Draw();   // in draw

#include <string>
#include <utility>
#include <vector>

#include "kit/gui/gui.h"
#include "parameters/parameter.h"

class SettingsPanels {
 public:
  SettingsPanels();
  // Deletes every slider.
  ~SettingsPanels();
  SettingsPanels(const SettingsPanels&) = delete;
  SettingsPanels& operator=(const SettingsPanels&) = delete;

  // Builds both panels. file: where save and load go; empty for "settings.xml" in the
  // user's settings folder.
  void Setup(const std::string& file = std::string());
  // Both panels over everything, in window pixels.
  void Draw();
  // In every frame the panels are shown, drawn or not: their sliders and buttons answer the
  // mouse by the frames they are shown in, so a run that skips drawing replays the same game.
  void Show();
  // What the panels' buttons do. Failures leave a line on stderr and return false; a save
  // that failed makes the run end with status 1. A load reads the file once, whatever its
  // size, and tells at most a few problems in full.
  bool Save();
  bool Load();

  // The settings file: without one given, settings.xml in the user's settings folder
  // ($XDG_CONFIG_HOME/veltrane, made by the first save). Empty when there is no such folder to
  // be had: nothing is then saved or loaded.
  const std::string& GetFile();

 private:
  friend struct SettingsPanelsTestPeer;

  // A panel whose buttons save and load both panels.
  class Panel : public ofxPanel {
   public:
    explicit Panel(SettingsPanels& owner) : owner(owner) {}
    void saveToFile(const std::string&) override { owner.Save(); }
    void loadFromFile(const std::string&) override { owner.Load(); }

   private:
    SettingsPanels& owner;
  };

  template <typename T>
  void AddSliders(ofxPanel& panel);
  static void DeleteSliders(ofxPanel& panel);
  std::vector<ofxBaseGui*> SlidersInLoadOrder();
  bool LoadFile();
  // What an entry of a loaded file says for one slider.
  struct Found {
    int times = 0;
    std::string text;
  };
  // Reads every entry of the loaded file once, by name, into saved: the first entry for each
  // slider, in panel order. Unknown names and names saved more than once are told, each
  // once. False when the file holds no saved parameters at all.
  bool Index(ofxXmlSettings& settings, ofxXmlSettings& saved) const;

  Panel float_panel{*this};
  Panel int_panel{*this};
  std::string file;
  // The file is the one in the user's settings folder (no --settings): its folder is made by
  // the first save, and a file at the old place moves there on the first load.
  bool in_settings_folder = false;
  // Why there is no settings folder, when there is none.
  std::string folder_problem;
  // Every slider with the parameter it edits.
  std::vector<std::pair<ofxBaseGui*, Dependent*>> sliders;
};
