// Utilities: what the QML needs that is neither a camera nor a preference: the camera-value
// conversions, the password scrambler, screen geometry, message boxes, file and folder
// choosers, the live-view mouse cursor, documents and an external viewer, path checks,
// version texts, the user-interface font and language, and a few window notifications.
// Lives on the GUI thread; only the holding-shutter flag is read from other threads.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QWindow>

#include <atomic>

#include "shell/values/camera_values.h"

class QFileDialog;

namespace karvotether {

class Utilities : public karvotether::CameraValues {
    Q_OBJECT
    QML_NAMED_ELEMENT(Utilities)
    QML_UNCREATABLE("Uncreatable")

public:
    explicit Utilities(QObject* parent = nullptr);
    ~Utilities() override;

    // The quit's hiding: every window of the program leaves the screen at once, the window
    // system told now, so that none stays on screen, frozen, while a quit winds down (a camera
    // or a folder may hold it). A box shown then ends its loop; from then on no box opens
    // (windowsHiddenForQuit). Also a box of this object's own (showMessage).
    Q_INVOKABLE void hideEveryWindow();

    // Conversions from a user-interface index to the camera's value (camera_value_tables.h).
    Q_INVOKABLE quint32 enumRecordingModeToVal(int eVal);
    Q_INVOKABLE quint32 enumDriveModeToVal(int eVal);
    Q_INVOKABLE quint32 enumCreativeControlFilterToVal(int eVal);
    Q_INVOKABLE quint32 enumIntelligentAutoModeToVal(int eVal);
    Q_INVOKABLE quint32 enumCreativeVideoAEToVal(int eVal);
    Q_INVOKABLE quint32 enumSSGainToVal(int eVal);
    Q_INVOKABLE quint32 enumCustom3SetToVal(int eVal);
    Q_INVOKABLE quint32 enumPhotoExposureToVal(int eVal);
    Q_INVOKABLE quint16 enumPicture4K6KToType(int eVal);
    Q_INVOKABLE quint16 enumPicture4K6KToFps(int eVal);
    Q_INVOKABLE quint32 enumBurstSpeedToVal(int eVal);
    Q_INVOKABLE quint32 enumSelfTimerToVal(int eVal);
    Q_INVOKABLE quint32 enumSelfTimerCustomToVal(int eVal);
    Q_INVOKABLE quint32 enumIntervalModeToVal(int eVal);
    Q_INVOKABLE quint32 enumFocusSelectToVal(int eVal);
    Q_INVOKABLE quint32 enumRecPreviewModeToVal(int eVal);
    Q_INVOKABLE quint32 enumAFMFModeToVal(int eVal);
    Q_INVOKABLE quint32 enumMFAssistModeToVal(int eVal);
    Q_INVOKABLE quint32 enumPinpointModeToVal(int eVal);
    Q_INVOKABLE quint32 enumLVMagModeToVal(int eVal);
    Q_INVOKABLE quint32 enumSsToVal(int eVal);
    Q_INVOKABLE quint32 enumIsoToVal(int eVal);
    Q_INVOKABLE quint32 enumFocusModeToVal(int eVal);
    Q_INVOKABLE quint32 enumAutoFocusToVal(int eVal);
    Q_INVOKABLE quint32 enumCustomMultiToVal(int eVal);
    Q_INVOKABLE quint32 enumTetherModeToVal(int eVal);
    Q_INVOKABLE quint32 enumMetModeToVal(int eVal);
    Q_INVOKABLE quint32 enumExTeleconToVal(int eVal);
    Q_INVOKABLE quint32 enumPhotoStyToVal(int eVal);
    Q_INVOKABLE quint32 enumPhotoFilterToVal(int eVal);
    Q_INVOKABLE quint32 enumPhotoGrainToVal(int eVal);
    Q_INVOKABLE quint32 enumPhotoKneeModeToVal(int eVal);
    Q_INVOKABLE quint32 enumExposureToVal(int eVal);
    Q_INVOKABLE quint32 enumPhotoDualISOToVal(int eVal);
    Q_INVOKABLE quint32 enumPhotoColorNoiseToVal(int eVal);
    Q_INVOKABLE quint32 enumPhotoLUTToVal(int eVal);
    Q_INVOKABLE quint32 enumPhotoLUT2ToVal(int eVal);
    Q_INVOKABLE quint32 enumWbToVal(int eVal);
    Q_INVOKABLE quint32 enumWbAdjToVal(int eVal);
    Q_INVOKABLE quint32 enumWbKSetToVal(int eVal);
    Q_INVOKABLE quint32 enumMotionPictureFormatToVal(int eVal);
    Q_INVOKABLE quint32 enumSystemFrequencyToVal(int eVal);
    Q_INVOKABLE quint32 enumFileTargetToVal(int eVal);
    Q_INVOKABLE quint32 movieFrameRateToVal(uint eVal, bool isScanning);
    Q_INVOKABLE quint32 movieFrameRateToVal(uint eVal);
    Q_INVOKABLE QString movieCompressionMethodToStr(quint16 val);
    Q_INVOKABLE quint16 movieCompressionMethodToStrMethod(quint16 val);
    Q_INVOKABLE quint16 movieCompressionMethodToStrBits(quint16 val);
    Q_INVOKABLE quint16 movieCompressionMethodToStrColor(quint16 val);
    Q_INVOKABLE int getAspectRatioFromMoviePixel(int val);
    Q_INVOKABLE quint32 enumImgInfoSizeToVal(int eVal);
    Q_INVOKABLE quint32 enumImgInfoQualityToVal(int eVal);
    Q_INVOKABLE quint32 enumImgInfoAspectToVal(int eVal);
    Q_INVOKABLE quint32 enumImgInfoFormatToVal(int eVal);
    Q_INVOKABLE quint32 enumImgInfoJpegHeifModeToVal(int eVal);
    Q_INVOKABLE quint32 enumImgInfoJpegHeifQualityToVal(int eVal);
    Q_INVOKABLE quint32 enumFlashModeToVal(int eVal);
    Q_INVOKABLE quint32 enumFlashDimToVal(int eVal);
    Q_INVOKABLE quint32 enumFlashSyncToVal(int eVal);
    Q_INVOKABLE quint32 enumFlashAdjToVal(int eVal);
    Q_INVOKABLE quint32 enumFlashManualToVal(int eVal);
    Q_INVOKABLE quint32 enumExpoLinkToVal(int eVal);
    Q_INVOKABLE quint32 enumWirModeToVal(int eVal);
    Q_INVOKABLE quint32 enumWirChToVal(int eVal);
    Q_INVOKABLE quint32 enumWirFPToVal(int eVal);
    Q_INVOKABLE quint32 enumWirCPToVal(int eVal);
    Q_INVOKABLE quint32 enumBuildInFlashDimToVal(int eVal);
    Q_INVOKABLE quint32 enumGroupFlashDimToVal(int eVal);
    Q_INVOKABLE quint8 enumGroupFlashTarToVal(int eVal);
    Q_INVOKABLE quint8 enumUsbModeToVal(int eVal);
    Q_INVOKABLE quint32 enumAutoRecognizeAnimalToVal(int eVal);
    Q_INVOKABLE quint32 enumAutoRecognizeGeneralToVal(int eVal);
    Q_INVOKABLE quint32 enumAutoRecognizePartsToVal(int eVal);
    Q_INVOKABLE quint32 enumHDMI_SDI_StatusToVal(int eVal);
    Q_INVOKABLE quint32 enumShot_Mode_StatusToVal(int eVal);
    Q_INVOKABLE quint32 enumAutomaticRecoToVal(int eVal);

