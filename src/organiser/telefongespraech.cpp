// TelefonFrame: playing a conversation script and carrying out its result.

#include "organiser/telefonframe.h"

#include "core/game.h"
#include "organiser/dialogplatzhalter.h"
#include "organiser/telefonergebnisse.h"
#include "platform/debuglog.h"

namespace {

// Passing the list to the constructor appends the item and gives the list its ownership, so a
// later clear() deletes it. With enabled as the only flag, a row can be clicked but neither
// selected nor edited.
QListWidgetItem *zeile(QListWidget *liste, const QString &text)
{
    auto *item = new QListWidgetItem(text, liste);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

void unerwartet(int code)
{
    DebugLog::line(QStringLiteral("Telefongespraech liefert unerwartetes Resultat: ") + QString::number(code));
}

} // namespace

// --- Script playback ----------------------------------------------------

bool TelefonFrame::loadDialog(const QString &path)
{
    // Lines reported as broken are only logged by number; the load still succeeds and the
    // conversation runs on what is in dialog.
    QVector<int> kaputt;
    if (!DialogLine::readFile(path, dialog, &kaputt)) {
        DebugLog::line(QStringLiteral("Dialog nicht lesbar: ") + path);
        return false;
    }
    for (int n : qAsConst(kaputt))
        DebugLog::line(QStringLiteral("Achtung! Zeile ") + QString::number(n) + QStringLiteral(" ist kaputt"));
    return true;
}

int TelefonFrame::findDialogLine(int n) const
{
    return DialogLine::find(dialog, n);
}

void TelefonFrame::beginConversation()
{
    if (gespraechsart != Gespraechsart::KundeBetreff)
        zustand = Gespraech;
    node = 0;
    m_gespraechListWidget->clear();
    m_antwortListWidget->clear();
    startDialog();
}

// Prints the current node's line and moves node to that line's next. A negative next is no node
// but the call's result code; otherwise the lines with that id are the answers. For example, node
// 0 with next 5 offers the lines with id 5; clicking one whose next is 7 plays node 7, one whose
// next is -2 ends in finishCall(-2).
void TelefonFrame::startDialog()
{
    const int i = findDialogLine(node);
    if (i < 0) {
        // A broken script names a node it does not have: end the call
        // rather than wait for an answer that cannot come.
        DebugLog::line(QStringLiteral("Dialogknoten fehlt: ") + QString::number(node));
        finishCall(Telefonergebnis::Nichts);
        return;
    }
    zeile(m_gespraechListWidget, QStringLiteral("> ") + dialog.at(i).text);
    m_gespraechListWidget->scrollToBottom();
    node = dialog.at(i).next;
    if (node < 0) {
        finishCall(node);
    } else if (findDialogLine(node) < 0) {
        DebugLog::line(QStringLiteral("Dialogknoten fehlt: ") + QString::number(node));
        finishCall(Telefonergebnis::Nichts);
    } else {
        showAntworten();
    }
}

void TelefonFrame::showAntworten()
{
    m_antwortListWidget->clear();
    const int start = findDialogLine(node);
    if (start < 0)
        return;
    for (int i = start; i < dialog.size() && dialog.at(i).id == node; ++i) {
        QListWidgetItem *item = zeile(m_antwortListWidget, dialog.at(i).text);
        item->setData(Qt::UserRole, i - start);
        m_antwortListWidget->scrollToBottom();
    }
}

void TelefonFrame::onAntwortClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    const int start = findDialogLine(node);
    // A row from showMeldung has no offset stored, and its empty value reads as 0, the same as the
    // first answer, so k alone cannot tell them apart.
    const int k = item->data(Qt::UserRole).toInt();
    // Only an answer of the current node is followed (a message item has
    // no node to answer).
    if (node < 0 || start < 0)
        return;
    const int index = start + k;
    if (index >= dialog.size() || dialog.at(index).id != node)
        return;
    chooseAntwort(index);
}

void TelefonFrame::chooseAntwort(int index)
{
    if (index < 0 || index >= dialog.size())
        return;
    zeile(m_gespraechListWidget, QStringLiteral("> ") + dialog.at(index).text);
    m_gespraechListWidget->scrollToBottom();
    node = dialog.at(index).next;
    if (node < 0)
        finishCall(node);
    else
        startDialog();
}

// handleResult comes last because it may open the next conversation or show a message. Clearing
// the answers or freeing the line after it would undo what that follow-up has just set.
void TelefonFrame::finishCall(int code)
{
    zeile(m_gespraechListWidget, code == Telefonergebnis::Abgebrochen ? tr(">Gespräch abgebrochen.")
                                                                      : tr("> Gespräch beendet."));
    m_gespraechListWidget->scrollToBottom();
    m_antwortListWidget->clear();
    // A customer may ring during the subject menu, which keeps the line
    // free; that call keeps ringing.
    if (zustand != Klingeln)
        zustand = Frei;
    handleResult(code);
}

