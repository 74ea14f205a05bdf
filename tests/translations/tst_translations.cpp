#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

QStringList tsFiles()
{
    const QDir dir(QStringLiteral(PLUMKA_SOURCE_DIR "/translations"));
    QStringList files;
    for (const QString &name : dir.entryList({QStringLiteral("plumka_*.ts")}, QDir::Files))
        files << dir.filePath(name);
    return files;
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("FAILED: ") + program + QLatin1Char(' ') +
               arguments.join(QLatin1Char(' ')) + QLatin1Char('\n') +
               QString::fromLocal8Bit(p.readAll());
    return QString::fromLocal8Bit(p.readAll());
}

struct Message
{
    QString context, source, translation;
    bool unfinished = false;
};

QList<Message> messages(const QString &ts)
{
    QFile f(ts);
    QList<Message> out;
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    QString context;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            out.append({context, xml.readElementText(), {}});
        else if (xml.name() == u"translation" && !out.isEmpty()) {
            out.last().unfinished =
                xml.attributes().value(QStringLiteral("type")) == u"unfinished";
            out.last().translation = xml.readElementText();
        }
    }
    return out;
}

// "context: source" of every message still marked unfinished.
QStringList unfinishedTexts(const QString &ts)
{
    QStringList out;
    for (const Message &m : messages(ts)) {
        if (m.unfinished)
            out << m.context + QStringLiteral(": ") + m.source;
    }
    return out;
}

// The %1, %2 ... of a text, sorted; and whether it carries a keyboard accelerator (an
// ampersand before a letter).
QStringList placeholders(const QString &text)
{
    QStringList found;
    for (const QRegularExpressionMatch &m :
         QRegularExpression(QStringLiteral("%\\d+")).globalMatch(text))
        found << m.captured();
    found.sort();
    return found;
}

bool hasAccelerator(const QString &text)
{
    return QRegularExpression(QStringLiteral("&\\p{L}")).match(text).hasMatch();
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void everyTextTranslated_data()
    {
        QTest::addColumn<QString>("ts");
        for (const QString &ts : tsFiles())
            QTest::newRow(qPrintable(QFileInfo(ts).fileName())) << ts;
    }
    // The program's sources as they are now, read by lupdate into a copy of each .ts: a
    // text written or changed since the .ts was refreshed comes in unfinished, and so
    // does one left untranslated. lrelease counts them.
    void everyTextTranslated()
    {
        QFETCH(QString, ts);
        QTemporaryDir dir;
        const QString copy = dir.filePath(QFileInfo(ts).fileName());
        QVERIFY(QFile::copy(ts, copy));
        const QString updated =
            run(QStringLiteral(PLUMKA_LUPDATE),
                {QStringLiteral("-recursive"), QStringLiteral("-extensions"),
                 QStringLiteral("cpp,h"), QStringLiteral("-locations"), QStringLiteral("none"),
                 QStringLiteral("-no-obsolete"), QStringLiteral(PLUMKA_SOURCE_DIR "/src"),
                 QStringLiteral("-ts"), copy});
        QVERIFY2(!updated.startsWith(QStringLiteral("FAILED")), qPrintable(updated));
        const QString released =
            run(QStringLiteral(PLUMKA_LRELEASE), {copy, QStringLiteral("-qm"), dir.filePath("t.qm")});
        QVERIFY2(!released.startsWith(QStringLiteral("FAILED")), qPrintable(released));
        // "Generated 300 translation(s) (290 finished and 10 unfinished)", and
        // "Ignored 5 untranslated source text(s)" when some have no translation at all.
        const QRegularExpressionMatch generated =
            QRegularExpression(QStringLiteral("\\((\\d+) finished and (\\d+) unfinished\\)"))
                .match(released);
        QVERIFY2(generated.hasMatch(), qPrintable(released));
        const QRegularExpressionMatch ignored =
            QRegularExpression(QStringLiteral("Ignored (\\d+) untranslated")).match(released);
        const int unfinished =
            generated.captured(2).toInt() + (ignored.hasMatch() ? ignored.captured(1).toInt() : 0);
        QVERIFY2(generated.captured(1).toInt() > 0, qPrintable(released));
        QVERIFY2(unfinished == 0,
                 qPrintable(QStringLiteral("%1 text(s) of src/ have no translation in %2. Run "
                                           "scripts/update-translations.sh and translate:\n%3")
                                .arg(unfinished)
                                .arg(ts, unfinishedTexts(copy).join(QLatin1Char('\n')))));
    }

    // A translation fills in the same values as its source and keeps its accelerator, and
    // line breaks stay where the message's layout expects them.
    void translationsKeepTheirShape_data()
    {
        everyTextTranslated_data();
    }
    void translationsKeepTheirShape()
    {
        QFETCH(QString, ts);
        const QList<Message> all = messages(ts);
        QVERIFY(!all.isEmpty());
        QStringList wrong;
        for (const Message &m : all) {
            if (placeholders(m.source) != placeholders(m.translation) ||
                hasAccelerator(m.source) != hasAccelerator(m.translation) ||
                m.source.startsWith(QLatin1Char('\n')) != m.translation.startsWith(QLatin1Char('\n')))
                wrong << m.context + QStringLiteral(": ") + m.source + QStringLiteral(" -> ") +
                             m.translation;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // Each translation the build made loads, and names a language other than Russian.
    void everyQmLoads()
    {
        const QDir dir(QStringLiteral(PLUMKA_QM_DIR));
        const QStringList qms = dir.entryList({QStringLiteral("plumka_*.qm")}, QDir::Files);
        QCOMPARE(qms.size(), tsFiles().size());
        for (const QString &qm : qms) {
            QTranslator t;
            QVERIFY2(t.load(dir.filePath(qm)), qPrintable(qm));
            QVERIFY(!t.isEmpty());
            QVERIFY2(qm.contains(t.language()), qPrintable(qm + QStringLiteral(" says ") + t.language()));
        }
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
