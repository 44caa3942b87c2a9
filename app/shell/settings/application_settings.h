// ApplicationSettings: the preferences and window states of the application in the per-user
// INI store "(KARVOTether x64)/KARVOTether". No cache: every read asks the store and every
// write goes to it at once. A write stores and signals only when the value changes (the list
// properties always write). Readers on worker threads are welcome; change signals are always
// delivered on the object's own thread so that QML bindings see them safely.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMutex>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariantList>

#include <array>
#include <functional>

namespace karvotether {

// QML can use the enums and properties of this type but cannot create it, so C++ has to supply the
// object. Behind the typed accessors, readAs() and update() tie a property's type to its Key and
// change signal, read() and write() reach the store by Key, and notify() delivers the signal. Two
// parts stand apart from that path: hlgShootingType has no Key and is forwarded to the camera
// adapter, and the per-camera storage locations wait in pending_ until setStoreLocationType()
// applies them.
class ApplicationSettings : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ApplicationSettings)
    QML_UNCREATABLE("Uncreatable")

public:
    // Has no Unknown member and starts at 0, so a plain 0 already means WindowExpanded. Both
    // windowSize and flashWindowSize use this type.
    enum WindowSize { WindowExpanded = 0, WindowShrinked };
    // Registers the enum with the meta-object, which lets QML use the member names and lets the
    // enum serve as a property type. It has to stand after the enum's declaration.
    Q_ENUM(WindowSize)
    enum ImageViewerType {
        // The -1 lies outside the real choices, which count up from 0. Max is one past the last
        // choice, here 2, so a number is a real choice when it is at least 0 and less than Max.
        // The other enums with an Unknown member follow the same pattern.
        ImageViewerType_Unknown = -1,
        ImageViewerType_Std,
        ImageViewerType_Ext,
        ImageViewerType_Max
    };
    Q_ENUM(ImageViewerType)
    enum StoreLocationType {
        StoLocType_Unknown = -1,
        // SdCard is 0, SdCardPc 1 and Pc 2. The pending slots carry these numbers as plain int, so
        // renumbering would change the meaning of any number a caller passes without the compiler
        // noticing.
        StoLocType_SdCard,
        StoLocType_SdCardPc,
        StoLocType_Pc,
        StoLocType_Max
    };
    Q_ENUM(StoreLocationType)
    enum StoreFolderType {
        StoFolderType_Unknown = -1,
        // Default is 0, so a zero-initialised value of this type means the default folder, not
        // Unknown.
        StoFolderType_Default,
        StoFolderType_User,
        StoFolderType_Max
    };
    Q_ENUM(StoreFolderType)
    enum StoreFolderDate {
        StoFolderDate_Unknown = -1,
        // On is 0 and Off is 1, the reverse of a bool: testing the value as a condition is true
        // for Off. Compare with the named members instead.
        StoFolderDate_On,
        StoFolderDate_Off,
        StoFolderDate_Max
    };
    Q_ENUM(StoreFolderDate)
    enum StoreFolderCamera {
        StoFolderCamera_Unknown = -1,
        // A separate type from StoreFolderDate although the numbers agree. C++ keeps the two
        // apart, but QML sees only numbers, so a member of the wrong enum goes unnoticed there.
        StoFolderCamera_On,
        StoFolderCamera_Off,
        StoFolderCamera_Max
    };
    Q_ENUM(StoreFolderCamera)
    enum FolderNameType {
        FolNameType_Unknown = -1,
        FolNameType_Default,
        FolNameType_User,
        FolNameType_Max
    };
    Q_ENUM(FolderNameType)
    enum StoreFileNameCamera {
        StoFileNameCamera_Unknown = -1,
        StoFileNameCamera_On,
        StoFileNameCamera_Off,
        StoFileNameCamera_Max
    };
    Q_ENUM(StoreFileNameCamera)
    enum RawTransferType {
        RawTransType_Unknown = -1,
        // A check box must be mapped explicitly, as checked ? ON : OFF. Converting the bool
        // directly would turn true into 1, which is RawTransType_OFF.
        RawTransType_ON,
        RawTransType_OFF,
        RawTransType_Max
    };
    Q_ENUM(RawTransferType)
    enum HlgTransferType {
        HlgTransType_Unknown = -1,
        HlgTransType_ON,
        HlgTransType_OFF,
        HlgTransType_Max
    };
    Q_ENUM(HlgTransferType)
    enum DisplayReviewType {
        DisRevType_Unknown = -1,
        DisRevType_On,
        DisRevType_Off,
        DisRevType_Max
    };
    Q_ENUM(DisplayReviewType)
    enum VersionCheckType {
        VerChkType_Unknown = -1,
        // versionCheckType and the bool versionUpCheck are two settings with two keys. Here the
        // enabled state is 0, there it is true, so neither value can be copied into the other.
        VerChkType_On,
        VerChkType_Off,
        VerChkType_Max
    };
    Q_ENUM(VersionCheckType)
    enum LogPermission { LogPer_Unknown = -1, LogPer_On, LogPer_Off, LogPer_Max };
    Q_ENUM(LogPermission)
    enum WindowList {
        WinList_Unknown = -1,
        // These numbers are positions in the window-state lists: Main is element 0 and Preference
        // is element 5. Moving a member would make lists that are already stored describe the
        // wrong windows, so a new window belongs just before WinList_Max.
        WinList_Main,
        WinList_Flash,
        WinList_Live,
        WinList_CamList,
        WinList_Preview,
        WinList_Preference,
        // Becomes 6 by counting and sets kWindowCount, so adding a window lengthens the lists by
        // itself. A list stored earlier is then one element short, and the new window reads 0
        // until it is written.
        WinList_Max
    };
    Q_ENUM(WindowList)
    enum SdkDebugType { SdkDbgType_NotSelect = 0, SdkDbgType_File, SdkDbgType_DbgOutput };
    // This enum has neither an Unknown nor a Max member, so a range check has to run from
    // SdkDbgType_NotSelect, 0, to SdkDbgType_DbgOutput, 2.
    Q_ENUM(SdkDebugType)
    enum TransConfirmDlgType {
        ConfirmDlgType_Unknown = -1,
        ConfirmDlgType_ON,
        ConfirmDlgType_OFF,
        ConfirmDlgType_Max
    };
    Q_ENUM(TransConfirmDlgType)

    // Indexes of the key table; the names and defaults live in application_settings.cpp.
    enum Key {
        // Keys count up from 0 without gaps, so a key's position here is its row in the table.
        // Inserting or moving a key needs the same change in the table, or the keys after it would
        // take the name and default of a neighbour.
        kWindowSize,
        kFlashWindowSize,
        kVersionUpCheck,
        kImageViewerUrl,
        kImageViewerType,
        // No property of this class carries this key. The storage location is handled per camera,
        // by the methods that take a serial number.
        kStoreLocationType,
        kStoreFolderUrl,
        kStoreFolderType,
        kStoreFolderDate,
        kStoreFolderCamera,
        kFolderNameType,
        kFolderNamePrefix,
        kStoreFileNameCamera,
        kRawTransferType,
        kHlgTransferType,
        kDisplayReviewType,
        kVersionCheckType,
        // Each of the six window-state keys holds one list for all windows, so the state of a
        // single window is spread over six keys. Saving a window completely takes six separate
        // writes.
        kWinStateX,
        kWinStateY,
        kWinStateWidth,
        kWinStateHeight,
        kWinStateMaximised,
        kWinStateVisible,
        kFileNumber,
        kLogPermission,
        kLogFileList,
        kDebugEnable,
        kSdkDbgType,
        kTransConfirmDlgType,
        kLvWbSetMode,
        kLvLevelIndicator,
        kLvGridIndicator,
        kLvGLineIndicator,
        kLvHistogramIndicator,
        kLvRotationMode,
        kLvRotation,
        // Read as an int, while kLvRotationMode just above is read as a bool. The default in the
        // table has to suit the type of the property.
        kLvRotationAuto,
        kGridHorizon,
        kGridVertical,
        kGridDiagonal,
        kGridHorNum,
        kGridVerNum,
        kGridThickness,
        kGridColor,
        kGridCustom,
        kGrid3x3,
        kGrid2x2Diagonal,
        kGLineAll,
        kGLineHor1,
        kGLineHor2,
        kGLineVer1,
        kGLineVer2,
        // The position has a key of its own, apart from the on/off key of the same line, so
        // switching the line off does not lose where it stood.
        kGLineHor1Pos,
        kGLineHor2Pos,
        kGLineVer1Pos,
        kGLineVer2Pos,
        kGLineThickness,
        kGLineColor,
        kGLineCustom,
        kLvImageQuality,
        // Not a key but the number of keys, 60 at present. It has to stay last so that it keeps
        // counting all of them.
        kKeyCount
    };
    struct KeyInfo {
        // The struct does not own this text. It has to live as long as the table row, as a string
        // literal does.
        const char* name;
        QVariant defaultValue;  // invalid: read without a default
    };
    // Static, so a name or default can be looked up without a settings object. The argument has to
    // be a real key, 0 to 59; kKeyCount has no row.
    static const KeyInfo& keyInfo(Key key);

    // Pending per-camera storage locations of the preferences window.
    static constexpr int kPendingSlots = 12;
    // Window-state lists hold one number per WindowList member.
    static constexpr int kWindowCount = WinList_Max;

    // The accessors named here are declared by the KT_SETTING lines further down and the NOTIFY
    // signals under Q_SIGNALS. A new stored property therefore needs an entry in each of the three
    // places with the same type, besides its Key and table row. Without the signal, QML bindings
    // would not follow later changes.
    Q_PROPERTY(WindowSize windowSize READ windowSize WRITE setWindowSize NOTIFY windowSizeChanged)
    Q_PROPERTY(WindowSize flashWindowSize READ flashWindowSize WRITE setFlashWindowSize NOTIFY
                   flashWindowSizeChanged)
    Q_PROPERTY(bool versionUpCheck READ versionUpCheck WRITE setVersionUpCheck NOTIFY
                   versionUpCheckChanged)
    Q_PROPERTY(QString imageViewerUrl READ imageViewerUrl WRITE setImageViewerUrl NOTIFY
                   imageViewerUrlChanged)
    Q_PROPERTY(ImageViewerType imageViewerType READ imageViewerType WRITE setImageViewerType NOTIFY
                   imageViewerTypeChanged)
    Q_PROPERTY(QString storeFolderUrl READ storeFolderUrl WRITE setStoreFolderUrl NOTIFY
                   storeFolderUrlChanged)
    Q_PROPERTY(StoreFolderType storeFolderType READ storeFolderType WRITE setStoreFolderType NOTIFY
                   storeFolderTypeChanged)
    Q_PROPERTY(StoreFolderDate storeFolderDate READ storeFolderDate WRITE setStoreFolderDate NOTIFY
                   storeFolderDateChanged)
    Q_PROPERTY(StoreFolderCamera storeFolderCamera READ storeFolderCamera WRITE setStoreFolderCamera
                   NOTIFY storeFolderCameraChanged)
    Q_PROPERTY(FolderNameType folderNameType READ folderNameType WRITE setFolderNameType NOTIFY
                   folderNameTypeChanged)
    Q_PROPERTY(StoreFileNameCamera storeFileNameCamera READ storeFileNameCamera WRITE
                   setStoreFileNameCamera NOTIFY storeFileNameCameraChanged)
    Q_PROPERTY(QString folderNamePrefix READ folderNamePrefix WRITE setFolderNamePrefix NOTIFY
                   folderNamePrefixChanged)
    Q_PROPERTY(RawTransferType rawTransferType READ rawTransferType WRITE setRawTransferType NOTIFY
                   rawTransferTypeChanged)
    // Forwarded to the camera adapter; typed DeviceAdapter::HlgShootingType once it exists.
    Q_PROPERTY(int hlgShootingType READ hlgShootingType WRITE setHlgShootingType NOTIFY
                   hlgShootingTypeChanged)
    Q_PROPERTY(HlgTransferType hlgTransferType READ hlgTransferType WRITE setHlgTransferType NOTIFY
                   hlgTransferTypeChanged)
    Q_PROPERTY(DisplayReviewType displayReviewType READ displayReviewType WRITE setDisplayReviewType
                   NOTIFY displayReviewTypeChanged)
    Q_PROPERTY(VersionCheckType versionCheckType READ versionCheckType WRITE setVersionCheckType
                   NOTIFY versionCheckTypeChanged)
    Q_PROPERTY(QVariantList winStateX READ winStateX WRITE setWinStateX NOTIFY winStateXChanged)
    Q_PROPERTY(QVariantList winStateY READ winStateY WRITE setWinStateY NOTIFY winStateYChanged)
    Q_PROPERTY(QVariantList winStateWidth READ winStateWidth WRITE setWinStateWidth NOTIFY
                   winStateWidthChanged)
    Q_PROPERTY(QVariantList winStateHeight READ winStateHeight WRITE setWinStateHeight NOTIFY
                   winStateHeightChanged)
    Q_PROPERTY(QVariantList winStateMaximised READ winStateMaximised WRITE setWinStateMaximised
                   NOTIFY winStateMaximisedChanged)
    Q_PROPERTY(QVariantList winStateVisible READ winStateVisible WRITE setWinStateVisible NOTIFY
                   winStateVisibleChanged)
    Q_PROPERTY(int fileNumber READ fileNumber WRITE setFileNumber NOTIFY fileNumberChanged)
    Q_PROPERTY(LogPermission logPermission READ logPermission WRITE setLogPermission NOTIFY
                   logPermissionChanged)
    Q_PROPERTY(
        QVariantList logFileList READ logFileList WRITE setLogFileList NOTIFY logFileListChanged)
    Q_PROPERTY(bool debugEnable READ debugEnable WRITE setDebugEnable NOTIFY debugEnableChanged)
    Q_PROPERTY(SdkDebugType sdkDbgType READ sdkDbgType WRITE setSdkDbgType NOTIFY sdkDbgTypeChanged)
    Q_PROPERTY(TransConfirmDlgType transConfirmDlgType READ transConfirmDlgType WRITE
                   setTransConfirmDlgType NOTIFY transConfirmDlgTypeChanged)
    Q_PROPERTY(bool lvWbSetMode READ lvWbSetMode WRITE setLvWbSetMode NOTIFY lvWbSetModeChanged)
    Q_PROPERTY(bool lvLevelIndicator READ lvLevelIndicator WRITE setLvLevelIndicator NOTIFY
                   lvLevelIndicatorChanged)
    Q_PROPERTY(bool lvGridIndicator READ lvGridIndicator WRITE setLvGridIndicator NOTIFY
                   lvGridIndicatorChanged)
    Q_PROPERTY(bool lvGLineIndicator READ lvGLineIndicator WRITE setLvGLineIndicator NOTIFY
                   lvGLineIndicatorChanged)
    Q_PROPERTY(bool lvHistogramIndicator READ lvHistogramIndicator WRITE setLvHistogramIndicator
                   NOTIFY lvHistogramIndicatorChanged)
    Q_PROPERTY(bool lvRotationMode READ lvRotationMode WRITE setLvRotationMode NOTIFY
                   lvRotationModeChanged)
    Q_PROPERTY(int lvRotation READ lvRotation WRITE setLvRotation NOTIFY lvRotationChanged)
    Q_PROPERTY(
        int lvRotationAuto READ lvRotationAuto WRITE setLvRotationAuto NOTIFY lvRotationAutoChanged)
    Q_PROPERTY(
        int lvImageQuality READ lvImageQuality WRITE setLvImageQuality NOTIFY lvImageQualityChanged)
    Q_PROPERTY(bool gridHorizon READ gridHorizon WRITE setGridHorizon NOTIFY gridHorizonChanged)
    Q_PROPERTY(bool gridVertical READ gridVertical WRITE setGridVertical NOTIFY gridVerticalChanged)
    Q_PROPERTY(bool gridDiagonal READ gridDiagonal WRITE setGridDiagonal NOTIFY gridDiagonalChanged)
    Q_PROPERTY(int gridHorNum READ gridHorNum WRITE setGridHorNum NOTIFY gridHorNumChanged)
    Q_PROPERTY(int gridVerNum READ gridVerNum WRITE setGridVerNum NOTIFY gridVerNumChanged)
    Q_PROPERTY(
        int gridThickness READ gridThickness WRITE setGridThickness NOTIFY gridThicknessChanged)
    Q_PROPERTY(QString gridColor READ gridColor WRITE setGridColor NOTIFY gridColorChanged)
    Q_PROPERTY(bool gridCustom READ gridCustom WRITE setGridCustom NOTIFY gridCustomChanged)
    Q_PROPERTY(bool grid3x3 READ grid3x3 WRITE setGrid3x3 NOTIFY grid3x3Changed)
    Q_PROPERTY(bool grid2x2Diagonal READ grid2x2Diagonal WRITE setGrid2x2Diagonal NOTIFY
                   grid2x2DiagonalChanged)
    Q_PROPERTY(bool gLineHor1 READ gLineHor1 WRITE setGLineHor1 NOTIFY gLineHor1Changed)
    Q_PROPERTY(bool gLineHor2 READ gLineHor2 WRITE setGLineHor2 NOTIFY gLineHor2Changed)
    Q_PROPERTY(bool gLineVer1 READ gLineVer1 WRITE setGLineVer1 NOTIFY gLineVer1Changed)
    Q_PROPERTY(bool gLineVer2 READ gLineVer2 WRITE setGLineVer2 NOTIFY gLineVer2Changed)
    Q_PROPERTY(int gLineHor1Pos READ gLineHor1Pos WRITE setGLineHor1Pos NOTIFY gLineHor1PosChanged)
    Q_PROPERTY(int gLineHor2Pos READ gLineHor2Pos WRITE setGLineHor2Pos NOTIFY gLineHor2PosChanged)
    Q_PROPERTY(int gLineVer1Pos READ gLineVer1Pos WRITE setGLineVer1Pos NOTIFY gLineVer1PosChanged)
    Q_PROPERTY(int gLineVer2Pos READ gLineVer2Pos WRITE setGLineVer2Pos NOTIFY gLineVer2PosChanged)
    Q_PROPERTY(
        int gLineThickness READ gLineThickness WRITE setGLineThickness NOTIFY gLineThicknessChanged)
    Q_PROPERTY(QString gLineColor READ gLineColor WRITE setGLineColor NOTIFY gLineColorChanged)

    explicit ApplicationSettings(QObject* parent = nullptr);
    ~ApplicationSettings() override;

