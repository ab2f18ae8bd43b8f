/*
 * Lets the player tick courses for the employees selected in the staff window and shows what they
 * cost together. updateAnzeige resets the pop-up for a selection and enables the columns whose
 * profession occurs in it; each click on a box then recalculates the sum from the selection and
 * the mask built by kurse. The selection is read from PersonalForm each time and not kept here.
 */
#include "company/schulungform.h"

#include "company/personalform.h"
#include "company/verwaltung.h"
#include "core/game.h"
#include "core/qualifikation.h"

SchulungForm::SchulungForm(PersonalForm *parent) : QFrame(parent), personalForm(parent)
{
    setupUi(this);
    // clicked is emitted for user input but not for setChecked, so updateAnzeige can untick the
    // boxes without starting a cost calculation for each.
    for (const auto &b : boxen())
        connect(b.first, &QCheckBox::clicked, this, &SchulungForm::onCheckBoxStateChanged);
}

// Pairs each box with its course for the constructor, the reset and kurse. A new course also needs
// a place in the column table of updateAnzeige, or its box stays disabled.
QList<QPair<QCheckBox *, int>> SchulungForm::boxen() const
{
    return {{m_gefahrgutCheckBox, Qualifikation::Gefahrgut},     {m_kranCheckBox, Qualifikation::Kran},
            {m_gabelstaplerCheckBox, Qualifikation::Stapler},     {m_controllingCheckBox, Qualifikation::Controlling},
            {m_zertifikatSapCheckbox, Qualifikation::SAP},        {m_steuerrechtCheckBox, Qualifikation::Steuerrecht},
            {m_fachkraftCheckBox, Qualifikation::Fachkraft},      {m_mitarbeiterfuehrungCheckBox, Qualifikation::MAFuehrung},
            {m_kundenaquisitionCheckBox, Qualifikation::Aquisition}};
}

int SchulungForm::kurse() const
{
    int bits = 0;
    for (const auto &b : boxen())
        if (b.first->isChecked())
            bits |= Qualifikation::bit(b.second);
    return bits;
}

void SchulungForm::updateAnzeige(PersonalForm *form)
{
    for (const auto &b : boxen()) {
        b.first->setChecked(false);
        b.first->setEnabled(false);
    }
    m_fahrerLabel->setEnabled(false);
    m_buchhalterLabel->setEnabled(false);
    m_disponentenLabel->setEnabled(false);
    m_schulungLabel->setText(QStringLiteral("Gesamtkosten: 0,00 EUR"));
    m_schulungLabel->setEnabled(false);
    int anzahl[3] = {0, 0, 0};
    if (Game *g = Game::instance())
        for (int id : form ? form->auswahlIds() : QList<int>()) {
            const int beruf = g->personal.mitarbeiter.value(id).beruf;
            // The profession is used as an array index, so values outside 0 to 2 are left out.
            if (beruf >= 0 && beruf <= 2)
                ++anzahl[beruf];
        }
    struct Spalte { QLabel *label; const char *text; int beruf; QList<QCheckBox *> boxen; };
    // The columns are not in profession order, so each carries its number. Selected professions 0,
    // 0 and 2 count as {2, 0, 1}: "Fahrer(2)" and "Buchhalter(1)" are enabled, "Disponenten" stays
    // grey.
    const Spalte spalten[] = {
        {m_fahrerLabel, "Fahrer", 0, {m_gefahrgutCheckBox, m_kranCheckBox, m_gabelstaplerCheckBox}},
        {m_buchhalterLabel, "Buchhalter", 2, {m_controllingCheckBox, m_zertifikatSapCheckbox, m_steuerrechtCheckBox}},
        {m_disponentenLabel, "Disponenten", 1,
         {m_fachkraftCheckBox, m_mitarbeiterfuehrungCheckBox, m_kundenaquisitionCheckBox}}};
    for (const Spalte &s : spalten) {
        const int n = anzahl[s.beruf];
        const QString text = QString::fromUtf8(s.text);
        s.label->setText(n == 0 ? text : QStringLiteral("%1(%2)").arg(text).arg(n));
        if (n == 0)
            continue;
        s.label->setEnabled(true);
        for (QCheckBox *b : s.boxen)
            b->setEnabled(true);
        m_schulungLabel->setEnabled(true);
    }
    gesamtkosten = 0;
}

void SchulungForm::onCheckBoxStateChanged()
{
    // Starts from zero at each click, so unticking a box lowers the sum as well.
    gesamtkosten = 0;
    if (Game *g = Game::instance())
        for (int id : personalForm ? personalForm->auswahlIds() : QList<int>())
            gesamtkosten += Personal::schulungsKosten(g->personal.mitarbeiter.value(id), kurse());
    m_schulungLabel->setText(QStringLiteral("Gesamtkosten: %1 EUR").arg(Verwaltung::centText(gesamtkosten)));
}
