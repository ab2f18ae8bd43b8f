#pragma once

namespace oxel {
namespace gl {

class GlState;

// Root of every engine object that touches GL state. apply receives the
// drawing context, the process's GlState.
class state
{
public:
    virtual void apply(GlState &context) = 0;
    // Virtual so that nothing is ever left half destroyed through this base.
    virtual ~state() = default;
};

} // namespace gl
} // namespace oxel
