/*
 * Gives the user interface its desktop helpers: enum indices turned into camera values, message
 * boxes, file choosers, cursors, frame margins and screen geometry. The index conversions keep no
 * state and read one table each. Message boxes and choosers run their own event loop, so other
 * methods can be called while one is open; closeMessage() and the pair selectFolderClose() and
 * selectFolderOpen() depend on that. The camera is reached through globalCameraLink(), which may
 * be null. hideEveryWindow() sets a flag that makes showMessage() return without a box until a
 * constructor or destructor clears it.
 */
#include "shell/desktop/utilities.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <QWindow>

#include "shell/camera_link.h"
#include "shell/security/password_scrambler.h"
#include "shell/dialogs/custom_message_box.h"
#include "shell/globals.h"
#include "shell/text/whole_words.h"
#include "shell/values/camera_value_tables.h"

namespace karvotether {

using tables::toCameraValue;

// A program begins with its boxes free to open (a test process runs one program after another).
Utilities::Utilities(QObject* parent) : CameraValues(parent) {
    setWindowsHiddenForQuit(false);
}

void Utilities::hideEveryWindow() {
    // Before the hiding: a box's loop that the hiding ends returns into a handler that may
    // show the next one.
    setWindowsHiddenForQuit(true);
    // Widgets first (the boxes), through their own hide; then the QML windows.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            widget->hide();
    }
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible())
            window->hide();
    }
    // sync() also runs the pending events, so slots and handlers may run before this method
    // returns.
    QGuiApplication::sync();
}

Utilities::~Utilities() {
    setWindowsHiddenForQuit(false);
}

// --- conversions -------------------------------------------------------------------------

