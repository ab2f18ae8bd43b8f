/*
 * Turns weekly samples into charts. Each chart button pairs one list kept by the game object with
 * one or more series descriptions, and zeichne evaluates them sample by sample and passes the
 * numbers to the one scene of the form. Since zeichne empties that scene first, a click replaces
 * the chart shown before. The zoom buttons go to the view alone and leave the scene as it is.
 * Without a game a chart button does nothing, so whatever is drawn stays.
 */
#include "finance/statistikform.h"

#include "core/game.h"
#include "finance/statistikscene.h"
#include "office/officeresources.h"

#include <QIcon>

namespace {

// One series of a chart: its name, colour and the value of a sample.
template<typename T>
struct Reihe
{
    // Untranslated source text; zeichne passes it through StatistikForm::tr for the legend.
    const char *name;
    Qt::GlobalColor farbe;
    // Returns the value in the unit to be shown, so any division of the stored number belongs in
    // here.
    std::function<double(const T &)> wert;
};

// Draws all series over the same list of samples, so value i of every series and label i belong to
// the same week. The list must be in the order in which the weeks are to appear from left to
// right, as nothing is sorted here.
template<typename T>
void zeichne(StatistikScene *scene, const QList<T> &liste, const QVector<Reihe<T>> &reihen)
{
    // Must come first: the scene keeps its series between calls, and without this the new ones
    // would be added to those of the last chart.
    scene->clearItems();
    for (const Reihe<T> &r : reihen) {
        QVector<double> werte;
        werte.reserve(liste.size());
        for (const T &probe : liste)
            werte.append(r.wert(probe));
        scene->addSeries(werte, QColor(r.farbe), StatistikForm::tr(r.name));
    }
    QVector<QString> labels;
    labels.reserve(liste.size());
    for (const T &probe : liste)
        labels.append(StatistikForm::wochenText(probe.datum));
    // 500 units for the highest value, 50 units from week to week, and a value axis whose power of
    // ten is split into 20 steps.
    scene->renderChart(labels, 500.0, 50, 20);
}

// Works for any sample type with the four members fahrer, disposition, buchhaltung and fuhrpark.
// With euro set the values are taken as cents, so 125000 is plotted as 1250.0; otherwise they are
// plotted as stored, as head counts need.
template<typename T>
QVector<Reihe<T>> vierBerufe(bool euro)
{
    const double teiler = euro ? 100.0 : 1.0;
    // The lambdas run only after this function has returned, so they must capture teiler by value;
    // a reference would dangle.
    return {{"Fahrer", Qt::red, [teiler](const T &p) { return p.fahrer / teiler; }},
            {"Disponenten", Qt::green, [teiler](const T &p) { return p.disposition / teiler; }},
            {"Buchhalter", Qt::blue, [teiler](const T &p) { return p.buchhaltung / teiler; }},
            {"Mechaniker", Qt::yellow, [teiler](const T &p) { return p.fuhrpark / teiler; }}};
}

// Debits and credits of an account; both are stored in cents and drawn in euros.
QVector<Reihe<Umsatz>> sollUndHaben()
{
    return {{"Soll", Qt::red, [](const Umsatz &u) { return u.soll / 100.0; }},
            {"Haben", Qt::green, [](const Umsatz &u) { return u.haben / 100.0; }}};
}

// A chart with a single red series. The divisor scales the stored number: 100.0 turns 129 into
// 1.29, and 1.0 leaves counts and kilometres unchanged.
QVector<Reihe<Statistikwert>> einWert(const char *name, double teiler)
{
    return {{name, Qt::red, [teiler](const Statistikwert &s) { return s.wert / teiler; }}};
}

} // namespace

