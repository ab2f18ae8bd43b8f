#pragma once

#include "engine3d/dynamicvalue.h"

#include <memory>
#include <string>

namespace oxel {
namespace lightwave {

// One animatable value: a constant, or a shared envelope or mixer.
struct channel
{
    channel() = default;
    explicit channel(float v) : value(v) {}

    // With a source, evaluates it at t and keeps the result in value.
    float evaluate(float t)
    {
        if (source)
            value = source->evaluate(double(t));
        return value;
    }

    float value = 0.0f;
    std::shared_ptr<DynamicValue> source;
    std::string name;
};

} // namespace lightwave
} // namespace oxel
