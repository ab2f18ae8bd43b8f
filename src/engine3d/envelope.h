#pragma once

#include "engine3d/dynamicvalue.h"
#include "engine3d/envelopekey.h"

#include <cstdint>
#include <list>
#include <string>

namespace oxel {
namespace lightwave {

// What an envelope does before its first and after its last key.
enum Behaviour : std::int32_t {
    BehaviourReset = 0,
    BehaviourConstant = 1,
    BehaviourRepeat = 2,
    BehaviourOscillate = 3,
    BehaviourOffsetRepeat = 4,
    BehaviourLinear = 5,
};

// A keyframe envelope evaluated with the published LightWave algorithm
// (TCB, Hermite, Bezier, linear, stepped and 2D Bezier spans). Keys are kept in
// the order they were added and are expected in ascending time.
class Envelope : public DynamicValue
{
public:
    float evaluate(double t) const override;
    float endTime() const override; // time of the last key; 0 without keys
    Envelope *asEnvelope() override { return this; }

    void addKey(const EnvelopeKey &key) { keys.push_back(key); }

    std::string name;
    std::list<EnvelopeKey> keys;
    std::int32_t preBehaviour = BehaviourConstant;
    std::int32_t postBehaviour = BehaviourConstant;
};

} // namespace lightwave
} // namespace oxel
