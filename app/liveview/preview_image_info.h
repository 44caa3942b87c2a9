// PreviewImageInfo: orientation and scale of the last decoded preview, published as
// "previewImageInfo". Until file reception and preview are built it holds its initial values.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace karvotether {

class PreviewImageInfo : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PreviewImageInfo)
    QML_UNCREATABLE("Uncreatable")
    Q_PROPERTY(int orientation READ orientation NOTIFY orientationChanged)
    Q_PROPERTY(double scale READ scale NOTIFY scaleChanged)

public:
    explicit PreviewImageInfo(QObject* parent = nullptr) : QObject(parent) {}

    int orientation() const { return orientation_; }
    double scale() const { return scale_; }

Q_SIGNALS:
    void orientationChanged();
    void scaleChanged();

private:
    int orientation_ = 0;
    double scale_ = 1.0;
};

}  // namespace karvotether
