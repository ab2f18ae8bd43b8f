#pragma once

#include "ui_loadgameform.h"

#include <QFileInfo>
#include <QFrame>
#include <QList>

class MenuForm;

// Choosing a savegame to load; savegames can be deleted here too.
class LoadGameForm : public QFrame, public Ui::LoadGameForm
{
    Q_OBJECT

public:
    explicit LoadGameForm(MenuForm *menu);

    // File name of the selected row, empty when none is selected.
    QString selectedFileName() const;
    void updateList();

    // Shared with the save page.
    // The savegame folder's regular files, newest first, equal times by name.
    // Hidden files are left out except savegames ("*.sav"): one written under
    // a name with a leading dot must still be found.
    static QList<QFileInfo> savegameFiles();
    // File name without a final ".sav" in any case.
    static QString displayName(const QString &fileName);
    // The name with ".sav" appended unless it already ends in lower-case ".sav".
    static QString fileNameFor(const QString &name);
    // A typed name made into one whose file the lists show: no path
    // separators, no leading dots. Empty when nothing is left.
    static QString cleanName(const QString &typed);
    // The version text at the start of a savegame; false when the file cannot
    // be opened. A file that does not start with a plausible text gives an
    // empty version (and true): the loader decides about such files.
    static bool peekVersion(const QString &path, QString &version);

signals:
    void loadGame(const QString &filename);

public slots:
    void onLoadClicked();
    void onDeleteClicked();
    void onCurrentRowChanged(int currentRow);
    void onSaveDirChanged();
};
