#include "web/werbeagentur.h"

#include "core/savestream.h"
#include "platform/debuglog.h"

Werbeagentur::Werbeagentur(QObject *parent) : QObject(parent) {}

void Werbeagentur::onDayChanged()
{
    if (printTage > 0)
        --printTage;
    if (tvTage > 0)
        --tvTage;
    if (radioTage > 0)
        --radioTage;
}

void Werbeagentur::save(QDataStream &out)
{
    out << qint32(homepage) << qint32(printTage) << qint32(tvTage) << qint32(radioTage);
    DebugLog::line(QStringLiteral("Werbeagentur gespeichert."));
}

void Werbeagentur::load(QDataStream &in)
{
    homepage = SaveStream::readInt(in, 0, 2);
    printTage = SaveStream::readInt(in, 0, 100000);
    tvTage = SaveStream::readInt(in, 0, 100000);
    radioTage = SaveStream::readInt(in, 0, 100000);
    if (SaveStream::ok(in))
        DebugLog::line(QStringLiteral("Werbeagentur geladen."));
}
