/*
 * Stands in for the program's message service in tests: shown messages and questions are appended
 * in the order they arrive. Each question takes the next answer queued by answer(), first queued
 * first used.
 */
#pragma once

#include "core/messageservice.h"

#include <QList>
#include <QStringList>

namespace b2b::test {

/** Records every message and answers questions from a prepared list (default "Hayır"). */
class ScriptedMessages final : public MessageService
{
public:
    struct Mesaj
    {
        QString text;
        MesajTuru kind;
    };

    void answer(bool yes) { mAnswers.append(yes); }

    void mesajGoster(const QString &text, MesajTuru kind) override { mMessages.append({text, kind}); }
    bool onayAl(const QString &text) override
    {
        mQuestions.append(text);
        // With the queue empty the answer is no, so unscripted questions decline.
        return mAnswers.isEmpty() ? false : mAnswers.takeFirst();
    }

    const QList<Mesaj> &messages() const { return mMessages; }
    const QStringList &questions() const { return mQuestions; }
    QStringList messageTexts() const;

private:
    QList<bool> mAnswers;
    QList<Mesaj> mMessages;
    QStringList mQuestions;
};

} // namespace b2b::test
