/*
 * Connects the start page's three buttons to the frame's slots, which do the page switching; the
 * page itself keeps no state.
 */
#include "organiser/pdamainmenu.h"

#include "organiser/pdaframe.h"

PdaMainmenu::PdaMainmenu(PdaFrame *frame) : QWidget(frame)
{
    setupUi(this);
    connect(m_kalenderButton, &QPushButton::clicked, frame, &PdaFrame::onKalenderButtonClicked);
    connect(m_notesButton, &QPushButton::clicked, frame, &PdaFrame::onNotesButtonClicked);
    connect(m_rechnerButton, &QPushButton::clicked, frame, &PdaFrame::onRechnerButtonClicked);
}
