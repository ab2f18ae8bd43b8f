#include "web/bannerschlechtform.h"

#include "core/game.h"

BannerSchlechtForm::BannerSchlechtForm(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    hide();
    // The name as typed: the label shows plain text.
    m_firmaLabel->setText(game ? game->firmenName : QString());
}