quint32 Utilities::enumRecordingModeToVal(int e) {
    // Like the other index conversions, this one only chooses the table and makes no range check
    // of its own; what an index outside the table gives is settled in toCameraValue().
    return toCameraValue(tables::kRecordingMode, e);
}
quint32 Utilities::enumDriveModeToVal(int e) {
    return toCameraValue(tables::kDriveMode, e);
}
quint32 Utilities::enumCreativeControlFilterToVal(int e) {
    return toCameraValue(tables::kCreativeControlFilter, e);
}
quint32 Utilities::enumIntelligentAutoModeToVal(int e) {
    return toCameraValue(tables::kIntelligentAutoMode, e);
}
quint32 Utilities::enumCreativeVideoAEToVal(int e) {
    return toCameraValue(tables::kCreativeVideoAE, e);
}
// Index 0 (SSGain_Sec_n_ISO) gives the table's 1 like every other table, so the camera never
// receives 0 for it.
quint32 Utilities::enumSSGainToVal(int e) {
    return toCameraValue(tables::kSSGain, e);
}
quint32 Utilities::enumCustom3SetToVal(int e) {
    return toCameraValue(tables::kCustom3Set, e);
}
quint32 Utilities::enumPhotoExposureToVal(int e) {
    return toCameraValue(tables::kPhotoExposure, e);
}
quint16 Utilities::enumPicture4K6KToType(int e) {
    // One table value holds two numbers: the type in the low 16 bits and what
    // enumPicture4K6KToFps() returns in the high 16. A value of 0x001E0002 would give 2 here and
    // 30 there, so both must be asked with the same index.
    return quint16(toCameraValue(tables::kPicture4K6K, e) & 0xFFFF);
}
quint16 Utilities::enumPicture4K6KToFps(int e) {
    return quint16(toCameraValue(tables::kPicture4K6K, e) >> 16);
}
quint32 Utilities::enumBurstSpeedToVal(int e) {
    return toCameraValue(tables::kBurstSpeed, e);
}
quint32 Utilities::enumSelfTimerToVal(int e) {
    return toCameraValue(tables::kSelfTimer, e);
}
quint32 Utilities::enumSelfTimerCustomToVal(int e) {
    return toCameraValue(tables::kSelfTimerCustom, e);
}
quint32 Utilities::enumIntervalModeToVal(int e) {
    return toCameraValue(tables::kIntervalMode, e);
}
quint32 Utilities::enumFocusSelectToVal(int e) {
    return toCameraValue(tables::kFocusSelect, e);
}
quint32 Utilities::enumRecPreviewModeToVal(int e) {
    return toCameraValue(tables::kRecPreviewMode, e);
}
quint32 Utilities::enumAFMFModeToVal(int e) {
    return toCameraValue(tables::kAFMFMode, e);
}
quint32 Utilities::enumMFAssistModeToVal(int e) {
    return toCameraValue(tables::kMFAssistMode, e);
}
quint32 Utilities::enumPinpointModeToVal(int e) {
    return toCameraValue(tables::kPinpointMode, e);
}
quint32 Utilities::enumLVMagModeToVal(int e) {
    return toCameraValue(tables::kLVMagMode, e);
}
quint32 Utilities::enumSsToVal(int e) {
    return toCameraValue(tables::kShutterSpeed, e);
}
quint32 Utilities::enumIsoToVal(int e) {
    return toCameraValue(tables::kIso, e);
}
quint32 Utilities::enumFocusModeToVal(int e) {
    return toCameraValue(tables::kFocusMode, e);
}
quint32 Utilities::enumAutoFocusToVal(int e) {
    return toCameraValue(tables::kAutoFocus, e);
}
quint32 Utilities::enumCustomMultiToVal(int e) {
    return toCameraValue(tables::kCustomMulti, e);
}
quint32 Utilities::enumTetherModeToVal(int e) {
    return toCameraValue(tables::kTetherMode, e);
}
quint32 Utilities::enumMetModeToVal(int e) {
    return toCameraValue(tables::kMeteringMode, e);
}
quint32 Utilities::enumExTeleconToVal(int e) {
    return toCameraValue(tables::kExTelecon, e);
}
quint32 Utilities::enumPhotoStyToVal(int e) {
    return toCameraValue(tables::kPhotoStyle, e);
}
quint32 Utilities::enumPhotoFilterToVal(int e) {
    return toCameraValue(tables::kPhotoFilter, e);
}
quint32 Utilities::enumPhotoGrainToVal(int e) {
    return toCameraValue(tables::kPhotoGrain, e);
}
quint32 Utilities::enumPhotoKneeModeToVal(int e) {
    return toCameraValue(tables::kPhotoKneeMode, e);
}
quint32 Utilities::enumExposureToVal(int e) {
    return toCameraValue(tables::kExposure, e);
}
quint32 Utilities::enumPhotoDualISOToVal(int e) {
    return toCameraValue(tables::kPhotoDualISO, e);
}
quint32 Utilities::enumPhotoColorNoiseToVal(int e) {
    return toCameraValue(tables::kPhotoColorNoise, e);
}
quint32 Utilities::enumPhotoLUTToVal(int e) {
    return toCameraValue(tables::kPhotoLUT, e);
}
// The second LUT shares kPhotoLUT with the first, so a change of that table reaches both.
quint32 Utilities::enumPhotoLUT2ToVal(int e) {
    return toCameraValue(tables::kPhotoLUT, e);
}
quint32 Utilities::enumWbToVal(int e) {
    return toCameraValue(tables::kWhiteBalance, e);
}
quint32 Utilities::enumWbAdjToVal(int e) {
    return toCameraValue(tables::kWhiteBalanceAdjust, e);
}
quint32 Utilities::enumWbKSetToVal(int e) {
    return toCameraValue(tables::kWhiteBalanceKSet, e);
}
quint32 Utilities::enumMotionPictureFormatToVal(int e) {
    return toCameraValue(tables::kMotionPictureFormat, e);
}
quint32 Utilities::enumSystemFrequencyToVal(int e) {
    return toCameraValue(tables::kSystemFrequency, e);
}
quint32 Utilities::enumFileTargetToVal(int e) {
    return toCameraValue(tables::kFileTarget, e);
}

