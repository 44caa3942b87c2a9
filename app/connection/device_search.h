// DeviceSearch: camera search, owned by DeviceAdapter and published as deviceAdapter.deviceSearch.
// For now the class with its enumerations and its three read-only properties; the search and
// connect-data threads come with the search issue, and until then a search does not start.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace karvotether {

class DeviceSearch : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DeviceSearch)
    QML_UNCREATABLE("Uncreatable")
    Q_PROPERTY(
        DeviceSearchStatus devSearchStatus READ devSearchStatus NOTIFY devSearchStatusChanged)
    Q_PROPERTY(bool backgroundSearch READ backgroundSearch NOTIFY backgroundSearchChanged)
    Q_PROPERTY(bool addSearchMode READ addSearchMode NOTIFY addSearchModeChanged)

public:
    enum DeviceSearchStatus {
        DEVSEARCH_STATUS_Unknown = -1,
        DEVSEARCH_STATUS_Stop = 0,
        DEVSEARCH_STATUS_Searching,
        DEVSEARCH_STATUS_SearchingBackground,
        DEVSEARCH_STATUS_Max
    };
    Q_ENUM(DeviceSearchStatus)
    enum DeviceSearchMode {
        DEVSEARCH_MODE_AUTO = 0,
        DEVSEARCH_MODE_USB,
        DEVSEARCH_MODE_LAN,
        DEVSEARCH_MODE_Max
    };
    Q_ENUM(DeviceSearchMode)

    explicit DeviceSearch(QObject* parent = nullptr) : QObject(parent) {}

    DeviceSearchStatus devSearchStatus() const { return status_; }
    bool backgroundSearch() const { return background_; }
    bool addSearchMode() const { return addSearchMode_; }

    // Starts a search; false while the search is not built.
    Q_INVOKABLE bool startSearch(bool background = false, bool addSearchMode = false,
                                 DeviceSearchMode searchMode = DEVSEARCH_MODE_AUTO) {
        Q_UNUSED(background);
        Q_UNUSED(addSearchMode);
        Q_UNUSED(searchMode);
        return false;
    }
    Q_INVOKABLE void stopSearch() {}

Q_SIGNALS:
    void devSearchStatusChanged();
    void backgroundSearchChanged();
    void addSearchModeChanged();

private:
    DeviceSearchStatus status_ = DEVSEARCH_STATUS_Unknown;
    bool background_ = false;
    bool addSearchMode_ = false;
};

}  // namespace karvotether