    // Desktop services.
    Q_INVOKABLE void loadImageViewer(const QString& imgViewerUrl, const QString& argu);
    Q_INVOKABLE void setHoldingShutterFlg(bool flg);
    Q_INVOKABLE bool getHoldingShutterFlg();
    Q_INVOKABLE QString qUrlToLocalFile(const QString& strUrl);
    Q_INVOKABLE QString qUrlToLocalFileWithoutNative(const QString& strUrl);
    Q_INVOKABLE bool validateUrl(const QString& strUrl);
    Q_INVOKABLE bool validateFolderName(const QString& folderName);
    // The application's override cursor from an image of the resources; any other type takes
    // it away. Keeps at most one override of its own (GUI thread).
    Q_INVOKABLE void setMouseCursor(int cursortype);
    Q_INVOKABLE int get_SDK_API_DEBUG();
    Q_INVOKABLE bool openEula();
    Q_INVOKABLE bool openManual();
    Q_INVOKABLE QString get_APPLICATION_VERSION_NAME_STRING();
    Q_INVOKABLE QString get_APPLICATION_VERSION_STRING();
    Q_INVOKABLE bool isMac();
    Q_INVOKABLE bool isDebugMode();
    Q_INVOKABLE void activateWindow();
    // The window manager's frame around `window` as [left, top, right, bottom]: its own once it
    // has one, else that of another shown window of the program (a window not yet shown has
    // none), one the user can resize as well or not as `window` where there is one (a window
    // manager frames a window of fixed size without a resize handle), else zeros.
    Q_INVOKABLE QVariantList windowFrameMargins(QWindow* window) const;
    Q_INVOKABLE void warningMessage(const QString& arg);
    Q_INVOKABLE void criticalMessage(const QString& title, const QString& arg);
    Q_INVOKABLE void closeMessage(const QString& title);
    Q_INVOKABLE void informationMessage(const QString& title, const QString& arg);
    Q_INVOKABLE void warningMessage2(const QString& arg);

