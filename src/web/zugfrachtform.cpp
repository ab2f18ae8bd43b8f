/*
 * Enables the offer button only for two different stations that the path finder can connect. The
 * base form supplies the fields; each change in either combo box checks the pair again and updates
 * button and hint.
 */
#include "web/zugfrachtform.h"

#include "routing/pathfinder.h"

ZugfrachtForm::ZugfrachtForm(QWidget *parent)
    : LuftfrachtForm(CharterTicket::Bahn, QStringLiteral("Bitte geben Sie Ihre Transportdaten für die Zugfracht ein:"),
                     parent)
{
    // Set before connecting, so the slot does not run yet. Both boxes show the same entry, which
    // matches the disabled button.
    m_vonComboBox->setCurrentIndex(0);
    m_nachComboBox->setCurrentIndex(0);
    m_berechnenButton->setEnabled(false);
    connect(m_vonComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ZugfrachtForm::onComboBoxChanged);
    connect(m_nachComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ZugfrachtForm::onComboBoxChanged);
}

void ZugfrachtForm::onComboBoxChanged()
{
    const bool verschieden = m_vonComboBox->currentIndex() != m_nachComboBox->currentIndex();
    float laenge = 0.0f, maut = 0.0f;
    // The path finder is asked only for different stations and only if one exists. Length and toll
    // are mere output parameters here; the result alone counts.
    const bool verbunden = verschieden && PathFinder::instance()
        && PathFinder::instance()->getConnection(m_vonComboBox->currentData().toInt(),
                                                 m_nachComboBox->currentData().toInt(), laenge, maut);
    m_berechnenButton->setEnabled(verbunden);
    m_hinweisLabel->setText(verschieden && !verbunden ? tr("Für diese Strecke gibt es keine Verbindung.") : QString());
}