quint32 Utilities::movieFrameRateToVal(uint eVal, bool isScanning) {
    // Bit 31 is the scanning flag and the low 28 bits are the rate; bits 28 to 30 are dropped
    // either way. 0x8000EA60 gives 1 with isScanning and 0xEA60, that is 60000, without.
    return isScanning ? (eVal >> 31) & 1u : eVal & 0x0FFFFFFFu;
}
quint32 Utilities::movieFrameRateToVal(uint eVal) {
    return eVal & 0x0FFFFFFFu;
}

QString Utilities::compressionMethodText(quint16 val) {
    // Field value → MovieCompressMethod; -1 where the field value has no meaning.
    static constexpr int kColor[] = {MCPM_420, MCPM_422, MCPM_RAW};
    static constexpr int kBits[] = {MCPM_8bit, MCPM_10bit, MCPM_16bit};
    static constexpr int kMethod[] = {MCPM_ALL_I, MCPM_LongGOP, MCPM_RAWHQ,
                                      MCPM_RAW,   MCPM_422HQ,   MCPM_422};
    auto field = [](const auto& map, unsigned v) {
        return v < std::size(map) ? QString::number(map[v]) : QString();
    };
    // Each field is four bits, and the lowest four are ignored. 0x1110 reads as 1, 1, 1 and gives
    // the numbers of MCPM_422, MCPM_10bit and MCPM_LongGOP, joined by commas. In 0x5110 the first
    // field is past the end of kColor, so its text is empty, but both commas stay and the other
    // two keep their places.
    return field(kColor, (val >> 12) & 0xF) + QLatin1Char(',') + field(kBits, (val >> 8) & 0xF) +
           QLatin1Char(',') + field(kMethod, (val >> 4) & 0xF);
}

QString Utilities::movieCompressionMethodToStr(quint16 val) {
    return compressionMethodText(val);
}
// This and the next two return the raw field, a place in the arrays of compressionMethodText(),
// and not the MovieCompressMethod number that its text holds.
quint16 Utilities::movieCompressionMethodToStrMethod(quint16 val) {
    return (val >> 4) & 0xF;
}
quint16 Utilities::movieCompressionMethodToStrBits(quint16 val) {
    return (val >> 8) & 0xF;
}
quint16 Utilities::movieCompressionMethodToStrColor(quint16 val) {
    return (val >> 12) & 0xF;
}

int Utilities::getAspectRatioFromMoviePixel(int val) {
    // The cast makes a negative index huge (-1 becomes 4294967295), so one comparison rejects both
    // ends.
    return quint32(val) < tables::kMoviePixel.size() ? tables::kMoviePixel[quint32(val)].aspect
                                                     : AR_Unknown;
}

