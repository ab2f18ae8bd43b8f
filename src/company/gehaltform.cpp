/*
 * Previews a pay change for a fixed selection: updateAnzeige() captures the ids and the old total,
 * and each change of the percentage recomputes the new total from them. Salaries are only read
 * here.
 */
#include "company/gehaltform.h"

#include "company/personalform.h"
#include "company/verwaltung.h"
#include "core/game.h"

GehaltForm::GehaltForm(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    connect(m_prozentSpinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &GehaltForm::onProzentSpinBoxValueChanged);
}

void GehaltForm::updateAnzeige(PersonalForm *personalForm)
{
    // With signals on, the reset to 0 would run the slot while the previous selection's ids are
    // still in place.
    m_prozentSpinBox->blockSignals(true);
    m_prozentSpinBox->setValue(0);
    m_prozentSpinBox->blockSignals(false);
    m_prozentSpinBox->setEnabled(true);
    mitarbeiterIds = personalForm ? personalForm->auswahlIds() : QList<int>();
    kostenAlt = 0;
    if (Game *g = Game::instance())
        for (int id : qAsConst(mitarbeiterIds))
            kostenAlt += g->personal.mitarbeiter.value(id).gehalt;
    kostenNeu = kostenAlt;
    m_kostenAltEdit->setText(Verwaltung::centText(kostenAlt));
    updateKosten();
}

void GehaltForm::updateKosten()
{
    const double p = m_prozentSpinBox->value();
    kostenNeu = kostenAlt;
    if (Game *g = Game::instance())
        for (int id : qAsConst(mitarbeiterIds)) {
            const int gehalt = g->personal.mitarbeiter.value(id).gehalt;
            // Each raise is cut to whole cents per employee, as in Personal::aendereGehalt(): 5
            // percent of 199999 gives 9999.
            kostenNeu += qint64(p * gehalt / 100.0);
        }
    m_kostenNeuEdit->setText(Verwaltung::centText(kostenNeu));
}

void GehaltForm::onProzentSpinBoxValueChanged(double)
{
    updateKosten();
}
