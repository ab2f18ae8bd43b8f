#pragma once

#include "engine3d/channel.h"
#include "engine3d/envelope.h"
#include "engine3d/transformation.h"

#include <memory>

namespace oxel {
namespace lightwave {

// Readers of the channel records in a scene data block (little-endian 32-bit
// words). Each takes the read position and the end of the readable data and
// returns the position after what it consumed, or nullptr when a record runs
// past the end; the scene is then refused (stderr names the record).
const char *readChannels(transformation &transform, const char *p, const char *end);
const char *readChannel(channel &ch, const char *p, const char *end);
const char *readEnvelopeKeys(Envelope &envelope, const char *p, const char *end);
const char *readMixer(channel &ch, const char *p, const char *end);

// Makes the channel's source an envelope (a fresh empty one unless it is one).
Envelope &ensureEnvelope(channel &ch);
// Makes the channel's source a mixer whose first entry shares its envelope.
void ensureMixer(channel &ch);

// Record types of the channel section.
enum ChannelType : std::int32_t { ChannelConstant = 0, ChannelEnvelope = 1, ChannelMixer = 2 };

} // namespace lightwave
} // namespace oxel
