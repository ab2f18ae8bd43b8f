/*
 * Keeps the trophies and certificates the player has won, as one bit per id in three bit arrays. A
 * grant writes a news line the first time, then emits the show-info signal, sets the bit and emits
 * the update signal, in that order. Certificates also fill three parallel lists of picture, title
 * and template. Saving writes the trophy bits but, for certificates, just pictures and templates;
 * loading derives the certificate bits and titles from them.
 */
#include "company/praemien.h"

#include "core/game.h"
#include "core/savestream.h"
#include "platform/debuglog.h"

namespace {

// Ids count from 0, so `anzahl` itself is already out of range.
bool gueltig(int id, int anzahl)
{
    return id >= 0 && id < anzahl;
}

// File numbers start at 1 and have two digits: id 0 gives "01", id 9 gives "10".
QString nummer(int id)
{
    return QStringLiteral("%1").arg(id + 1, 2, 10, QLatin1Char('0'));
}

void news(const QString &vorspann, const QString &text)
{
    // Without a running game there is no log, and the line is dropped while the grant itself goes
    // on.
    if (game)
        game->addLogMessage(vorspann + QLatin1Char('"') + text + QLatin1Char('"'));
}

// A 32-bit count, then one byte per bit: 10 bits take 14 bytes. leseBits expects this layout.
void schreibeBits(QDataStream &out, const QBitArray &bits)
{
    out << qint32(bits.size());
    for (int i = 0; i < bits.size(); ++i)
        out << bool(bits.testBit(i));
}

// Reads count + bools into `bits`, keeping its fixed size: bits beyond it
// are read and dropped, missing ones stay clear.
int leseBits(QDataStream &in, QBitArray &bits)
{
    const int n = SaveStream::readCount(in, 1);
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        // Read even when the bit is beyond the array, so that the stream stands at the start of
        // the next block afterwards.
        bool b = false;
        in >> b;
        if (i < bits.size())
            bits.setBit(i, b);
    }
    // The count found in the stream, not the size of `bits`; load puts it in the log.
    return n;
}

// Years of the last anniversary (1, 3 or 10) passed by `heute`, else 0.
int jubilaeum(const QDate &gruendung, const QDate &heute)
{
    if (!gruendung.isValid() || !heute.isValid())
        return 0;
    // The longest span is tried first, since a firm older than ten years has passed the shorter
    // ones too. Founded on 1 May 2000, it gives 1 on 30 April 2003 and 3 a day later.
    for (int jahre : {10, 3, 1})
        if (gruendung.addYears(jahre) <= heute)
            return jahre;
    return 0;
}

} // namespace

// The bits start cleared. The house array takes its size from HausPraemien while granting checks
// against HausTrophaeen, so HausTrophaeen must not be the larger one: setBit needs an id within
// the array.
Praemien::Praemien(QObject *parent)
    : QObject(parent), lkwPraemien(LkwPraemien), hausPraemien(HausPraemien), auszeichnungen(Auszeichnungen)
{
}

QString Praemien::lkwPraemieText(int id)
{
    // The position in the list is the trophy's id and also its place in the saved bits. Moving an
    // entry would turn trophies in existing saves into others, so new ones belong at the end.
    static const char *const texte[LkwPraemien] = {
        "Das 5. Fahrzeug wurde gekauft.",
        "Das 50. Fahrzeug wurde gekauft.",
        "Das 100. Fahrzeug wurde gekauft.",
        "10.000 gefahrene Km.",
        "100.000 gefahrene Km.",
        "1.000.000 gefahrene Km.",
        "Es wurden mehr als 1.000 Paletten transportiert.",
        "Es wurden mehr als 10.000 Paletten transportiert.",
        "Es wurden mehr als 100.000 Paletten transportiert.",
        "Der erste Schwerlasttransporter wurde erworben.",
        "Die erste Kundenanfrage erhalten.",
        "10 Stammkunden gewonnen.",
        "Erfolgreich 5 Sondertransporte abgewickelt.",
        "10 Aufträge abgewickelt.",
        "100 Aufträge abgewickelt.",
        "1000 Aufträge abgewickelt.",
        "10 Aufträge per Zug abgewickelt.",
        "10 Aufträge per Schiff abgewickelt.",
        "10 Auträge per Flug abgewickelt.",
    };
    return gueltig(id, LkwPraemien) ? QString::fromUtf8(texte[id]) : QString();
}

