// The rules of the form kit: the first failing rule gives the message, and the number, URL and
// length rules at their edges.

#include "ui/widgets/form/field_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace Rules;

// Every rule in the table carries this message, so a case fails exactly when its rule returns this
// text.
const QString kBad = QStringLiteral("bad");

// One table row: a name for failure output, the rule, the text it checks and whether that text
// should pass.
struct RuleCase
{
    const char *name;
    FieldRule rule;
    QString text;
    bool passes;
};

class RuleTable : public ::testing::TestWithParam<RuleCase>
{
};

TEST_P(RuleTable, PassesOrGivesItsMessage)
{
    const RuleCase &c = GetParam();
    // A rule returns an empty string when the text passes and its own message when it fails.
    EXPECT_EQ(c.rule(c.text), c.passes ? QString() : kBad)
        << c.name << " on " << c.text.toStdString();
}

// Builds a run of nines; 18 nines fit in a signed 64-bit integer, while 19 and 30 do not.
QString digits(int count)
{
    return QString(count, QLatin1Char('9'));
}

// The rows probe edges: required passes a single space and fails only the empty text here;
// lengthBetween accepts both 5 and 10 characters; a URL needs a scheme and fails with a fragment,
// a non-numeric port or a blank; 1e999 overflows a double and fails like nan; wholeNumber rejects
// 30 digits, yet wholeAtLeast accepts 19.
INSTANTIATE_TEST_SUITE_P(
    FormRules, RuleTable,
    ::testing::Values(
        RuleCase {"required empty", required(kBad), QString(), false},
        RuleCase {"required blank", required(kBad), QStringLiteral(" "), true},
        RuleCase {"url scheme", absoluteUrl(kBad), QStringLiteral("https://example.com/a?b=1"),
                  true},
        RuleCase {"url mail link", absoluteUrl(kBad), QStringLiteral("mailto:someone@example.com"),
                  true},
        RuleCase {"url no scheme", absoluteUrl(kBad), QStringLiteral("www.example.com"), false},
        RuleCase {"url fragment", absoluteUrl(kBad), QStringLiteral("https://example.com/#top"),
                  false},
        RuleCase {"url bad port", absoluteUrl(kBad), QStringLiteral("http://example.com:port/"),
                  false},
        RuleCase {"url blank inside", absoluteUrl(kBad), QStringLiteral("http://exa mple.com"),
                  false},
        RuleCase {"real exponent", realNumber(kBad), QStringLiteral("1e3"), true},
        RuleCase {"real negative", realNumber(kBad), QStringLiteral("-2.5"), true},
        RuleCase {"real letters", realNumber(kBad), QStringLiteral("12a"), false},
        RuleCase {"real overflow", realNumber(kBad), QStringLiteral("1e999"), false},
        RuleCase {"real not a number", realNumber(kBad), QStringLiteral("nan"), false},
        RuleCase {"length 4", lengthBetween(5, 10, kBad), QStringLiteral("abcd"), false},
        RuleCase {"length 5", lengthBetween(5, 10, kBad), QStringLiteral("abcde"), true},
        RuleCase {"length 10", lengthBetween(5, 10, kBad), QStringLiteral("abcdefghij"), true},
        RuleCase {"length 11", lengthBetween(5, 10, kBad), QStringLiteral("abcdefghijk"), false},
        RuleCase {"whole 18 digits", wholeNumber(kBad), digits(18), true},
        RuleCase {"whole 30 digits", wholeNumber(kBad), digits(30), false},
        RuleCase {"whole fraction", wholeNumber(kBad), QStringLiteral("6.5"), false},
        RuleCase {"at least 5", wholeAtLeast(6, kBad), QStringLiteral("5"), false},
        RuleCase {"at least 6", wholeAtLeast(6, kBad), QStringLiteral("6"), true},
        RuleCase {"at least huge", wholeAtLeast(6, kBad), digits(19), true},
        RuleCase {"at most 6", wholeAtMost(6, kBad), QStringLiteral("6"), true},
        RuleCase {"at most 7", wholeAtMost(6, kBad), QStringLiteral("7"), false},
        RuleCase {"between 5", wholeBetween(6, 100, kBad), QStringLiteral("5"), false},
        RuleCase {"between 100", wholeBetween(6, 100, kBad), QStringLiteral("100"), true},
        RuleCase {"between 101", wholeBetween(6, 100, kBad), QStringLiteral("101"), false},
        RuleCase {"contains both", containsAll({"@", "."}, kBad), QStringLiteral(".a@b"), true},
        RuleCase {"contains one", containsAll({"@", "."}, kBad), QStringLiteral("a@b"), false}));

// Rules are checked in the order given and the first failure's message is returned; an empty
// result means every rule passed.
TEST(FieldRules, TheFirstFailingRuleGivesTheMessage)
{
    const FieldRules rules {required(QStringLiteral("empty")), wholeNumber(QStringLiteral("nan")),
                            wholeAtLeast(6, QStringLiteral("small"))};
    EXPECT_EQ(rules.firstFailure(QString()), QStringLiteral("empty"));
    EXPECT_EQ(rules.firstFailure(QStringLiteral("x")), QStringLiteral("nan"));
    // Forty digits fail wholeNumber, so its message comes back rather than anything from
    // wholeAtLeast, though the value is far above 6.
    EXPECT_EQ(rules.firstFailure(digits(40)), QStringLiteral("nan"));
    // Three is a valid whole number but below 6, so only the third rule fails.
    EXPECT_EQ(rules.firstFailure(QStringLiteral("3")), QStringLiteral("small"));
    EXPECT_EQ(rules.firstFailure(QStringLiteral("7")), QString());
}

} // namespace
