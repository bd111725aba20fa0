/*
 * Tests locale selection and text lookup. chooseStartLocale picks the start locale from a saved
 * choice first, then the display languages in order, then English; the fallback locale is kept
 * only when it was saved. Localization translates dotted keys from a loaded catalogue and fills
 * "{}" placeholders. A key a language lacks shows the English text and a wholly unknown key shows
 * the key itself, each with a warning. The initialize tests show a chosen locale being saved in
 * QSettings and winning at the next start.
 */
#include "core/codegen_loader.h"
#include "core/locale_choice.h"
#include "core/localization.h"

#include <QSettings>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace {
// `display`: the display languages, most wanted first, separated by spaces.
LocaleCode choose(const char *saved, const char *display)
{
    std::optional<LocaleCode> savedCode;
    if (saved)
        savedCode = LocaleCode::fromName(QString::fromLatin1(saved));
    QList<LocaleCode> languages;
    for (const QString &name : QString::fromLatin1(display).split(' ', Qt::SkipEmptyParts))
        languages << LocaleCode::fromName(name);
    // Every case uses the application's own supported list and fallback, so the expectations
    // follow the shipped catalogues.
    return chooseStartLocale(savedCode, languages, supportedLocales(), fallbackLocale());
}

QString lookup(const char *language, const char *key, const QStringList &args = {})
{
    Localization &l = Localization::instance();
    // Only the bare language is loaded. For a language with no catalogue, such as "de", the loader
    // returns nothing and an empty map is set, so every text must come from the English fallback.
    l.setTranslations(
        {language, {}, {}},
        CodegenLoader::load("assets/translations", {language, {}, {}}).value_or(QVariantMap()));
    return l.translate(QString::fromLatin1(key), args);
}

// Shared by the warning tests; each resets it before installing countWarnings and restores the
// previous handler afterwards.
int g_warnings = 0;
void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &)
{
    // Only warnings are counted; other message types pass unnoticed.
    if (type == QtWarningMsg)
        ++g_warnings;
}
} // namespace

TEST(LocaleChoice, StartLocaleFollowsSavedThenDisplayLanguagesThenEnglish)
{
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {nullptr, "es_MX", "es"},
        {"ar", "en_US", "ar"},
        {nullptr, "en_US", "en"},
        {nullptr, "zh_Hant_TW", "zh"},
        {nullptr, "bn-BD", "bn"},
        {nullptr, "hi_IN", "hi"},
        // Display languages without a catalogue start in English, not in the fallback "de".
        {nullptr, "fr_FR", "en"},
        {nullptr, "de-DE ja-JP", "en"},
        {nullptr, "C", "en"},
        {nullptr, "", "en"},
        // The display languages in order: the first one with a catalogue wins.
        {nullptr, "fr-FR es-MX en-US", "es"},
        {nullptr, "en-US es-MX", "en"},
        {nullptr, "ja zh-CN ar", "zh"},
        // A saved choice: "de" stays valid, one without a catalogue falls through.
        {"de", "es_MX", "de"},
        {"fr", "en_US", "en"},
        {"fr", "ar-EG", "ar"},
    };
    // Each case is a saved choice, the display languages and the expected result. A null saved
    // choice stands for nothing saved, and an empty display string for no display languages.
    for (const auto &[saved, system, expected] : cases)
        EXPECT_EQ(choose(saved, system).toString(), QString::fromLatin1(expected))
            << (saved ? saved : "-") << " " << system;
}

TEST(LocaleChoice, LocaleNamesParseIntoParts)
{
    EXPECT_EQ(LocaleCode::fromName("zh-Hant-TW"), (LocaleCode {"zh", "Hant", "TW"}));
    EXPECT_EQ(LocaleCode::fromName("es_MX").toString(), "es_MX");
    // The legacy Hebrew code "iw" is normalised to "he".
    EXPECT_EQ(LocaleCode::fromName("iw_IL").language, "he");
    EXPECT_EQ(LocaleCode::fromQLocale(QLocale(QLocale::Spanish, QLocale::Mexico)).toString(),
              "es_MX");
}

TEST(Localization, CatalogueHoldsTheSixLanguagesAndNoFallback)
{
    QStringList languages = CodegenLoader::languages();
    languages.sort();
    EXPECT_EQ(languages, QStringList({"ar", "bn", "en", "es", "hi", "zh"}));
    // Catalogues exist only per bare language: neither the fallback "de" nor the regional es-MX
    // has one of its own.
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
    // Three failed lookups give three warnings, because each lookup warns exactly once.
    EXPECT_EQ(lookup("en", "menu.noSuchKey"), "menu.noSuchKey");
    EXPECT_EQ(lookup("en", "menu"), "menu"); // a namespace is not a text
    // A key below a text, rather than below a namespace, is also unknown.
    EXPECT_EQ(lookup("en", "menu.ecommerce.deeper"), "menu.ecommerce.deeper");
    qInstallMessageHandler(previous);
    EXPECT_EQ(g_warnings, 3);
}

