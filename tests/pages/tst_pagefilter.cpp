#include "pages/PageFilter.h"

#include <QTest>

class TestPageFilter : public QObject
{
    Q_OBJECT
private slots:
    void matches_data();
    void matches();
};

void TestPageFilter::matches_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("blank lists every shown page") << "  " << QStringList{"Ёлка", "Дела", "Главная страница", "Идеи ёлки", "Работа Дела", "ΣΩ"};
    QTest::newRow("beginning first, then inside") << "дел" << QStringList{"Дела", "Работа Дела"};
    QTest::newRow("capitals and ё") << "ЕЛК" << QStringList{"Ёлка", "Идеи ёлки"};
    QTest::newRow("deleted page is not offered") << "архив" << QStringList{};
    QTest::newRow("shared fold byte") << "σ" << QStringList{"ΣΩ"};
    // "ģ" is kept as the byte of "σ": the name itself tells them apart.
    QTest::newRow("shared fold byte, other letter") << "ģ" << QStringList{};
    QTest::newRow("no match") << "xyz" << QStringList{};
}

// Names that begin with the query lead, each group in the list's order; folding takes
// capitals and "ё" as equal, and a byte several letters share is checked on the name.
void TestPageFilter::matches()
{
    QFETCH(QString, query);
    QFETCH(QStringList, names);
    const QList<PageEntry> entries{
        {"Ёлка", "Ёлка.rtf"},         {"Дела", "Дела.rtf"},           {"Архив", "Архив.rtf", true},
        {"Главная страница", "g.rtf"}, {"Идеи ёлки", "Идеи ёлки.rtf"}, {"Работа Дела", "r.rtf"},
        {"ΣΩ", "s.rtf"},
    };
    PageFilter filter;
    filter.setEntries(entries);
    QStringList got;
    for (int k : filter.matches(query))
        got << entries.at(k - 1).name;
    QCOMPARE(got, names);
}

QTEST_GUILESS_MAIN(TestPageFilter)
#include "tst_pagefilter.moc"
