// Other programs as judges of a saved page: a page made in the text control with
// Cyrillic, a background, a table and lists is saved the program's way and read by
// pandoc and by LibreOffice (headless) where they are installed; each must find the same
// text, colours, cells and items.
#include "editing/ListCommands.h"
#include "editing/TableCommands.h"
#include "pages/RichTextEdit.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextTable>

namespace {

// The texts of the HTML elements `tag`, tags taken out and blanks joined. LibreOffice
// leaves its list items open, so an item ends where the next one or its list does.
QStringList texts(const QString &html, const QString &tag)
{
    const QRegularExpression element(
        QStringLiteral("<%1[ >].*?(?=<%1[ >]|</%1>|</ul>|</ol>)").arg(tag),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    QStringList found;
    for (auto it = element.globalMatch(html); it.hasNext();) {
        QString text = it.next().captured(0);
        text.remove(markup);
        found.append(text.simplified());
    }
    return found;
}

QString run(const QString &program, const QStringList &arguments, const QString &output = {})
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(45000) || process.exitCode() != 0) {
        process.kill();
        return QString();
    }
    if (output.isEmpty())
        return QString::fromUtf8(process.readAllStandardOutput());
    QFile file(output);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class tst_PageJudges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void judged_data();
    void judged();

private:
    QTemporaryDir m_dir;
    QString m_page;
};

void tst_PageJudges::initTestCase()
{
    QVERIFY(m_dir.isValid());
    RichTextEdit edit;
    QTextCursor c = edit.textCursor();
    QTextCharFormat red;
    red.setForeground(QColor(255, 0, 0));
    QTextCharFormat yellow;
    yellow.setBackground(QColor(255, 255, 0));
    c.insertText(QStringLiteral("Привет, "), red);
    c.insertText(QStringLiteral("мир"), yellow);
    c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    TableCommands::insertTable(c);
    QTextTable *table = c.currentTable();
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Ячейка А"));
    table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("Ячейка Б"));
    table->cellAt(1, 0).firstCursorPosition().insertText(QStringLiteral("Ячейка В"));
    table->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("Ячейка Г"));
    c = table->lastCursorPosition();
    c.movePosition(QTextCursor::NextBlock);
    c.insertText(QStringLiteral("Первый пункт"));
    ListCommands::toggleList(c, QTextListFormat::ListDisc);
    c.insertBlock();
    c.insertText(QStringLiteral("Второй пункт"));
    c.insertBlock();
    c.insertText(QStringLiteral("Шаг один"));
    ListCommands::toggleList(c, QTextListFormat::ListDecimal);
    c.insertBlock();
    c.insertText(QStringLiteral("Шаг два"));
    m_page = m_dir.filePath(QStringLiteral("Страница.rtf"));
    QString error;
    QVERIFY2(edit.saveFile(m_page, &error), qPrintable(error));
}

void tst_PageJudges::judged_data()
{
    QTest::addColumn<QString>("judge");
    QTest::addColumn<bool>("seesColours");
    QTest::newRow("pandoc") << QStringLiteral("pandoc") << false;
    QTest::newRow("LibreOffice") << QStringLiteral("soffice") << true;
}

void tst_PageJudges::judged()
{
    QFETCH(QString, judge);
    QFETCH(bool, seesColours);
    const QString program = QStandardPaths::findExecutable(judge);
    if (program.isEmpty())
        QSKIP("not installed here");
    QString html;
    if (judge == u"pandoc") {
        html = run(program, {QStringLiteral("-f"), QStringLiteral("rtf"), QStringLiteral("-t"),
                             QStringLiteral("html"), m_page});
    } else {
        const QString out = m_dir.filePath(QStringLiteral("out"));
        html = run(program,
                   {QStringLiteral("-env:UserInstallation=file://") + m_dir.filePath("profile"),
                    QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                    QStringLiteral("html"), QStringLiteral("--outdir"), out, m_page},
                   out + QStringLiteral("/Страница.html"));
    }
    QVERIFY2(!html.isEmpty(), "the judge read nothing");
    QVERIFY2(html.contains(QStringLiteral("Привет")) && html.contains(QStringLiteral("мир")),
             qPrintable(html));
    QCOMPARE(texts(html, QStringLiteral("td")),
             QStringList({QStringLiteral("Ячейка А"), QStringLiteral("Ячейка Б"),
                          QStringLiteral("Ячейка В"), QStringLiteral("Ячейка Г")}));
    QCOMPARE(texts(html, QStringLiteral("li")),
             QStringList({QStringLiteral("Первый пункт"), QStringLiteral("Второй пункт"),
                          QStringLiteral("Шаг один"), QStringLiteral("Шаг два")}));
    QCOMPARE(html.count(QStringLiteral("<ul")), 1);
    QCOMPARE(html.count(QStringLiteral("<ol")), 1);
    if (seesColours) {
        QVERIFY2(html.contains(QRegularExpression(QStringLiteral("background: #ffff00[^>]*>(<[^>]*>)*мир"))),
                 qPrintable(html));
        QVERIFY2(html.contains(QRegularExpression(QStringLiteral("color=\"#ff0000\">(<[^>]*>)*Привет"))),
                 qPrintable(html));
    }
}

QTEST_MAIN(tst_PageJudges)
#include "tst_pagejudges.moc"
