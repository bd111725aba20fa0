/*
 * Gives tests a theme controller over a real settings box in a temporary directory. start builds
 * the engine, the box-backed service, the recording wrapper and the controller, in that order.
 * stop removes them in reverse after a flush, so restart reloads every setting from the same
 * directory.
 */
#include "tests/ui/shell/shell_test_settings.h"

#include <ostream>
#include <vessa/vessa.h>

TestSettings::TestSettings()
{
    start();
}

TestSettings::~TestSettings()
{
    stop();
}

void TestSettings::start()
{
    m_engine = std::make_unique<vessa::VessaImpl>();
    const QString dir = m_dir.path();
    m_service = std::make_unique<ThemeServiceVessa>(
        QStringLiteral("corvello_dashboard"), [dir] { return dir; }, m_engine.get());
    m_service->init();
    m_recorder = std::make_unique<RecordingService>(*m_service);
    m_controller = std::make_unique<ThemeController>(*m_recorder);
    m_controller->loadAll();
}

void TestSettings::stop()
{
    // The recorder holds a reference to the service, so it is destroyed before the service it
    // forwards to.
    m_controller.reset();
    m_recorder.reset();
    if (m_service)
        m_service->flush();
    m_service.reset();
    m_engine.reset();
}

void TestSettings::restart()
{
    stop();
    start();
}

void PrintTo(const RecordingService::Save &save, std::ostream *os)
{
    *os << save.key.toStdString() << " = " << quillary::describeSettingValue(save.value);
}
