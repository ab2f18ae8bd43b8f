/*
 * Drives the load and save pages of a real MenuForm through their widgets and compares what they
 * show with the files in the savegame folder. Before each test the folder is emptied and a new
 * window with its menu is built; the tests then write small files with chosen times, refresh the
 * lists and click buttons. Results are read from the widgets, from signal spies, from captured log
 * lines and from the folder itself. Tests that save need a Game, which they create in m_game
 * before opening the save page. Message boxes block the click that opens them, so their answer is
 * queued beforehand.
 */
#include "velkortest.h"

#include "tst_game_fixture.h"

#include "core/confirmoverwriteform.h"
#include "core/loadgameform.h"
#include "core/mainmenuform.h"
#include "core/menuform.h"
#include "core/progressform.h"
#include "core/savegameform.h"
#include "core/savestream.h"
#include "core/settings.h"
#include "platform/debuglog.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <memory>

// The load and save pages: the savegame list and its names, the version
// warning, the overwrite question, deleting, and a save that fails.
class TestLoadSave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void emptyFolder();
    void listOrderAndNames();
    void fileNamesOfShownNames_data();
    void fileNamesOfShownNames();
    void listsFollowTheFolderWatch();
    void loadChecksTheVersion();
    void loadIgnoresUnreadableAndHugeFiles();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void overwriteNoKeepsTheName();
    void typedNamesBecomeListedFiles_data();
    void typedNamesBecomeListedFiles();
    void deleteRemovesAtOnce();
    void failedSaveStaysOpen();

private:
    QString folder() const { return Settings::instance()->saveDir.absolutePath(); }
    void writeSave(const QString &name, const QString &version, const QDateTime &time);
    void rebuild();
    // Answers the next modal message box with the button of that text.
    void answerNextBox(const QString &buttonText);
    QStringList rows(QListWidget *list) const;

    // Owns the menu as its Qt parent, so resetting it also deletes m_menu and its pages.
    std::unique_ptr<QWidget> m_window;
    MenuForm *m_menu = nullptr;
    // Owned by the test and deleted in cleanup, because a failed check leaves the test function
    // early and would skip a delete there.
    Game *m_game = nullptr;
    // Text of the box last answered by answerNextBox, kept because the box may be gone once the
    // click returns. Emptied before each test.
    QString m_boxText;
};

// Runs once, before the first test. The fake display backend is set before the settings are asked
// for here, so a settings object created by that call can already find it.
void TestLoadSave::initTestCase()
{
    fillGameStore();
    Settings::setDisplayModeBackend(std::make_unique<FakeDisplayModeBackend>());
    Settings::instance();
}

// Empties the folder first and builds the menu afterwards, so the lists start from an empty
// folder. Tests compare whole listings, and a file left by an earlier test would shift their rows.
void TestLoadSave::init()
{
    QDir dir(folder());
    // Hidden entries are included because some tests write names with a leading dot. Without
    // NoDotAndDotDot the loop would also reach the folder itself and its parent.
    for (const QFileInfo &fi : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        // Some tests create folders with a savegame's name, which QFile::remove does not delete.
        if (fi.isDir())
            QDir(fi.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(fi.absoluteFilePath());
    }
    m_window = std::make_unique<QWidget>();
    m_window->resize(1024, 768);
    m_menu = new MenuForm(m_window.get());
    // A child widget reports isVisible() only while its window is shown too, and many checks below
    // rely on that.
    m_window->show();
    m_boxText.clear();
}

// Runs after failed tests as well. The window goes first, so its pages are gone before the game is
// deleted, and the global instance is cleared before the object it may point to.
void TestLoadSave::cleanup()
{
    m_window.reset();
    if (m_game) {
        Game::setInstance(nullptr);
        delete m_game;
        m_game = nullptr;
    }
}

// Writes just a version text and a number, which is enough for the lists and the version check but
// is no complete game. A failed QVERIFY in here leaves this helper, not the test that called it.
void TestLoadSave::writeSave(const QString &name, const QString &version, const QDateTime &time)
{
    QFile f(QDir(folder()).filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QDataStream out(&f);
    SaveStream::prepare(out);
    out << version << qint32(42);
    f.close();
    // The time is set after the data has been written and closed, since a later write would change
    // it again. setFileTime needs an open file, and ReadWrite opens it without cutting off the
    // contents.
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
}

void TestLoadSave::rebuild()
{
    // Let the folder watch report the files just written first, so that it
    // does not rebuild the lists again in the middle of a check.
    QTest::qWait(300);
    // Calls the slots directly, so the checks that follow do not depend on when the folder watch
    // reports.
    m_menu->loadGameForm()->onSaveDirChanged();
    m_menu->saveGameForm()->onSaveDirChanged();
}

// Has to be called before the click that opens the box, as that click does not return until the
// box is closed. The timer then fires inside the box's own event loop.
void TestLoadSave::answerNextBox(const QString &buttonText)
{
    QTimer::singleShot(0, this, [this, buttonText] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // No box is open yet, so the attempt is queued again. This repeats until one appears,
        // which is why it is called only where a question is expected.
        if (!box) {
            answerNextBox(buttonText);
            return;
        }
        m_boxText = box->text();
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == buttonText) {
                b->click();
                return;
            }
        }
        // Without a matching button the box is still closed, so the waiting click returns and the
        // test can fail on its checks instead of hanging.
        box->reject();
    });
}

