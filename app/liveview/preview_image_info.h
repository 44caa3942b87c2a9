// PreviewImageInfo: orientation and scale of the picture the preview provider made last,
// published as "previewImageInfo" so that the preview window can rotate it and show the scale.
// GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace karvotether {

class PreviewImageInfo : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PreviewImageInfo)
    QML_UNCREATABLE("Uncreatable")
    Q_PROPERTY(int orientation READ orientation WRITE setOrientation NOTIFY orientationChanged)
    Q_PROPERTY(double scale READ scale WRITE setScale NOTIFY scaleChanged)

public:
    // The EXIF orientation values.
    enum ExifOrientation {
        ExifOrient_None = 1,
        ExifOrient_None_Rev = 2,
        ExifOrient_180 = 3,
        ExifOrient_180_Rev = 4,
        ExifOrient_R90_Rev = 5,
        ExifOrient_R90 = 6,
        ExifOrient_L90_Rev = 7,
        ExifOrient_L90 = 8,
    };
    Q_ENUM(ExifOrientation)

    explicit PreviewImageInfo(QObject* parent = nullptr) : QObject(parent) {}

    int orientation() const { return orientation_; }
    double scale() const { return scale_; }
    // Both store and emit without comparing.
    void setOrientation(int value) {
        orientation_ = value;
        emit orientationChanged(value);
    }
    void setScale(double value) {
        scale_ = value;
        emit scaleChanged(value);
    }

Q_SIGNALS:
    void orientationChanged(int value);
    void scaleChanged(double value);

private:
    int orientation_ = 0;
    double scale_ = 1.0;
};

}  // namespace karvotether
