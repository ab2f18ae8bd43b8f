/*
 * Copies the editor's text into the model on every change, including changes made by code, such as
 * PdaFrame refilling or clearing the page.
 */
#include "organiser/pdanotes.h"

#include "core/game.h"
#include "organiser/pdaframe.h"

PdaNotes::PdaNotes(PdaFrame *frame) : QWidget(frame)
{
    setupUi(this);
    connect(m_kalenderButton, &QPushButton::clicked, frame, &PdaFrame::onKalenderButtonClicked);
    connect(m_rechnerButton, &QPushButton::clicked, frame, &PdaFrame::onRechnerButtonClicked);
    connect(m_inputTextEdit, &QTextEdit::textChanged, this, &PdaNotes::onNotizTextChanged);
}

void PdaNotes::onNotizTextChanged()
{
    if (Game *g = Game::instance())
        g->pda.notizen = m_inputTextEdit->toPlainText();
}
