#pragma once

#include "dispatch/dispoeintrag.h"

#include <QWidget>

class DispoForm;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QPushButton;
class QSpinBox;

// What the three entry dialogs share: their values go into DispoEintrag,
// which writes the dispatch desk's working copies; the dialog only shows the
// result. Signals are connected on every fill and dropped on every close.
class DispoEintragForm : public QWidget
{
    Q_OBJECT

public:
    DispoEintragForm(QWidget *parent, DispoEintrag::Art art);

    void fill(bool neu);
    void validate();
    void disconnectAll();
    DispoEintrag &logik() { return m_logik; }

public slots:
    void onOkButtonClicked();
    void onCancelButtonClicked();
    void onMengeSpinBoxValueChanged(int newVal);
    void onEinladenDateTimeEditChanged(const QDateTime &newDateTime);
    void onAusladenDateTimeEditChanged(const QDateTime &newDateTime);
    void onListeCurrentIndexChanged(int newIndex);

protected:
    // Set by the concrete dialog after setupUi.
    void setWidgets(QPushButton *ok, QPushButton *cancel, QSpinBox *menge, QDateTimeEdit *einladen,
                    QDateTimeEdit *ausladen, QComboBox *liste, QLabel *von, QLabel *nach, QLabel *ware);
    virtual void zeigeTexte() {}

    DispoForm *dispoForm;
    DispoEintrag::Werte m_werte;
    DispoEintrag m_logik;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QSpinBox *m_menge = nullptr;
    QDateTimeEdit *m_einladen = nullptr;
    QDateTimeEdit *m_ausladen = nullptr;
    QComboBox *m_liste = nullptr;
    QLabel *m_von = nullptr;
    QLabel *m_nach = nullptr;
    QLabel *m_ware = nullptr;

private:
    void lesen();
    // Hides the desktop window around the dialog.
    void hideRahmen();
    void zeigen();
    bool m_zeigt = false;
};
