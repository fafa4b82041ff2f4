/*
 * Checks currency conversion against fixed decimal results, with the US dollar as the middle step:
 * an amount is multiplied by the dollar value of its source and divided by that of its target.
 * Some cases compare exact digits, others allow a tiny margin where the quotient has to be
 * rounded. A sweep over the listed codes then ties Convert() to UsdValue(), so that a missing or
 * misplaced table row shows up.
 */
#include "foundation/CurrencyConverter.h"

#include <gtest/gtest.h>

using Corvane::CurrencyConverter;
using Corvane::Decimal;

namespace {

// value() throws on text that does not parse, so a mistyped literal ends the test instead of
// quietly becoming zero.
Decimal D(const char* text) {
    return Decimal::Parse(text).value();
}

}  // namespace

TEST(CurrencyConverter, ConvertsThroughUsDollarValues) {
    EXPECT_EQ(CurrencyConverter::Convert(D("4.99"), "EUR", "").ToString(), "5.368303625243019");
    // Leaving the target out converts to dollars, and codes match in either letter case.
    EXPECT_EQ(CurrencyConverter::Convert(D("4.99"), "eur").ToString(), "5.368303625243019");
    EXPECT_EQ(CurrencyConverter::Convert(Decimal(100), "usd", "jpy").ToString(), "13903.566701269998956093160594");
    // Compared as a Decimal, not as text, so the trailing zero of 2.50 does not matter.
    EXPECT_EQ(CurrencyConverter::Convert(D("2.50"), "usd", "USD"), D("2.5"));
    // Converting a single unit to dollars exposes the table's own value for that currency.
    EXPECT_EQ(CurrencyConverter::Convert(Decimal(1), "kwd", "usd"), D("3.2664127454858"));
    EXPECT_EQ(CurrencyConverter::Convert(Decimal(1), "irr", "usd"), D("0.000023835909530758"));
}

TEST(CurrencyConverter, ConvertsBetweenTwoOtherCurrenciesThroughTheirDollarValues) {
    // Worked by hand from the table's rows: amount x dollars per unit of the source / dollars per unit of the target.
    const struct {
        // The rows support each other: 7.5 times the first result gives the second, and 4.99
        // divided by the first gives the fourth.
        const char* amount;
        const char* from;
        const char* to;
        const char* expected;
    } cases[] = {
        {"1", "gbp", "eur", "1.1636879160787036754692632557"},
        {"7.5", "GBP", "eur", "8.7276593705902775660194744175"},
        {"2500", "jpy", "eur", "16.713879182655763494545295770"},
        {"4.99", "eur", "gbp", "4.2880912752062224352371725059"},
    };
    for (const auto& c : cases) {
        const Decimal result = CurrencyConverter::Convert(D(c.amount), c.from, c.to);
        const Decimal difference = result - D(c.expected);
        // Multiplying and dividing in another order may round the last digits differently, so the
        // result only has to lie strictly within a tiny margin, tested from both sides because the
        // difference is signed.
        EXPECT_LT(difference, D("0.000000000000000000000001"))
            << c.amount << " " << c.from << ": " << result.ToString();
        EXPECT_GT(difference, D("-0.000000000000000000000001"))
            << c.amount << " " << c.from << ": " << result.ToString();
    }
}

TEST(CurrencyConverter, UnknownOrMissingCodesGiveZero) {
    // Zero comes back instead of an exception, for an unknown target as well, although dividing a
    // Decimal by zero throws.
    EXPECT_TRUE(CurrencyConverter::Convert(Decimal(5), "xyz", "usd").IsZero());
    EXPECT_TRUE(CurrencyConverter::Convert(Decimal(5), "usd", "xyz").IsZero());
    EXPECT_TRUE(CurrencyConverter::Convert(Decimal(5), "", "usd").IsZero());
}

TEST(CurrencyConverter, EveryListedCodeConverts) {
    const char* codes[] = {
        "aed", "afn", "all", "amd", "ang", "aoa", "ars", "aud", "awg", "azn", "bam", "bbd", "bdt", "bgn", "bhd",
        "bif", "bnd", "bob", "brl", "bsd", "bwp", "byn", "bzd", "cad", "cdf", "chf", "clp", "cny", "cop", "crc",
        "cup", "cve", "czk", "djf", "dkk", "dop", "dzd", "egp", "ern", "etb", "eur", "fjd", "gbp", "gel", "ghs",
        "gip", "gmd", "gnf", "gtq", "gyd", "hkd", "hnl", "hrk", "htg", "huf", "idr", "ils", "inr", "iqd", "irr",
        "isk", "jmd", "jod", "jpy", "kes", "kgs", "khr", "kmf", "krw", "kwd", "kzt", "lak", "lbp", "lkr", "lrd",
        "lsl", "lyd", "mad", "mdl", "mga", "mkd", "mmk", "mnt", "mop", "mro", "mru", "mur", "mvr", "mwk", "mxn",
        "myr", "mzn", "nad", "ngn", "nio", "nok", "npr", "nzd", "omr", "pab", "pen", "pgk", "php", "pkr", "pln",
        "pyg", "qar", "ron", "rsd", "rub", "rwf", "sar", "sbd", "scr", "sdg", "sek", "sgd", "sos", "srd", "ssp",
        "stn", "svc", "syp", "szl", "thb", "tjs", "tmt", "tnd", "top", "try", "ttd", "twd", "tzs", "uah", "ugx",
        "usd", "uyu", "uzs", "ves", "vnd", "vuv", "wst", "xaf", "xcd", "xof", "xpf", "yer", "zar", "zmw"};
    // Pins the length of the list: adding or dropping a code without changing this number stops
    // the build.
    static_assert(sizeof codes / sizeof codes[0] == 149);
    for (const char* code : codes) {
        const Decimal value = CurrencyConverter::UsdValue(code);
        EXPECT_GT(value, Decimal(0)) << code;
        EXPECT_LE(value, D("3.2664127454858")) << code;  // kwd is the most valuable unit
        // One dollar into the currency and back again, within the precision of the division.
        const Decimal roundTrip = CurrencyConverter::Convert(Decimal(1), "usd", code) * value;
        EXPECT_LT(roundTrip - Decimal(1), D("0.0000000000000001")) << code;
        EXPECT_GT(roundTrip - Decimal(1), D("-0.0000000000000001")) << code;
    }
    // The dollar is the unit of the table, so its value has to be exactly 1 for conversions from
    // or to dollars to hold.
    EXPECT_EQ(CurrencyConverter::UsdValue("usd"), Decimal(1));
}
