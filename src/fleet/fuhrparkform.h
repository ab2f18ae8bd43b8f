#pragma once

#include <QFrame>
#include <QIcon>
#include <QList>

#include "ui_fuhrparkform.h"

class DesktopWindow;
class LkwVersicherungForm;
class LkwZuweisenForm;
class SimpleMessageBox;
class YesNoMessageBox;

// Application window "Fuhrpark" of the office computer: the vehicle
// overview, the two road-train assembly tabs and the driver and dispatcher
// tabs, with their dialogs. It keeps no fleet data: every table is refilled
// from the managers, and every change is a call of the fleet manager.
class FuhrparkForm : public QFrame, public Ui::FuhrparkForm
{
    Q_OBJECT

public:
    explicit FuhrparkForm(QWidget *parent = nullptr);

    // Icon of a vehicle of the running game's fleet by its category.
    static QIcon getLkwIcon(int lkwId);
    static QIcon getKategorieIcon(int kategorie);

    // Hides the maintenance windows, refills every table and enables the tabs.
    void refresh();

    // The dialog windows, created once and shown when needed.
    DesktopWindow *wartungWarnungWindow;
    SimpleMessageBox *wartungWarnungBox;
    DesktopWindow *wartungConfirmWindow;
    YesNoMessageBox *wartungConfirmBox;
    DesktopWindow *versicherungWindow;
    LkwVersicherungForm *versicherungForm;
    DesktopWindow *versicherungKuendigenWindow;
    YesNoMessageBox *versicherungKuendigenBox;
    DesktopWindow *vertragAbschliessenWindow;
    YesNoMessageBox *vertragAbschliessenBox;
    DesktopWindow *vertragKuendigenWindow;
    YesNoMessageBox *vertragKuendigenBox;
    DesktopWindow *zuweisenWindow;
    LkwZuweisenForm *zuweisenForm;
    DesktopWindow *fahrerWarnungWindow;
    SimpleMessageBox *fahrerWarnungBox;
    DesktopWindow *fahrerFehlerWindow;
    SimpleMessageBox *fahrerFehlerBox;
    DesktopWindow *gespannFehlerWindow;
    SimpleMessageBox *gespannFehlerBox;
    DesktopWindow *gespannDisponentWindow;
    SimpleMessageBox *gespannDisponentBox;
    DesktopWindow *disponentHinweisWindow;
    SimpleMessageBox *disponentHinweisBox;

public slots:
    void updateFuhrparkTable();
    void updateGliederzugTable();
    void updateGliederzugAnhaengerTable();
    void updateSattelzugTable();
    void updateSattelzugAnhaengerTable();
    void updateFahrerTable();
    void updateFahrzeugeTable();
    void updateDisponentenTable();
    void updateGespannTable();

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onTabChanged(int index);
    void onGespannUnterwegs();
    void onGespannTourplan();
    void onGespannDisponent();
    void onGespannAufloesenFehlerOkClicked();
    void onGespannAufloesenDisponentOkClicked();

    void onFuhrparkSelectionChanged();

    void onGliederzugZuordnenButtonClicked();
    void onGliederzugAufloesenButtonClicked();
    void onGliederzugSelectionChanged();
    void onSattelzugZuordnenButtonClicked();
    void onSattelzugAufloesenButtonClicked();
    void onSattelzugSelectionChanged();

    void onWartungCheckBoxStateChanged(int state);
    void onWartungClicked();
    void onWartungWarningOkClicked();
    void onWartungConfirmYesClicked();
    void onWartungConfirmNoClicked();
    void onVersicherungClicked();
    void onVersicherungOkClicked();
    void onVersicherungCancelClicked();
    void onVersicherungRadioButtonClicked();
    void onVersicherungKuendigenClicked();
    void onVersicherungKuendigenOkClicked();
    void onVersicherungKuendigenCancelClicked();
    void onWartungsvertragAbschliessenClicked();
    void onWartungsvertragAbschliessenOkClicked();
    void onWartungsvertragAbschliessenCancelClicked();
    void onWartungsvertragKuendigenClicked();
    void onWartungsvertragKuendigenOkClicked();
    void onWartungsvertragKuendigenCancelClicked();
    void onFilialeZuweisenClicked();
    void onLkwZuweisenOkClicked();
    void onLkwZuweisenCancelClicked();

    void onFahrerZuordnenButtonClicked();
    void onFahrerAufloesenButtonClicked();
    void onFahrerzuordnungSelectionChanged();
    void onFahrerWarnungOkClicked();
    void onFahrerUnterwegs();
    void onFahrerFehlerOkClicked();

    void onDisponentZuordnenButtonClicked();
    void onDisponentAufloesenButtonClicked();
    void onDisponentenzuordnungSelectionChanged();
    void onDisponentZuweisenHinweis();
    void onDisponentZuweisenHinweisOkClicked();

private:
    DesktopWindow *makeWindow(QWidget *content, const QString &title, int width, int height);
    void openWindow(DesktopWindow *w);
    void closeWindow(DesktopWindow *w);
    // Shows a refusal of the fleet manager; false when there was none.
    bool showRefusal(const QString &text);
    // Id in the first cell of the current row; -1 without one.
    static int currentId(const QTableWidget *table);
    static bool hasSelection(const QTableWidget *table);
    // The vehicles of every selected row of the overview, top to bottom.
    QList<int> selectedLkwIds() const;
    int wartungsMassnahmen() const;
    // Road-train row of the assembly tabs, filled in place.
    void fillZugRow(QTableWidget *table, int row, int gespannId);
    void fillAnhaengerTable(QTableWidget *table, bool sattel);
    void fillZugTable(QTableWidget *table, int kategorie);
    void fillCrewTable(QTableWidget *table, bool disponent);
    void assemblySelection(QTableWidget *zuege, QTableWidget *anhaenger, QPushButton *zuordnen, QPushButton *aufloesen);
    void attach(QTableWidget *zuege, QTableWidget *anhaenger);

    // What the open dialog acts on, taken when it opened.
    int m_dialogLkwId = -1;
    QList<int> m_wartungLkwIds;
    int m_wartungMassnahmen = 0;
};