// gespraechsart is set first because beginConversation reads it, and the placeholders are filled
// before it prints the first line. If that line's next is negative, the call has already run
// through handleResult when the panel is shown.
void TelefonFrame::starte(int art, const QString &skript, const Dialogplatzhalter &werte)
{
    gespraechsart = art;
    if (loadDialog(skript)) {
        werte.apply(dialog);
        beginConversation();
    }
    m_mainTabWidget->setCurrentIndex(0);
    showTelefon();
}

// When handleKundeBetreffResult calls this, finishCall has already written its closing line;
// clearing the conversation removes it, so only the message remains.
void TelefonFrame::showMeldung(const QString &text)
{
    m_antwortListWidget->clear();
    zeile(m_antwortListWidget, text);
    m_antwortListWidget->scrollToBottom();
    m_gespraechListWidget->clear();
}

// --- Results ------------------------------------------------------------

void TelefonFrame::handleResult(int code)
{
    Game *g = Game::instance();
    if (!g)
        return;
    switch (gespraechsart) {
    case Gespraechsart::Bewerbung:
    {
        QString grund;
        if (!Telefonergebnisse::bewerbung(*g, bewerbungId, code, &grund) && !grund.isEmpty())
            showInfo(grund);
        bewerbungId = 0;
        break;
    }
    case Gespraechsart::Arbeitsamt:
        Telefonergebnisse::arbeitsamt(*g, code);
        break;
    case Gespraechsart::Werbeagentur:
        // This script only picks the topic: -6, -7 and -8 each lead to a further call, -1 ends
        // without one.
        if (code == -6)
            callWerbeanzeige();
        else if (code == -7)
            callTvRadio();
        else if (code == -8)
            callHomepage();
        else if (code != -1)
            unerwartet(code);
        break;
    case Gespraechsart::Werbeanzeige:
        Telefonergebnisse::werbeanzeige(*g, code);
        break;
    case Gespraechsart::TvRadio:
        Telefonergebnisse::tvRadio(*g, code);
        break;
    case Gespraechsart::Homepage:
        Telefonergebnisse::homepage(*g, code);
        break;
    case Gespraechsart::Fahrer:
        Telefonergebnisse::fahrer(*g, fahrerId, code);
        break;
    case Gespraechsart::KundeBetreff:
        handleKundeBetreffResult(code);
        break;
    case Gespraechsart::KundeVerspaetung:
    case Gespraechsart::KundeDiebstahl:
    case Gespraechsart::KundeAnruf:
    case Gespraechsart::Rueckruf:
        Telefonergebnisse::zufriedenheit(*g, auftragNr, code);
        break;
    case Gespraechsart::KundeBezahlung:
        Telefonergebnisse::bezahlungAngefragt(*g, auftragNr);
        break;
    default:
        break;
    }
}

// Turns the subject menu's code into a follow-up: -2 delay, -3 theft, -4 payment, -1 none. If the
// order is gone nothing happens; if its status does not fit the subject, a message replaces the
// call.
void TelefonFrame::handleKundeBetreffResult(int code)
{
    Game *g = Game::instance();
    if (!g || code == -1)
        return;
    const auto a = g->auftragsverwaltung.auftraege.constFind(auftragNr);
    if (a == g->auftragsverwaltung.auftraege.constEnd())
        return;
    const int status = a->status;
    const bool geplant = status == Auftragsstatus::Geplant || status == Auftragsstatus::TeilweiseGeplant;
    if (code != -2 && code != -3 && code != -4) {
        unerwartet(code);
        return;
    }
    // Payment needs a completed order, the other two a planned or partly planned one. With code -2
    // and a completed order passt is false, and the message says the order is already completed.
    const bool passt = code == -4 ? status == Auftragsstatus::Abgeschlossen : geplant;
    if (!passt) {
        if (code == -4)
            showMeldung(tr("Der Auftrag ist noch nicht abgeschlossen."));
        else if (status == Auftragsstatus::Abgeschlossen)
            showMeldung(tr("Dieser Auftrag ist bereits abgeschlossen."));
        else
            showMeldung(tr("Dieser Auftrag hat noch nicht begonnen."));
        return;
    }
    // The subject menu runs with the line free, so a customer may have
    // started ringing meanwhile; that call is missed now, or its ring timer
    // would later end the follow-up conversation.
    if (zustand == Klingeln)
        stopRinging(true);
    zustand = Gespraech;
    if (code == -2)
        startVerspaetung();
    else if (code == -3)
        startDiebstahl();
    else
        startFrageBezahlung();
}
