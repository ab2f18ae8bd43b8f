/*
 * Turns the figures of one drive into display text, a cargo list and a tooltip, with names looked
 * up in Datenbank by id.
 */
#include "dispatch/tourplanfahrt.h"

#include "core/datenbank.h"

QString TourplanFahrt::getLadungText(int maxZeilen) const
{
    int k = waren.size();
    // Other negative limits give no line; with three goods, 2 gives two lines and 5 gives three.
    if (maxZeilen != -1)
        k = qMin(k, qMax(0, maxZeilen));
    QStringList zeilen;
    for (int i = 0; i < k; ++i) {
        const WareInfo w = Datenbank::waren.value(waren.at(i));
        // mengen runs parallel to waren; a missing amount shows as 0.
        const int m = i < mengen.size() ? mengen.at(i) : 0;
        zeilen << QString::asprintf(w.stueckgut ? "%2d Stk. " : "%2d EPAL ", m) + w.name;
    }
    return zeilen.join(QLatin1Char('\n'));
}

QString TourplanFahrt::getToolTip() const
{
    const QString format = QStringLiteral("dd.MM.yyyy hh:mm");
    QStringList z;
    z << tr("Von: ") + Datenbank::stadt.value(vonStadt).name;
    z << tr("Nach: ") + Datenbank::stadt.value(nachStadt).name;
    z << tr("Ab: ") + ab.toString(format) + tr(" Uhr");
    z << tr("An: ") + an.toString(format) + tr(" Uhr");
    z << tr("Strecke: ") + QString::asprintf("%d km", km);
    // 1205 cents read as 12,05 EUR.
    z << tr("Maut: ") + QString::asprintf("%d,%02d EUR", maut / 100, maut % 100);
    return z.join(QLatin1Char('\n'));
}