    // Password scrambling (password_scrambler.h).
    Q_INVOKABLE bool encryptData(uchar* pBase, uchar* pEncrypted, quint32 size, uchar* pKey);
    Q_INVOKABLE QString getEncryptedData(const QString& data, quint32 key);
    Q_INVOKABLE quint32 getEncryptionKeyFromString(const QString& key, int length);

    Q_INVOKABLE QString selectFolder();
    Q_INVOKABLE void selectFolderClose();
    Q_INVOKABLE void selectFolderOpen();
    Q_INVOKABLE QString selectFileOverLay();
    Q_INVOKABLE int selectCameraSetting(const QString& uuid, int fileType);
    Q_INVOKABLE int getLanguageType();
    Q_INVOKABLE void preferenceWindowVisibleChanged(bool flg);
    Q_INVOKABLE void preferenceWindowActive();
    Q_INVOKABLE void movieQualityWindowVisibleChanged(bool flg);
    Q_INVOKABLE void searchCamWindowVisibleChanged(bool flg);
    Q_INVOKABLE int availableDesktopWidth(int posX, int posY);
    Q_INVOKABLE int availableDesktopHeight(int posX, int posY);
    Q_INVOKABLE int availableDesktopX(int posX, int posY);
    Q_INVOKABLE int availableDesktopY(int posX, int posY);
    Q_INVOKABLE int desktopWidth(int posX, int posY);
    Q_INVOKABLE int desktopHeight(int posX, int posY);
    Q_INVOKABLE int desktopX(int posX, int posY);
    Q_INVOKABLE int desktopY(int posX, int posY);
    Q_INVOKABLE QString getFontFamily();
    Q_INVOKABLE void setFontFamily(const QString& str);
    Q_INVOKABLE bool isScaling();
    // The folder chooser opened in `folder` (the home folder when it is empty or not there):
    // the chosen folder's path, or an empty text.
    Q_INVOKABLE QString selectFolderFrom(const QString& folder);
    // The firmware file chooser, on the firmware files ("bin (*.bin)") of the home folder: the
    // chosen file's path, or an empty text.
    Q_INVOKABLE QString selectFirmwareFile();

    // Set once at start-up by the language choice: a QLocale::Language value.
    void setLanguageType(quint16 language) { language_ = language; }

    // The first screen whose full geometry has its top-left corner at (x, y), else screen 0.
    static int screenIndexAt(const QList<QRect>& screenGeometries, int x, int y);

    // Text of a movie-quality compression code: colour sampling, bit depth and method as
    // MovieCompressMethod numbers joined by commas ("0,7,4" for 0x1210).
    static QString compressionMethodText(quint16 val);

Q_SIGNALS:
    void preferenceWindowVisibleChangedNotify(bool flg);
    void preferenceWindowActiveNotify();
    void movieQualityWindowVisibleChangedNotify(bool flg);
    void searchCamWindowVisibleChangedNotify(bool flg);
    void activateWindowNotify();

private:
    enum class BoxKind { Warning, Critical, Information };
    void showMessage(BoxKind kind, const QString& title, const QString& text, bool topmost);
    QRect screenGeometry(int posX, int posY, bool available) const;
    QString runOpenDialog(const QString& caption, const QStringList& filters, bool folder,
                          const QString& startFolder = QString(),
                          const QString& selectedFilter = QString());
    bool openDocument(const QString& relativePath);

    quint16 language_ = 0;
    std::atomic<bool> holdingShutter_{false};
    QPointer<QFileDialog> openDialog_;
    QPointer<QFileDialog> saveDialog_;
    QPointer<QWindow> rememberedWindow_;
    QString fontFamily_;
    bool scaling_ = false;
};

}  // namespace karvotether