// The shown texts from top to bottom, so that one comparison covers content, order and length.
QStringList TestLoadSave::rows(QListWidget *list) const
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// With no files the load list is empty, while the save list still holds its fixed first row for a
// new savegame. That row stands for no file, so it cannot be deleted, and saving waits for a name.
void TestLoadSave::emptyFolder()
{
    LoadGameForm *load = m_menu->loadGameForm();
    SaveGameForm *save = m_menu->saveGameForm();
    QCOMPARE(load->m_listWidget->count(), 0);
    QVERIFY(!load->m_loadButton->isEnabled());
    QVERIFY(!load->m_deleteButton->isEnabled());
    QCOMPARE(rows(save->m_listWidget), QStringList({"Neuer Spielstand"}));
    QCOMPARE(save->m_listWidget->currentRow(), 0);
    QVERIFY(!save->m_saveButton->isEnabled());
    QVERIFY(!save->m_deleteButton->isEnabled());
    QTest::keyClicks(save->m_nameEdit, QStringLiteral("Erster"));
    QVERIFY(save->m_saveButton->isEnabled());
    // No path separators: a savegame stays directly in its folder.
    save->m_nameEdit->clear();
    // Sent as single key presses, so the field can refuse the two separators and keep the letters
    // around them.
    QTest::keyClicks(save->m_nameEdit, QStringLiteral("a/b\\c"));
    QCOMPARE(save->m_nameEdit->text(), QStringLiteral("abc"));
}

void TestLoadSave::listOrderAndNames()
{
    // The base lies 1000 seconds back, so the largest offset used here, 70 seconds, is still in
    // the past.
    const QDateTime t0 = QDateTime::currentDateTime().addSecs(-1000);
    writeSave(QStringLiteral("alpha.sav"), QStringLiteral("1.4"), t0.addSecs(10));
    writeSave(QStringLiteral("AUTOSAVE.sav"), QStringLiteral("1.4"), t0.addSecs(30));
    writeSave(QStringLiteral("Beta.SAV"), QStringLiteral("1.4"), t0.addSecs(50));
    writeSave(QStringLiteral("notes.txt"), QStringLiteral("x"), t0);
    // These two share a time and are written in reverse name order, so the expected order shows
    // that a tie is settled by name and not by creation.
    writeSave(QStringLiteral("gleich2.sav"), QStringLiteral("1.4"), t0.addSecs(20));
    writeSave(QStringLiteral("gleich1.sav"), QStringLiteral("1.4"), t0.addSecs(20));
    writeSave(QStringLiteral(".versteckt.sav"), QStringLiteral("1.4"), t0.addSecs(60));
    // A folder is not listed, even with a savegame's ending.
    QDir(folder()).mkdir(QStringLiteral("ordner.sav"));
    rebuild();

    // A savegame with a leading dot (what older saves could write) is listed
    // and opens its own file; other hidden files stay out.
    writeSave(QStringLiteral(".directory"), QStringLiteral("x"), t0.addSecs(70));
    rebuild();

    // Newest first: the offsets are 60, 50, 30, 20, 20, 10 and 0 seconds. The file .directory, at
    // 70, would stand on top if it were listed, and a file without the savegame ending keeps its
    // full name.
    const QStringList expected = {".versteckt", "Beta", "AUTOSAVE", "gleich1", "gleich2", "alpha", "notes.txt"};
    LoadGameForm *load = m_menu->loadGameForm();
    QCOMPARE(rows(load->m_listWidget), expected);
    QCOMPARE(load->m_listWidget->currentRow(), 0);
    QCOMPARE(load->selectedFileName(), QStringLiteral(".versteckt.sav"));
    QVERIFY(load->m_loadButton->isEnabled());
    QVERIFY(!load->m_listWidget->item(0)->icon().isNull());
    SaveGameForm *save = m_menu->saveGameForm();
    // The save page puts its fixed row in front, so its row numbers are one higher than on the
    // load page: AUTOSAVE is row 2 there and row 3 here.
    QCOMPARE(rows(save->m_listWidget), QStringList({"Neuer Spielstand"}) + expected);
    QCOMPARE(save->m_listWidget->currentRow(), 0);

    // A listed savegame is written under its own name, leading dot and all.
    save->m_listWidget->setCurrentRow(1);
    QCOMPARE(save->fileName(), QStringLiteral(".versteckt.sav"));
    // A savegame row fills the name field, disabled.
    save->m_listWidget->setCurrentRow(3);
    QCOMPARE(save->m_nameEdit->text(), QStringLiteral("AUTOSAVE"));
    QVERIFY(!save->m_nameEdit->isEnabled());
    QVERIFY(save->m_saveButton->isEnabled());
    QVERIFY(save->m_deleteButton->isEnabled());
    QCOMPARE(save->fileName(), QStringLiteral("AUTOSAVE.sav"));
    // Going back to the first row empties the field, so the name of a listed savegame is not
    // carried over to a new one, and saving is blocked again.
    save->m_listWidget->setCurrentRow(0);
    QCOMPARE(save->m_nameEdit->text(), QString());
    QVERIFY(save->m_nameEdit->isEnabled());
    QVERIFY(!save->m_saveButton->isEnabled());
}