quint32 Utilities::enumImgInfoSizeToVal(int e) {
    return toCameraValue(tables::kImgInfoSize, e);
}
quint32 Utilities::enumImgInfoQualityToVal(int e) {
    return toCameraValue(tables::kImgInfoQuality, e);
}
quint32 Utilities::enumImgInfoAspectToVal(int e) {
    return toCameraValue(tables::kImgInfoAspect, e);
}
quint32 Utilities::enumImgInfoFormatToVal(int e) {
    return toCameraValue(tables::kImgInfoFormat, e);
}
quint32 Utilities::enumImgInfoJpegHeifModeToVal(int e) {
    return toCameraValue(tables::kImgInfoJpegHeifMode, e);
}
quint32 Utilities::enumImgInfoJpegHeifQualityToVal(int e) {
    return toCameraValue(tables::kImgInfoJpegHeifQuality, e);
}
quint32 Utilities::enumFlashModeToVal(int e) {
    return toCameraValue(tables::kFlashMode, e);
}
quint32 Utilities::enumFlashDimToVal(int e) {
    return toCameraValue(tables::kFlashDimmer, e);
}
quint32 Utilities::enumFlashSyncToVal(int e) {
    return toCameraValue(tables::kFlashSync, e);
}
quint32 Utilities::enumFlashAdjToVal(int e) {
    return toCameraValue(tables::kFlashAdjust, e);
}
quint32 Utilities::enumFlashManualToVal(int e) {
    return toCameraValue(tables::kFlashManual, e);
}
quint32 Utilities::enumExpoLinkToVal(int e) {
    return toCameraValue(tables::kExposureLink, e);
}
quint32 Utilities::enumWirModeToVal(int e) {
    return toCameraValue(tables::kWirelessMode, e);
}
quint32 Utilities::enumWirChToVal(int e) {
    return toCameraValue(tables::kWirelessChannel, e);
}
quint32 Utilities::enumWirFPToVal(int e) {
    return toCameraValue(tables::kWirelessFP, e);
}
quint32 Utilities::enumWirCPToVal(int e) {
    return toCameraValue(tables::kWirelessComPower, e);
}
quint32 Utilities::enumBuildInFlashDimToVal(int e) {
    return toCameraValue(tables::kBuildInFlashDimmer, e);
}
quint32 Utilities::enumGroupFlashDimToVal(int e) {
    return toCameraValue(tables::kGroupFlashDimmer, e);
}
quint8 Utilities::enumGroupFlashTarToVal(int e) {
    return quint8(toCameraValue(tables::kGroupFlashTarget, e));
}
quint8 Utilities::enumUsbModeToVal(int e) {
    return quint8(toCameraValue(tables::kUsbMode, e));
}
quint32 Utilities::enumAutoRecognizeAnimalToVal(int e) {
    return toCameraValue(tables::kAutoRecognizeAnimal, e);
}
quint32 Utilities::enumAutoRecognizeGeneralToVal(int e) {
    return toCameraValue(tables::kAutoRecognizeGeneral, e);
}
quint32 Utilities::enumAutoRecognizePartsToVal(int e) {
    return toCameraValue(tables::kAutoRecognizeParts, e);
}
quint32 Utilities::enumHDMI_SDI_StatusToVal(int e) {
    return toCameraValue(tables::kHDMI_SDI_Status, e);
}
quint32 Utilities::enumShot_Mode_StatusToVal(int e) {
    return toCameraValue(tables::kShot_Mode_Status, e);
}
quint32 Utilities::enumAutomaticRecoToVal(int e) {
    return toCameraValue(tables::kAutomaticReco, e);
}

// --- desktop services ----------------------------------------------------------------------

void Utilities::loadImageViewer(const QString& imgViewerUrl, const QString& argu) {
    // The process object lives as long as this object; nobody waits for the viewer.
    auto* process = new QProcess(this);
    // The argument goes as a list of one, so a path with blanks stays whole and no shell reads it.
    // start() returns at once. Destroying a QProcess ends a program that still runs, so a viewer
    // does not outlive this object.
    process->start(imgViewerUrl, {argu}, QIODevice::ReadWrite);
}

void Utilities::setHoldingShutterFlg(bool flg) {
    holdingShutter_ = flg;
}
bool Utilities::getHoldingShutterFlg() {
    return holdingShutter_;
}

QString Utilities::qUrlToLocalFile(const QString& strUrl) {
    // toLocalFile() undoes the percent coding (%20 becomes a blank) and gives an empty text for a
    // URL that is not a file. On Linux neither separator call changes the text, so this and
    // qUrlToLocalFileWithoutNative() agree there.
    return QDir::toNativeSeparators(QUrl(strUrl).toLocalFile());
}

QString Utilities::qUrlToLocalFileWithoutNative(const QString& strUrl) {
    return QDir::fromNativeSeparators(QUrl(strUrl).toLocalFile());
}

bool Utilities::validateUrl(const QString& strUrl) {
    return QUrl::fromLocalFile(strUrl).isLocalFile();
}