// Declares one getter and setter pair: KT_SETTING(bool, gridHorizon, GridHorizon) gives bool
// gridHorizon() const and void setGridHorizon(bool value). The name is passed twice because the
// preprocessor cannot change the case of a letter. Only declarations result, so each pair still
// needs its definitions.
#define KT_SETTING(Type, name, Name) \
    Type name() const;               \
    void set##Name(Type value);
    // The lines end without a semicolon because the macro brings its own. A type containing a
    // comma, such as a map with two template arguments, would be split into two macro arguments
    // and needs an alias first.
    KT_SETTING(WindowSize, windowSize, WindowSize)
    KT_SETTING(WindowSize, flashWindowSize, FlashWindowSize)
    KT_SETTING(bool, versionUpCheck, VersionUpCheck)
    KT_SETTING(QString, imageViewerUrl, ImageViewerUrl)
    KT_SETTING(ImageViewerType, imageViewerType, ImageViewerType)
    KT_SETTING(QString, storeFolderUrl, StoreFolderUrl)
    KT_SETTING(StoreFolderType, storeFolderType, StoreFolderType)
    KT_SETTING(StoreFolderDate, storeFolderDate, StoreFolderDate)
    KT_SETTING(StoreFolderCamera, storeFolderCamera, StoreFolderCamera)
    KT_SETTING(FolderNameType, folderNameType, FolderNameType)
    KT_SETTING(StoreFileNameCamera, storeFileNameCamera, StoreFileNameCamera)
    KT_SETTING(QString, folderNamePrefix, FolderNamePrefix)
    KT_SETTING(RawTransferType, rawTransferType, RawTransferType)
    KT_SETTING(int, hlgShootingType, HlgShootingType)
    KT_SETTING(HlgTransferType, hlgTransferType, HlgTransferType)
    KT_SETTING(DisplayReviewType, displayReviewType, DisplayReviewType)
    KT_SETTING(VersionCheckType, versionCheckType, VersionCheckType)
    KT_SETTING(QVariantList, winStateX, WinStateX)
    KT_SETTING(QVariantList, winStateY, WinStateY)
    KT_SETTING(QVariantList, winStateWidth, WinStateWidth)
    KT_SETTING(QVariantList, winStateHeight, WinStateHeight)
    KT_SETTING(QVariantList, winStateMaximised, WinStateMaximised)
    KT_SETTING(QVariantList, winStateVisible, WinStateVisible)
    KT_SETTING(int, fileNumber, FileNumber)
    KT_SETTING(LogPermission, logPermission, LogPermission)
    KT_SETTING(QVariantList, logFileList, LogFileList)
    KT_SETTING(bool, debugEnable, DebugEnable)
    KT_SETTING(SdkDebugType, sdkDbgType, SdkDbgType)
    KT_SETTING(TransConfirmDlgType, transConfirmDlgType, TransConfirmDlgType)
    KT_SETTING(bool, lvWbSetMode, LvWbSetMode)
    KT_SETTING(bool, lvLevelIndicator, LvLevelIndicator)
    KT_SETTING(bool, lvGridIndicator, LvGridIndicator)
    KT_SETTING(bool, lvGLineIndicator, LvGLineIndicator)
    KT_SETTING(bool, lvHistogramIndicator, LvHistogramIndicator)
    KT_SETTING(bool, lvRotationMode, LvRotationMode)
    KT_SETTING(int, lvRotation, LvRotation)
    KT_SETTING(int, lvRotationAuto, LvRotationAuto)
    KT_SETTING(int, lvImageQuality, LvImageQuality)
    KT_SETTING(bool, gridHorizon, GridHorizon)
    KT_SETTING(bool, gridVertical, GridVertical)
    KT_SETTING(bool, gridDiagonal, GridDiagonal)
    KT_SETTING(int, gridHorNum, GridHorNum)
    KT_SETTING(int, gridVerNum, GridVerNum)
    KT_SETTING(int, gridThickness, GridThickness)
    KT_SETTING(QString, gridColor, GridColor)
    KT_SETTING(bool, gridCustom, GridCustom)
    KT_SETTING(bool, grid3x3, Grid3x3)
    KT_SETTING(bool, grid2x2Diagonal, Grid2x2Diagonal)
    KT_SETTING(bool, gLineHor1, GLineHor1)
    KT_SETTING(bool, gLineHor2, GLineHor2)
    KT_SETTING(bool, gLineVer1, GLineVer1)
    KT_SETTING(bool, gLineVer2, GLineVer2)
    KT_SETTING(int, gLineHor1Pos, GLineHor1Pos)
    KT_SETTING(int, gLineHor2Pos, GLineHor2Pos)
    KT_SETTING(int, gLineVer1Pos, GLineVer1Pos)
    KT_SETTING(int, gLineVer2Pos, GLineVer2Pos)
    KT_SETTING(int, gLineThickness, GLineThickness)
    KT_SETTING(QString, gLineColor, GLineColor)
