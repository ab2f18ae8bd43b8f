#pragma once

// One entry of the city connection cache: length and toll of the cheapest
// route from one typed node to another (each direction is its own entry).
struct Staedteverbindung
{
    float toll = 0.0f;             // euro cents
    float length = 0.0f;           // km

    bool operator==(const Staedteverbindung &o) const
    {
        return toll == o.toll && length == o.length;
    }
    bool operator!=(const Staedteverbindung &o) const { return !(*this == o); }
};
