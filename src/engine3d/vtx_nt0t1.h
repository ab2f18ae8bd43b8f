#pragma once

namespace oxel {

// The scene data's vertex: position, normal (sent with
// the position, so the scene's light shades the faces) and two
// texture-coordinate sets, 40 bytes packed.
struct vtx_nt0t1
{
    float x, y, z;
    float nx, ny, nz;
    float u0, v0;
    float u1, v1;
};

static_assert(sizeof(vtx_nt0t1) == 40, "scene data vertices are 40 bytes");

} // namespace oxel
