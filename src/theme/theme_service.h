#pragma once

#include "theme/adapters/setting_value.h"

#include <QString>

// Keeps theme settings under string keys. load() and save() never throw: a value that is missing
// or unusable reads as the given default, and failures are only logged.
class ThemeService
{
public:
    virtual ~ThemeService() = default;

    // Makes the service ready; must complete before load() or save(). Errors propagate.
    virtual void init() = 0;

    // The value stored under key when `type` accepts it, otherwise defaultValue.
    virtual quillary::SettingValue load(const QString &key,
                                        const quillary::SettingValue &defaultValue,
                                        const quillary::SettingType &type)
        = 0;

    // Starts storing value under key and returns without waiting for the disk.
    virtual void save(const QString &key, const quillary::SettingValue &value) = 0;

    // Typed reading: T is bool, int, double, ArgbColor, an enumeration or Nullable<> of one of
    // these. (GCC 12 wrongly reports the payload of an empty std::optional as maybe uninitialised.)
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
    template<class T> T load(const QString &key, const T &defaultValue)
    {
        const auto value
            = load(key, quillary::toSettingValue(defaultValue), quillary::settingTypeOf<T>());
        T typed = defaultValue;
        quillary::readSettingValue(value, typed);
        return typed;
    }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
};
