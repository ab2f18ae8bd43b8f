#pragma once

#include <QString>

// Emission classes of trucks; vehicles and offers store the id.
class Schadstoffklasse
{
public:
    enum Id { Euro4 = 0, Euro5 = 1 };

    static constexpr int Count = 2;
    static int count() { return Count; }
    // The display text of an id; an empty text for an id outside the table.
    static const QString &text(int id);
};