QString Praemien::hausPraemieText(int id)
{
    // The same rule holds for the order here, as these bits are saved by position too.
    static const char *const texte[HausTrophaeen] = {
        "zweite Büroausbaustufe wurde gekauft.",
        "dritte Büroausbaustufe wurde gekauft.",
        "Kauf einer Eigentumswohnung.",
        "Kauf des ersten Hauses.",
        "Kauf einer Luxusvilla.",
        "Kauf einer Yacht.",
        "Kauf eines Luxuswagens.",
        "erste Luxusreise getätigt.",
        "Bau eines Tennisplatzes neben der Villa.",
        "Wohlbefinden ist dauerhaft auf hohem Niveau.",
        "Millionär: über 1.000.000 Euro Privatvermögen.",
    };
    return gueltig(id, HausTrophaeen) ? QString::fromUtf8(texte[id]) : QString();
}

QString Praemien::auszeichnungText(int id)
{
    // The titles are not saved but looked up again on loading, so a changed wording also reaches
    // existing saves. The first entry must stay the anniversary, because load tests bit 0 for it.
    static const char *const titel[Auszeichnungen] = {
        "Firmenjubiläum",
        "Förderpreis: Für 100.000 Euro Umsatz",
        "Jungunternehmer des Jahres: Für 1.000.000 Euro Umsatz",
        "Unternehmer des Jahres: Für 10.000.000 Euro Umsatz",
        "Spediteur des Jahres: Für 100 erfolgreiche Aufträge",
        "Chef des Jahres: Für hohe Motivation der Mitarbeiter",
        "Umweltmedaille: Für Ausstattung aller LKWs mit aktueller Abgasnorm",
        "Überlebenskünstler: Für das Überstehen einer Krise",
        "Förderpreis: Für das Schulen von 100 Mitarbeitern",
        "Ehrenbürger: Für dauerhaft hohes Ansehen",
    };
    return gueltig(id, Auszeichnungen) ? QString::fromUtf8(titel[id]) : QString();
}

QString Praemien::urkundenBild(int id)
{
    if (!gueltig(id, Auszeichnungen))
        return QString();
    // For id 0 this is urkunde_01.png. The path is also what a save uses to identify the
    // certificate, so with a changed path load would reject older saves that hold one.
    return QStringLiteral("./resources/praemien/urkunde_") + nummer(id) + QStringLiteral(".png");
}

QString Praemien::urkundenVorlage(int id)
{
    if (!gueltig(id, Auszeichnungen))
        return QString();
    return QStringLiteral("./templates/praemie_") + nummer(id) + QStringLiteral(".htm");
}

// Inverse of urkundenBild: compares the whole path with that of each id and returns -1 if none
// matches.
int Praemien::auszeichnungVonBild(const QString &bild)
{
    for (int id = 0; id < Auszeichnungen; ++id)
        if (bild == urkundenBild(id))
            return id;
    return -1;
}

bool Praemien::hasLkwPraemie(int id) const
{
    // The range is checked first, because testBit must not be called with an index outside the
    // array.
    return gueltig(id, lkwPraemien.size()) && lkwPraemien.testBit(id);
}

bool Praemien::hasHausPraemie(int id) const
{
    return gueltig(id, hausPraemien.size()) && hausPraemien.testBit(id);
}

bool Praemien::hasAuszeichnung(int id) const
{
    return gueltig(id, auszeichnungen.size()) && auszeichnungen.testBit(id);
}

// A repeated grant still emits both signals: the window decides by the bit,
// which is set only after the show-info signal, whether to show the pop-up.
void Praemien::grantLkwPraemie(int id)
{
    if (!gueltig(id, LkwPraemien))
        return;
    // The news line appears for the first grant alone, whereas the signals below go out on repeats
    // as well.
    if (!lkwPraemien.testBit(id))
        news(QStringLiteral("Neue Trophäe erhalten: "), lkwPraemieText(id));
    emit signalLkwPraemieShowInfo(id);
    lkwPraemien.setBit(id);
    emit signalUpdatePraemien();
}

void Praemien::grantHausPraemie(int id)
{
    if (!gueltig(id, HausTrophaeen))
        return;
    if (!hausPraemien.testBit(id))
        news(QStringLiteral("Neue Trophäe erhalten: "), hausPraemieText(id));
    emit signalHausPraemieShowInfo(id);
    hausPraemien.setBit(id);
    emit signalUpdatePraemien();
}

