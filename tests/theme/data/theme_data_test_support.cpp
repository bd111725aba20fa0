/*
 * Builds a theme controller loaded with catalogue defaults for tests, applies settings given as
 * text so that a bad key or value fails the test, and names the first JSON field where two themes
 * differ.
 */
#include "tests/theme/data/theme_data_test_support.h"

#include "theme/data/theme_json.h"
#include "theme/theme_setting_catalogue.h"

#include <QJsonObject>
#include <gtest/gtest.h>

SettingsFixture::SettingsFixture()
{
    m_controller.loadAll();
}

void SettingsFixture::set(const QString &key, const QString &value)
{
    QString error;
    const bool applied = applySettingFromString(m_controller, key, value, &error);
    // A fatal gtest assertion returns only from this set call, not from the calling test, which
    // keeps running after recording the failure.
    ASSERT_TRUE(applied) << key.toStdString() << ": " << error.toStdString();
}

void SettingsFixture::set(std::initializer_list<std::pair<const char *, const char *>> settings)
{
    for (const auto &[key, value] : settings)
        set(QString::fromLatin1(key), QString::fromLatin1(value));
}

// Only keys of a are walked, and objects are compared one level deep.
QString firstDifference(const quillary::ThemeData &a, const quillary::ThemeData &b)
{
    const QJsonObject ja = quillary::themeToJson(a);
    const QJsonObject jb = quillary::themeToJson(b);
    for (auto it = ja.begin(); it != ja.end(); ++it) {
        const QJsonValue other = jb.value(it.key());
        if (it.value() == other)
            continue;
        if (it.value().isObject() && other.isObject()) {
            const QJsonObject oa = it.value().toObject();
            const QJsonObject ob = other.toObject();
            for (auto f = oa.begin(); f != oa.end(); ++f) {
                if (f.value() != ob.value(f.key()))
                    return it.key() + QLatin1Char('.') + f.key();
            }
        }
        // The values differ, but no field of a's object differs, for example when b's object has
        // an extra field, or the values are not both objects; then the top-level key is named.
        return it.key();
    }
    return {};
}
