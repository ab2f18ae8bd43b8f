#pragma once

#include <QString>

// Staff departments; an employee stores the id.
class Beruf
{
public:
    enum Id { Fahrer = 0, Disposition = 1, Buchhaltung = 2, Fuhrpark = 3 };

    static constexpr int Count = 4;
    static int count() { return Count; }
    // The display text of an id; an empty text for an id outside the table.
    static const QString &text(int id);
};