#undef KT_SETTING

    // One window's element of the window-state lists; 0 (false) when absent. A window index
    // outside WinList_Main..WinList_Preference reads 0 and is never written.
    Q_INVOKABLE double winStateXForWindow(WindowList winType);
    // The signal for a single window is still winStateXChanged with the whole list, so bindings to
    // the list are evaluated again whichever window moved. An index of -1 or 6 is ignored.
    Q_INVOKABLE void setWinStateXForWindow(WindowList winType, double value);
    Q_INVOKABLE double winStateYForWindow(WindowList winType);
    Q_INVOKABLE void setWinStateYForWindow(WindowList winType, double value);
    Q_INVOKABLE double winStateWidthForWindow(WindowList winType);
    Q_INVOKABLE void setWinStateWidthForWindow(WindowList winType, double value);
    Q_INVOKABLE double winStateHeightForWindow(WindowList winType);
    Q_INVOKABLE void setWinStateHeightForWindow(WindowList winType, double value);
    Q_INVOKABLE bool winStateMaximisedForWindow(WindowList winType);
    // The flag shares the numeric list form of the positions and sizes: 0 stands for false, and an
    // absent element therefore reads as not maximised.
    Q_INVOKABLE void setWinStateMaximisedForWindow(WindowList winType, bool value);
    Q_INVOKABLE bool winStateVisibleForWindow(WindowList winType);
    Q_INVOKABLE void setWinStateVisibleForWindow(WindowList winType, bool value);
    // Writes what is pending to the file now: a process killed later keeps it.
    void sync();
    // The temporary files of received files that a run could not remove (their folder did not
    // answer), for the next run to remove, one entry each (file reception gives their form);
    // empty when none (the key goes).
    QStringList leftoverPartFiles() const;
    // Replaces the list outright, including entries another instance has added since it was read.
    // A change that builds on the current list belongs in updateLeftoverPartFiles().
    void setLeftoverPartFiles(const QStringList& paths);
    // Replaces that list by `update` of the list as the settings file holds it now: another
    // instance of the program that shares the file (the same user on two computers with a
    // roaming home) may have changed it since this one read it. Instances take turns through a
    // lock file beside the settings file, waited for at most kLeftoverLockMs; the file is
    // written at once.
    void updateLeftoverPartFiles(const std::function<QStringList(const QStringList&)>& update);
    // A caller may be held for up to five seconds when another instance has the lock, which would
    // show as a frozen window if the call came from the GUI thread.
    static constexpr int kLeftoverLockMs = 5000;

    // The pending per-camera storage locations; nothing reaches the store or the cameras
    // until setStoreLocationType(). Slot indexes outside 0..11 are ignored; the used-slot
    // count is clamped to 0..12.
    Q_INVOKABLE QString getTargetCameraListByID(int index);
    // Value and index are both int and the value comes first, so swapping them compiles without
    // complaint. Filling a slot is separate from declaring how many are used, which is the task of
    // setTargetCameraListLength().
    Q_INVOKABLE void setTargetCameraListByID(const QString& cameraSerialNo, int value, int index);
    Q_INVOKABLE int getTargetCameraListLength();
    // Out-of-range lengths are brought to the nearest limit: 15 becomes 12 and -3 becomes 0.
    Q_INVOKABLE void setTargetCameraListLength(int length);
    // Looks a camera up by serial number, not by slot, and returns the enum.
    // getStoreLocationTypeFromList() takes the same argument but returns a plain int, so the two
    // results need a conversion before they share a variable in C++.
    Q_INVOKABLE StoreLocationType getStoreLocationTypeFromFile(const QString& cameraSerialNo);
    Q_INVOKABLE int getStoreLocationTypeFromList(const QString& cameraSerialNo);
    // Takes no argument because it works from what the slots hold. Fill the slots and set the
    // used-slot count first; until this call the choices exist only in this object's memory and
    // are lost with it.
    Q_INVOKABLE void setStoreLocationType();

