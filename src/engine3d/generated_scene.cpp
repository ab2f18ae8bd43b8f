/*
 * Turns a layout table and its data file into a drawable, animated scene. Call load first, then
 * build, which makes textures, vertex buffers, surfaces, nodes and parent links in that order
 * because each step uses the results of earlier ones. A failed read makes build return early,
 * which leaves ok() false. After that, update moves the camera, the light and the animated objects
 * to a time, and apply passes the GL state to the objects.
 */
#include "engine3d/generated_scene.h"

#include "engine3d/glstate.h"
#include "engine3d/material_ffp.h"
#include "engine3d/orderedvertex_buffer.h"
#include "engine3d/ref_index_buffer.h"
#include "engine3d/texcoord_texgen.h"
#include "engine3d/texture_stage.h"

#include <iostream>

namespace oxel {

// Both the layout and the file name are kept by reference, not copied, so they must outlive the
// scene.
generated_scene::generated_scene(const gen_layout &layout, const char *fileName)
    : m_layout(layout), m_fileName(fileName)
{
}

generated_scene::~generated_scene()
{
    // Nodes point at each other through parent links: drop the objects
    // before their render objects and textures.
    objectTable.clear();
    surfaces.clear();
}

void generated_scene::apply(gl::GlState &context)
{
    for (auto &o : objectTable)
        if (o)
            o->apply(context);
}

bool generated_scene::load()
{
    m_loaded = data.load(m_fileName, m_layout.blockSize, m_layout.textureEnd);
    // The file must end exactly where the layout says its textures end. A longer or shorter one
    // belongs to another layout, and its offsets would point at the wrong data.
    if (m_loaded && data.fileLength() != m_layout.textureEnd) {
        std::cerr << "Error - scene file " << m_fileName << " does not match its scene" << std::endl;
        data.release();
        m_loaded = false;
    }
    return m_loaded;
}

void generated_scene::build()
{
    while (!isReady()) {
    }
    const gen_layout &L = m_layout;
    objectTable.clear();
    // Nodes are made even when loading failed, so after build object(index) has a node for each
    // index below objectCount.
    for (std::int32_t i = 0; i < L.objectCount; ++i)
        objectTable.emplace_back(new object_node);
    // Stays false through every early return below and is set only at the very end.
    m_built = false;
    if (!m_loaded)
        return;

    const std::int32_t frames = 6;
    textures.clear();
    for (std::int32_t i = 0; i < L.textureCount; ++i)
        textures.emplace_back(new gl::texture);
    // The sequence is set up only if all six frames lie inside the texture table. It borrows
    // pointers to textures this scene owns.
    if (L.sequenceFirst >= 0 && L.sequenceFirst + frames <= L.textureCount) {
        frameTable.clear();
        for (std::int32_t k = 0; k < frames; ++k)
            frameTable.push_back(textures[std::size_t(L.sequenceFirst + k)].get());
        sequence.setFrames(frameTable.data(), frames);
    }

    // Sized up front so that a surface keeps its layout index, which the objects below use to find
    // it.
    surfaces.assign(std::size_t(L.surfaceCount), nullptr);
    std::vector<std::shared_ptr<gl::orderedvertex_buffer<vtx_nt0t1>>> buffers;
    for (std::int32_t v = 0; v < L.vertexArrayCount; ++v) {
        const gen_vertex_array &va = L.vertexArrays[v];
        const vtx_nt0t1 *p = data.vertices(va.offset, va.count);
        if (!p)
            return;
        buffers.push_back(std::make_shared<gl::orderedvertex_buffer<vtx_nt0t1>>(p, va.count));
    }
    for (std::int32_t s = 0; s < L.surfaceCount; ++s) {
        const gen_surface &sf = L.surfaces[s];
        // The index is checked before it selects a vertex array here and a buffer further down.
        if (sf.vertexArray < 0 || sf.vertexArray >= L.vertexArrayCount)
            return;
        const std::uint32_t *idx = data.indices(sf.indexOffset, sf.indexCount,
                                                L.vertexArrays[sf.vertexArray].count);
        if (!idx)
            return;
        auto ib = std::make_shared<gl::ref_index_buffer<std::uint32_t>>(idx, sf.indexCount);
        auto m = std::make_shared<gl::material_ffp>();
        m->setAmbient(colour4ub(sf.colour[0], sf.colour[1], sf.colour[2], 255));
        // Only the diffuse colour carries the surface's alpha; the other three are fixed at 255.
        m->setDiffuse(colour4ub(sf.colour[0], sf.colour[1], sf.colour[2], sf.colour[3]));
        m->setSpecular(colour4ub(sf.specular, sf.specular, sf.specular, 255));
        m->setEmission(colour4ub(sf.emission[0], sf.emission[1], sf.emission[2], 255));
        if (sf.additive)
            m->setAdditive(1.0f);
        gl::texture *tex = nullptr;
        if (sf.texture == -2 && L.sequenceFirst >= 0)
            tex = &sequence;
        else if (sf.texture >= 0 && sf.texture < L.textureCount)
            tex = textures[std::size_t(sf.texture)].get();
        // No texture, as with index -1 or one out of range, leaves the material without a texture
        // stage.
        if (tex) {
            m->addTexgen(new gl::texcoord_texgen(0, 0));
            gl::texture_stage st;
            st.texture = tex;
            st.texcoordSet = 0;
            st.combine = sf.combine;
            st.magLinear = 1;
            st.minFilter = gl::texture_stage::Trilinear;
            st.anisotropy = 1.0f;
            m->addStage(st);
        }
        const bbox3f box(vector3f(sf.box[0], sf.box[1], sf.box[2]),
                         vector3f(sf.box[3], sf.box[4], sf.box[5]));
        // Surfaces that name the same vertex array are handed the same buffer, so vertices are not
        // duplicated per surface.
        surfaces[std::size_t(s)] = std::make_shared<gl::render_object<vtx_nt0t1>>(
            buffers[std::size_t(sf.vertexArray)], ib, m, box);
    }

    for (std::int32_t i = 0; i < L.objectCount; ++i) {
        const gen_object &o = L.objects[i];
        object_node &node = *objectTable[std::size_t(i)];
        if (!data.readNode(node.transform, o.block))
            return;
        node.name = o.name;
        // A node has room for maxSurfacesPerObject render objects, so surfaces beyond the 32nd are
        // left out.
        for (std::int32_t k = 0; k < o.surfaceCount && k < maxSurfacesPerObject; ++k) {
            const std::int32_t s = L.objectSurfaces[o.firstSurface + k];
            if (s >= 0 && s < L.surfaceCount)
                node.addRenderObject(surfaces[std::size_t(s)]);
        }
    }
    if (!data.readNode(cameraNode.transform, L.cameraBlock))
        return;
    ambient = colour4f(L.ambient[0], L.ambient[1], L.ambient[2], L.ambient[3]);
    if (!data.readNode(lightNode.transform, L.lightBlock))
        return;
    lightNode.setColour(colour4f(L.lightColour[0], L.lightColour[1], L.lightColour[2],
                                 L.lightColour[3]));

    for (std::int32_t k = 0; k < L.linkCount; ++k) {
        const gen_link &lk = L.links[k];
        // A negative child is valid and means the camera, so child is checked only against the
        // upper limit. A bad link is skipped and does not stop the build.
        if (lk.parent < 0 || lk.parent >= L.objectCount || lk.child >= L.objectCount)
            continue;
        scene::node_base *child = lk.child < 0 ? static_cast<scene::node_base *>(&cameraNode)
                                               : objectTable[std::size_t(lk.child)].get();
        scene::setParent(child, objectTable[std::size_t(lk.parent)].get(), true);
    }

    // Without a GL context (a test, or no usable driver) the chains are
    // checked but not uploaded.
    const bool upload = gl::GlState::functions() != nullptr;
    // The texture objects already exist and the materials point at them; this pass only fills them
    // with image data.
    for (std::int32_t t = 0; t < L.textureCount; ++t) {
        const gen_texture &tx = L.textures[t];
        const char *chain = data.textureChain(tx.offset, tx.width, tx.height, tx.format, tx.levels);
        if (!chain)
            return;
        if (upload)
            gl::uploadTexture(*textures[std::size_t(t)], chain, tx.width, tx.height, tx.format,
                          tx.levels);
    }
    m_built = !data.failed();
}

void generated_scene::update(float t)
{
    cameraNode.update(t);
    lightNode.update(t);
    // The frame number advances ten times per unit of t: 0.35 gives frame 3.
    if (hasSequence())
        sequence.currentFrame = int(t * 10.0f);
    for (std::int32_t k = 0; k < m_layout.animatedCount; ++k) {
        const std::int32_t i = m_layout.animated[k];
        // Before build the table is empty, so the check is against its real size and not the
        // layout's count.
        if (i >= 0 && std::size_t(i) < objectTable.size())
            objectTable[std::size_t(i)]->update(t);
    }
}

void generated_scene::freeMem()
{
    data.release();
}

} // namespace oxel
