/*
 * Registers the message type once, in a static local's initialiser.
 */
#include "core/logmessage.h"

void registerLogMessageType()
{
    static const int id = qRegisterMetaType<LogMessage>("LogMessage");
    Q_UNUSED(id);
}