Q_SIGNALS:
    // The new value travels with the signal, so a handler need not read the store again. A handler
    // that does read may find a later value, if another thread has written in the meantime.
    void windowSizeChanged(WindowSize value);
    void flashWindowSizeChanged(WindowSize value);
    void versionUpCheckChanged(bool value);
    void imageViewerUrlChanged(QString value);
    void imageViewerTypeChanged(ImageViewerType value);
    void storeFolderUrlChanged(QString value);
    void storeFolderTypeChanged(StoreFolderType value);
    void storeFolderDateChanged(StoreFolderDate value);
    void storeFolderCameraChanged(StoreFolderCamera value);
    void folderNameTypeChanged(FolderNameType value);
    void folderNamePrefixChanged(QString value);
    void storeFileNameCameraChanged(StoreFileNameCamera value);
    void rawTransferTypeChanged(RawTransferType value);
    // Never emitted here: the QML listens to the camera adapter's signal of this name.
    void hlgShootingTypeChanged(int value);
    void hlgTransferTypeChanged(HlgTransferType value);
    void displayReviewTypeChanged(DisplayReviewType value);
    void versionCheckTypeChanged(VersionCheckType value);
    // Overloaded with the version below. Code that takes the address of this signal, for a
    // connection or for update(), has to select one with qOverload or a cast, since the bare name
    // is ambiguous.
    void logPermissionChanged(LogPermission value);
    void logPermissionChanged();
    // Carries no value, so handlers read logFileList() themselves. The signal templates below
    // accept it with an empty argument pack.
    void logFileListChanged();
    void debugEnableChanged(bool value);
    void sdkDbgTypeChanged(SdkDebugType value);
    void transConfirmDlgTypeChanged(TransConfirmDlgType value);
    // The six window-state signals share this QVariantList signature, which is the form
    // setWindowValue() requires.
    void winStateXChanged(QVariantList value);
    void winStateYChanged(QVariantList value);
    void winStateWidthChanged(QVariantList value);
    void winStateHeightChanged(QVariantList value);
    void winStateMaximisedChanged(QVariantList value);
    void winStateVisibleChanged(QVariantList value);
    void fileNumberChanged(int value);
    void lvWbSetModeChanged(bool value);
    void lvLevelIndicatorChanged(bool value);
    void lvGridIndicatorChanged(bool value);
    void lvGLineIndicatorChanged(bool value);
    void lvHistogramIndicatorChanged(bool value);
    void lvRotationModeChanged(bool value);
    void lvRotationChanged(int value);
    void lvRotationAutoChanged(int value);
    void lvImageQualityChanged(int value);
    void gridHorizonChanged(bool value);
    void gridVerticalChanged(bool value);
    void gridDiagonalChanged(bool value);
    void gridHorNumChanged(int value);
    void gridVerNumChanged(int value);
    void gridThicknessChanged(int value);
    void gridColorChanged(QString value);
    void gridCustomChanged(bool value);
    void grid3x3Changed(bool value);
    void grid2x2DiagonalChanged(bool value);
    void gLineHor1Changed(bool value);
    void gLineHor2Changed(bool value);
    void gLineVer1Changed(bool value);
    void gLineVer2Changed(bool value);
    void gLineHor1PosChanged(int value);
    void gLineHor2PosChanged(int value);
    void gLineVer1PosChanged(int value);
    void gLineVer2PosChanged(int value);
    void gLineThicknessChanged(int value);
    void gLineColorChanged(QString value);
    // Belongs to no property and is never emitted.
    void gLineCustomChanged(bool value);

