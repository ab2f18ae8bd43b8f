#pragma once

#include "engine3d/camera_template.h"
#include "engine3d/object.h"
#include "engine3d/render_object.h"
#include "engine3d/scene_base.h"
#include "engine3d/scenedatafile.h"
#include "engine3d/texture.h"
#include "engine3d/texture_sequence.h"
#include "engine3d/transformation_camera.h"
#include "engine3d/vtx_nt0t1.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace oxel {

// What the scene export compiles into a scene class: counts, byte offsets
// into its data file, names, colours and links. One table per layout; the
// classes of one layout differ only in the data file they read.
struct gen_vertex_array
{
    std::int64_t offset;
    std::int32_t count;
};

struct gen_surface
{
    std::int32_t vertexArray;
    std::int64_t indexOffset;
    std::int32_t indexCount;
    std::uint8_t colour[4];   // diffuse and ambient reflectance, alpha
    std::uint8_t emission[4]; // lamps and glows only
    std::uint8_t specular;    // grey level of the highlight
    std::int32_t texture; // texture index, -1 none, -2 the texture sequence
    std::int32_t combine;
    std::int32_t additive;
    float box[6];
};

struct gen_object
{
    std::int64_t block;
    const char *name;
    std::int32_t firstSurface; // into the layout's objectSurfaces
    std::int32_t surfaceCount;
};

struct gen_texture
{
    std::int64_t offset;
    std::int32_t width, height, format, levels;
};

struct gen_link
{
    std::int32_t child; // object index, -1 the camera
    std::int32_t parent;
};

struct gen_layout
{
    std::int32_t objectCount;
    const gen_object *objects;
    const std::int32_t *objectSurfaces;
    std::int32_t vertexArrayCount;
    const gen_vertex_array *vertexArrays;
    std::int32_t surfaceCount;
    const gen_surface *surfaces;
    std::int32_t textureCount;
    const gen_texture *textures;
    std::int32_t linkCount;
    const gen_link *links;
    std::int32_t animatedCount;
    const std::int32_t *animated;
    std::int64_t cameraBlock;
    std::int64_t lightBlock;
    std::int32_t sequenceFirst; // first of six frame textures, -1 without a sequence
    float ambient[4];
    float lightColour[4];
    std::int64_t textureEnd; // the data file's length
    std::int64_t blockSize;
};

// The pattern every generated scene class follows: load reads the data file
// whole, build makes the render objects, nodes, links and textures from it.
// A file that is missing, short or damaged leaves the scene not ok(), and the
// player skips it.
class generated_scene : public scene::scene_base
{
public:
    static constexpr int maxSurfacesPerObject = 32;
    using object_node = scene::object<maxSurfacesPerObject>;
    using camera_node = scene::camera_template<float, lightwave::transformation_camera>;

    generated_scene(const gen_layout &layout, const char *fileName);
    ~generated_scene() override;

    void apply(gl::GlState &context) override;
    bool load() override;
    void build() override;
    void freeMem() override;
    std::uint32_t objectCount() const override { return std::uint32_t(m_layout.objectCount); }
    std::uint32_t cameraCount() const override { return 1; }
    std::uint32_t lightCount() const override { return 1; }
    scene::node_base *camera(std::uint32_t) override { return &cameraNode; }
    const scene::node_base *camera(std::uint32_t) const override { return &cameraNode; }
    scene::node_base *object(std::uint32_t index) override { return objectTable[index].get(); }
    const scene::node_base *object(std::uint32_t index) const override
    {
        return objectTable[index].get();
    }
    scene::light_node *light(std::uint32_t) override { return &lightNode; }
    const scene::light_node *light(std::uint32_t) const override { return &lightNode; }
    colour4f ambientColour() const override { return ambient; }
    void update(float t) override;

    virtual bool isReady() { return true; }
    virtual float progress() { return 1.0f; }

    // Loaded and built from a complete, consistent data file.
    bool ok() const { return m_loaded && m_built && !data.failed(); }
    const char *fileName() const { return m_fileName; }
    const gen_layout &layout() const { return m_layout; }
    bool hasSequence() const { return m_layout.sequenceFirst >= 0; }
    gl::texture_sequence sequence;
    camera_node cameraNode;

private:
    const gen_layout &m_layout;
    const char *m_fileName;
    SceneDataFile data;
    bool m_loaded = false;
    bool m_built = false;
    std::vector<std::unique_ptr<object_node>> objectTable;
    std::vector<std::shared_ptr<gl::render_object<vtx_nt0t1>>> surfaces;
    std::vector<std::unique_ptr<gl::texture>> textures;
    std::vector<gl::texture *> frameTable;
    colour4f ambient{0.25f, 0.25f, 0.25f, 1.0f};
    scene::light_node lightNode;
};

} // namespace oxel
