/*
 * Collects pairs of placeholder and value from the player, an order, an applicant or a driver and
 * puts them into script texts. The add methods run first, then apply replaces what has been
 * collected. The sources share some keys, such as #ANREDE for applicant and driver, and a later
 * add replaces the earlier value.
 */
#include "organiser/dialogplatzhalter.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "mailtray/bewerbung.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString tr(const char *s)
{
    // The strings are looked up under the context TelefonFrame; another name here would lose their
    // translations.
    return QCoreApplication::translate("TelefonFrame", s);
}

QString firmaText(const Kunde &k)
{
    return Datenbank::firma.value(k.firma).name + QLatin1Char(' ') + Datenbank::rechtsform.value(k.rechtsform).name;
}

} // namespace

void Dialogplatzhalter::add(const QString &key, const QString &value)
{
    // The linear search keeps each key unique and leaves it at its first position in the list.
    for (auto &p : m_werte) {
        if (p.first == key) {
            p.second = value;
            return;
        }
    }
    m_werte.append({ key, value });
}

QString Dialogplatzhalter::value(const QString &key) const
{
    for (const auto &p : m_werte) {
        if (p.first == key)
            return p.second;
    }
    return QString();
}

QString Dialogplatzhalter::apply(const QString &text) const
{
    QString out;
    out.reserve(text.size());
    int i = 0;
    while (i < text.size()) {
        // Keys are looked for only at a '#', so a key has to start with one.
        if (text.at(i) != QLatin1Char('#')) {
            out += text.at(i++);
            continue;
        }
        // The longest known key at this place, so "#AUFTRAGGEBER_VORNAME" is
        // not read as "#AUFTRAGGEBER_" and so on.
        int best = -1;
        for (int k = 0; k < m_werte.size(); ++k) {
            const QString &key = m_werte.at(k).first;
            if (text.midRef(i, key.size()) == key && (best < 0 || key.size() > m_werte.at(best).first.size()))
                best = k;
        }
        // An unknown '#' is copied as it is and the scan goes on with the next character.
        if (best < 0) {
            out += text.at(i++);
            continue;
        }
        // With #WARE set to Holz, "3 #WARE!" becomes "3 Holz!"; i moves on by the five characters
        // of the key, not by the length of the value.
        out += m_werte.at(best).second;
        i += m_werte.at(best).first.size();
    }
    return out;
}

void Dialogplatzhalter::apply(QVector<DialogLine> &lines) const
{
    // id and next stay as they are, so the links between lines hold.
    for (DialogLine &l : lines)
        l.text = apply(l.text);
}

QString Dialogplatzhalter::geld(qint64 cents)
{
    // The sign is written apart because -50 / 100 is 0 and would lose it: -50 gives "-0,50".
    const qint64 a = cents < 0 ? -cents : cents;
    return QString::asprintf("%s%lld,%02lld", cents < 0 ? "-" : "", a / 100, a % 100);
}

QString Dialogplatzhalter::anrede(int weiblich)
{
    return weiblich != 0 ? tr("Frau") : tr("Herr");
}

void Dialogplatzhalter::addSpieler(const Game &g)
{
    add(QStringLiteral("#SPIELER_ANREDE"), anrede(g.weiblich));
    add(QStringLiteral("#SPIELER_VORNAME"), g.vorname);
    add(QStringLiteral("#SPIELER_NACHNAME"), g.nachname);
}

void Dialogplatzhalter::addBewerber(const Bewerbung &b)
{
    add(QStringLiteral("#ANREDE"), anrede(b.geschlecht));
    add(QStringLiteral("#VORNAME"), Datenbank::vorname.value(b.vorname).name);
    add(QStringLiteral("#NACHNAME"), Datenbank::nachname.value(b.nachname).name);
    add(QStringLiteral("#GEHALT1"), geld(b.gehalt1));
    add(QStringLiteral("#GEHALT2"), geld(b.gehalt2));
    add(QStringLiteral("#GEHALT3"), geld(b.gehalt3));
}

bool Dialogplatzhalter::addKunde(const Game &g, int auftragNr, bool mitVorname)
{
    const auto it = g.auftragsverwaltung.auftraege.constFind(auftragNr);
    if (it == g.auftragsverwaltung.auftraege.constEnd())
        return false;
    const Frachtdaten &f = it->frachtdaten;
    const QVector<Kunde> &kunden = g.kunden.kunden;
    // The range tests also catch the -1 that createFrachtdaten leaves when no receiver was found.
    if (f.sender < 0 || f.sender >= kunden.size() || f.empfaenger < 0 || f.empfaenger >= kunden.size())
        return false;
    const Kunde &s = kunden.at(f.sender);
    const Kunde &e = kunden.at(f.empfaenger);
    const WareInfo ware = Datenbank::waren.value(f.ware);
    add(QStringLiteral("#SPIELER_NACHNAME"), g.nachname);
    add(QStringLiteral("#AUFTRAGGEBER_NACHNAME"), Datenbank::nachname.value(s.nachname).name);
    // When this is skipped, #AUFTRAGGEBER_VORNAME stays unreplaced in a script unless an earlier
    // call added it.
    if (mitVorname)
        add(QStringLiteral("#AUFTRAGGEBER_VORNAME"), Datenbank::vorname.value(s.vorname).name);
    add(QStringLiteral("#AUFTRAGGEBER_FIRMA"), firmaText(s));
    add(QStringLiteral("#AUFTRAGGEBER_STADT"), Datenbank::stadt.value(s.stadt).name);
    add(QStringLiteral("#WARE"), ware.name);
    add(QStringLiteral("#MENGE"), QString::number(f.menge) + (ware.stueckgut ? tr(" Stück") : tr(" Paletten")));
    add(QStringLiteral("#SPIELER_ANREDE"), anrede(g.weiblich));
    // Taken from the first name's entry, since the customer's own weiblich is not part of the
    // savegame.
    add(QStringLiteral("#AUFTRAGGEBER_ANREDE"), anrede(Datenbank::vorname.value(s.vorname).weiblich));
    add(QStringLiteral("#NACH_DATUM"), QLocale().toString(f.lieferDatum, QStringLiteral("dd.MM.yyyy")));
    add(QStringLiteral("#NACH_UHRZEIT"), f.lieferZeit.toString(QStringLiteral("hh:mm")));
    add(QStringLiteral("#NACH_FIRMA"), firmaText(e));
    add(QStringLiteral("#NACH_STADT"), Datenbank::stadt.value(e.stadt).name);
    return true;
}

void Dialogplatzhalter::addFahrer(const Mitarbeiter &m)
{
    // The employee record carries its own sex, so unlike addKunde no look at the first names is
    // needed.
    add(QStringLiteral("#ANREDE"), anrede(m.geschlecht));
    add(QStringLiteral("#NACHNAME"), Datenbank::nachname.value(m.nachname).name);
}
