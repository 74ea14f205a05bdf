/*
 * The words are held twice, in a set for look-ups and in a list that keeps their order for the
 * file. Saving reads the file afresh through a second object and writes its words merged with the
 * ones held here.
 */
#include "spell/PersonalDictionary.h"

#include "platform/SafeSave.h"

#include <QFile>

void PersonalDictionary::load()
{
    m_words.clear();
    m_order.clear();
    QFile file(m_path);
    if (m_path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(file.readAll());
    for (QStringView line : QStringView(text).split(u'\n')) {
        const QString word = line.trimmed().toString();
        if (word.isEmpty() || m_words.contains(word))
            continue;
        m_words.insert(word);
        m_order.append(word);
    }
}

bool PersonalDictionary::contains(const QString &word) const
{
    if (m_words.contains(word))
        return true;
    // Lowering goes one way: a stored "anna" also accepts "Anna" and "ANNA", but a stored "Anna"
    // does not accept "anna".
    const QString lower = word.toLower();
    return lower != word && m_words.contains(lower);
}

bool PersonalDictionary::add(const QString &word, QString *error)
{
    const QString w = word.trimmed();
    if (w.isEmpty() || m_words.contains(w))
        return true;
    m_words.insert(w);
    m_order.append(w);
    // Words another copy of the file gained since it was read are kept.
    PersonalDictionary onDisk(m_path);
    onDisk.load();
    QStringList all = onDisk.m_order;
    for (const QString &mine : std::as_const(m_order)) {
        if (!onDisk.m_words.contains(mine))
            all.append(mine);
    }
    // A file of "a", "b" and a list of "a", "c" give "a", "b", "c".
    return SafeSave::write(m_path, (all.join(u'\n') + u'\n').toUtf8(), error);
}
