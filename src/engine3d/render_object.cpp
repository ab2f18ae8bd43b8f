/*
 * Draws one surface through a display list that is built from vertices and indices in memory on
 * the first draw and replayed afterwards. The material and vertex buffer are applied ahead of the
 * list on each draw, so material changes show at once, while later edits to the vertex or index
 * data do not. The list belongs to the object and is deleted with it.
 */
#include "engine3d/render_object.h"

#include "engine3d/glstate.h"

#include <QOpenGLFunctions_2_1>

#include <algorithm>
#include <iostream>

namespace oxel {
namespace gl {

template <typename V>
render_object<V>::render_object(std::shared_ptr<vertex_buffer> vertices_,
                                 std::shared_ptr<index_buffer> indices_,
                                 std::shared_ptr<material_ffp> material_, const bbox3f &box_)
    : material(std::move(material_)), vertices(std::move(vertices_)), indices(std::move(indices_)),
      box(box_)
{
}

template <typename V>
render_object<V>::~render_object()
{
    if (displayList != -1) {
        if (QOpenGLFunctions_2_1 *f = GlState::functions())
            f->glDeleteLists(GLuint(displayList), 1);
    }
}

template <typename V>
void render_object<V>::apply(GlState &context)
{
    if (!vertices || !indices || !material)
        return;
    if (vertices->isResident())
        return;
    QOpenGLFunctions_2_1 *f = GlState::functions();
    if (!f)
        return;
    material->apply(context);
    vertices->apply(context);

    if (displayList == -1) {
        const GLuint list = f->glGenLists(1);
        // A failed glGenLists leaves displayList at -1, so the next draw tries again.
        if (list == 0) {
            std::cerr << "Error - could not generate OpenGL display list" << std::endl;
            return;
        }
        displayList = int(list);
        const V *v = static_cast<const V *>(vertices->vertexData());
        const std::uint32_t vertexCount = std::uint32_t(std::max(0, vertices->vertexCount()));
        const std::uint32_t *idx = indices->indexData();
        // Only whole triangles are taken: 8 indices give 8 / 3 * 3 = 6. A missing array gives 0,
        // which compiles an empty list that draws nothing.
        const std::int32_t count = idx && v ? indices->indexCount() / 3 * 3 : 0;
        bool reported = false;
        f->glNewList(list, GL_COMPILE);
        f->glBegin(GL_TRIANGLES);
        for (std::int32_t i = 0; i < count; i += 3) {
            if (idx[i] >= vertexCount || idx[i + 1] >= vertexCount || idx[i + 2] >= vertexCount) {
                if (!reported)
                    std::cerr << "Error - triangle indices beyond the vertex buffer skipped"
                              << std::endl;
                reported = true;
                continue;
            }
            for (int k = 0; k < 3; ++k) {
                const V &p = v[idx[i + k]];
                f->glMultiTexCoord2f(GL_TEXTURE0, p.u0, p.v0);
                f->glMultiTexCoord2f(GL_TEXTURE1, p.u1, p.v1);
                // the scenes are lit by their light: without normals every
                // face would take one shade and colours would not follow the hour
                f->glNormal3f(p.nx, p.ny, p.nz);
                // glVertex3f emits the vertex with the attributes current at that moment, so it
                // comes last.
                f->glVertex3f(p.x, p.y, p.z);
            }
        }
        f->glEnd();
        f->glEndList();
    }
    // GL_COMPILE only records, so this call does the drawing, on the first draw too.
    f->glCallList(GLuint(displayList));
}

// The template bodies are in this file, so each vertex type in use needs an instantiation here.
template class render_object<vtx_nt0t1>;

} // namespace gl
} // namespace oxel
