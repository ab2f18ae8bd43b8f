#pragma once

#include "ui_admigsform.h"

#include <QDateTime>
#include <QWidget>

// The permits office's form for a special-transport permit.
class AdmigsForm : public QWidget, public Ui::AdmigsForm
{
    Q_OBJECT

public:
    explicit AdmigsForm(QWidget *parent = nullptr);

    int wareId = -1;
    int kosten = 0;             // cents
    QDateTime gueltigVon;
    QDateTime gueltigBis;
    int stunden = 0;

public slots:
    void onItemSelectionChanged();
    void onWareSelectionChanged(int index);
    void onStartDateChanged(const QDate &startDate);
    void onDateTimeChanged(const QDateTime &);

private slots:
    // Not reachable from the page's scripts: the purchase goes through the office's model.
    void onSendButtonClicked();

private:
    void initAuswahl();
    // False when no connection is known for the two cities (no price then).
    bool updateKosten();
    // Two different cities and at least one whole hour.
    bool sendRule() const;
};
