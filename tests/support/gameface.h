#pragma once
// Whether the build's data holds the game's own face, Ubuntu Mono, which scripts/install-deps
// fetches; a build without it draws the dialogue in a copy of DejaVu Sans Mono. Tests that
// compare the dialogue's letters skip without it, in one line:
//
//   if (!HasTheGamesFace(VELTRANE_DATA_DIR))
//     GTEST_SKIP() << kNoGameFace;

#include <string>

bool HasTheGamesFace(const std::string& data_folder);

inline constexpr const char* kNoGameFace =
    "Ubuntu Mono is not in the build's data: run scripts/install-deps, then build again";
