/*
 * Runs the page on which the player saves the game, with row 0 of the list standing for a new
 * savegame and the rows below for existing files. The selected row decides whether the name can be
 * edited, which buttons work and how fileName() builds the target. A new, unused name is written
 * at once; anything else goes through the confirmation form first. Changes in the savegame folder
 * come back through Settings and refill the list.
 */
#include "core/savegameform.h"

#include "core/confirmoverwriteform.h"
#include "core/game.h"
#include "core/guihelpers.h"
#include "core/loadgameform.h"
#include "core/menuform.h"
#include "core/menuresources.h"
#include "core/settings.h"
#include "platform/debuglog.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QRegExp>
#include <QRegExpValidator>

SaveGameForm::SaveGameForm(MenuForm *menu)
    : QFrame(menu)
    , m_menu(menu)
{
    setupUi(this);
    m_errorLabel->hide();
    // A savegame is always a file directly in the savegame folder.
    m_nameEdit->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[^/\\\\]*")), m_nameEdit));
    m_confirm = new ConfirmOverwriteForm(menu);
    // Filled before the signals are connected, so updateList() calls onCurrentRowChanged() itself.
    updateList();
    connect(m_saveButton, &QPushButton::clicked, this, &SaveGameForm::onSaveClicked);
    connect(m_deleteButton, &QPushButton::clicked, this, &SaveGameForm::onDeleteClicked);
    connect(m_backButton, &QPushButton::clicked, menu, &MenuForm::onSaveGameFormClosed);
    connect(this, &SaveGameForm::formClosed, menu, &MenuForm::onSaveGameFormClosed);
    connect(m_confirm->m_yesButton, &QPushButton::clicked, this, &SaveGameForm::onConfirmYesClicked);
    connect(m_confirm->m_noButton, &QPushButton::clicked, this, &SaveGameForm::onConfirmNoClicked);
    connect(m_listWidget, &QListWidget::currentRowChanged, this, &SaveGameForm::onCurrentRowChanged);
    connect(m_nameEdit, &QLineEdit::textChanged, this, &SaveGameForm::onNameChanged);
    connect(Settings::instance(), &Settings::saveDirChanged, this, &SaveGameForm::onSaveDirChanged);
    m_listWidget->setCurrentRow(0);
    // Selecting row 0 again emits no signal, so the widgets are set up by a direct call.
    onCurrentRowChanged(0);
}

// Listed names skip cleaning so that they lead back to the very file they were made from.
QString SaveGameForm::fileName() const
{
    if (m_listWidget->currentRow() >= 1)
        return LoadGameForm::fileNameFor(m_nameEdit->text());
    const QString name = LoadGameForm::cleanName(m_nameEdit->text());
    return name.isEmpty() ? QString() : LoadGameForm::fileNameFor(name);
}

void SaveGameForm::updateList()
{
    MenuResources::init();
    const QIcon icon(QStringLiteral(":/styles/styles/anthrazit/icon_savegame.png"));
    m_listWidget->clear();
    for (const QFileInfo &fi : LoadGameForm::savegameFiles())
        new QListWidgetItem(icon, LoadGameForm::displayName(fi.fileName()), m_listWidget);
    // Put in front after the files were added; the other methods rely on row 0 being the new
    // entry.
    m_listWidget->insertItem(0, new QListWidgetItem(icon, tr("Neuer Spielstand")));
    m_listWidget->setCurrentRow(0);
    onCurrentRowChanged(0);
}

// Row -1, as in an empty list, is treated like the new entry: empty field, both buttons off.
void SaveGameForm::onCurrentRowChanged(int currentRow)
{
    m_errorLabel->hide();
    if (currentRow >= 1) {
        m_nameEdit->setText(m_listWidget->item(currentRow)->text());
        m_nameEdit->setEnabled(false);
        m_saveButton->setEnabled(true);
        m_deleteButton->setEnabled(true);
    } else {
        m_nameEdit->clear();
        m_nameEdit->setEnabled(true);
        m_nameEdit->setFocus(Qt::OtherFocusReason);
        m_saveButton->setEnabled(false);
        m_deleteButton->setEnabled(false);
    }
}

void SaveGameForm::onNameChanged(const QString &text)
{
    m_errorLabel->hide();
    // Filling the field for a listed savegame also lands here; the row test leaves its save button
    // enabled.
    if (m_listWidget->currentRow() == 0)
        m_saveButton->setEnabled(!text.isEmpty());
}

void SaveGameForm::onSaveClicked()
{
    if (m_listWidget->currentRow() == 0) {
        const QString datei = fileName();
        if (datei.isEmpty()) {
            showError(tr("Bitte geben Sie einen Namen ein, der nicht nur aus Punkten besteht."));
            return;
        }
        // Compared as the lists will show the file, so that a cleaned name
        // still asks before it overwrites.
        const QString name = LoadGameForm::displayName(datei);
        bool match = false;
        for (int i = 0; i < m_listWidget->count() && !match; ++i)
            match = m_listWidget->item(i)->text() == name;
        if (!match) {
            writeAndClose();
            return;
        }
    } else if (m_listWidget->currentRow() < 0) {
        return;
    }
    // Reached for a listed savegame or a new name that matches one. Page and confirmation take
    // turns on the screen.
    hide();
    m_confirm->show();
    m_confirm->raise();
    centerWidget(m_confirm, m_menu);
}

void SaveGameForm::onConfirmYesClicked()
{
    // Must come before writing: showEvent() hides the error line, which would wipe out a message
    // set by writeAndClose().
    show();
    m_confirm->hide();
    setCursor(Qt::BusyCursor);
    writeAndClose();
    setCursor(Qt::ArrowCursor);
}

void SaveGameForm::onConfirmNoClicked()
{
    show();
    m_confirm->hide();
}

void SaveGameForm::writeAndClose()
{
    Game *g = Game::instance();
    // Without a running game this counts as a failed save.
    if (!g || !g->saveGame(fileName())) {
        // The previous file is untouched; the player may try another name.
        showError(tr("Der Spielstand konnte nicht gespeichert werden!"));
        return;
    }
    m_errorLabel->hide();
    emit formClosed();
}

void SaveGameForm::showError(const QString &text)
{
    m_errorLabel->setText(text);
    m_errorLabel->show();
}

void SaveGameForm::onDeleteClicked()
{
    const int row = m_listWidget->currentRow();
    if (row >= 0) {
        const QString name = fileName();
        // The list entry stays for now; it disappears when the folder watcher reports the change
        // and onSaveDirChanged() refills the list.
        QFile::remove(Settings::instance()->saveDir.filePath(name));
        DebugLog::line(QStringLiteral("Spielstand ") + name + QStringLiteral(" wurde geloescht."));
    }
    if (m_listWidget->count() > 0)
        m_listWidget->setCurrentRow(row >= 0 && row < m_listWidget->count() ? row : 0);
}

// Refilling also selects row 0 and clears the name field, so a name being typed is lost when the
// folder changes.
void SaveGameForm::onSaveDirChanged()
{
    updateList();
}

void SaveGameForm::moveEvent(QMoveEvent *event)
{
    centerWidget(m_confirm, m_menu);
    QFrame::moveEvent(event);
}

void SaveGameForm::showEvent(QShowEvent *event)
{
    // Drops a message left from an earlier visit.
    m_errorLabel->hide();
    QFrame::showEvent(event);
}
