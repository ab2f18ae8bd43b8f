/*
 * Lists the dealer's offers that pass the category and new/used filters, sorted by price or year,
 * and opens the detail or selling page. The filter, the list row and the chosen offer live in the
 * parent LkwHaendlerForm, so they outlast a rebuild of the list. List items carry the offer's
 * position in the dealer's own list, because filtering and sorting make row numbers differ from
 * it. updateFahrzeuge() does the rebuilding, after a click on a filter, a change of category, a
 * change in the dealer's data or a return to this page.
 */
#include "web/lkwuebersichtform.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "fleet/lkwkategorie.h"
#include "web/lkwdetailform.h"
#include "web/lkwhaendlerform.h"
#include "web/lkwverkaufenform.h"

#include <QIcon>
#include <algorithm>

namespace {

// What sorting needs from an offer, plus its position in the dealer's list, which would be lost
// once the order changes.
struct Eintrag
{
    int index;
    int preis;
    int baujahr;
};

} // namespace

LkwUebersichtForm::LkwUebersichtForm(LkwHaendlerForm *haendler) : QWidget(haendler), m_haendler(haendler)
{
    setupUi(this);
    LkwHaendlerForm::stilAnwenden(this);
    m_sortPreisRadioButton->setChecked(true);
    m_lkwListWidget->setIconSize(QSize(100, 75));
    m_showButton->setIcon(QIcon(QStringLiteral("./websites/LKW_site/lkw_buttons/lkw_lupe.png")));
    m_lkwAuswahlCombo->addItem(QStringLiteral("Alle Fahrzeuge"));
    // Entry 0 means no filter, so categories sit one place later: category 2 is entry 3, and a
    // filter of -1 maps to entry 0. This holds as long as the category keys run from 0 without
    // gaps.
    for (auto it = Datenbank::lkwkategorie.constBegin(); it != Datenbank::lkwkategorie.constEnd(); ++it)
        m_lkwAuswahlCombo->addItem(it.value());
    updateFahrzeuge();
    updateKontostandAnzeige();
    m_lkwAuswahlCombo->setCurrentIndex(m_haendler->kategorieFilter + 1);
    m_showButton->setEnabled(m_lkwListWidget->count() > 0);

    // Connected only after the widgets are filled, so the setup above does not run the slots and
    // overwrite the shared filter and row.
    connect(m_showButton, &QPushButton::clicked, this, &LkwUebersichtForm::onShowButtonClicked);
    connect(m_sellButton, &QPushButton::clicked, this, &LkwUebersichtForm::onSellButtonClicked);
    // clicked comes only from the button the player presses, so a click rebuilds the list once;
    // toggled would also come from the button switched off.
    for (QRadioButton *r : {m_showAllRadioButton, m_showNewRadioButton, m_showUsedRadioButton, m_sortPreisRadioButton,
                            m_sortAlterRadioButton})
        connect(r, &QRadioButton::clicked, this, &LkwUebersichtForm::updateFahrzeuge);
    connect(m_lkwListWidget, &QListWidget::currentRowChanged, this, &LkwUebersichtForm::onIndexChanged);
    connect(m_lkwListWidget, &QListWidget::itemDoubleClicked, this, &LkwUebersichtForm::onItemDoubleClicked);
    connect(m_lkwAuswahlCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LkwUebersichtForm::onKategorieChanged);
    // The list is rebuilt even while another page is in front, which can change angebotIndex. The
    // purchase pages therefore look up their own offer's position.
    if (game)
        connect(&game->lkwHaendler, &LkwHaendler::dataChanged, this, &LkwUebersichtForm::updateFahrzeuge);
}

// index is a position in the dealer's list, not a row of the widget. It must be in range and game
// must be set, as neither is checked here.
QString LkwUebersichtForm::listenText(int index)
{
    const LkwAngebot &a = game->lkwHaendler.angebote.at(index);
    const LkwTypInfo typ = Datenbank::lkwtyp.value(a.lkwTypId);
    QString t = Datenbank::lkwkategorie.value(typ.kategorie) + QLatin1Char(' ') + typ.name + QLatin1Char('\n')
        + QStringLiteral("EZ: %1").arg(a.baujahr) + QStringLiteral(", ") + QStringLiteral("Km: ")
        + QString::number(a.km);
    // A tractor unit has no load space of its own, so pallet spaces and equipment are listed for
    // the other categories only.
    if (typ.kategorie != LkwKategorie::Sattelzugmaschine) {
        t += QStringLiteral(", ") + QStringLiteral("Stellplätze: ") + QString::number(typ.palettenstellplaetze);
        if (typ.kuehlung)
            t += QStringLiteral(", ") + QStringLiteral("Kühlung");
        if (typ.gabelstapler)
            t += QStringLiteral(", ") + QStringLiteral("Stapler");
        if (typ.kran)
            t += QStringLiteral(", ") + QStringLiteral("Kran");
    }
    t += QLatin1Char('\n') + QStringLiteral("Preis: ") + LkwHaendlerForm::betragText(a.preis);
    return t;
}

QString LkwUebersichtForm::lkwIcon(int index)
{
    const LkwAngebot &a = game->lkwHaendler.angebote.at(index);
    return LkwHaendlerForm::lkwBild(Datenbank::lkwtyp.value(a.lkwTypId), QStringLiteral("_klein.png"));
}

