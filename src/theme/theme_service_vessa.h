#pragma once

#include "theme/theme_service.h"

#include <QString>
#include <functional>
#include <memory>

namespace vessa {
class BoxImpl;
class VessaImpl;
} // namespace vessa

// ThemeService over one box of the box store. Failed reads and writes are logged to the
// "quillary.theme.service" category.
class ThemeServiceVessa : public ThemeService
{
public:
    // Answers the directory in which the box lives (the application-support directory).
    using DirectoryProvider = std::function<QString()>;

    // `engine` defaults to the process-wide vessa::Vessa(); tests pass their own.
    ThemeServiceVessa(QString boxName, DirectoryProvider appDataDir,
                      vessa::VessaImpl *engine = nullptr);
    ~ThemeServiceVessa() override;

    const QString &boxName() const { return m_boxName; }

    // Registers the adapters, asks for the directory, initialises the engine there and opens
    // the box. Errors propagate unchanged: vessa::VessaError (see its kind(), e.g. Locked or
    // Decode) from the store, whatever the directory provider throws. After a failure it may be
    // called again (the adapters are registered only once); after success it throws.
    void init() override;
    // The theme setting adapters, in order; fails (duplicate id) when already registered.
    void registerVessaAdapters();

    using ThemeService::load;
    quillary::SettingValue load(const QString &key, const quillary::SettingValue &defaultValue,
                                const quillary::SettingType &type) override;
    void save(const QString &key, const quillary::SettingValue &value) override;

    // Waits until every save started so far has reached the file or failed (and was logged).
    void flush();

    // The open box, or null before init().
    std::shared_ptr<vessa::BoxImpl> box() const { return m_vessaBox; }

private:
    QString m_boxName;
    DirectoryProvider m_appDataDir;
    vessa::VessaImpl *m_engine;
    std::shared_ptr<vessa::BoxImpl> m_vessaBox;
    bool m_adaptersRegistered = false;
};
