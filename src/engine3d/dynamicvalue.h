#pragma once

namespace oxel {
namespace lightwave {

class Envelope;
class EnvelopeMixer;

// A value that changes over scene time: a keyframe envelope or a mixer of them.
class DynamicValue
{
public:
    virtual ~DynamicValue() = default;
    virtual float evaluate(double t) const = 0;
    virtual float endTime() const = 0;
    virtual Envelope *asEnvelope() { return nullptr; }
    virtual EnvelopeMixer *asMixer() { return nullptr; }
};

} // namespace lightwave
} // namespace oxel
