#pragma once

#include "company/filiale.h"

#include <QDataStream>
#include <QMap>
#include <QObject>
#include <QString>

// Monthly costs of a branch of size class `klasse` (0..2) and warehouse step
// `stufe` (0..2), in cents; other values give 0.
int computeFilialeMiete(int klasse, int stufe);
int computeFilialeStromkosten(int klasse, int stufe);
int computeFilialeBetriebskosten(int klasse);
// "%d,%02d EUR".
QString formatFilialeMiete(int klasse, int stufe);
QString formatFilialeStromkosten(int klasse, int stufe);

// The company's branches. Every branch pays its running costs by a monthly
// standing order on the business account; the registry keeps accounting's
// rent, electricity and running-cost figures in step.
class Filialen : public QObject
{
    Q_OBJECT

public:
    static constexpr int HauptfilialeBetrag = 384000;

    // Pallet places by size class and step; truck spaces by size class.
    static int kapazitaet(int klasse, int stufe);
    static int stellplaetze(int klasse);

    explicit Filialen(QObject *parent = nullptr);

    // New game: the head branch, "klein" with one warehouse, in the home city.
    void addHauptfiliale();
    int addFiliale(int stadt, int klasse = 0, int stufe = 0);
    // Returns `id`; -1 (nothing changed) for an unknown id.
    int upgradeFiliale(int id, int klasse, int stufe);
    // Unknown ids and the head branch are left alone.
    void removeFiliale(int id);
    // Makes an existing branch the head branch and announces its size class;
    // false (nothing changed) for an unknown id.
    bool setHauptfiliale(int id);
    // Why the player cannot give this branch up (staff, goods, vehicles or
    // a tour-plan stop for it; the head branch), or an empty text.
    QString aufgabeVerweigert(int id) const;
    // Gives the branch up unless refused; `grund` gets the refusal.
    bool aufgeben(int id, QString *grund = nullptr);
    // Cities a new branch can be founded in: on the road map (id below
    // 10000) and without a branch, by name in code-point order.
    QList<int> freieStaedte() const;
    // First branch in that city, or -1.
    int findFiliale(int stadt) const;
    void updateKosten();

    void save(QDataStream &out);
    void load(QDataStream &in);

    int nextId = 0;
    int hauptfilialeId = -1;
    QMap<int, Filiale> filialen;

signals:
    void signalFilialeAdded(int id);
    void signalFilialeRemoved(int id);
    void signalHauptfilialeUpgrade(int klasse);
    void signalDataChanged();

private:
    int bucheDauerauftrag(int stadt, int betrag);
    static void entferneDauerauftrag(int id);
};
