/*
 * Lets tests handle page files as plain text while RtfFile does the writing and reading on disk.
 * The folder is deleted together with the object.
 */
#pragma once

#include "text/RtfFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

// A throw-away program folder with page files written and read through the page format.
class PageFolder
{
public:
    QTemporaryDir dir;

    QString path(const QString &fileName) const { return dir.filePath(fileName); }

    void write(const QString &fileName, const QString &text) const
    {
        QTextDocument doc;
        doc.setPlainText(text);
        QVERIFY(RtfFile::save(doc, path(fileName)));
    }

    // Any failed load gives the marker text, so a comparison fails visibly instead of matching an
    // empty page.
    QString read(const QString &fileName) const
    {
        QTextDocument doc;
        if (!RtfFile::load(path(fileName), &doc))
            return QStringLiteral("<missing>");
        return doc.toPlainText();
    }

    // Hidden files are listed too, so stray ones show up; sorting makes two lists comparable.
    QStringList files() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    void setReadOnly(const QString &fileName, bool readOnly) const
    {
        QFile::setPermissions(path(fileName),
                              readOnly ? QFile::ReadOwner : QFile::ReadOwner | QFile::WriteOwner);
    }
};
