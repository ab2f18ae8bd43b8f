#pragma once

#include "ui_immodetailform.h"

#include <QWidget>

// The estate agent's page of one home: photo, title, description, price.
class ImmoDetailForm : public QWidget, public Ui::ImmoDetailForm
{
    Q_OBJECT

public:
    explicit ImmoDetailForm(QWidget *parent = nullptr);

    int index() const { return m_index; }
    int filter = -1;        // the overview's filter to return to
    // What the last purchase attempt said; empty after a purchase.
    QString hinweis;

public slots:
    void showDetail(int index);

private slots:
    // Not reachable from the page's scripts: the purchase goes through the model.
    void onBuyButtonClicked();

private:
    int m_index = -1;
};
