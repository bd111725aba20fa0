/*
 * Hands the toolkit an argument list of only the program's name, or "quillary" when argv gives
 * none.
 */
#include "app/application_arguments.h"

// m_argv[0] points into m_program's buffer, so the list stays valid only while this object lives;
// m_argv[1] stays null to end the list.
ApplicationArguments::ApplicationArguments(int argc, char *argv[])
    : m_program(argc > 0 && argv && argv[0] ? QByteArray(argv[0]) : QByteArrayLiteral("quillary"))
{
    m_argv[0] = m_program.data();
    m_argv[1] = nullptr;
}
