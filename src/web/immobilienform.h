/*
 * Holds the two pages of the estate agent's form in one stacked widget, with the slots that move
 * between them; the pages are Qt children and are deleted with it.
 */
#pragma once

#include "ui_immobilienform.h"

#include <QWidget>

class ImmobilienUebersichtForm;
class ImmoDetailForm;
class QListWidgetItem;

// The estate agent's embedded form: the overview (page 0) and one home's
// details (page 1).
class ImmobilienForm : public QWidget, public Ui::ImmobilienForm
{
    Q_OBJECT

public:
    explicit ImmobilienForm(int kategorieNummer, QWidget *parent = nullptr);

    ImmobilienUebersichtForm *uebersicht() const { return m_uebersicht; }
    ImmoDetailForm *detail() const { return m_detail; }
    int kategorieNummer() const { return m_kategorieNummer; }

public slots:
    void onShowButtonClicked();
    void onItemDoubleClicked(QListWidgetItem *item);
    void onBackButtonClicked();
    void onBuyButtonClicked() {}

private:
    ImmobilienUebersichtForm *m_uebersicht;
    ImmoDetailForm *m_detail;
    // 0 for all homes, 1 to 3 for category 0 to 2; the constructor turns other values into 0.
    int m_kategorieNummer;
};
