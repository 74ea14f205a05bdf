#pragma once

#include <QByteArrayView>
#include <QString>

// The Mac's Japanese code page (10001). Its two-byte characters of JIS X 0208 are those of
// Shift_JIS, but it has single bytes of its own (a backslash, a no-break space, ©, ™, …),
// takes the JIS characters where Windows picks look-alikes (〜 rather than ～), and fills
// rows Windows leaves empty with Apple's symbols. Rows whose characters only Apple's own
// table knows read as U+FFFD rather than as whatever Windows keeps there.
namespace RtfMacJapanese {

bool isLeadByte(uchar byte);
// Appends the characters of bytes to out; control bytes other than tab are dropped.
void decode(QByteArrayView bytes, QString &out);

} // namespace RtfMacJapanese
