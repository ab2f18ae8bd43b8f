/*
 * Shows the held awards of Game's Praemien object and pages through its certificates. The
 * constructor collects the numbered labels into vectors whose index is the award id, greys them,
 * and hands over to updatePraemien, which lights the held ones. Every page turn, by button or by a
 * new grant, ends in zeigeUrkunde, which takes picture and template from the same index of two
 * parallel lists. The pop-up slots stay silent for an award whose bit is already set, so their
 * signal has to arrive before the grant sets that bit.
 */
#include "company/praemienform.h"

#include "company/companyresources.h"
#include "core/datenbank.h"
#include "core/game.h"
#include "core/gamehost.h"
#include "office/officeresources.h"

#include <QFile>
#include <QMouseEvent>
#include <QTextStream>

namespace {

const QString LkwGehalten = QStringLiteral("background-image: url(:/praemien/praemien/praemien_lkw.png);");
const QString LkwGrau = QStringLiteral("background-image: url(:/praemien/praemien/praemien_lkw_grau.png);");
const QString HausGehalten = QStringLiteral("background-image: url(:/praemien/praemien/praemien_haus.png);");
const QString HausGrau = QStringLiteral("background-image: url(:/praemien/praemien/praemien_haus_grau.png);");
const QString TextGehalten = QStringLiteral(
    "background-image: url(:/praemien/praemien/praemien_liste_01.png); background-repeat: no-repeat; padding-left: 10px; "
    "color: rgb(170, 238, 255);");
const QString TextGrau = QStringLiteral(
    "background-image: url(:/praemien/praemien/praemien_liste_02.png); background-repeat: no-repeat; padding-left: 10px; "
    "color: rgb(75, 75, 75);");

// Player text goes into the page as text; its "#" cannot start a placeholder.
QString alsText(const QString &s)
{
    // The HTML escaping has to run first, because the inserted entity contains an "&" that
    // toHtmlEscaped would escape again. "A#JAHR" becomes "A&#35;JAHR", which no longer contains
    // "#JAHR" but is still displayed as typed.
    return s.toHtmlEscaped().replace(QLatin1Char('#'), QStringLiteral("&#35;"));
}

} // namespace

PraemienForm::PraemienForm(QWidget *parent) : QWidget(parent)
{
    OfficeResources::init();
    CompanyResources::init();
    setupUi(this);
    hide();
    // Widget names count from 1 and award ids from 0, so m_lkwLabel_1 lands at index 0 and stands
    // for id 0. The loops below use the pointers untested, so the form must contain a picture
    // label and a text label for each number.
    for (int i = 1; i <= Praemien::LkwPraemien; ++i) {
        lkwSymbole << findChild<QLabel *>(QStringLiteral("m_lkwLabel_%1").arg(i));
        lkwTexte << findChild<QLabel *>(QStringLiteral("m_lkwtextLabel_%1").arg(i));
    }
    // The size of these vectors also bounds the loop in updatePraemien, which therefore asks only
    // for house ids 0 to 10.
    for (int i = 1; i <= Praemien::HausTrophaeen; ++i) {
        hausSymbole << findChild<QLabel *>(QStringLiteral("m_hausLabel_%1").arg(i));
        hausTexte << findChild<QLabel *>(QStringLiteral("m_haustextLabel_%1").arg(i));
    }
    // updatePraemien only switches labels to the held look, so the grey look and the texts have to
    // be set before it is first called.
    for (int i = 0; i < lkwSymbole.size(); ++i) {
        lkwSymbole[i]->setStyleSheet(LkwGrau);
        lkwTexte[i]->setStyleSheet(TextGrau);
        lkwTexte[i]->setText(Praemien::lkwPraemieText(i));
    }
    for (int i = 0; i < hausSymbole.size(); ++i) {
        hausSymbole[i]->setStyleSheet(HausGrau);
        hausTexte[i]->setStyleSheet(TextGrau);
        hausTexte[i]->setText(Praemien::hausPraemieText(i));
    }
    m_auszeichnungLabel->setStyleSheet(QStringLiteral("background: none;"));
    aktuellesBild = 0;
    aktuelleVorlage = 0;
    updatePraemien();

    // The slot is connected by name because QWidget does not declare it. It is looked up at run
    // time, and if the parent has no such slot, Qt prints a warning and makes no connection.
    if (parent)
        connect(this, SIGNAL(signalEntered()), parent, SLOT(onClearCollision()));
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_fastbackButton, &QPushButton::clicked, this, &PraemienForm::onFastbackButtonClicked);
    connect(m_backButton, &QPushButton::clicked, this, &PraemienForm::onBackButtonClicked);
    connect(m_forwardButton, &QPushButton::clicked, this, &PraemienForm::onForwardButtonClicked);
    connect(m_fastforwardButton, &QPushButton::clicked, this, &PraemienForm::onFastforwardButtonClicked);
    if (Game *g = Game::instance()) {
        connect(&g->praemien, &Praemien::signalUpdatePraemien, this, &PraemienForm::updatePraemien);
        connect(&g->praemien, &Praemien::signalLkwPraemieShowInfo, this, &PraemienForm::onLkwPraemieShowInfo);
        connect(&g->praemien, &Praemien::signalHausPraemieShowInfo, this, &PraemienForm::onHausPraemieShowInfo);
        connect(&g->praemien, &Praemien::signalAuszeichnungShowInfo, this, &PraemienForm::onAuszeichnungShowInfo);
    }
}

