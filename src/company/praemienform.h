#pragma once

#include "office/deskpaneldrag.h"

#include <QLabel>
#include <QVector>
#include <QWidget>

#include "ui_praemienform.h"

// Trophy cabinet on the office screen: tab 0 the truck trophies, 1 the
// house trophies, 2 the folder of certificates; it also greets every new
// award with a pop-up.
class PraemienForm : public QWidget, public Ui::PraemienForm
{
    Q_OBJECT

public:
    explicit PraemienForm(QWidget *parent);

    // The page of a certificate template with the player's data filled in.
    static QString showUrkunde(const QString &vorlage);

    QVector<QLabel *> lkwSymbole;
    QVector<QLabel *> lkwTexte;
    QVector<QLabel *> hausSymbole;
    QVector<QLabel *> hausTexte;
    int aktuellesBild = 0;
    int aktuelleVorlage = 0;

signals:
    // The pointer entered the panel; the in-game screen clears its hover.
    void signalEntered();

public slots:
    void updatePraemien();
    void onLkwPraemieShowInfo(int id);
    void onHausPraemieShowInfo(int id);
    void onAuszeichnungShowInfo(int id);
    void onFastbackButtonClicked();
    void onBackButtonClicked();
    void onForwardButtonClicked();
    void onFastforwardButtonClicked();

protected:
    void enterEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void zeigeUrkunde(int index);
    void zeigePopUp(const QString &text, const QString &bild);
    DeskPanelDrag m_drag;
};
