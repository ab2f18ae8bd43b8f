/*
 * Runs the shop's stock: each article moves between not on offer, on offer and bought. The offer
 * is drawn anew every month, and kaufen() turns an offered article into a bought one after
 * hinweis() has found no objection. Callers name articles by id, while setStatus() works on
 * positions in the list. Changes to the offer are announced through signalDataChanged(), and a
 * daily counter spaces out the advert letters.
 */
#include "web/onlineshop.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/savestream.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"

#include <QCoreApplication>

Onlineshop::Onlineshop(QObject *parent) : QObject(parent) {}

const QStringList &Onlineshop::kategorieNamen()
{
    // The index is the category number stored in an article; the texts are translated once, on the
    // first call.
    static const QStringList namen = {QCoreApplication::translate("Onlineshop", "Exclusive Highlights"),
                                      QCoreApplication::translate("Onlineshop", "Technik"),
                                      QCoreApplication::translate("Onlineshop", "Garten"),
                                      QCoreApplication::translate("Onlineshop", "Wohnen")};
    return namen;
}

void Onlineshop::initArtikel()
{
    artikel.clear();
    for (auto it = Datenbank::onlineshop.constBegin(); it != Datenbank::onlineshop.constEnd(); ++it)
        addArtikel(it.key());
    // addArtikel() leaves each article off the offer and sends no signal, so this call draws the
    // first offer and announces the filled list once.
    resetVerfuegbarkeit();
}

void Onlineshop::addArtikel(int id)
{
    const ShopArtikelInfo info = Datenbank::onlineshop.value(id);
    ShopArtikel a;
    a.id = id;
    a.kategorie = info.kategorie;
    a.name = info.name;
    a.preis = info.preis;
    a.minWohnKategorie = info.minWohnkategorie;
    a.maxWohnKategorie = info.maxWohnkategorie;
    a.status = ShopArtikel::NichtImAngebot;
    artikel.append(a);
}

void Onlineshop::resetVerfuegbarkeit()
{
    // Last month's offer is withdrawn first; bought articles keep their status.
    for (ShopArtikel &a : artikel) {
        if (a.status == ShopArtikel::ImAngebot)
            a.status = ShopArtikel::NichtImAngebot;
    }
    const int n = artikel.size();
    // A position can come up twice, so n / 2 is an upper limit: with 10 articles, the draws 3, 7,
    // 3, 1, 8 offer only four, or three if article 1 is bought. With fewer than two articles the
    // loop does not run, so the modulo never sees 0.
    for (int i = 0; i < n / 2; ++i) {
        const int p = WinRand::rand() % n;
        if (artikel[p].status != ShopArtikel::Gekauft)
            artikel[p].status = ShopArtikel::ImAngebot;
    }
    emit signalDataChanged();
}

void Onlineshop::setStatus(int position, int status)
{
    if (position < 0 || position >= artikel.size())
        return;
    artikel[position].status = status;
    emit signalDataChanged();
}

void Onlineshop::onHomeChanged(int kategorie)
{
    for (ShopArtikel &a : artikel) {
        if (a.status == ShopArtikel::Gekauft && a.minWohnKategorie > kategorie && a.maxWohnKategorie >= kategorie)
            a.status = ShopArtikel::NichtImAngebot;
    }
    emit signalDataChanged();
}

// The pointer leads into the list itself, so it must not be kept across a change of artikel.
const ShopArtikel *Onlineshop::artikelMitId(int id) const
{
    for (const ShopArtikel &a : artikel) {
        if (a.id == id)
            return &a;
    }
    return nullptr;
}

int Onlineshop::wohnKategorie()
{
    if (!game)
        return -1;
    const Immobilie *h = game->makler.immobilie(game->immobilieIndex);
    return h ? h->kategorie : -1;
}

QString Onlineshop::kaufHinweis(int id) const
{
    return hinweis(id, true);
}

