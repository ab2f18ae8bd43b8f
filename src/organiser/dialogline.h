#pragma once

#include <QString>
#include <QVector>

// One line of a telephone script: a partner line or one of the player's
// answers, linked by node numbers. A negative `next` ends the call with that
// result code.
struct DialogLine
{
    int id = 0;
    int next = 0;
    QString text;

    // "id, next, \"text\"": the numbers before the first and the second
    // comma (not a number reads 0), the text strictly between the first and
    // the last double quote (empty with fewer than two).
    static DialogLine parse(const QString &line);

    // Reads a script (UTF-8), one entry per line, empty lines included;
    // an empty file gives no entries. False, and `lines` untouched, when
    // the file cannot be opened. Numbers
    // (counted from 0) of lines without text go to `kaputt` when given.
    static bool readFile(const QString &path, QVector<DialogLine> &lines, QVector<int> *kaputt = nullptr);

    // Index of the first entry with this id, -1 if none.
    static int find(const QVector<DialogLine> &lines, int node);
};
