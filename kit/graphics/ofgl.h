#pragma once
// OpenGL with every entry point the kit uses declared (libGL exports them all).
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>

// The first lines of every shader the kit compiles: GLSL 1.20 on the desktop; GLSL ES 1.00,
// the same language bar these lines, where the kit draws through WebGL 2.
inline const char* ofShaderHeader() {
#ifdef __EMSCRIPTEN__
  return "#version 100\nprecision highp float;\n";
#else
  return "#version 120\n";
#endif
}
