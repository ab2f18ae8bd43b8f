/*
 * Saves the running game through the menu and, in a second start of the program, loads it back and
 * checks that nothing changed. Both starts write the game's state as text into the same directory,
 * one file before saving and one after loading, and the "loaded state" step compares the two line
 * by line. The state must be written while the clock stands still, so the first is taken with the
 * menu open and the second straight after the load click.
 */
#include "autoplay/playthroughscript.h"

#include "core/confirmoverwriteform.h"
#include "core/game.h"
#include "core/loadgameform.h"
#include "core/mainform.h"
#include "core/menuform.h"
#include "core/mainmenuform.h"
#include "core/exitform.h"
#include "company/mitarbeiter.h"
#include "fleet/gespann.h"
#include "fleet/lkw.h"
#include "core/savegameform.h"
#include "orders/auftrag.h"
#include "office/gameform.h"
#include "fleet/tourstation.h"
#include "platform/paths.h"

#include <QFileInfo>
#include <QTextStream>

namespace {

// Shared by both starts: the save step types it, the load step looks for it in the list. The file
// on disk is this name plus ".sav".
const char *const savegameName = "Durchspiel";

// The main menu's exit, confirmed; false where it asks nothing.
bool beende(MenuForm *menu)
{
    // The exit form's visibility is tested straight after this click, so the form has to come up
    // within it.
    menu->mainMenuForm()->m_exitButton->click();
    if (!menu->exitForm()->isVisible())
        return false;
    menu->exitForm()->m_okButton->click();
    return true;
}

} // namespace

void PlaythroughScript::addSaveSteps()
{
    MenuForm *menu = m_main->menuForm;
    // Save through the menu, keep the state it holds, and quit: the second
    // start (VELKOR_PLAYTHROUGH_PHASE=laden) loads it and compares.
    add(QStringLiteral("save"), 400, [this, menu] {
        m_main->onOpenMenu();
        // The menu holds the clock: this is the state the file keeps.
        if (!schreibeZustand(QStringLiteral("zustand_gespeichert.txt")))
            return Failed;
        menu->mainMenuForm()->m_saveButton->click();
        SaveGameForm *save = menu->saveGameForm();
        save->m_nameEdit->setText(QLatin1String(savegameName));
        // One second of slack for file times coarser than the clock: a click at 12:00:05.7 whose
        // file is stamped 12:00:05 would look too old, but passes against 12:00:04.7.
        const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-1);
        // Where an earlier run left a savegame of this name the form may ask before overwriting;
        // the answer is yes.
        save->m_saveButton->click();
        if (save->confirmForm()->isVisible())
            save->confirmForm()->m_yesButton->click();
        const QFileInfo file(Paths::savegameDir() + QLatin1Char('/') + QLatin1String(savegameName)
                             + QStringLiteral(".sav"));
        // The form must have closed and the file be non-empty and new. Without the time check a
        // savegame left by an earlier run would pass for this one.
        if (save->isVisible() || !file.exists() || file.size() == 0 || file.lastModified().toUTC() < start)
            return Failed;
        return Done;
    });
    add(QStringLiteral("quit"), 300, [this, menu] {
        // Printed before the exit is tried, as the program may end with it; a refused exit adds
        // "quit FAILED" after this line.
        say(QStringLiteral("done"));
        return beende(menu) ? Done : Failed;
    });
}