StatistikForm::StatistikForm(QWidget *parent) : QFrame(parent)
{
    OfficeResources::init();
    setupUi(this);
    statistikScene = new StatistikScene;
    m_graphicsView->setScene(statistikScene);

    connect(m_geschaeftUmsaetzeButton, &QPushButton::clicked, this, &StatistikForm::onGeschaeftUmsaetzeButtonClicked);
    connect(m_privatUmsaetzeButton, &QPushButton::clicked, this, &StatistikForm::onPrivatUmsaetzeButtonClicked);
    connect(m_personalkostenButton, &QPushButton::clicked, this, &StatistikForm::onPersonalkostenButtonClicked);
    connect(m_dieslpreisButton, &QPushButton::clicked, this, &StatistikForm::onDieselpreisButtonClicked);
    connect(m_reparaturkostenButton, &QPushButton::clicked, this, &StatistikForm::onReparaturkostenButtonClicked);
    connect(m_auftraegeButton, &QPushButton::clicked, this, &StatistikForm::onAuftraegeButtonClicked);
    connect(m_fahrzeugeButton, &QPushButton::clicked, this, &StatistikForm::onFahrzeugeButtonClicked);
    connect(m_mitarbeiterButton, &QPushButton::clicked, this, &StatistikForm::onMitarbeiterButtonClicked);
    connect(m_kilometerButton, &QPushButton::clicked, this, &StatistikForm::onKilometerButtonClicked);
    connect(m_statusButton, &QPushButton::clicked, this, &StatistikForm::onStatusButtonClicked);
    connect(m_zoomInButton, &QPushButton::clicked, this, &StatistikForm::onZoomInButtonClicked);
    connect(m_zoomOutButton, &QPushButton::clicked, this, &StatistikForm::onZoomOutButtonClicked);
}

StatistikForm::~StatistikForm()
{
    // The scene was created without a parent and a view does not own its scene, so it is deleted
    // here. The view still exists at this point and is detached first, so that it does not refer
    // to a scene being destroyed.
    m_graphicsView->setScene(nullptr);
    delete statistikScene;
}

QString StatistikForm::wochenText(const QDate &datum)
{
    return QStringLiteral("%1.KW %2").arg(datum.weekNumber()).arg(datum.year());
}

void StatistikForm::onZoomInButtonClicked()
{
    // The factor applies to the current scale, so clicks multiply: two of them give 1.1025. One
    // click in and one out end at 0.9975 of the start, not exactly at it.
    m_graphicsView->zoom(1.05);
}

void StatistikForm::onZoomOutButtonClicked()
{
    m_graphicsView->zoom(0.95);
}

void StatistikForm::onGeschaeftUmsaetzeButtonClicked()
{
    if (game)
        zeichne(statistikScene, game->geschaeftsbank.statistik, sollUndHaben());
}

void StatistikForm::onPrivatUmsaetzeButtonClicked()
{
    if (game)
        zeichne(statistikScene, game->privatbank.statistik, sollUndHaben());
}

void StatistikForm::onPersonalkostenButtonClicked()
{
    if (game)
        zeichne(statistikScene, game->personal.gehaltStatistik, vierBerufe<PersonalStatistik>(true));
}

void StatistikForm::onDieselpreisButtonClicked()
{
    if (game)
        zeichne(statistikScene, game->fuhrpark.dieselpreisStatistik, einWert("Dieselpreis", 100.0));
}

void StatistikForm::onReparaturkostenButtonClicked()
{
    if (game)
        zeichne(statistikScene, game->fuhrpark.reparaturStatistik, einWert("Reparaturkosten", 100.0));
}

void StatistikForm::onAuftraegeButtonClicked()
{
    if (!game)
        return;
    // These samples carry four counts of their own, so the series are written out here; the
    // conversion to double is all they need, without a divisor.
    zeichne<AuftragStatistik>(
        statistikScene, game->auftragsverwaltung.statistik,
        {{"Aufträge per LKW", Qt::red, [](const AuftragStatistik &a) { return double(a.abgeschlossen); }},
         {"Aufträge per Bahn", Qt::green, [](const AuftragStatistik &a) { return double(a.bahn); }},
         {"Aufträge per Flug", Qt::blue, [](const AuftragStatistik &a) { return double(a.flug); }},
         {"Aufträge per Schiff", Qt::yellow, [](const AuftragStatistik &a) { return double(a.schiff); }}});
}

void StatistikForm::onFahrzeugeButtonClicked()
{
    if (game)
        zeichne(statistikScene, game->fuhrpark.gespannStatistik, einWert("Fahrzeuge", 1.0));
}

void StatistikForm::onMitarbeiterButtonClicked()
{
    if (game)
        zeichne(statistikScene, game->personal.anzahlStatistik, vierBerufe<PersonalStatistik>(false));
}

void StatistikForm::onKilometerButtonClicked()
{
    if (game)
        zeichne(statistikScene, game->fuhrpark.kmStatistik, einWert("Kilometer", 1.0));
}

void StatistikForm::onStatusButtonClicked()
{
    if (!game)
        return;
    // Both values share one axis, so the larger of the two sets the scale for both curves.
    zeichne<StatusWert>(statistikScene, game->statistik,
                        {{"Wohlbefinden", Qt::red, [](const StatusWert &s) { return double(s.wohlbefinden); }},
                         {"Ansehen", Qt::green, [](const StatusWert &s) { return double(s.ansehen); }}});
}