// Gives a file name, the name shown for it and the file name made from the shown name. One ending
// is taken off whatever its case, and a lower-case one is added unless the name already has it. So
// x.sav.sav is shown as x.sav, which leads to x.sav and not back to the first file.
void TestLoadSave::fileNamesOfShownNames_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("opened");
    QTest::newRow("plain") << "Spiel.sav" << "Spiel" << "Spiel.sav";
    QTest::newRow("capital ending") << "Spiel.SAV" << "Spiel" << "Spiel.sav";
    QTest::newRow("no ending") << "notes.txt" << "notes.txt" << "notes.txt.sav";
    QTest::newRow("double ending") << "x.sav.sav" << "x.sav" << "x.sav";
}

void TestLoadSave::fileNamesOfShownNames()
{
    QFETCH(QString, file);
    QFETCH(QString, shown);
    QFETCH(QString, opened);
    QCOMPARE(LoadGameForm::displayName(file), shown);
    QCOMPARE(LoadGameForm::fileNameFor(shown), opened);
}

// Leaves out rebuild() on purpose: it calls the slots itself and would hide a folder watch that
// reports nothing.
void TestLoadSave::listsFollowTheFolderWatch()
{
    QCOMPARE(m_menu->loadGameForm()->m_listWidget->count(), 0);
    writeSave(QStringLiteral("neu.sav"), QStringLiteral("1.4"), QDateTime::currentDateTime());
    // The settings' folder watch reports the new file.
    QTRY_COMPARE_WITH_TIMEOUT(m_menu->loadGameForm()->m_listWidget->count(), 1, 5000);
    // Two rows: the fixed first one and the new file.
    QTRY_COMPARE_WITH_TIMEOUT(m_menu->saveGameForm()->m_listWidget->count(), 2, 5000);
    QVERIFY(m_menu->loadGameForm()->m_loadButton->isEnabled());
}