// The constructor queues these steps in place of the new game's, after the shared "menu" step.
void PlaythroughScript::addLoadSteps()
{
    MenuForm *menu = m_main->menuForm;
    add(QStringLiteral("load"), 600, [this, menu] {
        menu->mainMenuForm()->m_loadButton->click();
        LoadGameForm *load = menu->loadGameForm();
        if (!load->isVisible())
            return Failed;
        // With the name not listed the selection stays as it was, and the comparison of the file
        // name below fails the step.
        for (int i = 0; i < load->m_listWidget->count(); ++i)
            if (load->m_listWidget->item(i)->text() == QLatin1String(savegameName))
                load->m_listWidget->setCurrentRow(i);
        shot(QStringLiteral("19_spiel_laden"));
        if (load->selectedFileName() != QLatin1String(savegameName) + QStringLiteral(".sav"))
            return Failed;
        load->m_loadButton->click();
        // The file is read before the click returns; the clock has not moved yet.
        if (!Game::instance() || !gameForm())
            return Failed;
        return schreibeZustand(QStringLiteral("zustand_geladen.txt")) ? Done : Failed;
    });
    add(QStringLiteral("loaded state"), 600, [this] {
        GameForm *form = gameForm();
        if (!form || !form->isVisible())
            return Wait;
        closeDocuments();
        shot(QStringLiteral("20_geladen"));
        // This file comes from the first start, so both starts need the same output directory.
        QFile vorher(m_dir.filePath(QStringLiteral("zustand_gespeichert.txt")));
        QFile nachher(m_dir.filePath(QStringLiteral("zustand_geladen.txt")));
        if (!vorher.open(QIODevice::ReadOnly) || !nachher.open(QIODevice::ReadOnly))
            return Failed;
        const QList<QByteArray> a = vorher.readAll().split('\n');
        const QList<QByteArray> b = nachher.readAll().split('\n');
        bool gleich = a.size() == b.size();
        // Runs to the longer of the two and reads a missing line as empty: with 5 lines against 4,
        // the fifth is compared with "". It does not stop at the first difference, so the output
        // lists them all.
        for (int i = 0; i < qMax(a.size(), b.size()); ++i)
            if (a.value(i) != b.value(i)) {
                say(QStringLiteral("differs: saved \"%1\", loaded \"%2\"")
                        .arg(QString::fromUtf8(a.value(i)), QString::fromUtf8(b.value(i))));
                gleich = false;
            }
        return gleich ? Done : Failed;
    });
    add(QStringLiteral("quit"), 300, [this, menu] {
        say(QStringLiteral("done"));
        // The game is in the office here, so the menu has to be opened first; in the first start
        // the save step has already done that.
        m_main->onOpenMenu();
        return beende(menu) ? Done : Failed;
    });
}

QString PlaythroughScript::zustand()
{
    // Needs a running game; the load step checks for one before it comes here.
    Game *g = Game::instance();
    QString t;
    QTextStream out(&t);
    // The compare step goes by line position, so the order and format must be the same in both
    // starts. A value that the savegame does not keep would show up as a difference.
    out << "Datum " << g->currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) << '\n';
    out << "Geschäftsbank " << g->geschaeftsbank.kontostand << '\n';
    out << "Privatbank " << g->privatbank.kontostand << '\n';
    for (const Lkw &l : qAsConst(g->fuhrpark.lkws))
        out << "Fahrzeug " << l.id << " Typ " << l.lkwTypId << " " << l.kennzeichen << " Gespann " << l.gespannId
            << " km " << l.kilometerstand << " Preis " << l.preis << " Kredit " << l.kreditId << '\n';
    for (const Gespann &s : qAsConst(g->fuhrpark.gespanne)) {
        out << "Gespann " << s.id << " Status " << s.status << " Zug " << s.zugmaschineId << " Anhänger "
            << s.anhaengerId << " Fahrer " << s.fahrerId << " Plätze " << s.stellplaetze << " Stationen";
        // Stations follow on the same line, four values each: 1, 12, 0 and 20 come out as "
        // 1/12/0/20".
        for (const TourStation &st : s.tourStationen)
            out << ' ' << st.art << '/' << st.stadtId << '/' << st.erledigt << '/' << st.menge;
        out << '\n';
    }
    for (const Auftrag &a : qAsConst(g->auftragsverwaltung.auftraege))
        out << "Auftrag " << a.nummer << " Status " << a.status << " Preis " << a.preis << " offen "
            << a.offeneMenge << " Ware " << a.frachtdaten.ware << " Menge " << a.frachtdaten.menge << '\n';
    // Of consignments and invoices just the number is compared, not their contents.
    out << "Sendungen " << g->auftragsverwaltung.sendungen.size() << '\n';
    out << "Rechnungen " << g->rechnungswesen.rechnungen.size() << '\n';
    for (const Mitarbeiter &m : qAsConst(g->personal.mitarbeiter))
        out << "Mitarbeiter " << m.id << " Beruf " << m.beruf << " Status " << m.status << " Gehalt " << m.gehalt
            << " Filiale " << m.filiale << " Gespann " << m.zugewiesen << '\n';
    out.flush();
    return t;
}

bool PlaythroughScript::schreibeZustand(const QString &datei)
{
    const QString t = zustand();
    // The text ends in a line break; skipping empty parts keeps a blank "state: " line out of the
    // output. The file gets the text unchanged.
    for (const QString &zeile : t.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        say(QStringLiteral("state: ") + zeile);
    QFile f(m_dir.filePath(datei));
    // Truncate drops the old contents, so a longer file from an earlier run leaves no tail behind.
    // f closes the file when the method returns, before a later step reads it.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(t.toUtf8()) < 0) {
        say(QStringLiteral("could not write ") + f.fileName());
        return false;
    }
    return true;
}
