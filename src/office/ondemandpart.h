#pragma once

// A part of a screen as other code reaches it: the owner builds it when it is
// first asked for. Owner::ensurePart(part) builds the parts up to and
// including this one, in order, so that the order of their signal connections
// stays the order in which a screen built all of them at once.
template <class Owner, class T>
class OnDemandPart
{
public:
    OnDemandPart(const Owner *owner, int part, T *const *slot) : m_owner(owner), m_part(part), m_slot(slot) {}
    OnDemandPart(const OnDemandPart &) = delete;
    OnDemandPart &operator=(const OnDemandPart &) = delete;

    T *get() const
    {
        m_owner->ensurePart(m_part);
        return *m_slot;
    }
    operator T *() const { return get(); }
    T *operator->() const { return get(); }
    // The part if it is built, else null; builds nothing.
    T *ifBuilt() const { return *m_slot; }

private:
    const Owner *m_owner;
    int m_part;
    T *const *m_slot;
};
