/*
 * Draws one employee's weekly history as three curves over calendar weeks and scales the chart to
 * fill the view. The window calls updateStatistik at each opening, which empties the shared scene,
 * collects the weeks from the staff model and renders them anew. An id that is not found gives
 * empty curves.
 */
#include "company/personalstatistikform.h"

#include "company/personalform.h"
#include "core/game.h"
#include "finance/statistikscene.h"

PersonalStatistikForm::PersonalStatistikForm(PersonalForm *parent) : QWidget(parent), personalForm(parent)
{
    setupUi(this);
    scene = new StatistikScene(this);
    m_graphicsView->setScene(scene);
}

void PersonalStatistikForm::updateStatistik(int mitarbeiterId)
{
    scene->clearItems();
    scene->clearSeries();
    QVector<double> fehlzeiten, urlaub, motivation;
    QVector<QString> labels;
    if (Game *g = Game::instance()) {
        const auto it = g->personal.mitarbeiter.constFind(mitarbeiterId);
        if (it != g->personal.mitarbeiter.cend())
            for (const MitarbeiterWoche &w : it->historie) {
                fehlzeiten << w.fehlzeiten;
                urlaub << w.urlaub;
                motivation << w.motivation;
                int jahr = 0;
                // The year comes from weekNumber because it can differ from the date's own: 30
                // December 2024 is labelled "1.KW 2025".
                const int woche = w.datum.weekNumber(&jahr);
                labels << QStringLiteral("%1.KW %2").arg(woche).arg(jahr);
            }
    }
    scene->addSeries(fehlzeiten, QColor(255, 0, 0), QStringLiteral("Krankheitstage"));
    scene->addSeries(urlaub, QColor(0, 0, 255), QStringLiteral("Urlaubstage"));
    scene->addSeries(motivation, QColor(0, 255, 0), QStringLiteral("Motivation"));
    scene->renderChart(labels, 500, 50, 20);
    // The whole chart at once: the view keeps its upward y axis.
    const QRectF r = scene->itemsBoundingRect().adjusted(-10, -10, 10, 10);
    const QSize v = m_graphicsView->viewport()->size();
    if (r.width() > 0 && r.height() > 0 && !v.isEmpty()) {
        // The smaller ratio keeps the whole chart visible: 600 by 400 in a view of 300 by 100
        // gives 0.25.
        const double s = qMin(v.width() / r.width(), v.height() / r.height());
        m_graphicsView->setTransform(QTransform::fromScale(s, -s));
        m_graphicsView->centerOn(r.center());
    }
}
