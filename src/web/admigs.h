#pragma once

#include <QDateTime>
#include <QPair>
#include <QString>
#include <QVector>

// The permits office: special-transport permits for a route and a period,
// and weekend trip quotas; every purchase is checked again here.
class Admigs
{
public:
    using Eintrag = QPair<int, QString>;

    static constexpr int CentProKm = 470;
    static constexpr int Samstagsfahrt = 8000;
    static constexpr int Sonntagsfahrt = 15000;

    // Cities below 10000 and the dangerous or oversize goods, sorted by name.
    static QVector<Eintrag> staedte();
    static QVector<Eintrag> waren();

    // Price of a permit between two cities; false when no connection is known.
    static bool kosten(int von, int nach, int *cents);
    static int stunden(const QDateTime &von, const QDateTime &bis);
    static bool kaufeGenehmigung(int von, int nach, const QDateTime &gueltigVon, const QDateTime &gueltigBis,
                                 int ware, QString *warum = nullptr);

    // The office's house style for both forms.
    static QString styleSheet();

    static qint64 kontingentKosten(int samstage, int sonntage);
    static bool kaufeKontingent(int samstage, int sonntage, QString *warum = nullptr);
};
