#pragma once

#include "ui_savegameform.h"

#include <QFrame>

class ConfirmOverwriteForm;
class MenuForm;

// Writing the running game under a new or an existing name.
class SaveGameForm : public QFrame, public Ui::SaveGameForm
{
    Q_OBJECT

public:
    explicit SaveGameForm(MenuForm *menu);

    // The file name of the name field's text; a new savegame's name is
    // cleaned first (LoadGameForm::cleanName), a listed one is taken as shown.
    // Empty when a new name has nothing left after cleaning.
    QString fileName() const;
    void updateList();
    ConfirmOverwriteForm *confirmForm() const { return m_confirm; }

signals:
    void formClosed();

public slots:
    void onSaveClicked();
    void onDeleteClicked();
    void onConfirmYesClicked();
    void onConfirmNoClicked();
    void onCurrentRowChanged(int currentRow);
    void onNameChanged(const QString &text);
    void onSaveDirChanged();

protected:
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Writes the game; on failure the page stays open with its error line.
    void writeAndClose();
    void showError(const QString &text);

    MenuForm *m_menu;
    ConfirmOverwriteForm *m_confirm;
};