private:
    // One camera's choice that has not been applied yet. A fresh slot has no serial number and is
    // not pending.
    struct PendingSlot {
        QString serial;
        // Needed beside the value because the value starts as a real location: only this flag
        // tells an untouched slot from one where SdCardPc was chosen.
        bool pending = false;
        // Holds a StoreLocationType number as int, matching the int parameter of
        // setTargetCameraListByID(). It starts at 1, SdCardPc.
        int value = StoLocType_SdCardPc;
    };

    // Const although it has to take the lock, which is why mutex_ is mutable. The name and default
    // come from the key's table row.
    QVariant read(Key key) const;
    // Takes the entry's name in the store, so it also reaches entries that have no Key number. The
    // caller supplies the default, as there is no table row to take it from.
    QVariant readRaw(const QString& key, const QVariant& defaultValue) const;
    // Takes no signal, so calling it directly changes the store without telling any binding.
    // Property setters need update() for that.
    void write(Key key, const QVariant& value);
    void writeRaw(const QString& key, const QVariant& value);
    template <typename T>
    T readAs(Key key) const;
    // T is the property's type and SignalArgs follows from the signal, so one template serves
    // signals with a value and signals without. For gridHorNumChanged the pack is a single int;
    // for logFileListChanged it is empty.
    template <typename T, typename... SignalArgs>
    void update(Key key, T value, void (ApplicationSettings::*signal)(SignalArgs...));
    // SignalArgs is deduced from both the signal and the arguments, and the two must agree
    // exactly: an int passed for a bool signal does not compile. The arguments are taken by value,
    // so a delivery queued to the object's thread need not refer to the caller's variables.
    template <typename... SignalArgs>
    void notify(void (ApplicationSettings::*signal)(SignalArgs...), SignalArgs... args);

    // Turns the stored variants into numbers, the common form for positions, sizes and flags
    // alike.
    QList<double> windowList(Key key) const;
    // The window number is used as the list position, so WinList_Live reads element 2. The range
    // has to be checked before the list is touched, because -1 and 6 are legal values of the enum.
    double windowValue(Key key, WindowList winType) const;
    // The signal's type admits only signals that take a QVariantList, so passing a bool or int
    // property's signal by mistake fails to compile.
    void setWindowValue(Key key, WindowList winType, double value,
                        void (ApplicationSettings::*signal)(QVariantList));

    // Not recursive: code that holds it must not call read() or write(), or it would wait for
    // itself. Signals must be sent after it is released too, since a directly connected handler
    // may read a setting. Values read one after another are no common snapshot, because other
    // threads can write in between.
    mutable QMutex mutex_;  // guards settings_; held for one read or one write of one key
    // One QSettings object shared by all calling threads, so it may be touched only with mutex_
    // held.
    QSettings settings_;
    // Outside the protection of mutex_, so unlike the stored settings these slots belong to one
    // thread.
    std::array<PendingSlot, kPendingSlots> pending_;
    // Stays within 0 to 12. Slots 0 to pendingUsed_ - 1 are in use, and the rest of the array is
    // not part of the list.
    int pendingUsed_ = 0;
};

}  // namespace karvotether
