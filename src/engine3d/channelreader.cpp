/*
 * Decodes channel records from a memory block into constants, envelopes and mixers. readChannels
 * walks a transformation's channels in order, readChannel branches on the type word, and a mixer
 * reads each of its entries as an envelope. The read position is handed on through the return
 * values, so a nullptr from an inner reader ends the outer ones too. Channels are changed while
 * reading, so a refused block can leave some of them already filled.
 */
#include "engine3d/channelreader.h"

#include "engine3d/envelopemixer.h"

#include <cstdint>
#include <cstring>
#include <iostream>

namespace oxel {
namespace lightwave {

namespace {

constexpr std::ptrdiff_t keyBytes = 24;

bool has(const char *p, const char *end, std::ptrdiff_t bytes)
{
    // Compares the remaining size instead of computing p + bytes, which could point past the
    // block.
    return p && end && p <= end && end - p >= bytes;
}

std::int32_t int32At(const char *p)
{
    // memcpy, because a word in the block need not be aligned for a direct read.
    std::int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

float floatAt(const char *p)
{
    float v;
    std::memcpy(&v, p, 4);
    return v;
}

const char *overrun(const char *what)
{
    std::cerr << "Error - scene data ends inside " << what << std::endl;
    return nullptr;
}

} // namespace

Envelope &ensureEnvelope(channel &ch)
{
    Envelope *env = ch.source ? ch.source->asEnvelope() : nullptr;
    if (!env) {
        auto fresh = std::make_shared<Envelope>();
        env = fresh.get();
        ch.source = fresh;
    }
    return *env;
}

void ensureMixer(channel &ch)
{
    if (ch.source && ch.source->asMixer())
        return;
    ensureEnvelope(ch);
    auto mixer = std::make_shared<EnvelopeMixer>();
    // The static cast holds because ensureEnvelope has just made sure that the source is an
    // Envelope.
    mixer->add(std::static_pointer_cast<Envelope>(ch.source));
    ch.source = mixer;
}

const char *readEnvelopeKeys(Envelope &envelope, const char *p, const char *end)
{
    if (!has(p, end, 4))
        return overrun("an envelope's key count");
    const std::int32_t n = int32At(p);
    p += 4;
    // The division bounds n before it is multiplied; the last test adds the 8 bytes of behaviour
    // words behind the keys. With 50 bytes left, n = 2 passes the division (50 / 24 = 2) but is
    // refused, since 2 * 24 + 8 = 56.
    if (n < 0 || (end - p) / keyBytes < n || !has(p, end, n * keyBytes + 8))
        return overrun("an envelope's keys");
    for (std::int32_t i = 0; i < n; ++i, p += keyBytes) {
        EnvelopeKey key;
        key.value = floatAt(p);
        key.time = floatAt(p + 4);
        key.shape = int32At(p + 8);
        key.tension = floatAt(p + 12);
        key.continuity = floatAt(p + 16);
        key.bias = floatAt(p + 20);
        envelope.addKey(key);
    }
    envelope.preBehaviour = int32At(p);
    envelope.postBehaviour = int32At(p + 4);
    return p + 8;
}

const char *readMixer(channel &ch, const char *p, const char *end)
{
    // The m stored entries are added to what the mixer already holds, which for a new mixer is the
    // channel's own envelope.
    ensureMixer(ch);
    EnvelopeMixer *mixer = ch.source->asMixer();
    if (!has(p, end, 4))
        return overrun("a mixer's entry count");
    const std::int32_t m = int32At(p);
    p += 4;
    // every entry takes at least 16 bytes: the skipped word, then an envelope
    // of no keys (count, pre- and post-behaviour)
    if (m < 0 || (end - p) / 16 < m)
        return overrun("a mixer's entries");
    for (std::int32_t i = 0; i < m; ++i) {
        if (!has(p, end, 4))
            return overrun("a mixer entry");
        p += 4; // the word before each stored envelope is not used
        auto env = std::make_shared<Envelope>();
        p = readEnvelopeKeys(*env, p, end);
        if (!p)
            return nullptr;
        mixer->add(env);
    }
    return p;
}

const char *readChannel(channel &ch, const char *p, const char *end)
{
    if (!has(p, end, 4))
        return overrun("a channel record");
    const std::int32_t type = int32At(p);
    p += 4;
    switch (type) {
    case ChannelConstant:
        if (!has(p, end, 4))
            return overrun("a constant channel");
        ch.value = floatAt(p);
        return p + 4;
    case ChannelEnvelope:
        return readEnvelopeKeys(ensureEnvelope(ch), p, end);
    case ChannelMixer:
        return readMixer(ch, p, end);
    default:
        return p; // unknown records are the type word alone
    }
}

const char *readChannels(transformation &transform, const char *p, const char *end)
{
    for (channel &ch : transform.channels) {
        p = readChannel(ch, p, end);
        if (!p)
            return nullptr;
    }
    return p;
}

} // namespace lightwave
} // namespace oxel
