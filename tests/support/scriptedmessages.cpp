/*
 * Lists the recorded message texts in order, without their kinds.
 */
#include "scriptedmessages.h"

namespace b2b::test {

QStringList ScriptedMessages::messageTexts() const
{
    QStringList texts;
    for (const Mesaj &m : mMessages)
        texts.append(m.text);
    return texts;
}

} // namespace b2b::test