TEST(Localization, KeysMissingInALanguageShowTheEnglishTextAndWarn)
{
    const char *keys[] = {"menu.themeCustomization", "menu.flatDesign", "menu.material3Design",
                          "menu.lightTopNav",        "menu.darkTopNav", "menu.lightSideNav",
                          "menu.darkSideNav"};
    for (const char *language : {"es", "zh", "hi", "ar"}) {
        for (const char *key : keys) {
            g_warnings = 0;
            const QtMessageHandler previous = qInstallMessageHandler(countWarnings);
            const QString text = lookup(language, key);
            qInstallMessageHandler(previous);
            EXPECT_EQ(text, lookup("en", key)) << language << " " << key;
            // Differing from the key proves that the English text is used, not the key shown for
            // unknown keys.
            EXPECT_NE(text, QString::fromLatin1(key)) << language << " " << key;
            EXPECT_EQ(g_warnings, 1) << language << " " << key;
        }
        // Shows the language's catalogue is really loaded, because a key it does have differs from
        // English.
        EXPECT_NE(lookup(language, "menu.ecommerce"), lookup("en", "menu.ecommerce")) << language;
    }
    EXPECT_EQ(lookup("en", "menu.flatDesign"), "Flat Design");
}

TEST(Localization, FallbackLocaleShowsTheEnglishTexts)
{
    EXPECT_EQ(lookup("de", "menu.ecommerce"), "eCommerce");
    for (const char *key : {"menu.dashboards", "chat.search", "charts.title"}) {
        const QString english = lookup("en", key);
        EXPECT_NE(english, QString::fromLatin1(key)) << key;
        EXPECT_EQ(lookup("de", key), english) << key;
    }
    // Placeholders are filled even when the text comes from English.
    EXPECT_EQ(lookup("de", "ecommerce.totalSpent", {"250"}), "Total Spent: 250");
    EXPECT_EQ(lookup("de", "menu.noSuchKey"), "menu.noSuchKey");
}

TEST(Localization, EveryLanguageKeepsPlaceholders)
{
    for (const char *language : {"en", "ar", "es", "hi", "zh", "bn"})
        EXPECT_TRUE(lookup(language, "ecommerce.totalSpent", {"250"}).contains("250")) << language;
}

TEST(Localization, ChoiceIsRememberedAndWinsAtNextStart)
{
    // Clears the saved locale so the first initialize falls back to the display language. It is
    // cleared again at the end so later tests start the same way.
    QSettings().clear();
    Localization &l = Localization::instance();
    l.initialize({LocaleCode::fromName("fr_FR")});
    EXPECT_EQ(l.locale().toString(), "en");
    EXPECT_EQ(l.translate("menu.ecommerce"), "eCommerce");
    l.setLocale({"ar", {}, {}});
    EXPECT_TRUE(l.isRightToLeft());
    // The display language is now en_US, yet the locale saved by setLocale takes precedence.
    l.initialize({LocaleCode::fromName("en_US")});
    EXPECT_EQ(l.locale().toString(), "ar");
    EXPECT_EQ(l.translate("menu.ecommerce"), lookup("ar", "menu.ecommerce"));
    QSettings().clear();
}

TEST(Localization, SavedFallbackChoiceStaysAndShowsEnglish)
{
    QSettings().clear();
    // A saved fallback locale stays current even though the display language has a catalogue. Its
    // texts come from English and it reads left to right.
    QSettings().setValue("localization/locale", "de");
    Localization &l = Localization::instance();
    l.initialize({LocaleCode::fromName("es_MX")});
    EXPECT_EQ(l.locale().toString(), "de");
    EXPECT_FALSE(l.isRightToLeft());
    EXPECT_EQ(l.translate("menu.ecommerce"), "eCommerce");
    EXPECT_EQ(l.translate("ecommerce.totalSpent", {"250"}), "Total Spent: 250");
    QSettings().clear();
}

TEST(LocaleChoice, DisplayLanguagesAreTheUiLanguagesInOrder)
{
    const QLocale taiwan(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan);
    const QList<LocaleCode> languages = displayLanguages(taiwan);
    ASSERT_FALSE(languages.isEmpty());
    EXPECT_EQ(languages.first(), LocaleCode::fromName(taiwan.uiLanguages().first()));
    EXPECT_EQ(languages.first(), (LocaleCode {"zh", "Hant", "TW"}));
    // indexOf finds each entry at its own position only if no earlier entry equals it.
    for (qsizetype i = 0; i < languages.size(); ++i)
        EXPECT_EQ(languages.indexOf(languages.at(i)), i) << "no duplicates";
    // Spanish (Mexico) as the display language, whatever the region format says.
    const LocaleCode mexico = displayLanguages(QLocale(QLocale::Spanish, QLocale::Mexico)).first();
    EXPECT_EQ(mexico.language, "es");
    EXPECT_EQ(mexico.country, "MX");
}
