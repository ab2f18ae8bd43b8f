#include "web/immodetailform.h"

#include "core/game.h"
#include "platform/textio.h"
#include "web/makler.h"


ImmoDetailForm::ImmoDetailForm(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    label->setPixmap(QPixmap(QStringLiteral("./websites/immobilienmakler/immo_banner.png")));
    m_logoLabel->setStyleSheet(QStringLiteral("border-image: url(\"./websites/immobilienmakler/immo_logo.png\");"));
    const QString d = QStringLiteral("./websites/immobilienmakler/immo_buttons/");
    setStyleSheet(QStringLiteral("QPushButton { border-image: url(\"%1immo_button_normal.png\"); }"
                                 "QPushButton:hover { border-image: url(\"%1immo_button_hovered.png\"); color: black; }"
                                 "QPushButton:pressed { border-image: url(\"%1immo_button_pressed.png\"); color: black; }"
                                 "QPushButton:disabled { color: #999999; }")
                      .arg(d));
    connect(m_buyButton, &QPushButton::clicked, this, &ImmoDetailForm::onBuyButtonClicked);
    hide();
}

void ImmoDetailForm::showDetail(int index)
{
    m_index = index;
    const Immobilie *h = game ? game->makler.immobilie(index) : nullptr;
    if (!h) {
        m_buyButton->setEnabled(false);
        return;
    }
    m_titleLineEdit->setText(h->titel);
    m_imageLabel->setPixmap(QPixmap(Makler::fotoPfad(*h)));
    m_costLabel->setText(QString::number(h->preis / 100));
    // The description is ours (a file of the site named by the static table), shown as rich text.
    m_contentTextEdit->setHtml(TextIO::readUtf8(Makler::beschreibungPfad(*h)));
}

void ImmoDetailForm::onBuyButtonClicked()
{
    if (!game)
        return;
    if (game->makler.kaufen(m_index, &hinweis)) {
        hinweis.clear();
        return;
    }
    // The click also leads back to the overview, so the refusal is told in
    // the message line.
    game->addLogMessage(hinweis);
}