// Reads the template from disk at each call. If it cannot be opened, the error text is returned in
// place of the page and zeigeUrkunde displays it; without a game the placeholders stay unfilled.
QString PraemienForm::showUrkunde(const QString &vorlage)
{
    QFile f(vorlage);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("open file error: ") + vorlage;
    QTextStream in(&f);
    // Has to precede readAll: otherwise QTextStream decodes by the system locale, and umlauts in
    // the template would depend on the machine.
    in.setCodec("UTF-8");
    QString text = in.readAll();
    Game *g = Game::instance();
    if (!g)
        return text;
    // value() yields a default branch when the head office id is not in the container, so the
    // lookup needs no test of its own.
    const int stadt = g->filialen.filialen.value(g->filialen.hauptfilialeId).stadt;
    // Each replacement also scans what earlier ones inserted. A first name such as "#JAHR" would
    // be filled with the number further down if alsText did not break up its "#".
    text.replace(QStringLiteral("#SPIELER_VORNAME"), alsText(g->vorname));
    text.replace(QStringLiteral("#SPIELER_NACHNAME"), alsText(g->nachname));
    text.replace(QStringLiteral("#HAUPTFILIALE"), alsText(Datenbank::stadt.value(stadt).name));
    text.replace(QStringLiteral("#JAHR"), QString::number(g->praemien.jubilaeumsJahre));
    return text;
}

// Ignores any index outside either list, including the -1 that the fast-forward slot computes
// while no certificate is held. The two current indices change only after this test and always
// together.
void PraemienForm::zeigeUrkunde(int index)
{
    Game *g = Game::instance();
    if (!g || index < 0 || index >= g->praemien.urkundenBilder.size()
        || index >= g->praemien.urkundenVorlagen.size())
        return;
    aktuellesBild = index;
    aktuelleVorlage = index;
    // A border-image is stretched to the size of the label, whereas a background-image would keep
    // the picture's own size.
    m_auszeichnungLabel->setStyleSheet(QStringLiteral("border-image: url(") + g->praemien.urkundenBilder.at(index)
                                       + QStringLiteral(");"));
    m_contentTextEdit->setHtml(showUrkunde(g->praemien.urkundenVorlagen.at(index)));
}

