#pragma once

#include <QFrame>

#include "ui_verwaltungform.h"

class DesktopWindow;
class FilialenNeuForm;
class FilialenUpgradeForm;
class PieView;
class QStandardItemModel;
class YesNoMessageBox;

// Application window "Verwaltung" of the office computer: legal form, head
// office, accountant limits, dispatcher bounds and calculation rates; the
// branches; the regular customers; the private costs and the own salary.
// It keeps no game data: it shows the managers' values and hands every
// change to them.
class VerwaltungForm : public QFrame, public Ui::VerwaltungForm
{
    Q_OBJECT

public:
    explicit VerwaltungForm(QWidget *parent = nullptr);

    // Refreshes every tab from the running game.
    void updateAnzeige();
    void updateRechtsform();
    void changeLegalForm();
    void updateFilialenTabelle();
    void updateStandort();
    void updateKundenTabelle();
    void updateLaufendeKosten();
    void updateGesamtkosten();
    // The branch selected in the branch table, or -1.
    int gewaehlteFiliale() const;

    DesktopWindow *neuWindow;
    FilialenNeuForm *neuForm;
    DesktopWindow *upgradeWindow;
    FilialenUpgradeForm *upgradeForm;
    DesktopWindow *rechtsformWindow;
    YesNoMessageBox *rechtsformBox;
    PieView *pieView;
    QStandardItemModel *pieModel;
    int standortFilialeId = -1;

private slots:
    void onRechtsformOkClicked();
    void onRechtsformConfirmYesClicked();
    void onRechtsformConfirmNoClicked();
    void onRechnungCheckboxChanged(int state);
    void onBuchhalterTextChanged(const QString &text);
    void onBuchhalterOkClicked();
    void onDisponentTextChanged(const QString &text);
    void onDisponentenOkClicked();
    void onKostenValueChanged(double);
    void onKostenOkClicked();
    void onTabChanged(int index);
    void onStandortOkButtonClicked();
    void onStandortComboChanged(int index);
    void onFilialenSelectionChanged();
    void onFilialeNeuClicked();
    void onFilialeUpgradeClicked();
    void onFilialeDeleteClicked();
    void onFilialeAnzeigenClicked();
    void onFilialeKarteClicked();
    void onNeuOkClicked();
    void onNeuCancelClicked();
    void onUpgradeOkClicked();
    void onUpgradeCancelClicked();
    void onGehaltChanged(QString gehaltNeu);
    void onGehaltOkClicked();
    void onKundenTrophaee();

protected:
    void resizeEvent(QResizeEvent *event) override;

};
