#pragma once

#include <QFrame>
#include <QList>
#include <QPair>

#include "ui_personalform.h"

class DesktopWindow;
class EntlassenForm;
class GehaltForm;
class PersonalStatistikForm;
class SchulungForm;
class ZuweisenForm;

// Application window "Personal" of the office computer: every employee with
// filters by branch and profession, and the actions on the selected ones in
// pop-ups. The staff model does the work; this window only shows and asks.
class PersonalForm : public QFrame, public Ui::PersonalForm
{
    Q_OBJECT

public:
    explicit PersonalForm(QWidget *parent = nullptr);

    // Rebuilds the staff table and fits its columns.
    void updateAnzeige();
    void updateButtons();
    // The ids of the selected rows, in selection order; while a pop-up is
    // open, those selected when it opened.
    QList<int> auswahlIds() const;

    int berufFilter = -1;
    int filialeFilter = -1;
    EntlassenForm *entlassenForm;
    DesktopWindow *entlassenWindow;
    GehaltForm *gehaltForm;
    DesktopWindow *gehaltWindow;
    SchulungForm *schulungForm;
    DesktopWindow *schulungWindow;
    ZuweisenForm *zuweisenForm;
    DesktopWindow *zuweisenWindow;
    PersonalStatistikForm *statistikForm;
    DesktopWindow *statistikWindow;
    QList<QPair<int, int>> auswahl;   // (row, employee id)

public slots:
    void buildTable();
    void popUpOpened();
    void popUpClosed();

private slots:
    void onDataChanged();
    void onBerufComboChanged(int index);
    void onFilialeComboChanged(int index);
    void onItemSelectionChanged();
    void onEntlassenButtonClicked();
    void onGehaltButtonClicked();
    void onEntlassenOkClicked();
    void onEntlassenCancelClicked();
    void onGehaltOkClicked();
    void onGehaltCancelClicked();
    void onSchulungButtonClicked();
    void onSchulungOkClicked();
    void onSchulungCancelClicked();
    void onZuweisenButtonClicked();
    void onZuweisenOkClicked();
    void onZuweisenCancelClicked();
    void onChangeKosten();
    void onStatistikButtonClicked();
    void onStatistikClosedClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void oeffne(DesktopWindow *w);
    bool m_popUpOffen = false;
    QList<int> m_popUpIds;
    void schliesse(DesktopWindow *w);
};