bool Utilities::validateFolderName(const QString& folderName) {
    // The first character must be an ASCII letter or digit, so an empty name, _raw and a leading
    // blank fail, and 2024_shoot passes; a colon or slash further on fails too. Being static, the
    // pattern is compiled once.
    static const QRegularExpression kFolderName(QStringLiteral("^^([a-zA-Z0-9][^*/><?\\|:]*)$"));
    return kFolderName.match(folderName).hasMatch();
}

void Utilities::setMouseCursor(int cursortype) {
    struct CursorImage {
        int type;
        const char* path;
        int hotX;
        int hotY;
    };
    // A hot spot of -1, -1 is the middle of the image.
    static constexpr CursorImage kCursors[] = {
        {Ct_Pen, ":/images/453_spoit.ico", 0, 16},
        {Ct_1point, ":/images/378_1point.svg", -1, -1},
        {Ct_255point, ":/images/376_225point.svg", -1, -1},
        {Ct_Custom_m, ":/images/377_kstm.svg", -1, -1},
        {Ct_Face, ":/images/374_face.svg", -1, -1},
        {Ct_tracking, ":/images/375_tracking.svg", -1, -1},
    };
    // At most one override of ours: a second cursor replaces the first, and the normal one
    // takes ours away once, so that no call order can leave a cursor behind over every window.
    // Ours is gone too when someone else restored it (the test fixtures do).
    static bool own = false;
    // The flag is static because Qt's cursor stack belongs to the whole application, not to one
    // object.
    own = own && QGuiApplication::overrideCursor() != nullptr;
    for (const CursorImage& c : kCursors) {
        if (c.type == cursortype) {
            const QCursor cursor(QPixmap(QString::fromLatin1(c.path)), c.hotX, c.hotY);
            // setOverrideCursor() pushes onto that stack and each push needs its own restore;
            // changeOverrideCursor() swaps the top entry, so going from pen to face still leaves
            // one entry to take off.
            if (own)
                QGuiApplication::changeOverrideCursor(cursor);
            else
                QGuiApplication::setOverrideCursor(cursor);
            own = true;
            return;
        }
    }
    // Reached for a type that kCursors does not hold: this is how the normal cursor comes back.
    if (own)
        QGuiApplication::restoreOverrideCursor();
    own = false;
}

int Utilities::get_SDK_API_DEBUG() {
    return 0;
}