// Version 1.4 loads without a question and 1.3 asks first. The times put aktuell.sav in row 0 and
// alt.sav, a minute older, in row 1.
void TestLoadSave::loadChecksTheVersion()
{
    const QDateTime now = QDateTime::currentDateTime();
    writeSave(QStringLiteral("aktuell.sav"), QStringLiteral("1.4"), now);
    writeSave(QStringLiteral("alt.sav"), QStringLiteral("1.3"), now.addSecs(-60));
    rebuild();
    m_menu->onMainMenuLoadClicked();
    LoadGameForm *load = m_menu->loadGameForm();
    QSignalSpy spy(m_menu, &MenuForm::signalGameLoaded);

    // Has to exist before the click, because it is the click that writes the log line looked for
    // below.
    DebugLog::Capture log;
    load->m_listWidget->setCurrentRow(0);
    load->m_loadButton->click();
    // No answer was queued for this click, so the current version must get through without a box.
    // The signal carries the bare file name, while the log line has the full path.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("aktuell.sav"));
    QVERIFY(log.contains(QStringLiteral("Checking savegame version: ") + folder()
                         + QStringLiteral("/aktuell.sav")));
    QVERIFY(load->isHidden());
    QCOMPARE(m_menu->progressForm()->m_label->text(), QStringLiteral("Spiel wird geladen ..."));
    QCOMPARE(m_menu->progressForm()->m_progressBar->value(), 10);

    // An older version asks; "Nein" leaves the page as it was.
    m_menu->onMainMenuLoadClicked();
    load->m_listWidget->setCurrentRow(1);
    answerNextBox(QStringLiteral("Nein"));
    load->m_loadButton->click();
    QVERIFY(m_boxText.startsWith(QStringLiteral("Der Spielstand ist veraltet.")));
    QCOMPARE(spy.count(), 1);
    QVERIFY(load->isVisible());
    QCOMPARE(load->m_listWidget->currentRow(), 1);

    // The refusal left row 1 selected, so a second click asks about the same file again.
    answerNextBox(QStringLiteral("Ja"));
    load->m_loadButton->click();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("alt.sav"));
}