void LkwUebersichtForm::updateFahrzeuge()
{
    // Rebuilding moves the current row; the kept row is set afterwards.
    QSignalBlocker block(m_lkwListWidget);
    m_lkwListWidget->clear();
    const int filter = m_haendler->kategorieFilter;
    const bool alle = m_showAllRadioButton->isChecked();
    const bool neu = m_showNewRadioButton->isChecked();
    const bool gebraucht = m_showUsedRadioButton->isChecked();
    QVector<Eintrag> eintraege;
    // Without a game an empty list stands in. The conditional yields a temporary that the
    // reference keeps alive; QVector shares its data, so the offers are not copied one by one.
    const QVector<LkwAngebot> &liste = game ? game->lkwHaendler.angebote : QVector<LkwAngebot>();
    for (int i = 0; i < liste.size(); ++i) {
        const LkwAngebot &a = liste.at(i);
        const int kategorie = Datenbank::lkwtyp.value(a.lkwTypId).kategorie;
        // Mileage decides between new and used: 0 km is new, anything above is used.
        if ((filter == -1 || filter == kategorie) && (alle || (neu && a.km == 0) || (gebraucht && a.km > 0)))
            eintraege.append(Eintrag{i, a.preis, a.baujahr});
    }
    // Cheapest or oldest first. The stable sort leaves offers with equal keys in the dealer's
    // order, so they do not swap places between rebuilds.
    if (m_sortPreisRadioButton->isChecked())
        std::stable_sort(eintraege.begin(), eintraege.end(),
                         [](const Eintrag &x, const Eintrag &y) { return x.preis < y.preis; });
    else
        std::stable_sort(eintraege.begin(), eintraege.end(),
                         [](const Eintrag &x, const Eintrag &y) { return x.baujahr < y.baujahr; });
    for (const Eintrag &e : qAsConst(eintraege)) {
        auto *item = new QListWidgetItem(QIcon(lkwIcon(e.index)), listenText(e.index), m_lkwListWidget);
        // If the dealer's offers 0 and 1 cost 90000 and 50000, sorting by price puts offer 1 in
        // row 0, and this value still says 1.
        item->setData(Qt::UserRole, e.index);
    }
    m_categoryLabel->setText(filter == -1 ? QStringLiteral("Alle Fahrzeuge") : Datenbank::lkwkategorie.value(filter));
    if (m_lkwListWidget->count() == 0) {
        // With -1 the show button's slot returns at once, so no offer from before the rebuild can
        // be opened.
        m_haendler->angebotIndex = -1;
        m_showButton->setEnabled(false);
        return;
    }
    // The remembered row may lie beyond a list that has become shorter; it then starts again at
    // the top.
    if (m_haendler->listenZeile >= m_lkwListWidget->count())
        m_haendler->listenZeile = 0;
    m_lkwListWidget->setCurrentRow(m_haendler->listenZeile);
    // Set by hand, because the blocked list does not report its new current row to
    // onIndexChanged().
    m_haendler->angebotIndex = m_lkwListWidget->currentItem()->data(Qt::UserRole).toInt();
    m_showButton->setEnabled(true);
}

void LkwUebersichtForm::updateKontostandAnzeige()
{
    m_vermoegenLabel->setText(game ? game->geschaeftsbank.getKontostandText() : QString());
}

void LkwUebersichtForm::zeigen()
{
    updateFahrzeuge();
    updateKontostandAnzeige();
    {
        // A changed entry would otherwise run onKategorieChanged(), which sets the remembered row
        // back to 0.
        QSignalBlocker block(m_lkwAuswahlCombo);
        m_lkwAuswahlCombo->setCurrentIndex(m_haendler->kategorieFilter + 1);
    }
    m_showButton->setEnabled(m_lkwListWidget->count() > 0);
}

void LkwUebersichtForm::onIndexChanged(int index)
{
    // item() returns null for row -1, which Qt reports when no row is current.
    QListWidgetItem *item = m_lkwListWidget->item(index);
    if (!item) {
        m_haendler->angebotIndex = -1;
        return;
    }
    m_haendler->angebotIndex = item->data(Qt::UserRole).toInt();
    m_haendler->listenZeile = index;
}

void LkwUebersichtForm::onShowButtonClicked()
{
    if (m_haendler->angebotIndex < 0)
        return;
    LkwDetailForm *d = m_haendler->detailForm;
    // Number and maintenance contract go back to their defaults before the page is filled, so
    // choices made for one offer do not carry over to the next.
    d->m_anzahlSpinBox->setValue(1);
    d->m_wartungCheckBox->setChecked(false);
    d->showDetail(m_haendler->angebotIndex);
    m_haendler->zeigeSeite(LkwHaendlerForm::Detail);
}

void LkwUebersichtForm::onItemDoubleClicked(QListWidgetItem *item)
{
    if (!item) {
        m_haendler->angebotIndex = -1;
        return;
    }
    m_haendler->angebotIndex = item->data(Qt::UserRole).toInt();
    onShowButtonClicked();
}

void LkwUebersichtForm::onSellButtonClicked()
{
    m_haendler->verkaufenForm->init();
    m_haendler->zeigeSeite(LkwHaendlerForm::Verkaufen);
}

void LkwUebersichtForm::onKategorieChanged(int index)
{
    // Row and filter must be set before the rebuild, which reads both. The old row would point to
    // an unrelated offer in the new category.
    m_haendler->listenZeile = 0;
    m_haendler->kategorieFilter = index - 1;
    updateFahrzeuge();
}
