// The pictures a GPU backend has uploaded: each texture's stored size and smoothing, kept
// by texture id, and a quad drawn from the texture as kept.
// Needs: engine/platform/gl (the quad as GL draws it).
#pragma once
#include <cstdint>

#include "engine/platform/gl/GlRenderer.h"

void GlTextures_Keep(uint32_t id, int width, int height, bool smooth);
void GlTextures_Forget(uint32_t id);
// The stored size of a texture; false when no such picture is kept.
bool GlTextures_Size(uint32_t id, int *width, int *height);
// A quad of the scene (sceneHeight tall) from its picture's texture; a picture that is
// not (or no longer) there is drawn untextured.
GlQuad GlTextures_Quad(const KQuad &quad, int sceneHeight);
