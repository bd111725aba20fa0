// Input filters: the mask formatter's rules (placeholders, literals, length, paste, cursor and
// backspace over a literal), the digits-only filter, and both at work in a real line edit.

#include "ui/widgets/form/input_filter.h"
#include "ui/widgets/form/mask_formatter.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kDate = QStringLiteral("##/##/####");

MaskFormatter emailMask()
{
    return MaskFormatter(
        QString(50, QLatin1Char(' ')),
        {{QLatin1Char(' '), QRegularExpression(QStringLiteral("^[a-zA-Z0-9@._-]$"))}});
}

// Types `input` one character at a time at the end, as a user would.
QString typed(const InputFilter &filter, const QString &input)
{
    TextEdit state;
    for (const QChar c : input) {
        const QString next = state.text + c;
        state = filter.apply(state, {next, int(next.size())});
    }
    return state.text;
}

struct MaskCase
{
    const char *name;
    QString mask;
    QString input;
    QString expected;
};

class MaskTyping : public ::testing::TestWithParam<MaskCase>
{
};

TEST_P(MaskTyping, KeepsOnlyWhatTheMaskAllows)
{
    const MaskCase &c = GetParam();
    EXPECT_EQ(typed(MaskFormatter(c.mask), c.input), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    FormMasks, MaskTyping,
    ::testing::Values(
        MaskCase {"letters", kDate, QStringLiteral("abc"), QString()},
        MaskCase {"twelve digits", kDate, QStringLiteral("123456789012"),
                  QStringLiteral("12/34/5678")},
        MaskCase {"literal waits for input", kDate, QStringLiteral("12"), QStringLiteral("12")},
        MaskCase {"literal before third", kDate, QStringLiteral("123"), QStringLiteral("12/3")},
        MaskCase {"typed slashes", kDate, QStringLiteral("12/34/5678"),
                  QStringLiteral("12/34/5678")},
        MaskCase {"mixed junk", kDate, QStringLiteral("1a2-3"), QStringLiteral("12/3")},
        MaskCase {"repeat", QStringLiteral("##########"), QStringLiteral("12345678901"),
                  QStringLiteral("1234567890")},
        MaskCase {"dash", QStringLiteral("##-#######"), QStringLiteral("123456789"),
                  QStringLiteral("12-3456789")},
        MaskCase {"date time", QStringLiteral("####-##-##T##:##:##"),
                  QStringLiteral("20240102101112"), QStringLiteral("2024-01-02T10:11:12")},
        MaskCase {"ip", QStringLiteral("###.###.###.###"), QStringLiteral("192168001001"),
                  QStringLiteral("192.168.001.001")}));

TEST(MaskFormatter, EmailMaskTakesItsCharactersUpToFifty)
{
    const MaskFormatter mask = emailMask();
    EXPECT_EQ(typed(mask, QStringLiteral("a.b-c_d@e.f")), QStringLiteral("a.b-c_d@e.f"));
    EXPECT_EQ(typed(mask, QStringLiteral("a b!c#d+e")), QStringLiteral("abcde"));
    const QString sixty(60, QLatin1Char('x'));
    EXPECT_EQ(typed(mask, sixty), QString(50, QLatin1Char('x')));
}

TEST(MaskFormatter, PasteInTheMiddleKeepsTheCursorAfterThePastedCharacters)
{
    const MaskFormatter mask(kDate);
    // "12/34" with the cursor after "1", then "99" pasted there.
    const TextEdit out = mask.apply({QStringLiteral("12/34"), 1}, {QStringLiteral("1992/34"), 3});
    EXPECT_EQ(out, (TextEdit {QStringLiteral("19/92/34"), 4}));
    // A formatted paste into an empty field keeps its literals and stops at the mask's end.
    EXPECT_EQ(mask.apply({}, {QStringLiteral("31/12/20241"), 11}),
              (TextEdit {QStringLiteral("31/12/2024"), 10}));
}

TEST(MaskFormatter, BackspaceAndDeleteOverALiteralTakeTheDigitNextToIt)
{
    const MaskFormatter mask(kDate);
    // Backspace with the cursor after the slash: the slash and the "2" before it go.
    EXPECT_EQ(mask.apply({QStringLiteral("12/34"), 3}, {QStringLiteral("1234"), 2}),
              (TextEdit {QStringLiteral("13/4"), 1}));
    // Delete with the cursor before the slash: the slash and the "3" after it go.
    EXPECT_EQ(mask.apply({QStringLiteral("12/34"), 2}, {QStringLiteral("1234"), 2}),
              (TextEdit {QStringLiteral("12/4"), 2}));
    // Backspace of the last digit drops the dangling slash too.
    EXPECT_EQ(mask.apply({QStringLiteral("12/3"), 4}, {QStringLiteral("12/"), 3}),
              (TextEdit {QStringLiteral("12"), 2}));
}

TEST(DigitsOnlyFilter, DropsEverythingButDigitsAndKeepsTheCursorInPlace)
{
    const DigitsOnlyFilter digits;
    EXPECT_EQ(digits.apply({}, {QStringLiteral("a1b2 3-"), 5}),
              (TextEdit {QStringLiteral("123"), 2}));
    EXPECT_EQ(typed(digits, QStringLiteral("x9y")), QStringLiteral("9"));
}

class FilteredLineEdit : public ::testing::Test
{
protected:
    QLineEdit edit;
};

TEST_F(FilteredLineEdit, TypingPastingAndBackspaceGoThroughTheMask)
{
    InputFilter::attach(&edit, std::make_shared<MaskFormatter>(kDate));
    QTest::keyClicks(&edit, QStringLiteral("12ab345"));
    EXPECT_EQ(edit.text(), QStringLiteral("12/34/5"));
    EXPECT_EQ(edit.cursorPosition(), 7);
    edit.setCursorPosition(3);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("13/45"));
    EXPECT_EQ(edit.cursorPosition(), 1);
    edit.selectAll();
    edit.insert(QStringLiteral("2512199999")); // a paste over everything
    EXPECT_EQ(edit.text(), QStringLiteral("25/12/1999"));
    edit.setText(QStringLiteral("x0102y2003z")); // text set by the program is fitted too
    EXPECT_EQ(edit.text(), QStringLiteral("01/02/2003"));
}

TEST_F(FilteredLineEdit, DigitsOnlyRefusesLetters)
{
    edit.setText(QStringLiteral("4a2"));
    InputFilter::attach(&edit, std::make_shared<DigitsOnlyFilter>());
    EXPECT_EQ(edit.text(), QStringLiteral("42"));
    QTest::keyClicks(&edit, QStringLiteral("x7"));
    EXPECT_EQ(edit.text(), QStringLiteral("427"));
}

} // namespace