void Praemien::grantAuszeichnung(int id)
{
    // Unlike a trophy, a certificate already held returns here without a signal. A second entry in
    // the lists would make the save unreadable, as load refuses duplicates.
    if (!gueltig(id, Auszeichnungen) || auszeichnungen.testBit(id))
        return;
    // The three lists grow together, so the same index describes one certificate in all of them.
    urkundenBilder.append(urkundenBild(id));
    urkundenTitel.append(auszeichnungText(id));
    urkundenVorlagen.append(urkundenVorlage(id));
    news(QStringLiteral("Neue Auszeichnung erhalten: "), auszeichnungText(id));
    // Sent before the bit is set, as with the trophies, so that a receiver asking hasAuszeichnung
    // still sees the certificate as new.
    emit signalAuszeichnungShowInfo(id);
    auszeichnungen.setBit(id);
    emit signalUpdatePraemien();
}

void Praemien::save(QDataStream &out)
{
    schreibeBits(out, lkwPraemien);
    DebugLog::line(QStringLiteral("Praemien: ") + QString::number(lkwPraemien.size())
                   + QStringLiteral(" LKWpraemien gespeichert."));
    schreibeBits(out, hausPraemien);
    DebugLog::line(QStringLiteral("Praemien: ") + QString::number(hausPraemien.size())
                   + QStringLiteral(" Hauspraemien gespeichert."));
    // Neither the titles nor the certificate bits are written. The order of the blocks must match
    // the reads in load.
    out << qint32(urkundenBilder.size());
    for (const QString &s : qAsConst(urkundenBilder))
        out << s;
    out << qint32(urkundenVorlagen.size());
    for (const QString &s : qAsConst(urkundenVorlagen))
        out << s;
    DebugLog::line(QStringLiteral("Praemien: ") + QString::number(urkundenBilder.size())
                   + QStringLiteral(" Auszeichnungen gespeichert."));
}

// The pages are the only record of the certificates held: each picture path
// must be one of the ten known ones (the window opens these files), its
// template the matching one, and no certificate twice.
void Praemien::load(QDataStream &in)
{
    const int nLkw = leseBits(in, lkwPraemien);
    if (!SaveStream::ok(in))
        return;
    DebugLog::line(QStringLiteral("Praemien: ") + QString::number(nLkw) + QStringLiteral(" LKWpraemien geladen."));
    const int nHaus = leseBits(in, hausPraemien);
    if (!SaveStream::ok(in))
        return;
    DebugLog::line(QStringLiteral("Praemien: ") + QString::number(nHaus)
                   + QStringLiteral(" Hauspraemien geladen."));

    // Collected in local lists first, so an error further down leaves the certificates held so far
    // untouched. The trophy bits above are read straight into their members.
    QStringList bilder, vorlagen;
    int n = SaveStream::readCount(in, 4);
    // With no certificate allowed twice, there cannot be more entries than there are kinds.
    if (!SaveStream::check(in, n <= Auszeichnungen))
        return;
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        QString s;
        in >> s;
        bilder.append(s);
    }
    n = SaveStream::readCount(in, 4);
    // Each picture needs its template at the same index, so the two counts must agree.
    if (!SaveStream::check(in, n == bilder.size()))
        return;
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        QString s;
        in >> s;
        vorlagen.append(s);
    }
    if (!SaveStream::ok(in))
        return;

    QBitArray gehalten(Auszeichnungen);
    QStringList titel;
    for (int i = 0; i < bilder.size(); ++i) {
        const int id = auszeichnungVonBild(bilder.at(i));
        // The order of the tests matters: an unknown picture gives -1, which must be ruled out
        // before testBit uses it as an index.
        if (!SaveStream::check(in, id >= 0 && !gehalten.testBit(id) && vorlagen.at(i) == urkundenVorlage(id)))
            return;
        gehalten.setBit(id);
        titel.append(auszeichnungText(id));
    }
    // Reached after every entry has passed, so lists and bits are replaced together and stay in
    // step.
    urkundenBilder = bilder;
    urkundenVorlagen = vorlagen;
    urkundenTitel = titel;
    auszeichnungen = gehalten;
    // Not in the block: the years the anniversary page shows follow from the
    // founding date, as the anniversary check itself counts them.
    jubilaeumsJahre = game && gehalten.testBit(0) ? jubilaeum(game->gruendungsDatum, game->datum) : 0;
    DebugLog::line(QStringLiteral("Praemien: ") + QString::number(bilder.size())
                   + QStringLiteral(" Auszeichnungen geladen."));
}
