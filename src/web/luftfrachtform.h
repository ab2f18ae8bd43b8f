#pragma once

#include "fleet/charterticket.h"
#include "ui_luftfrachtform.h"

#include <QVector>
#include <QWidget>

// The charter broker's form for air freight; rail and sea share its layout.
class LuftfrachtForm : public QWidget, public Ui::LuftfrachtForm
{
    Q_OBJECT

public:
    explicit LuftfrachtForm(QWidget *parent = nullptr);

    int art() const { return m_art; }
    const QVector<CharterTicket> &angebote() const { return m_angebote; }

public slots:
    void updateTable();
    void onItemSelectionChanged();

protected:
    LuftfrachtForm(int art, const QString &transportText, QWidget *parent);

private slots:
    // Not reachable from the page's scripts: offers and bookings go through the broker.
    void onBerechnenButtonClicked();
    void onBuchenButtonClicked();

private:
    void fillCharterStaedte(const QString &transportText);

    int m_art;
    QVector<CharterTicket> m_angebote;
};
