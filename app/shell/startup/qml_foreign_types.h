// Framework types that module "KT" publishes under its own name.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QLocale>

namespace karvotether {

// KT.QLocale: the framework's QLocale, for its enumerations only (KT.QLocale.Japanese).
namespace QLocaleForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(QLocale)
QML_NAMED_ELEMENT(QLocale)
QML_UNCREATABLE("Uncreatable")
}  // namespace QLocaleForeign

}  // namespace karvotether
