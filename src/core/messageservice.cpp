/*
 * Routes user messages and yes/no questions to a chain of installed services: each service built
 * through the protected constructor links to the previously installed one through a file-level
 * pointer and becomes current, and its destructor takes it out of the chain again. While none is
 * installed, a console service writes to standard error and answers every question with no.
 */
#include "messageservice.h"

#include <QTextStream>

namespace b2b {

namespace {
// Head of the chain: the most recently installed service still alive, or null.
MessageService *installed = nullptr;
} // namespace

/** Used by command-line tools, where no window can ask anything. */
class ConsoleMessageService final : public MessageService
{
public:
    ConsoleMessageService()
        : MessageService(NotInstalled{})
    {}

    void mesajGoster(const QString &text, MesajTuru) override
    {
        QTextStream(stderr) << text << Qt::endl;
    }
    bool onayAl(const QString &text) override
    {
        QTextStream(stderr) << text << " -> Hayır" << Qt::endl;
        return false;
    }
};

MessageService::MessageService()
    : mPrevious(installed)
    , mInstalled(true)
{
    installed = this;
}

MessageService::MessageService(NotInstalled) {}

MessageService::~MessageService()
{
    // Services built with NotInstalled were never linked, so there is nothing to undo.
    if (!mInstalled)
        return;
    // Usually the newest service goes first; otherwise unlink this one from the chain.
    if (installed == this) {
        installed = mPrevious;
        return;
    }
    // Walks from the newest service down to the one that points to this and bypasses it, leaving
    // the others in their order.
    for (MessageService *s = installed; s; s = s->mPrevious) {
        if (s->mPrevious == this) {
            s->mPrevious = mPrevious;
            return;
        }
    }
}

MessageService &MessageService::current()
{
    // Created on the first call to current and used only while no service is installed.
    static ConsoleMessageService console;
    return installed ? *installed : console;
}

void MesajGoster(const QString &text, MesajTuru kind)
{
    MessageService::current().mesajGoster(text, kind);
}

void MesajGoster(const QString &text, int kind)
{
    // qBound clamps the number into 0 to 2: -1 gives Olumlu and 5 gives Uyari, so this overload
    // can never produce Hata.
    MesajGoster(text, static_cast<MesajTuru>(qBound(0, kind, 2)));
}

bool OnayAl(const QString &text)
{
    return MessageService::current().onayAl(text);
}

} // namespace b2b
