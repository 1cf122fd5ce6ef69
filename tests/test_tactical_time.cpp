#include "clock_text.h"
#include "example_rows.h"
#include "tactical_time.h"
#include "text.h"

#include <QTest>

using namespace std::chrono;
using core::MonthLanguage;
using namespace Qt::StringLiterals;

class TacticalTimeTest : public QObject {
    Q_OBJECT

private slots:
    void writesMoment_data() { addBuilderExampleRows(); }

    void writesMoment()
    {
        QFETCH(int, example);
        const BuilderExample& e = kBuilderExamples[example];
        const auto written = core::writeTactical(e.moment.date, e.moment.time, MonthLanguage::German);
        QCOMPARE(QString::fromStdU16String(written), QString::fromUtf16(e.tactical));
        QCOMPARE(written.size(), 11u);
        QCOMPARE(QString::fromStdU16String(core::formatClockTime(e.moment.time)), QString::fromUtf16(e.time));
        QCOMPARE(QString::fromStdU16String(core::formatDate(e.moment.date)), QString::fromUtf16(e.date));
    }

    void namesEveryMonth_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        for (int month = 1; month <= 12; ++month) {
            QTest::addRow("%d", month) << month << QString::fromUtf16(kGermanMonthNames[month - 1])
                                       << QString::fromUtf16(kEnglishMonthNames[month - 1]);
        }
    }

    void namesEveryMonth()
    {
        QFETCH(int, month);
        QFETCH(QString, german);
        QFETCH(QString, english);
        const auto date = year{2009} / month / 14;
        const core::ClockTime time{16, 38, 0};
        QCOMPARE(QString::fromStdU16String(core::writeTactical(date, time, MonthLanguage::German)).mid(6, 3), german);
        QCOMPARE(QString::fromStdU16String(core::writeTactical(date, time, MonthLanguage::English)).mid(6, 3), english);
    }

    // Bytes that are no UTF-8 are no characters, least of all digits.
    void readsOnlyUtf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ä, €, an emoji") << "\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80"_ba << u"ä€\U0001F600"_s;
        QTest::newRow("1 overlong in two bytes") << "\xc0\xb1\x34"_ba << u"\ufffd\ufffd4"_s;
        QTest::newRow("in three") << "\xe0\x80\xb1"_ba << u"\ufffd\ufffd\ufffd"_s;
        QTest::newRow("in four") << "\xf0\x80\x80\xb1"_ba << u"\ufffd\ufffd\ufffd\ufffd"_s;
        QTest::newRow("a surrogate") << "\xed\xa0\x80"_ba << u"\ufffd\ufffd\ufffd"_s;
        QTest::newRow("beyond U+10FFFF") << "\xf4\x90\x80\x80"_ba << u"\ufffd\ufffd\ufffd\ufffd"_s;
        QTest::newRow("cut short") << "\xe2\x82"_ba << u"\ufffd\ufffd"_s;
        QTest::newRow("a byte no sequence begins with") << "\xf8\x31"_ba << u"\ufffd1"_s;
    }

    void readsOnlyUtf8()
    {
        QFETCH(QByteArray, bytes);
        QTEST(QString::fromStdU16String(core::fromUtf8(bytes.toStdString())), "text");
    }

    void marchIsThreeCharacters()
    {
        const auto name = core::monthName(3, MonthLanguage::German);
        QCOMPARE(name.size(), 3u);
        QCOMPARE(name[1], u'\u00e4');
    }
};

QTEST_APPLESS_MAIN(TacticalTimeTest)
#include "test_tactical_time.moc"