// Two files that cannot be loaded normally: one whose shown name leads to a file that does not
// exist, and one whose version text claims an enormous length.
void TestLoadSave::loadIgnoresUnreadableAndHugeFiles()
{
    const QDateTime now = QDateTime::currentDateTime();
    writeSave(QStringLiteral("notes.txt"), QStringLiteral("x"), now);
    {
        // Announces a text of two gigabytes.
        QFile f(QDir(folder()).filePath(QStringLiteral("riesig.sav")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QDataStream out(&f);
        // A QDataStream text starts with its length in bytes. This one claims 2147483632 bytes,
        // but the whole file has only eight, so a reader trusting the length would ask for far too
        // much memory.
        out << quint32(0x7FFFFFF0u) << quint32(0);
        f.close();
        QVERIFY(f.open(QIODevice::ReadWrite));
        // A minute older than notes.txt, which puts this file in row 1.
        QVERIFY(f.setFileTime(now.addSecs(-60), QFileDevice::FileModificationTime));
    }
    rebuild();
    m_menu->onMainMenuLoadClicked();
    LoadGameForm *load = m_menu->loadGameForm();
    QSignalSpy spy(m_menu, &MenuForm::signalGameLoaded);

    // "notes.txt" is opened as "notes.txt.sav", which is not there: nothing.
    load->m_listWidget->setCurrentRow(0);
    load->m_loadButton->click();
    QCOMPARE(spy.count(), 0);
    QVERIFY(load->isVisible());

    // The huge text is not read; the file counts as of another version.
    QString version = QStringLiteral("unset");
    // The file can be opened, so the call succeeds. The preset "unset" shows that the version was
    // really overwritten with an empty text.
    QVERIFY(LoadGameForm::peekVersion(QDir(folder()).filePath(QStringLiteral("riesig.sav")), version));
    QCOMPARE(version, QString());
    load->m_listWidget->setCurrentRow(1);
    answerNextBox(QStringLiteral("Nein"));
    load->m_loadButton->click();
    // The text was emptied before the test, so anything in it proves that the question came up.
    QVERIFY(!m_boxText.isEmpty());
    QCOMPARE(spy.count(), 0);
}

// Urlaub.sav is in the folder for these rows. Names are compared with their case, so "urlaub"
// counts as new.
void TestLoadSave::overwriteQuestion_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("asks");
    QTest::newRow("listed name") << "Urlaub" << true;
    // The text of the fixed first row counts as taken, although no file has that name.
    QTest::newRow("the new row's text") << "Neuer Spielstand" << true;
    QTest::newRow("other case") << "urlaub" << false;
    QTest::newRow("new name") << "Montag" << false;
    // Asked as the file the name becomes.
    QTest::newRow("cleaned to a listed name") << ".Urlaub" << true;
    QTest::newRow("listed name with its ending") << "Urlaub.sav" << true;
}

// Types a name and saves, going through the overwrite question where one is expected. Both ways
// have to end with the file written, the page closed once and the main menu showing.
void TestLoadSave::overwriteQuestion()
{
    QFETCH(QString, typed);
    QFETCH(bool, asks);
    writeSave(QStringLiteral("Urlaub.sav"), QStringLiteral("1.4"), QDateTime::currentDateTime());
    rebuild();
    m_game = new Game();
    m_game->newGame(testParams());
    m_menu->onMainMenuSaveClicked();
    SaveGameForm *save = m_menu->saveGameForm();
    QSignalSpy closed(save, &SaveGameForm::formClosed);
    QTest::keyClicks(save->m_nameEdit, typed);
    save->m_saveButton->click();
    QCOMPARE(save->confirmForm()->isVisible(), asks);
    // The question takes the place of the save page, but that does not count as closing it:
    // formClosed may come only after the "yes" button.
    if (asks) {
        QVERIFY(!save->isVisible());
        QCOMPARE(closed.count(), 0);
        save->confirmForm()->m_yesButton->click();
        QVERIFY(!save->confirmForm()->isVisible());
    }
    QCOMPARE(closed.count(), 1);
    // The typed name goes through the same two steps as a saved one: ".Urlaub" is cleaned to
    // "Urlaub" and becomes Urlaub.sav.
    QVERIFY(QFileInfo::exists(QDir(folder()).filePath(LoadGameForm::fileNameFor(LoadGameForm::cleanName(typed)))));
    // Closed from the main menu's save: back to the main menu.
    QCOMPARE(m_menu->visiblePage(), static_cast<QWidget *>(m_menu->mainMenuForm()));
}

// After a "no" the save page returns with the typed name and the first row still selected, so the
// name can be changed without typing it again.
void TestLoadSave::overwriteNoKeepsTheName()
{
    writeSave(QStringLiteral("Urlaub.sav"), QStringLiteral("1.4"), QDateTime::currentDateTime());
    rebuild();
    m_game = new Game();
    m_game->newGame(testParams());
    m_menu->onMainMenuSaveClicked();
    SaveGameForm *save = m_menu->saveGameForm();
    QTest::keyClicks(save->m_nameEdit, QStringLiteral("Urlaub"));
    save->m_saveButton->click();
    save->confirmForm()->m_noButton->click();
    QVERIFY(save->isVisible());
    QVERIFY(!save->confirmForm()->isVisible());
    QCOMPARE(save->m_nameEdit->text(), QStringLiteral("Urlaub"));
    QCOMPARE(save->m_listWidget->currentRow(), 0);
}

// A typed name is saved as a file both lists show, always inside the
// savegame folder; a name with nothing left after cleaning is refused.
void TestLoadSave::typedNamesBecomeListedFiles_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted");    // set whole, past the field's key filter
    QTest::addColumn<QString>("file");   // empty: refused
    // The leading dot is dropped from a typed name, whereas a listed savegame that already has one
    // keeps it.
    QTest::newRow("leading dot") << ".geheim" << false << "geheim.sav";
    QTest::newRow("two dots") << ".." << false << "";
    QTest::newRow("one dot") << "." << false << "";
    // The key filter drops the slashes, which leaves "....x", and cleaning then removes the
    // leading dots.
    QTest::newRow("path typed") << "../../x" << false << "x.sav";
    // setText does not pass the key filter, so here the cleaning has to deal with the slashes
    // itself and must reach the same file.
    QTest::newRow("path set whole") << "../../x" << true << "x.sav";
    QTest::newRow("only a path") << "../.." << true << "";
    // Dots after the first letter are part of the name and stay.
    QTest::newRow("dots inside") << "a..b" << false << "a..b.sav";
}

void TestLoadSave::typedNamesBecomeListedFiles()
{
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    QFETCH(QString, file);
    QDir home(folder());
    home.cdUp();
    // The entries next to the savegame folder, taken before saving. The same listing afterwards
    // shows whether a path in the name made a file land beside the folder.
    const QStringList nebenan = home.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    m_game = new Game();
    m_game->newGame(testParams());
    m_menu->onMainMenuSaveClicked();
    SaveGameForm *save = m_menu->saveGameForm();
    QSignalSpy closed(save, &SaveGameForm::formClosed);
    if (pasted)
        save->m_nameEdit->setText(typed);
    else
        QTest::keyClicks(save->m_nameEdit, typed);
    // Enabled for names made only of dots too: the refusal comes with the click, not while typing.
    QVERIFY(save->m_saveButton->isEnabled());
    save->m_saveButton->click();

    // Read straight after the click and with hidden entries, so a stray file beside the expected
    // one would also show up.
    const QStringList geschrieben = QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(home.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), nebenan);
    // A refused name writes nothing and keeps the page open with a message.
    if (file.isEmpty()) {
        QCOMPARE(closed.count(), 0);
        QVERIFY(save->isVisible());
        QVERIFY(save->m_errorLabel->isVisible());
        QCOMPARE(save->m_errorLabel->text(),
                 QStringLiteral("Bitte geben Sie einen Namen ein, der nicht nur aus Punkten besteht."));
        QVERIFY(geschrieben.isEmpty());
        // A new name takes the message away.
        QTest::keyClicks(save->m_nameEdit, QStringLiteral("y"));
        QVERIFY(!save->m_errorLabel->isVisible());
        return;
    }
    QCOMPARE(closed.count(), 1);
    QCOMPARE(geschrieben, QStringList{file});
    rebuild();
    QCOMPARE(rows(m_menu->loadGameForm()->m_listWidget), QStringList{LoadGameForm::displayName(file)});
    QCOMPARE(rows(save->m_listWidget), QStringList({"Neuer Spielstand", LoadGameForm::displayName(file)}));
    // The only row is selected after the rebuild, and it leads back to the very file that was
    // written.
    QCOMPARE(m_menu->loadGameForm()->selectedFileName(), file);
}

