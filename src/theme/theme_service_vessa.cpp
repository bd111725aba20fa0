/*
 * Implements ThemeService over one named box of the vessa store. init() registers the setting
 * adapters once, initialises the engine in the directory that the provider returns, and keeps the
 * opened box. load() and save() need that box; every failure in them is logged, and load() then
 * answers the default. load() converts the stored value back and checks it against the requested
 * type. save() starts a put and logs failures both when it is called and when the put completes.
 * flush() blocks until pending puts finish.
 */
#include "theme/theme_service_vessa.h"

#include "theme/adapters/setting_value_codec.h"
#include "theme/adapters/theme_adapters.h"

#include <QLoggingCategory>
#include <exception>
#include <stdexcept>
#include <string>
#include <vessa/path_text.h>
#include <vessa/vessa.h>

Q_LOGGING_CATEGORY(lcThemeService, "quillary.theme.service")

namespace {

// Custom values report their adapter's type name and other values the engine's kind name, for the
// type-mismatch message in load().
std::string kindOf(const vessa::Value &value)
{
    if (value.isCustom() && value.customValue())
        return value.customValue()->typeName();
    return vessa::valueKindName(value.kind());
}

// A stored value that the requested setting type does not accept.
class WrongSettingType : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

void logLine(const std::string &line)
{
    // Uses qCDebug, so these lines appear only when debug output is enabled for the
    // quillary.theme.service category.
    qCDebug(lcThemeService, "%s", line.c_str());
}

void logLoadError(const std::string &errorText, const QString &key,
                  const quillary::SettingValue &defaultValue, bool missingTypeAdapter)
{
    logLine("Vessa load (get) ERROR");
    logLine(" Error message ...... : " + errorText);
    logLine(" Store key .......... : " + key.toStdString());
    logLine(" defaultValue ....... : " + quillary::describeSettingValue(defaultValue));
    if (missingTypeAdapter)
        logLine(" Missing type adapter : SKIP and return default");
}

void logSaveError(const std::string &errorText, const std::string &key,
                  const std::string &valueText)
{
    logLine("Vessa save (put) ERROR");
    logLine(" Error message ...... : " + errorText);
    logLine(" Store key .......... : " + key);
    logLine(" Save value ......... : " + valueText);
}

// Rethrows to recover the message: standard exceptions give what(), and anything else gives
// "unknown error".
std::string errorText(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace

// A null engine selects the process-wide vessa::Vessa(). The engine is not deleted here.
ThemeServiceVessa::ThemeServiceVessa(QString boxName, DirectoryProvider appDataDir,
                                     vessa::VessaImpl *engine)
    : m_boxName(std::move(boxName))
    , m_appDataDir(std::move(appDataDir))
    , m_engine(engine ? engine : &vessa::Vessa())
{ }

ThemeServiceVessa::~ThemeServiceVessa() = default;

void ThemeServiceVessa::registerVessaAdapters()
{
    quillary::registerThemeSettingAdapters(*m_engine);
    m_adaptersRegistered = true;
}

void ThemeServiceVessa::init()
{
    if (m_vessaBox)
        throw std::logic_error("ThemeServiceVessa::init() has already run");
    // After a failed open the adapters are in place already; the next attempt only reopens.
    if (!m_adaptersRegistered)
        registerVessaAdapters();
    const QString directory = m_appDataDir();
    const QByteArray utf8 = directory.toUtf8();
    m_engine->init(vessa::pathFromText(std::string_view(utf8.constData(), utf8.size())));
    const std::string name = m_boxName.toStdString();
    // m_vessaBox is set only after openBox completes without throwing. After a failure it stays
    // null, so init() may run again.
    m_engine->openBox(name).get();
    m_vessaBox = m_engine->box(name);
}

quillary::SettingValue ThemeServiceVessa::load(const QString &key,
                                               const quillary::SettingValue &defaultValue,
                                               const quillary::SettingType &type)
{
    try {
        if (!m_vessaBox)
            throw std::logic_error("The settings box is not open: init() has not completed");
        // The default is converted and handed to get() as its fallback.
        const vessa::Value stored
            = m_vessaBox->get(vessa::Key(key.toStdString()), quillary::toVessaValue(defaultValue));
        const auto value = quillary::fromVessaValue(stored);
        // Two failures end in the same fallback: a stored value with no SettingValue form, or one
        // the requested type does not accept. Both throw WrongSettingType, which the
        // std::exception handler logs.
        if (!value)
            throw WrongSettingType("type '" + kindOf(stored) + "' is not a subtype of type '"
                                   + type.displayName() + "'");
        if (!type.accepts(*value))
            throw WrongSettingType("type '" + std::string(quillary::settingValueKindName(*value))
                                   + "' is not a subtype of type '" + type.displayName() + "'");
        return *value;
    } catch (const vessa::VessaError &error) {
        // A missing adapter only adds a log line. The default is still returned.
        const bool missingAdapter
            = error.message().find("missing type adapter") != std::string::npos;
        logLoadError(error.what(), key, defaultValue, missingAdapter);
    } catch (const std::exception &error) {
        logLoadError(error.what(), key, defaultValue, false);
    }
    return defaultValue;
}

void ThemeServiceVessa::save(const QString &key, const quillary::SettingValue &value)
{
    // Computed before the try so that the catch and the completion callback both have copies. The
    // lambda captures them by value because it may run after save() has returned.
    const std::string storeKey = key.toStdString();
    const std::string valueText = quillary::describeSettingValue(value);
    try {
        if (!m_vessaBox)
            throw std::logic_error("The settings box is not open: init() has not completed");
        // Errors thrown at once, such as a closed box, are caught below. Errors of the put itself
        // arrive later through the continuation.
        m_vessaBox->put(vessa::Key(storeKey), quillary::toVessaValue(value))
            .then([storeKey, valueText](const vessa::Completion<> &done) {
                if (const auto error = done.error())
                    logSaveError(errorText(error), storeKey, valueText);
            });
    } catch (const std::exception &error) {
        logSaveError(error.what(), storeKey, valueText);
    }
}

void ThemeServiceVessa::flush()
{
    // Does nothing before init(), since there is no box yet.
    if (m_vessaBox)
        m_vessaBox->flush().wait();
}
