/*
 * Sells permits for dangerous or oversized goods between two cities, and quotas of Saturday and
 * Sunday trips. The lists it offers also serve as the check on what may be bought, and the price
 * of a permit comes from the length in the PathFinder's connection cache. Both purchases validate
 * everything first and only then change the fleet, the bank account and the books, so a refusal
 * leaves the game as it was.
 */
#include "web/admigs.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "fleet/genehmigung.h"
#include "routing/pathfinder.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// By name in code-unit order; being stable, the sort leaves entries of the same name in the order
// they were collected.
QVector<Admigs::Eintrag> sortiert(QVector<Admigs::Eintrag> liste)
{
    std::stable_sort(liste.begin(), liste.end(),
                     [](const Admigs::Eintrag &a, const Admigs::Eintrag &b) { return a.second < b.second; });
    return liste;
}

// A free function has no translation context of its own, so the class name is given by hand.
QString tr(const char *text)
{
    return QCoreApplication::translate("Admigs", text);
}

bool enthaelt(const QVector<Admigs::Eintrag> &liste, int id)
{
    return std::any_of(liste.cbegin(), liste.cend(), [id](const Admigs::Eintrag &e) { return e.first == id; });
}

} // namespace

QVector<Admigs::Eintrag> Admigs::staedte()
{
    QVector<Eintrag> liste;
    // Ids from 10000 up are left out, as in the route display's lists.
    for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it)
        if (it.key() < 10000)
            liste.append({it.key(), it->name});
    return sortiert(liste);
}

QVector<Admigs::Eintrag> Admigs::waren()
{
    QVector<Eintrag> liste;
    for (auto it = Datenbank::waren.constBegin(); it != Datenbank::waren.constEnd(); ++it)
        if (it->gefahrgut || it->uebergroesse)
            liste.append({it.key(), it->name});
    return sortiert(liste);
}

// Whole kilometres only: the length is cut before the multiplication, so 12.9 km cost 12 times
// CentProKm, and the result is capped at INT32_MAX. Without a network or a known pair *cents is 0.
// Equal ids come back from the cache as length 0, so they succeed with price 0.
bool Admigs::kosten(int von, int nach, int *cents)
{
    float laenge = 0.0f, maut = 0.0f;
    if (!PathFinder::instance() || !PathFinder::instance()->getConnection(von, nach, laenge, maut)) {
        *cents = 0;
        return false;
    }
    *cents = int(qMin<qint64>(qint64(laenge) * CentProKm, INT32_MAX));
    return true;
}

int Admigs::stunden(const QDateTime &von, const QDateTime &bis)
{
    // Full hours, cut towards zero: 5400 s give 1, 3599 s give 0. An end before the start gives 0
    // or less.
    return int(von.secsTo(bis) / 3600);
}

bool Admigs::kaufeGenehmigung(int von, int nach, const QDateTime &gueltigVon, const QDateTime &gueltigBis, int ware,
                              QString *warum)
{
    // warum may be null; the caller then learns only that the purchase failed.
    auto refuse = [warum](const QString &text) {
        if (warum)
            *warum = text;
        return false;
    };
    const QVector<Eintrag> orte = staedte();
    if (!game || von == nach || !enthaelt(orte, von) || !enthaelt(orte, nach))
        return refuse(tr("Bitte wählen Sie zwei verschiedene Orte."));
    if (!enthaelt(waren(), ware))
        return refuse(tr("Für diese Ware ist keine Genehmigung nötig."));
    // Only the start needs isValid(): with an invalid end secsTo() returns 0, so the hours are 0
    // and the period is refused too.
    if (!gueltigVon.isValid() || stunden(gueltigVon, gueltigBis) <= 0)
        return refuse(tr("Der Gültigkeitszeitraum muss mindestens eine Stunde betragen."));
    int cents = 0;
    if (!kosten(von, nach, &cents))
        return refuse(tr("Für diese Strecke ist keine Verbindung bekannt."));
    Genehmigung g;
    g.art = 0;
    g.vonStadt = von;
    g.nachStadt = nach;
    g.gueltigVon = gueltigVon;
    g.gueltigBis = gueltigBis;
    g.ware = ware;
    g.kosten = cents;
    g.aktiv = true;
    game->fuhrpark.addGenehmigung(g);
    game->ablage.addGenehmigungsbrief(g);
    game->geschaeftsbank.debit(tr("ADMIGS Genehmigung"), cents);
    game->rechnungswesen.addVariableKosten(tr("ADMIGS Genehmigung"), cents);
    return true;
}

