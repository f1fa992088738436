#pragma once

#include "core/messageservice.h"

#include <QPointer>
#include <QWidget>

namespace b2b {

/**
 * The program's message service: MesajGoster and OnayAl as modal windows, created and
 * destroyed per call and centred on the main window.
 */
class DialogMessageService final : public MessageService
{
public:
    /** The window messages are centred on; until it is set, the active window. */
    void setAnaPencere(QWidget *window) { mAnaPencere = window; }

    void mesajGoster(const QString &text, MesajTuru kind) override;
    /** True only when "Evet" closed the window; "Hayır", Escape and the close button give false. */
    bool onayAl(const QString &text) override;

private:
    QWidget *sahip() const;

    QPointer<QWidget> mAnaPencere;
};

} // namespace b2b
