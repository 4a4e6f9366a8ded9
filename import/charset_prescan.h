#pragma once

#include <QByteArrayView>

namespace tavelin {

// The encoding that an HTML page declares in its first 1024 bytes, found as
// browsers prescan a page before they decode it: a <meta charset=...>, or a
// <meta http-equiv="Content-Type" content="...; charset=..."> (comments and
// the attributes of other tags are passed over). The label is read as the
// Encoding Standard reads labels; a declared UTF-16 means UTF-8 and
// x-user-defined means windows-1252, as browsers take them. The result is
// the standard's name of the encoding, or empty when the page declares none
// that the standard knows.
QByteArrayView PrescanForEncoding(QByteArrayView page);

}  // namespace tavelin
