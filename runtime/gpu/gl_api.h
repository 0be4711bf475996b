// OpenGL 3.3 core entry points. libGL on Linux exports the core functions
// directly, so the prototypes are enough; no loader is needed.
#pragma once

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
