#include "finance/bankumsatzform.h"

#include "core/game.h"
#include "finance/bank.h"
#include "finance/geld.h"
#include "platform/locale.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>

namespace {

// A header that draws a column's title over the untitled column right of
// it as one section: the private statement's "Betrag" stands over both its
// debit and its credit column. The joined sections are listed in the
// property "joinedSections", where the layout check reads them.
class VerbundenerKopf : public QHeaderView
{
public:
    VerbundenerKopf(QHeaderView *vorher, int verbunden) : QHeaderView(Qt::Horizontal), m_verbunden(verbunden)
    {
        // What the designer set on the header it replaces.
        setMinimumSectionSize(vorher->minimumSectionSize());
        setDefaultAlignment(vorher->defaultAlignment());
        setHighlightSections(vorher->highlightSections());
        setSectionsClickable(vorher->sectionsClickable());
        setStretchLastSection(vorher->stretchLastSection());
        setProperty("joinedSections", QVariant::fromValue(QList<int>{verbunden}));
    }

protected:
    void paintSection(QPainter *p, const QRect &rect, int logical) const override
    {
        const int erste = logical == m_verbunden ? logical - 1 : logical;
        if (erste != m_verbunden - 1 || isSectionHidden(m_verbunden)) {
            QHeaderView::paintSection(p, rect, logical);
            return;
        }
        // Each of the two draws its part of the joined section.
        const int links = sectionViewportPosition(erste);
        const QRect beide(links, rect.y(), sectionViewportPosition(m_verbunden) + sectionSize(m_verbunden) - links,
                          rect.height());
        p->save();
        p->setClipRect(rect, Qt::IntersectClip);
        QHeaderView::paintSection(p, beide, erste);
        p->restore();
    }

private:
    int m_verbunden;
};

} // namespace

BankUmsatzForm::BankUmsatzForm(bool geschaeft, QWidget *parent) : BankForm(geschaeft, parent) {}

void BankUmsatzForm::einrichten(QTableWidget *tabelle, QLabel *kontostand)
{
    m_tabelle = tabelle;
    m_kontostand = kontostand;
    m_kontostand->setTextFormat(Qt::PlainText);
    // The private statement has one title over its two amount columns.
    if (!geschaeft())
        m_tabelle->setHorizontalHeader(new VerbundenerKopf(m_tabelle->horizontalHeader(), 3));
    setStyleSheet(stil(geschaeft(), StilListe));
    hide();
    fuelleUmsaetze();
    fuelleKontostand();
}

void BankUmsatzForm::fuelleUmsaetze()
{
    const Bank *b = konto();
    m_tabelle->clearContents();
    const int n = b ? b->umsaetze.size() : 0;
    m_tabelle->setRowCount(n);
    const QString euro = geschaeft() ? QStringLiteral(" EUR") : QString();
    const QColor tint = geschaeft() ? QColor(255, 255, 255, 17) : QColor(163, 158, 121, 34);
    for (int i = 0; i < n; ++i) {
        const Umsatz &u = b->umsaetze.at(n - 1 - i);
        const QColor farbe = u.datum.month() % 2 == 0 ? tint : QColor(255, 255, 255, 0);
        const QString texte[4] = {u.datum.toString(QStringLiteral("dd.MM.yyyy")), u.text,
                                  u.soll != 0 ? QStringLiteral("- ") + Geld::text(u.soll) + euro : QString(),
                                  u.haben != 0 ? QStringLiteral("+ ") + Geld::text(u.haben) + euro : QString()};
        for (int c = 0; c < 4; ++c) {
            auto *z = new QTableWidgetItem(texte[c]);
            if (c >= 2)
                z->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            z->setBackground(QBrush(farbe));
            m_tabelle->setItem(i, c, z);
        }
    }
    // The transaction texts take the room the columns leave.
    abschliessen(m_tabelle, n, n > 0 || !geschaeft(), 1);
}

void BankUmsatzForm::fuelleKontostand()
{
    const Bank *b = konto();
    if (!b || !game)
        return;
    m_kontostand->setText(QStringLiteral("Ihr Kontostand am ") + GermanLocale::shortDate(game->datum)
                          + QStringLiteral(": ") + b->getKontostandText());
    // The private statement is where the player sees a fortune of a million.
    if (!geschaeft() && b->kontostand > 100000000)
        game->praemien.grantHausPraemie(10);
}