// Deleting asks no question, so no answer is queued here. The file is gone when the click returns,
// but the lists follow later through the folder watch, hence the waiting comparisons.
void TestLoadSave::deleteRemovesAtOnce()
{
    const QDateTime now = QDateTime::currentDateTime();
    writeSave(QStringLiteral("eins.sav"), QStringLiteral("1.4"), now);
    writeSave(QStringLiteral("zwei.sav"), QStringLiteral("1.4"), now.addSecs(-10));
    rebuild();
    LoadGameForm *load = m_menu->loadGameForm();
    // zwei.sav is ten seconds older and therefore stands in row 1.
    load->m_listWidget->setCurrentRow(1);
    DebugLog::Capture log;
    load->m_deleteButton->click();
    QVERIFY(!QFileInfo::exists(QDir(folder()).filePath(QStringLiteral("zwei.sav"))));
    QVERIFY(log.contains(QStringLiteral("Spielstand zwei.sav wurde geloescht.")));
    // Once the list is rebuilt its first row is selected.
    QTRY_COMPARE_WITH_TIMEOUT(load->m_listWidget->count(), 1, 5000);
    QCOMPARE(load->m_listWidget->currentRow(), 0);

    // The save page deletes the savegame of its selected row.
    SaveGameForm *save = m_menu->saveGameForm();
    // Waits for the pending rebuild, so that it cannot change the selection between choosing the
    // row and deleting. What remains is the fixed row and eins.sav.
    QTRY_COMPARE_WITH_TIMEOUT(save->m_listWidget->count(), 2, 5000);
    save->m_listWidget->setCurrentRow(1);
    save->m_deleteButton->click();
    QVERIFY(!QFileInfo::exists(QDir(folder()).filePath(QStringLiteral("eins.sav"))));
}

void TestLoadSave::failedSaveStaysOpen()
{
    // A folder where the file should go: the write cannot succeed.
    QDir(folder()).mkdir(QStringLiteral("Blockiert.sav"));
    writeSave(QStringLiteral("Alt.sav"), QStringLiteral("1.4"), QDateTime::currentDateTime());
    rebuild();
    m_game = new Game();
    m_game->newGame(testParams());
    m_menu->onMainMenuSaveClicked();
    SaveGameForm *save = m_menu->saveGameForm();
    QSignalSpy closed(save, &SaveGameForm::formClosed);
    // A folder is not a listed savegame, so this name raises no overwrite question and the click
    // goes straight to the failing write.
    QTest::keyClicks(save->m_nameEdit, QStringLiteral("Blockiert"));
    save->m_saveButton->click();
    // formClosed must not come after a failed write: the page stays, shows the error and keeps the
    // name for another try.
    QCOMPARE(closed.count(), 0);
    QVERIFY(save->isVisible());
    QVERIFY(save->m_errorLabel->isVisible());
    QCOMPARE(save->m_nameEdit->text(), QStringLiteral("Blockiert"));

    // "Abbrechen" still leaves the page.
    save->m_backButton->click();
    QCOMPARE(m_menu->visiblePage(), static_cast<QWidget *>(m_menu->mainMenuForm()));
    // The error line is gone when the page is opened again.
    m_menu->onMainMenuSaveClicked();
    QVERIFY(!save->m_errorLabel->isVisible());
}

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included here
// as well.
VELKOR_TEST_MAIN(TestLoadSave)
#include "tst_loadsave.moc"
