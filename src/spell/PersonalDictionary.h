#pragma once

#include <QSet>
#include <QString>

// The user's own words, kept in a UTF-8 text file of one word a line (plumka.dic in the
// program folder). A word written in small letters is also known capitalised or in
// capitals, as in the system's dictionaries.
class PersonalDictionary
{
public:
    PersonalDictionary() = default;
    explicit PersonalDictionary(const QString &path) : m_path(path) {}

    static QString fileName() { return QStringLiteral("plumka.dic"); }
    QString path() const { return m_path; }

    // Reads the file; a missing or unreadable file leaves the dictionary empty.
    void load();
    bool contains(const QString &word) const;
    // Adds the word and writes the whole file; the word is known for this run even when
    // the file cannot be written (then false, with the reason in `error`).
    bool add(const QString &word, QString *error = nullptr);

private:
    QString m_path;
    QSet<QString> m_words;
    QStringList m_order;
};
