/*
 * Reuses LuftfrachtForm, passing it the ship ticket type and its own prompt.
 */
#include "web/seefrachtform.h"

SeefrachtForm::SeefrachtForm(QWidget *parent)
    : LuftfrachtForm(CharterTicket::Schiff, QStringLiteral("Bitte geben Sie Ihre Transportdaten für die Seefracht ein:"),
                     parent)
{
}
