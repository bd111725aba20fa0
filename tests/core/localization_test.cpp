#include "core/codegen_loader.h"
#include "core/locale_choice.h"
#include "core/localization.h"

#include <QSettings>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace {
LocaleCode choose(const char *saved, const char *system)
{
    std::optional<LocaleCode> savedCode;
    if (saved)
        savedCode = LocaleCode::fromName(QString::fromLatin1(saved));
    return chooseStartLocale(savedCode, LocaleCode::fromName(QString::fromLatin1(system)),
                             supportedLocales(), fallbackLocale());
}

QString lookup(const char *language, const char *key, const QStringList &args = {})
{
    Localization &l = Localization::instance();
    l.setTranslations(
        {language, {}, {}},
        CodegenLoader::load("assets/translations", {language, {}, {}}).value_or(QVariantMap()));
    return l.translate(QString::fromLatin1(key), args);
}

int g_warnings = 0;
void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type == QtWarningMsg)
        ++g_warnings;
}
} // namespace

TEST(LocaleChoice, StartLocaleFollowsSavedThenSystemThenFallback)
{
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {nullptr, "es_MX", "es"}, {nullptr, "fr_FR", "de"},      {"ar", "en_US", "ar"},
        {nullptr, "en_US", "en"}, {nullptr, "zh_Hant_TW", "zh"}, {nullptr, "bn-BD", "bn"},
        {"fr", "en_US", "de"},    {nullptr, "hi_IN", "hi"},
    };
    for (const auto &[saved, system, expected] : cases)
        EXPECT_EQ(choose(saved, system).toString(), QString::fromLatin1(expected))
            << (saved ? saved : "-") << " " << system;
}

TEST(LocaleChoice, LocaleNamesParseIntoParts)
{
    EXPECT_EQ(LocaleCode::fromName("zh-Hant-TW"), (LocaleCode {"zh", "Hant", "TW"}));
    EXPECT_EQ(LocaleCode::fromName("es_MX").toString(), "es_MX");
    EXPECT_EQ(LocaleCode::fromName("iw_IL").language, "he");
    EXPECT_EQ(LocaleCode::fromQLocale(QLocale(QLocale::Spanish, QLocale::Mexico)).toString(),
              "es_MX");
}

TEST(Localization, CatalogueHoldsTheSixLanguagesAndNoFallback)
{
    QStringList languages = CodegenLoader::languages();
    languages.sort();
    EXPECT_EQ(languages, QStringList({"ar", "bn", "en", "es", "hi", "zh"}));
    EXPECT_FALSE(CodegenLoader::load("assets/translations", {"de", {}, {}}).has_value());
    EXPECT_FALSE(CodegenLoader::load("assets/translations", {"es", {}, "MX"}).has_value());
}

TEST(Localization, KeysResolveWithPlaceholders)
{
    EXPECT_EQ(lookup("en", "menu.ecommerce"), "eCommerce");
    EXPECT_EQ(lookup("en", "ecommerce.totalSpent", {"250"}), "Total Spent: 250");
    EXPECT_EQ(lookup("en", "extraPages.comingSoon.days"), "Days");
    EXPECT_EQ(lookup("en", "forms.status.online"), "Online");
    // Fewer placeholders than arguments, and the other way round, leave the rest alone.
    EXPECT_EQ(lookup("en", "menu.ecommerce", {"x"}), "eCommerce");
    EXPECT_EQ(lookup("en", "ecommerce.totalSpent"), "Total Spent: {}");
}

TEST(Localization, MissingKeysShowTheKeyAndWarnOnce)
{
    g_warnings = 0;
    const QtMessageHandler previous = qInstallMessageHandler(countWarnings);
    EXPECT_EQ(lookup("en", "menu.noSuchKey"), "menu.noSuchKey");
    EXPECT_EQ(lookup("en", "menu"), "menu"); // a namespace is not a text
    EXPECT_EQ(lookup("en", "menu.ecommerce.deeper"), "menu.ecommerce.deeper");
    qInstallMessageHandler(previous);
    EXPECT_EQ(g_warnings, 3);
}

TEST(Localization, LayoutMenuKeysStayUntranslatedOutsideEnglishAndBengali)
{
    const char *keys[] = {"menu.themeCustomization", "menu.flatDesign", "menu.material3Design",
                          "menu.lightTopNav",        "menu.darkTopNav", "menu.lightSideNav",
                          "menu.darkSideNav"};
    for (const char *language : {"es", "zh", "hi", "ar"}) {
        for (const char *key : keys)
            EXPECT_EQ(lookup(language, key), QString::fromLatin1(key)) << language << " " << key;
        EXPECT_NE(lookup(language, "menu.ecommerce"), "menu.ecommerce") << language;
    }
    EXPECT_EQ(lookup("en", "menu.flatDesign"), "Flat Design");
}

TEST(Localization, FallbackLocaleShowsKeys)
{
    EXPECT_EQ(lookup("de", "menu.ecommerce"), "menu.ecommerce");
}

TEST(Localization, EveryLanguageKeepsPlaceholders)
{
    for (const char *language : {"en", "ar", "es", "hi", "zh", "bn"})
        EXPECT_TRUE(lookup(language, "ecommerce.totalSpent", {"250"}).contains("250")) << language;
}

TEST(Localization, ChoiceIsRememberedAndWinsAtNextStart)
{
    QSettings().clear();
    Localization &l = Localization::instance();
    l.initialize(LocaleCode::fromName("fr_FR"));
    EXPECT_EQ(l.locale().toString(), "de");
    l.setLocale({"ar", {}, {}});
    EXPECT_TRUE(l.isRightToLeft());
    l.initialize(LocaleCode::fromName("en_US"));
    EXPECT_EQ(l.locale().toString(), "ar");
    EXPECT_EQ(l.translate("menu.ecommerce"), lookup("ar", "menu.ecommerce"));
    QSettings().clear();
}
