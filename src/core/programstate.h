#pragma once

namespace b2b {

/** Program-wide flags, user-interface thread only; the main window holds the one instance. */
struct ProgramState
{
    /** Logged in and running. Cleared when login fails, the connection is lost or the
     *  program must end; the close question and the start-up steps run only while set. */
    bool GirisBasarili = false;
    /** The password typed at login is the initial one and must be changed. */
    bool SifreDegistirmeZorunlu = false;
    /** The program is the active application. */
    bool PencereAktif = false;
};

} // namespace b2b