qint64 Admigs::kontingentKosten(int samstage, int sonntage)
{
    // Widened before multiplying, so that large counts do not overflow int; the range is checked
    // only by kaufeKontingent().
    return qint64(samstage) * Samstagsfahrt + qint64(sonntage) * Sonntagsfahrt;
}

bool Admigs::kaufeKontingent(int samstage, int sonntage, QString *warum)
{
    auto refuse = [warum](const QString &text) {
        if (warum)
            *warum = text;
        return false;
    };
    const qint64 cents = kontingentKosten(samstage, sonntage);
    // One count may be 0 as long as the other costs something; 1000 of each is the most per
    // purchase.
    if (!game || samstage < 0 || sonntage < 0 || samstage > 1000 || sonntage > 1000 || cents <= 0)
        return refuse(tr("Bitte geben Sie die Anzahl der Fahrten an."));
    // The form enabled its button for the balance; the debit may overdraw.
    game->fuhrpark.samstagGenehmigungen += samstage;
    game->fuhrpark.sonntagGenehmigungen += sonntage;
    game->geschaeftsbank.debit(tr("ADMIGS, Kauf Auftrag "), int(cents));
    game->rechnungswesen.addVariableKosten(tr("ADMIGS Kontingent"), int(cents));
    return true;
}

QString Admigs::styleSheet()
{
    // arg() replaces every %1 below with this folder, which is relative to the working directory.
    const QString d = QStringLiteral("./websites/admigs/gui/");
    return QStringLiteral(
               "QPushButton { border-image: url(\"%1admigs_button_normal.png\"); color: white; }"
               "QPushButton:pressed { border-image: url(\"%1admigs_button_pressed.png\"); }"
               "QPushButton:hover { color: #C7D64E; }"
               "QPushButton:disabled { color: rgb(200, 210, 225); }"
               "QComboBox, QLineEdit, QDateEdit, QTimeEdit, QSpinBox { border: 1px solid #054295;"
               " background: rgba(5, 66, 149, 60); selection-background-color: rgba(5, 66, 149, 127); }"
               "QComboBox::down-arrow { image: url(\"%1admigs_arrowdown_normal.png\"); }"
               "QComboBox::down-arrow:hover { image: url(\"%1admigs_arrowdown_hovered.png\"); }"
               "QComboBox::down-arrow:pressed { image: url(\"%1admigs_arrowdown_pressed.png\"); }"
               "QDateEdit::up-arrow, QTimeEdit::up-arrow, QSpinBox::up-arrow { image: url(\"%1admigs_smallarrowup_normal.png\"); }"
               "QDateEdit::up-arrow:hover, QTimeEdit::up-arrow:hover, QSpinBox::up-arrow:hover { image: url(\"%1admigs_smallarrowup_hovered.png\"); }"
               "QDateEdit::up-arrow:pressed, QTimeEdit::up-arrow:pressed, QSpinBox::up-arrow:pressed { image: url(\"%1admigs_smallarrowup_pressed.png\"); }"
               "QDateEdit::down-arrow, QTimeEdit::down-arrow, QSpinBox::down-arrow { image: url(\"%1admigs_smallarrowdown_normal.png\"); }"
               "QDateEdit::down-arrow:hover, QTimeEdit::down-arrow:hover, QSpinBox::down-arrow:hover { image: url(\"%1admigs_smallarrowdown_hovered.png\"); }"
               "QDateEdit::down-arrow:pressed, QTimeEdit::down-arrow:pressed, QSpinBox::down-arrow:pressed { image: url(\"%1admigs_smallarrowdown_pressed.png\"); }")
        .arg(d);
}