QString Onlineshop::hinweis(int id, bool mitKontostand) const
{
    const ShopArtikel *a = artikelMitId(id);
    // This test comes first because the lines below use both a and game.
    if (!game || !a || a->status != ShopArtikel::ImAngebot)
        return tr("HINWEIS!\nDer ausgewählte Artikel ist zur Zeit leider nicht vorhanden.");
    if (mitKontostand && qint64(a->preis) > qint64(game->privatbank.kontostand))
        return tr("HINWEIS!\nLeider ist Ihr Privatkonto nicht ausreichend gedeckt.");
    const int wohnung = wohnKategorie();
    // Both limits are inclusive: an article for 1..2 suits homes of category 1 and 2, but not 0.
    // Without a home the category is -1, which a minimum of 0 already shuts out.
    if (a->minWohnKategorie <= wohnung && a->maxWohnKategorie >= wohnung)
        return QString();
    static const char *const texte[5] = {
        "HINWEIS!\nDer ausgewählte Gegenstand ist leider nicht vorrätig.",
        "HINWEIS!\nDer ausgewählte Gegenstand ist momentan leider ausverkauft.",
        "HINWEIS!\nFür den ausgewählten Gegenstand gibt es zur Zeit Lieferschwierigkeiten.",
        "HINWEIS!\nDer ausgewählte Artikel ist momentan nicht auf Lager.",
        "HINWEIS!\nDer ausgewählte Artikel ist zur Zeit leider nicht vorhanden.",
    };
    // Each call that gets here takes a random number, so asking twice about the same article may
    // give different texts and moves the random sequence on.
    return tr(texte[WinRand::rand() % 5]);
}

bool Onlineshop::kaufen(int id, QString *warum)
{
    // May be nullptr; it is used only after hinweis() has returned an empty text, which implies
    // that the article and the game exist.
    const ShopArtikel *a = artikelMitId(id);
    // The enabled button stood for the balance: the debit may overdraw.
    const QString grund = hinweis(id, false);
    if (!grund.isEmpty()) {
        if (warum)
            *warum = grund;
        return false;
    }
    const int position = int(a - artikel.constData());
    // Copied because setStatus() writes to the list and signals its change; a is not used after
    // that.
    const QString name = a->name;
    game->privatbank.debit(name, a->preis);
    game->changeWohlbefinden(Datenbank::onlineshop.value(id).wohlbefinden);
    setStatus(position, ShopArtikel::Gekauft);
    // The reward hangs on the exact article name, so renaming one of these articles would end it.
    if (name == QLatin1String("Tennisplatz"))
        game->praemien.grantHausPraemie(8);
    else if (name == QLatin1String("Yacht"))
        game->praemien.grantHausPraemie(5);
    return true;
}

void Onlineshop::onDayChanged()
{
    // Fifteen days only count up, and the sixteenth draws. The counter restarts even when the draw
    // fails, so the next chance is again sixteen days away.
    if (werbungZaehler < 15) {
        ++werbungZaehler;
        return;
    }
    if (WinRand::rand() % 3 == 0 && game)
        game->ablage.addOnlineshopWerbung();
    werbungZaehler = 0;
}

void Onlineshop::onMonthChanged()
{
    resetVerfuegbarkeit();
}

void Onlineshop::save(QDataStream &out)
{
    // The field order is the one load() expects.
    out << qint32(werbungZaehler) << qint32(artikel.size());
    for (const ShopArtikel &a : qAsConst(artikel))
        out << qint32(a.id) << qint32(a.kategorie) << a.name << qint32(a.preis) << qint32(a.minWohnKategorie)
            << qint32(a.maxWohnKategorie) << qint32(a.status);
    DebugLog::line(QStringLiteral("Onlineshop: ") + QString::number(artikel.size())
                   + QStringLiteral(" Items gespeichert."));
}

void Onlineshop::load(QDataStream &in)
{
    artikel.clear();
    werbungZaehler = SaveStream::readInt(in, 0, 1000000);
    // A record takes at least 28 bytes: six numbers of 4 bytes and the 4-byte length of the name.
    const int n = SaveStream::readCount(in, 7 * 4);
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        ShopArtikel a;
        qint32 id = 0, kategorie = 0, preis = 0, minW = 0, maxW = 0, status = 0;
        in >> id >> kategorie >> a.name >> preis >> minW >> maxW >> status;
        // A record that fails ends the loading; the articles appended before it stay in the list.
        if (!SaveStream::check(in, Datenbank::onlineshop.contains(id) && kategorie >= 0 && kategorie <= 3
                                       && preis >= 0 && status >= 0 && status <= 2))
            return;
        a.id = id;
        a.kategorie = kategorie;
        a.preis = preis;
        a.minWohnKategorie = minW;
        a.maxWohnKategorie = maxW;
        a.status = status;
        artikel.append(a);
    }
    if (SaveStream::ok(in))
        DebugLog::line(QStringLiteral("Onlineshop: ") + QString::number(n) + QStringLiteral(" Items geladen."));
}
