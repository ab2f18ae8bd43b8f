/*
 * Blends envelopes by normalised weight. The four vectors run in parallel, so add appends to all
 * of them and evaluate reads them by one index.
 */
#include "engine3d/envelopemixer.h"

#include <algorithm>

namespace oxel {
namespace lightwave {

void EnvelopeMixer::add(const std::shared_ptr<Envelope> &envelope)
{
    entries.push_back(envelope);
    weights.push_back(0.0f);
    speeds.push_back(1.0f);
    offsets.push_back(0.0f);
}

float EnvelopeMixer::evaluate(double t) const
{
    float weightSum = 0.0f;
    float valueSum = 0.0f;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (weights[i] == 0.0f || !entries[i])
            continue;
        weightSum += weights[i];
        // Each entry has its own clock: speed 2 and offset 1 turn t = 3 into 4.
        valueSum += weights[i] * entries[i]->evaluate(double(speeds[i]) * (t - double(offsets[i])));
    }
    if (weightSum != 0.0f)
        return valueSum / weightSum;
    // With a zero weight sum, as right after add, the first entry plays alone at unscaled time.
    if (entries.empty() || !entries.front())
        return 0.0f;
    return entries.front()->evaluate(t);
}

float EnvelopeMixer::endTime() const
{
    float end = 0.0f;
    for (const auto &e : entries)
        if (e)
            end = std::max(end, e->endTime());
    return end;
}

} // namespace lightwave
} // namespace oxel