// Every grant, also a repeated one, lands here and turns to the newest
// certificate, wherever the player had paged to.
void PraemienForm::updatePraemien()
{
    Game *g = Game::instance();
    if (!g)
        return;
    for (int i = 0; i < lkwSymbole.size(); ++i)
        if (g->praemien.hasLkwPraemie(i)) {
            lkwSymbole[i]->setStyleSheet(LkwGehalten);
            lkwTexte[i]->setStyleSheet(TextGehalten);
        }
    for (int i = 0; i < hausSymbole.size(); ++i)
        if (g->praemien.hasHausPraemie(i)) {
            hausSymbole[i]->setStyleSheet(HausGehalten);
            hausTexte[i]->setStyleSheet(TextGehalten);
        }
    // Certificates are appended in grant order, so the last index is the newest: with three held
    // it is 2.
    if (!g->praemien.urkundenBilder.isEmpty())
        zeigeUrkunde(g->praemien.urkundenBilder.size() - 1);
}

// Without a game or a host the message is dropped silently.
void PraemienForm::zeigePopUp(const QString &text, const QString &bild)
{
    if (Game *g = Game::instance())
        if (g->host)
            g->host->showPraemienInfo(QStringLiteral("Trophäe erhalten"), text, bild);
}

void PraemienForm::onLkwPraemieShowInfo(int id)
{
    Game *g = Game::instance();
    // A repeated grant finds the bit set and shows nothing. If the bit were set before the signal,
    // the first grant would be silent too.
    if (!g || g->praemien.hasLkwPraemie(id))
        return;
    zeigePopUp(QStringLiteral("<center>Herzlichen Glückwunsch!<br>Sie haben folgendes Ziel erreicht:<br><br><b>")
                   + Praemien::lkwPraemieText(id) + QStringLiteral("</b></center>"),
               QStringLiteral("praemien_lkw_gross.png"));
}

void PraemienForm::onHausPraemieShowInfo(int id)
{
    Game *g = Game::instance();
    if (!g || g->praemien.hasHausPraemie(id))
        return;
    zeigePopUp(QStringLiteral("<center>Herzlichen Glückwunsch!<br>Sie haben folgendes Ziel erreicht:<br><br><b>")
                   + Praemien::hausPraemieText(id) + QStringLiteral("</b></center>"),
               QStringLiteral("praemien_haus_gross.png"));
}

void PraemienForm::onAuszeichnungShowInfo(int id)
{
    Game *g = Game::instance();
    // The text comes from the last title in the list and not from the id. The grant must therefore
    // have appended the title already, while the bit must still be clear.
    if (!g || g->praemien.hasAuszeichnung(id) || g->praemien.urkundenTitel.isEmpty())
        return;
    zeigePopUp(QStringLiteral("<center>Herzlichen Glückwunsch!<br>Sie haben folgende Auszeichnung erhalten:<br><br><b>")
                   + g->praemien.urkundenTitel.last() + QStringLiteral("</b></center>"),
               QStringLiteral("praemien_orden_gross.png"));
}

void PraemienForm::onFastbackButtonClicked()
{
    zeigeUrkunde(0);
}

void PraemienForm::onBackButtonClicked()
{
    if (aktuellesBild > 0)
        zeigeUrkunde(aktuellesBild - 1);
}

void PraemienForm::onForwardButtonClicked()
{
    Game *g = Game::instance();
    // With three certificates the last index is 2, and 2 + 1 < 3 fails, so the button does nothing
    // on the last page.
    if (g && aktuellesBild + 1 < g->praemien.urkundenBilder.size())
        zeigeUrkunde(aktuellesBild + 1);
}

void PraemienForm::onFastforwardButtonClicked()
{
    if (Game *g = Game::instance())
        zeigeUrkunde(g->praemien.urkundenBilder.size() - 1);
}

void PraemienForm::enterEvent(QEvent *event)
{
    emit signalEntered();
    QWidget::enterEvent(event);
}

void PraemienForm::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event);
}

void PraemienForm::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
}

void PraemienForm::mouseReleaseEvent(QMouseEvent *)
{
    m_drag.release();
}
