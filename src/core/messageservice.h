#pragma once

#include <QString>

namespace b2b {

class ConsoleMessageService;

/** Kinds of MesajGoster: the picture shown beside the text. */
/** The message kinds 0..2 that callers name by number, and the system's own error box. */
enum class MesajTuru { Olumlu = 0, Dikkat = 1, Uyari = 2, Hata = 3 };

/**
 * Every user-facing message and yes/no question goes through the installed service.
 * The program installs the dialog service; tests install a scripted one.
 */
class MessageService
{
public:
    virtual ~MessageService();
    virtual void mesajGoster(const QString &text, MesajTuru kind) = 0;
    virtual bool onayAl(const QString &text) = 0;

    /** The installed service; messages go to standard error while none is installed. */
    static MessageService &current();

protected:
    /** Installs this service for its lifetime; the previous one returns afterwards. */
    MessageService();

private:
    struct NotInstalled {};
    explicit MessageService(NotInstalled);
    friend class ConsoleMessageService;

    MessageService *mPrevious = nullptr;
    bool mInstalled = false;
};

void MesajGoster(const QString &text, MesajTuru kind = MesajTuru::Olumlu);
void MesajGoster(const QString &text, int kind);
bool OnayAl(const QString &text);

} // namespace b2b