bool Utilities::openDocument(const QString& relativePath) {
    // The two parts are joined as they stand, so relativePath must begin with a slash.
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + relativePath;
    // A missing document is told as false here; true from openUrl() says that the desktop took the
    // request, not that the document is on screen.
    if (!QFile::exists(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool Utilities::openEula() {
    return openDocument(QStringLiteral("/doc/EULA.txt"));
}
bool Utilities::openManual() {
    return openDocument(QStringLiteral("/doc/OperationGuide/index.html"));
}

QString Utilities::get_APPLICATION_VERSION_NAME_STRING() {
    // The beginning of the longer version text below; the two are separate literals and must be
    // changed together.
    return QStringLiteral("2.12");
}
QString Utilities::get_APPLICATION_VERSION_STRING() {
    return QStringLiteral("2.12.0.5");
}
bool Utilities::isMac() {
    return false;
}
bool Utilities::isDebugMode() {
    return false;
}
// Gives left, top, right and bottom, in that order. A visible window with margins answers for
// itself. For one not shown yet the margins are borrowed: first from a shown window that is
// resizable or fixed like it, else from the first framed window found, else they are four zeros.
// With a resizable main window of margins 1, 30, 1, 1 and a fixed dialog of 1, 28, 1, 1 on screen,
// a new fixed dialog gets the latter whatever the order of the list.
QVariantList Utilities::windowFrameMargins(QWindow* window) const {
    const auto asList = [](const QMargins& m) {
        return QVariantList{m.left(), m.top(), m.right(), m.bottom()};
    };
    if (window != nullptr && window->isVisible() && !window->frameMargins().isNull())
        return asList(window->frameMargins());
    // Equal minimum and maximum sizes mean a fixed-size window, which a window manager may frame
    // otherwise.
    const auto resizable = [](const QWindow* w) { return w->minimumSize() != w->maximumSize(); };
    QMargins found;
    const QWindowList shown = QGuiApplication::topLevelWindows();
    for (QWindow* other : shown) {
        if (other == window || !other->isVisible() || other->type() == Qt::Popup
                || other->type() == Qt::ToolTip || other->frameMargins().isNull())
            continue;
        if (window == nullptr || resizable(other) == resizable(window))
            return asList(other->frameMargins());
        // Kept as second choice; the loop goes on to look for a closer match.
        if (found.isNull())
            found = other->frameMargins();
    }
    return asList(found);
}

void Utilities::activateWindow() {
    Q_EMIT activateWindowNotify();
}

void Utilities::showMessage(BoxKind kind, const QString& title, const QString& text, bool topmost) {
    // Left before the camera side hears anything, so that each setMessageShown(true) below has its
    // false after the box.
    if (windowsHiddenForQuit())
        return;
    // The camera side must know that a modal box is on screen.
    CameraLink* camera = globalCameraLink();
    if (camera != nullptr)
        camera->setMessageShown(true);
    const QMessageBox::Icon icon = kind == BoxKind::Warning    ? QMessageBox::Warning
                                   : kind == BoxKind::Critical ? QMessageBox::Critical
                                                               : QMessageBox::Information;
    // The text wraps; the title is the window's name, as written.
    QMessageBox box(icon, title, keepWordsWhole(text), QMessageBox::Ok);
    keepTitleWhole(box);
    // exec() makes a box modal in any case; topmost adds staying above the other windows.
    if (topmost) {
        box.setWindowModality(Qt::ApplicationModal);
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
    box.exec();
    if (camera != nullptr)
        camera->setMessageShown(false);
}

void Utilities::warningMessage(const QString& arg) {
    // The trailing blank is part of the title; closeMessage() matches it exactly.
    showMessage(BoxKind::Warning, QStringLiteral("KARVO Zareru "), arg, true);
}

void Utilities::criticalMessage(const QString& title, const QString& arg) {
    showMessage(BoxKind::Critical, title, arg, true);
}

void Utilities::closeMessage(const QString& title) {
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets) {
        // The title must match to the last blank, so the title of warningMessage2() does not close
        // a box of warningMessage(). The first visible match is the only one closed, and it may
        // still be open when this method returns.
        if (!widget->isVisible() || widget->windowTitle() != title)
            continue;
        // Queued, like a posted close: the box's own exec() loop takes it down.
        if (auto* dialog = qobject_cast<QDialog*>(widget)) {
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        } else {
            QMetaObject::invokeMethod(widget, &QWidget::close, Qt::QueuedConnection);
        }
        return;
    }
}

void Utilities::informationMessage(const QString& title, const QString& arg) {
    showMessage(BoxKind::Information, title, arg, true);
}

void Utilities::warningMessage2(const QString& arg) {
    // Not topmost, unlike the other message methods: another window may cover this box.
    showMessage(BoxKind::Warning, QStringLiteral("KARVO Zareru"), arg, false);
}

// --- password scrambling -------------------------------------------------------------------

bool Utilities::encryptData(uchar* pBase, uchar* pEncrypted, quint32 size, uchar* pKey) {
    return scrambler::encryptData(pBase, pEncrypted, size, pKey);
}

QString Utilities::getEncryptedData(const QString& data, quint32 key) {
    return scrambler::encryptedText(data, key);
}

quint32 Utilities::getEncryptionKeyFromString(const QString& key, int length) {
    return scrambler::keyFromString(key, length);
}

// --- choosers ------------------------------------------------------------------------------

namespace {

// Modal over the window that has the focus: the QML windows are QWindows, so the widget
// world's active window is null and the transient parent must be set on the handle.
void placeOverFocusWindow(QFileDialog& dialog) {
    dialog.setWindowModality(Qt::ApplicationModal);
    if (QWindow* focus = QGuiApplication::focusWindow()) {
        // Called for its effect: it creates the native window, without which windowHandle() would
        // be null and no parent could be set.
        dialog.winId();
        if (QWindow* handle = dialog.windowHandle())
            handle->setTransientParent(focus);
    }
}

// Linux file names are case-sensitive and need not have a dot: "*" stands for every file.
const QString kAllFilesFilter = QStringLiteral("All Files (*)");
const QString kDataFilter = QStringLiteral("Data (*.dat)");

}  // namespace

// A folder that is not there (or none) opens the chooser in the home folder, not in the
// program's working folder, which means nothing to the user.
QString Utilities::runOpenDialog(const QString& caption, const QStringList& filters, bool folder,
                                 const QString& startFolder, const QString& selectedFilter) {
    QFileDialog dialog(nullptr, caption);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const bool there = !startFolder.isEmpty() && QDir(startFolder).exists();
    dialog.setDirectory(there ? startFolder : QDir::homePath());
    if (folder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(filters);
        if (!selectedFilter.isEmpty())
            dialog.selectNameFilter(selectedFilter);
    }
    placeOverFocusWindow(dialog);
    // Set only while exec() runs, so that selectFolderClose() and selectFolderOpen(), called from
    // within its loop, know that a chooser is open. It is cleared before the return, which ends
    // the local dialog.
    openDialog_ = &dialog;
    const int result = dialog.exec();
    openDialog_.clear();
    if (result != QDialog::Accepted)
        return QString();
    // value(0) gives an empty text for an empty list, so callers see the same as after a cancel.
    return dialog.selectedFiles().value(0);
}

QString Utilities::selectFolder() {
    return selectFolderFrom(QString());
}

QString Utilities::selectFolderFrom(const QString& folder) {
    return runOpenDialog(QString(), {}, true, folder);
}

QString Utilities::selectFirmwareFile() {
    const QString firmware = QStringLiteral("bin (*.bin)");
    // All files stand first in the list, but the firmware filter is the one chosen at the start.
    return runOpenDialog(QString(), {kAllFilesFilter, firmware}, false, QString(), firmware);
}

void Utilities::selectFolderClose() {
    // Remembers the focused window while a chooser runs, for selectFolderOpen() to show again.
    // With no chooser open, both calls do nothing.
    if (openDialog_)
        rememberedWindow_ = QGuiApplication::focusWindow();
}

void Utilities::selectFolderOpen() {
    if (openDialog_ && rememberedWindow_)
        rememberedWindow_->show();
}

QString Utilities::selectFileOverLay() {
    return runOpenDialog(
        QString(),
        {QStringLiteral("Image (*.jpg *.JPG)"), QStringLiteral("Image (*.RW2 *.rw2)"),
         QStringLiteral("Image (*.jpg *.JPG *.RW2 *.rw2)")},
        false);
}

// Asks for a file and then has the camera side save to it or restore from it. CST_Cancel means the
// user left the dialog; CST_Unknown stands for the other failures: a type that is neither save nor
// restore, an empty path, no camera link, or a transfer that returned false.
int Utilities::selectCameraSetting(const QString& uuid, int fileType) {
    if (fileType != CameraSettingFile_Save && fileType != CameraSettingFile_Restore) {
        return CST_Unknown;
    }
    QString path;
    if (fileType == CameraSettingFile_Restore) {
        QFileDialog dialog(nullptr);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters({kDataFilter, kAllFilesFilter});
        placeOverFocusWindow(dialog);
        openDialog_ = &dialog;
        const int result = dialog.exec();
        openDialog_.clear();
        if (result != QDialog::Accepted)
            return CST_Cancel;
        path = dialog.selectedFiles().value(0);
    } else {
        QFileDialog dialog(nullptr);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without a suffix gets this one: setup becomes setup.dat, while setup.bin
        // stays.
        dialog.setDefaultSuffix(QStringLiteral("dat"));
        dialog.setNameFilters({kDataFilter, kAllFilesFilter});
        placeOverFocusWindow(dialog);
        // Kept apart from openDialog_, so selectFolderClose() and selectFolderOpen() do not act
        // during a save.
        saveDialog_ = &dialog;
        const int result = dialog.exec();
        saveDialog_.clear();
        if (result != QDialog::Accepted)
            return CST_Cancel;
        path = dialog.selectedFiles().value(0);
    }
    if (path.isEmpty())
        return CST_Unknown;
    CameraLink* camera = globalCameraLink();
    if (camera == nullptr)
        return CST_Unknown;
    const bool done = fileType == CameraSettingFile_Restore
                          ? camera->restoreSettingsFile(uuid, path)
                          : camera->saveSettingsFile(uuid, path);
    return done ? CST_Success : CST_Unknown;
}

int Utilities::getLanguageType() {
    return language_;
}

// This and the window notices after it store nothing; they turn a call into a signal for whoever
// is connected.
void Utilities::preferenceWindowVisibleChanged(bool flg) {
    Q_EMIT preferenceWindowVisibleChangedNotify(flg);
}
void Utilities::preferenceWindowActive() {
    Q_EMIT preferenceWindowActiveNotify();
}
void Utilities::movieQualityWindowVisibleChanged(bool flg) {
    Q_EMIT movieQualityWindowVisibleChangedNotify(flg);
}
void Utilities::searchCamWindowVisibleChanged(bool flg) {
    Q_EMIT searchCamWindowVisibleChangedNotify(flg);
}

// --- screens -------------------------------------------------------------------------------

int Utilities::screenIndexAt(const QList<QRect>& screenGeometries, int x, int y) {
    // Compares corners and not areas. With screens at (0, 0) and (1920, 0), the point (1920, 0)
    // gives 1, but (2000, 50), though on the second screen, gives 0 as an unknown point does.
    for (int i = 0; i < screenGeometries.size(); ++i) {
        if (screenGeometries[i].topLeft() == QPoint(x, y))
            return i;
    }
    return 0;
}

QRect Utilities::screenGeometry(int posX, int posY, bool available) const {
    const QList<QScreen*> screens = QGuiApplication::screens();
    // Guards the index below, since screenIndexAt() gives 0 for an empty list too. The empty
    // rectangle makes widths and heights 0.
    if (screens.isEmpty())
        return QRect();
    // Built in the order of `screens`, so that the index found in one list fits the other.
    QList<QRect> geometries;
    for (const QScreen* screen : screens)
        geometries.append(screen->geometry());
    const QScreen* screen = screens[screenIndexAt(geometries, posX, posY)];
    // The available geometry leaves out what the desktop reserves, such as panels and docks.
    return available ? screen->availableGeometry() : screen->geometry();
}

// Here and in the methods below, x and y are the top left corner of a screen, not a place in a
// window; any other point is answered for the first screen.
int Utilities::availableDesktopWidth(int x, int y) {
    return screenGeometry(x, y, true).width();
}
int Utilities::availableDesktopHeight(int x, int y) {
    return screenGeometry(x, y, true).height();
}
int Utilities::availableDesktopX(int x, int y) {
    return screenGeometry(x, y, true).x();
}
int Utilities::availableDesktopY(int x, int y) {
    return screenGeometry(x, y, true).y();
}
int Utilities::desktopWidth(int x, int y) {
    return screenGeometry(x, y, false).width();
}
int Utilities::desktopHeight(int x, int y) {
    return screenGeometry(x, y, false).height();
}
// Gives back x itself when the corner is known, else the first screen's x.
int Utilities::desktopX(int x, int y) {
    return screenGeometry(x, y, false).x();
}
int Utilities::desktopY(int x, int y) {
    return screenGeometry(x, y, false).y();
}

QString Utilities::getFontFamily() {
    return fontFamily_;
}
void Utilities::setFontFamily(const QString& str) {
    fontFamily_ = str;
}
bool Utilities::isScaling() {
    return scaling_;
}

}  // namespace karvotether
