#pragma once

#include <QFrame>

#include "ui_tutorialframe.h"

class GameForm;
class QAction;

// Path of tutorial page 0..19, relative to the working directory ("" outside).
QString tutorialPage(int i);

// Small framed viewer of one tutorial page over the office.
class TutorialFrame : public QFrame, public Ui::TutorialFrame
{
    Q_OBJECT

public:
    explicit TutorialFrame(GameForm *parent);

    // Loads the page file as rich text; a missing file changes nothing.
    bool showPage(const QString &path);
    QAction *escAction() const { return m_escAction; }

signals:
    void signalClosed();

private slots:
    void onCloseButtonClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_dragging = false;
    int m_pressX = 0, m_pressY = 0;
    int m_startX = 0, m_startY = 0;
    QAction *m_escAction;
    GameForm *m_gameForm;
};
