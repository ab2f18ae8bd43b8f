/*
 * Lists the save folder and turns the chosen row back into a file name for loading or deleting.
 * Rows carry only display names, so the way back to a file leads through fileNameFor. A load first
 * reads the version text at the head of the file, asks the player if it is not the expected one,
 * and then hands the name to the menu by signal. The list is read from disk again when the
 * settings report another save folder.
 */
#include "core/loadgameform.h"

#include "core/menuform.h"
#include "core/menuresources.h"
#include "core/savestream.h"
#include "core/settings.h"
#include "platform/debuglog.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

namespace {

// Read from the settings on each call, so a changed folder applies to the next listing, load or
// delete.
QDir savegameFolder()
{
    return Settings::instance()->saveDir;
}

} // namespace

LoadGameForm::LoadGameForm(MenuForm *menu)
    : QFrame(menu)
{
    setupUi(this);
    updateList();
    connect(Settings::instance(), &Settings::saveDirChanged, this, &LoadGameForm::onSaveDirChanged);
    connect(m_loadButton, &QPushButton::clicked, this, &LoadGameForm::onLoadClicked);
    connect(m_deleteButton, &QPushButton::clicked, this, &LoadGameForm::onDeleteClicked);
    connect(m_cancelButton, &QPushButton::clicked, menu, &MenuForm::onLoadGameCancelClicked);
    connect(m_listWidget, &QListWidget::currentRowChanged, this, &LoadGameForm::onCurrentRowChanged);
    connect(this, &LoadGameForm::loadGame, menu, &MenuForm::onLoadGame);
    if (m_listWidget->count() > 0)
        m_listWidget->setCurrentRow(0);
}

QList<QFileInfo> LoadGameForm::savegameFiles()
{
    QList<QFileInfo> files = savegameFolder().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                                                            QDir::Unsorted);
    // The listing asks for hidden entries so that this step can choose among them: ".a.sav" stays,
    // ".a" goes.
    files.erase(std::remove_if(files.begin(), files.end(),
                               [](const QFileInfo &fi) {
                                   return fi.isHidden() && !fi.fileName().endsWith(QLatin1String(".sav"));
                               }),
                files.end());
    std::sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const QDateTime ta = a.lastModified(), tb = b.lastModified();
        if (ta != tb)
            return ta > tb;
        // std::sort keeps no order among equal elements, so without the name the rows of equal
        // times could change places.
        return a.fileName() < b.fileName();
    });
    return files;
}

QString LoadGameForm::displayName(const QString &fileName)
{
    if (fileName.endsWith(QLatin1String(".sav"), Qt::CaseInsensitive))
        return fileName.left(fileName.size() - 4);
    return fileName;
}

QString LoadGameForm::fileNameFor(const QString &name)
{
    if (name.endsWith(QLatin1String(".sav"), Qt::CaseSensitive))
        return name;
    return name + QStringLiteral(".sav");
}

QString LoadGameForm::cleanName(const QString &typed)
{
    QString name = typed;
    name.remove(QLatin1Char('/'));
    name.remove(QLatin1Char('\\'));
    // Dots are counted after the separators are gone, since removing those can bring more dots to
    // the front: "../.spiel" becomes "...spiel" and then "spiel".
    int punkte = 0;
    while (punkte < name.size() && name.at(punkte) == QLatin1Char('.'))
        ++punkte;
    return name.mid(punkte);
}

bool LoadGameForm::peekVersion(const QString &path, QString &version)
{
    version.clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&f);
    SaveStream::prepare(in);
    // The text's byte count comes first; a file that is not a savegame could
    // announce gigabytes, so only a short text that fits the file is read.
    quint32 bytes = 0;
    in >> bytes;
    // QDataStream stores a QString as a byte count and UTF-16 units, so an odd count cannot be
    // text, and 0xFFFFFFFF marks a null string. The limit of 64 bytes allows 32 units; "1.4" takes
    // 6 bytes.
    if (in.status() != QDataStream::Ok || bytes == 0xFFFFFFFFu || bytes > 64 || bytes % 2 != 0
        || bytes > static_cast<quint64>(SaveStream::bytesLeft(in))) {
        return true;
    }
    // Reading a QString takes in the count again, so the stream has to start over.
    f.seek(0);
    in.resetStatus();
    in >> version;
    if (in.status() != QDataStream::Ok)
        version.clear();
    return true;
}

void LoadGameForm::updateList()
{
    MenuResources::init();
    const QIcon icon(QStringLiteral(":/styles/styles/anthrazit/icon_savegame.png"));
    m_listWidget->clear();
    const QList<QFileInfo> files = savegameFiles();
    for (const QFileInfo &fi : files)
        new QListWidgetItem(icon, displayName(fi.fileName()), m_listWidget);
    const bool any = !files.isEmpty();
    // Set directly, because the constructor fills the list before it connects currentRowChanged,
    // and an empty list has no row to select.
    m_loadButton->setEnabled(any);
    m_deleteButton->setEnabled(any);
    if (m_listWidget->count() > 0)
        m_listWidget->setCurrentRow(0);
}

QString LoadGameForm::selectedFileName() const
{
    const QListWidgetItem *item = m_listWidget->currentItem();
    if (!item || m_listWidget->currentRow() < 0)
        return QString();
    return fileNameFor(item->text());
}

void LoadGameForm::onCurrentRowChanged(int currentRow)
{
    const bool selected = currentRow >= 0;
    m_loadButton->setEnabled(selected);
    m_deleteButton->setEnabled(selected);
}

void LoadGameForm::onLoadClicked()
{
    const QString name = selectedFileName();
    if (name.isEmpty())
        return;
    const QString path = savegameFolder().filePath(name);
    DebugLog::line(QStringLiteral("Checking savegame version: ") + path);
    QString version;
    // A file that cannot be opened ends the attempt without a message. One without a readable
    // version goes on with an empty text and so reaches the question below.
    if (!peekVersion(path, version))
        return;
    if (version != QLatin1String("1.4")) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Der Velkor 4"),
                        tr("Der Spielstand ist veraltet. Unter Umständen kann dies zu Problemen "
                           "führen. Möchten Sie den Spielstand trotzdem laden?"));
        QPushButton *ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        QPushButton *nein = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
        box.setDefaultButton(nein);
        // With "Nein" as both default and escape button, Enter and Escape keep the savegame from
        // loading; only a click on "Ja" goes on.
        box.setEscapeButton(nein);
        box.exec();
        if (box.clickedButton() != ja)
            return;
    }
    // The signal carries the bare file name, without the folder used for the check.
    emit loadGame(name);
}

void LoadGameForm::onDeleteClicked()
{
    const int row = m_listWidget->currentRow();
    if (row >= 0) {
        const QString name = selectedFileName();
        QFile::remove(savegameFolder().filePath(name));
        DebugLog::line(QStringLiteral("Spielstand ") + name + QStringLiteral(" wurde geloescht."));
    }
    // A row past the end falls back to the first: row 3 stays in a list of four but becomes 0 in a
    // list of three.
    if (m_listWidget->count() > 0)
        m_listWidget->setCurrentRow(row >= 0 && row < m_listWidget->count() ? row : 0);
}

void LoadGameForm::onSaveDirChanged()
{
    updateList();
}
