#pragma once

#include "engine3d/dynamicvalue.h"
#include "engine3d/envelope.h"

#include <memory>
#include <string>
#include <vector>

namespace oxel {
namespace lightwave {

// A weighted blend of envelopes, each run at its own speed and offset.
class EnvelopeMixer : public DynamicValue
{
public:
    float evaluate(double t) const override;
    // No caller needs it; the latest end of the entries.
    float endTime() const override;
    EnvelopeMixer *asMixer() override { return this; }

    // Appends with weight 0, speed 1 and offset 0.
    void add(const std::shared_ptr<Envelope> &envelope);
    std::int32_t size() const { return std::int32_t(entries.size()); }

    std::vector<std::shared_ptr<Envelope>> entries;
    std::vector<float> weights;
    std::vector<float> speeds;
    std::vector<float> offsets;
    std::string name;
};

} // namespace lightwave
} // namespace oxel
