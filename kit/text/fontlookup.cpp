#include "kit/text/fontlookup.h"

// A page has no system fonts: it carries the faces it needs in its data folder, named after
// the family and the style ("DejaVuSansMono.ttf" for DejaVu Sans Mono Book).
#ifdef __EMSCRIPTEN__

#include <unistd.h>

#include "kit/utils/ofdatapath.h"

std::string ofFindFontFile(const std::string& family, const std::string& style) {
  std::string name;
  for (char c : family) {
    if (c != ' ')
      name += c;
  }
  if (style != "Book" && style != "Regular")
    name += "-" + style;
  const std::string path = ofToDataPath(name + ".ttf");
  return ::access(path.c_str(), R_OK) == 0 ? path : "";
}

#else

#include <fontconfig/fontconfig.h>

#include <memory>

std::string ofFindFontFile(const std::string& family, const std::string& style) {
  // A configuration of its own, let go of after the look-up: nothing of fontconfig's stays
  // behind (the sanitizer build checks for leaks), and threads looking up faces at once
  // share nothing.
  std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                               FcConfigDestroy);
  std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(),
                                                                  FcPatternDestroy);
  if (!config || !pattern)
    return "";
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddString(pattern.get(), FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
  FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(
      FcFontMatch(config.get(), pattern.get(), &result), FcPatternDestroy);
  FcChar8* found_family = nullptr;
  FcChar8* found_style = nullptr;
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &found_family) != FcResultMatch ||
      FcPatternGetString(match.get(), FC_STYLE, 0, &found_style) != FcResultMatch ||
      FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
    return "";
  }
  if (family != reinterpret_cast<const char*>(found_family) ||
      style != reinterpret_cast<const char*>(found_style)) {
    return "";
  }
  return reinterpret_cast<const char*>(file);
}

#endif
