#include "theme_fixture.h"

#include "theme_builders.h"
#include "theme_setting_catalogue.h"

#include <gtest/gtest.h>

ThemeFixture::ThemeFixture()
{
    m_controller.loadAll();
}

void ThemeFixture::set(const QString &key, const QString &value)
{
    QString error;
    const bool applied = applySettingFromString(m_controller, key, value, &error);
    ASSERT_TRUE(applied) << key.toStdString() << ": " << error.toStdString();
}

void ThemeFixture::set(std::initializer_list<std::pair<const char *, const char *>> settings)
{
    for (const auto &[key, value] : settings)
        set(QString::fromLatin1(key), QString::fromLatin1(value));
}

quillary::ThemeData ThemeFixture::light() const
{
    return quillary::buildThemePair(m_controller).light;
}

quillary::ThemeData ThemeFixture::dark() const
{
    return quillary::buildThemePair(m_controller).dark;
}
