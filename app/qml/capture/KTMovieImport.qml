import QtQuick
import KT 1.0 as KT
import "KTOptionLogic.js" as Logic

// The import of recorded movies and 6K/4K bursts that the main window drives: it collects the
// movies a recording announces, asks whether to import them, lets the file reception copy one
// movie after the other while it shows the progress, and follows the cutting of a 6K/4K burst.
// The dialogs are the file reception's documents, created on demand.
Item {
    id: root

    property var window: null
    property var capture: null

    property int lastObjectAddInterval: 1000
    property int currentAddedFileCount: 0
    property bool isCopying: false
    // How long the collection waits for announced movies that never arrive (the file reception
    // drops some without a word): then it asks with what it has.
    property int collectLimit: 5000
    property int collectElapsed: 0
    property int progressInterval: 1000
    property int finishDelay: 500

    property var confirmMovieDialogs: []
    property var progressMovieDialog: null
    property var confirmCancelMovieDialog: null
    property var confirm6K4KDialog: null
    property var progress6K4KDialog: null
    property var confirmCancel6K4KDialog: null
    // Where the dialog documents are looked for.
    property var dialogFolders: ["qrc:/qml/preview/", "qrc:/qml/liveview/", "qrc:/qml/capture/"]

    readonly property var oas: ({ Confirm: 0, Start: 1, Stop: 2 })
    readonly property var ct: ({ Confirm: 0, Start: 1, Cancel: 2, Stop: 3, Complete: 4 })
    // Waiting for the movies of a recording.
    property bool isWaiting: false

    // A member of the file reception; 0 when the back end publishes none (windows built
    // without it).
    function oc(name) {
        if (typeof objectcopy === "undefined" || objectcopy === null)
            return 0
        return objectcopy[name].apply(objectcopy, Array.prototype.slice.call(arguments, 1))
    }
    // The window's own state writes are not announcements of the file reception.
    property bool writingState: false
    function setOc(name, value) {
        if (typeof objectcopy === "undefined" || objectcopy === null || objectcopy[name] === undefined)
            return
        writingState = true
        objectcopy[name] = value
        writingState = false
    }

    function tr(key) {
        return qsTranslate("KTMainWindow", key)
    }
    function mb() {
        return tr("confirm_message_4")
    }
    // A catalogue text that carries its own colon ("Size:") and its value, joined as the
    // language joins a label and its value (KT.KTStyle.labelled), as the lines beside it are.
    function keyLabelled(key, value) {
        return KT.KTStyle.labelled(tr(key).replace(/\s*[:\uFF1A]\s*$/, ""), value)
    }
    function sizeMB(text) {
        const n = parseInt(text, 10)
        return isNaN(n) ? 0 : n
    }

    // A dialog of the file reception, or null (logged) when it is not there.
    function createDialog(name) {
        for (let i = 0; i < dialogFolders.length; ++i) {
            const c = Qt.createComponent(dialogFolders[i] + name + ".qml", Component.PreferSynchronous)
            if (c.status === Component.Ready) {
                const d = c.createObject(window)
                if (d !== null)
                    return d
            }
        }
        console.log("KTMainWindow: the dialog " + name + " is missing")
        return null
    }
    function dismissDialog(d) {
        if (d !== null && d !== undefined)
            d.dismiss()
    }
    function refreshMovieButton() {
        if (capture)
            capture.updateMovieRecButtonViewStatus(false, false)
    }

    // ---- collecting -------------------------------------------------------------------------------

    function startWaiting() {
        isWaiting = true
        currentAddedFileCount = 0
        oc("clearObjectCopys")
    }

    function objectAdded() {
        if (!isWaiting)
            return
        window.movieRecButton.enabled = false
        isCopying = true
        currentAddedFileCount += 1
        checkLastMovieTimer.restart()
    }

    function objectAddStateChanged() {
        if (writingState)
            return
        if (objectcopy.objectAddState !== oas.Confirm)
            return
        if (isWaiting || currentAddedFileCount > 0) {
            oc("pushObjectCopys")
            currentAddedFileCount -= 1
        }
    }

    function objectAddError() {
        if (currentAddedFileCount > 0)
            currentAddedFileCount -= 1
    }

    property Timer checkLastMovieTimer: Timer {
        interval: root.lastObjectAddInterval
        onTriggered: {
            root.isWaiting = false
            root.collectElapsed = 0
            root.gettingMovieTimer.start()
        }
    }
    property Timer gettingMovieTimer: Timer {
        interval: 20
        repeat: true
        triggeredOnStart: true
        onTriggered: {
            root.collectElapsed += interval
            if (root.currentAddedFileCount > 0 && root.collectElapsed < root.collectLimit)
                return
            stop()
            root.currentAddedFileCount = 0
            root.ask()
        }
    }

    function endWithoutImport() {
        isCopying = false
        refreshMovieButton()
        capture.setCopyFlag(false)
    }

    function movieConfirmText() {
        return "<HTML><font style='font-size: 11px;'>" + tr("confirm_message_1") + "<br>"
               + tr("confirm_message_2") + "<br>"
               + KT.KTStyle.labelled(tr("confirm_message_22"), oc("objectCopysCount")) + "<br>"
               + keyLabelled("confirm_message_3", sizeMB(oc("totalObjectCopysSizeString")) + mb()) + "<br>"
               + tr("confirm_message_5") + "<br>" + tr("confirm_message_6") + "</font></HTML>"
    }

    function ask() {
        if (oc("objectCopysCount") === 0) {
            endWithoutImport()
            return
        }
        if (applicationSettings.transConfirmDlgType === KT.ApplicationSettings.ConfirmDlgType_OFF) {
            startImport()
            window.liveViewStop()
            return
        }
        const d = createDialog("KTConfirmMovieDialog")
        if (d === null) {
            endWithoutImport()
            return
        }
        confirmMovieDialogs = confirmMovieDialogs.concat([d])
        d.text = movieConfirmText()
        d.yes.connect(function () {
            root.startImport()
            root.window.liveViewStop()
            d.dismiss()
        })
        const declined = function () {
            d.dismiss()
            root.endWithoutImport()
        }
        d.no.connect(declined)
        d.rejected.connect(declined)
        if (d.movieRecStatusUpdate !== undefined)
            d.movieRecStatusUpdate.connect(root.refreshMovieButton)
        d.open()
    }

    // ---- copying ------------------------------------------------------------------------------------

    function startMovie() {
        // The write accessor does not signal, so the flow does not see its own writes.
        setOc("objectAddState", oas.Confirm)
        setOc("objectAddState", oas.Start)
    }

    function startImport() {
        if (oc("objectCopysCount") === 0) {
            refreshMovieButton()
            return
        }
        oc("beginCopying")
        oc("setObjectCopyToCurrent")
        startMovie()
        progressMovieTimer.pastTime = 0
        progressMovieTimer.start()
        const d = createDialog("KTProgressMovieDialog")
        progressMovieDialog = d
        if (d === null)
            return
        d.setProgressMovieText1(tr("confirm_message_7"))
        d.setProgressMovieCancel(tr("confirm_message_10"))
        d.setProgressMovieTextFileCount(tr("confirm_message_22"))
        d.confirmCancelMovieDlg_showDialog.connect(function () { root.askCancelMovie() })
        setMovieTexts(0)
        d.show()
    }

    function setMovieTexts(pastTime) {
        const d = progressMovieDialog
        if (d === null)
            return
        const count = oc("objectCopysCount")
        const total = sizeMB(oc("totalObjectCopysSizeString"))
        const offset = sizeMB(oc("objectAddDataOffsetSizeString"))
        const size = sizeMB(oc("objectAddDataSizeString"))
        const done = pastTime === 0 ? 0 : sizeMB(oc("currentObjectCopySizeString"))
        d.setProgressMovieText2(tr("confirm_message_8") + Logic.elapsedText(pastTime) + tr("confirm_message_9"))
        d.setProgressMovieTextSizeOne((pastTime === 0 ? 0 : offset) + mb() + "/" + size + mb())
        d.setProgressMovieTextSizeAll((pastTime === 0 ? 0 : done + offset) + mb() + "/" + total + mb())
        // The dialog shows "n/" before the total: it writes the "/" itself.
        d.setProgressMovieTextCurCount(pastTime === 0 ? 0 : oc("currentObjectCopyIndex") + 1)
        d.setMovieTextTotalCount(String(count))
        d.setProgressMovieBarTotal(pastTime === 0 || total === 0 ? 0 : (done + offset) / total)
        d.setProgressMovieBar(pastTime === 0 ? 0 : oc("objectAddDataSizeProgress"))
    }

    property Timer progressMovieTimer: Timer {
        property int pastTime: 0
        interval: root.progressInterval
        repeat: true
        onTriggered: {
            pastTime += 1
            root.setMovieTexts(pastTime)
            if (oc("objectAddDataSizeProgress") < 1)
                return
            oc("nextCopy")
            if (oc("isFinalObjectCopy")) {
                if (root.progressMovieDialog !== null)
                    root.progressMovieDialog.setProgressMovieBar(1)
                stop()
                root.finishTimer.start()
            } else {
                oc("setObjectCopyToCurrent")
                oc("setObjectAddOffsetSizeValue", 0)
                root.startMovie()
            }
        }
    }
    property Timer finishTimer: Timer {
        interval: root.finishDelay
        onTriggered: {
            root.dismissProgressMovie()
            root.dismissDialog(root.confirmCancelMovieDialog)
            root.confirmCancelMovieDialog = null
        }
    }

    // The import's progress dialog goes, once, dismissed by the flow. Its visibility is not
    // followed: the user cannot close it (only Cancel ends the import), a dialog dismissed
    // before its window was shown on the screen never reports a change, and the quit's hiding
    // is no end of the import (which would start live view again while the session closes).
    function progressMovieEnded(d) {
        if (d === null || d !== progressMovieDialog)
            return
        progressMovieDialog = null
        dismissDialog(d)
        root.window.liveViewStart()
        isCopying = false
        refreshMovieButton()
    }

    function dismissProgressMovie() {
        const had = progressMovieDialog !== null
        progressMovieEnded(progressMovieDialog)
        oc("setObjectAddOffsetSizeValue", 0)
        capture.setCopyFlag(false)
        if (!had) {
            isCopying = false
            refreshMovieButton()
        }
    }

    function askCancelMovie() {
        const d = createDialog("KTConfirmCancelMovieDialog")
        confirmCancelMovieDialog = d
        if (d === null)
            return
        d.text = "<HTML>" + tr("confirm_message_11") + "<br>" + tr("confirm_message_12") + "<br>"
                 + tr("confirm_message_13") + "</HTML>"
        d.yes.connect(function () { root.cancelMovie() })
        d.no.connect(function () {
            d.dismiss()
            root.confirmCancelMovieDialog = null
        })
        d.open()
    }

    function cancelMovie() {
        if (objectcopy.objectAddState === oas.Start)
            setOc("objectAddState", oas.Stop)
        progressMovieTimer.stop()
        dismissProgressMovie()
        dismissDialog(confirmCancelMovieDialog)
        confirmCancelMovieDialog = null
    }

    // A movie that could not be saved ends its import as a cancel does, instead of leaving the
    // progress waiting for bytes that will not come.
    function transferFailed() {
        if (progressMovieTimer.running)
            cancelMovie()
    }

    // ---- 6K/4K -----------------------------------------------------------------------------------------

    function cutStateChanged() {
        if (writingState)
            return
        const state = objectcopy.cut6K4KState
        if (state === ct.Confirm) {
            if (applicationSettings.transConfirmDlgType === KT.ApplicationSettings.ConfirmDlgType_OFF) {
                start6K4K()
                setOc("cut6K4KState", ct.Start)
                return
            }
            const d = createDialog("KTConfirm6K4KDialog")
            confirm6K4KDialog = d
            if (d === null)
                return
            d.text = "<HTML>" + tr("confirm_message_1") + "<br>" + tr("confirm_message_15") + "<br>"
                     + keyLabelled("confirm_message_16", objectcopy.cut6K4KDataNum + tr("confirm_message_17"))
                     + "<br>" + tr("confirm_message_18") + "<br>" + tr("confirm_message_19") + "</HTML>"
            d.yes.connect(function () {
                if (objectcopy.cut6K4KState === root.ct.Confirm) {
                    root.start6K4K()
                    setOc("cut6K4KState", root.ct.Start)
                }
                d.dismiss()
                root.confirm6K4KDialog = null
            })
            d.no.connect(function () {
                if (objectcopy.cut6K4KState === root.ct.Confirm)
                    setOc("cut6K4KState", root.ct.Cancel)
                d.dismiss()
                root.confirm6K4KDialog = null
            })
            d.open()
            return
        }
        dismissDialog(confirm6K4KDialog)
        confirm6K4KDialog = null
        dismissDialog(confirmCancel6K4KDialog)
        confirmCancel6K4KDialog = null
        if (progress6K4KTimer.running || progress6K4KDialog !== null) {
            progress6K4KTimer.stop()
            dismissDialog(progress6K4KDialog)
            progress6K4KDialog = null
        }
    }

    function cutText(pastTime, progress) {
        return tr("confirm_message_8") + Logic.elapsedText(pastTime) + " " + progress
               + tr("confirm_message_17") + "/" + objectcopy.cut6K4KDataNum + tr("confirm_message_17")
               + tr("confirm_message_9")
    }

    function start6K4K() {
        progress6K4KTimer.pastTime = 0
        progress6K4KTimer.start()
        const d = createDialog("KTProgress6K4KDialog")
        progress6K4KDialog = d
        if (d === null)
            return
        d.setProgress6K4KText1(tr("confirm_message_7"))
        d.setProgress6K4KCancel(tr("confirm_message_10"))
        d.setProgress6K4KText2(cutText(0, 0))
        d.setProgress6K4KBar(0)
        d.confirmCancel6K4KDlg_showDialog.connect(function () { root.askCancel6K4K() })
        d.show()
    }

    property Timer progress6K4KTimer: Timer {
        property int pastTime: 0
        interval: root.progressInterval
        repeat: true
        onTriggered: {
            pastTime += 1
            const progress = objectcopy.cut6K4KDataProgress
            const num = objectcopy.cut6K4KDataNum
            const d = root.progress6K4KDialog
            if (d !== null)
                d.setProgress6K4KText2(root.cutText(pastTime, progress))
            if (progress >= num) {
                stop()
                if (d !== null)
                    d.setProgress6K4KBar(1)
                root.dismissDialog(d)
                root.progress6K4KDialog = null
                root.dismissDialog(root.confirmCancel6K4KDialog)
                root.confirmCancel6K4KDialog = null
                if (objectcopy.cut6K4KState === root.ct.Start)
                    setOc("cut6K4KState", root.ct.Complete)
            } else if (d !== null) {
                d.setProgress6K4KBar(num > 0 ? progress / num : 0)
            }
        }
    }

    function askCancel6K4K() {
        const d = createDialog("KTConfirmCancel6K4KDialog")
        confirmCancel6K4KDialog = d
        if (d === null)
            return
        d.text = "<HTML>" + tr("confirm_message_11") + "<br>" + tr("confirm_message_20") + "<br>"
                 + tr("confirm_message_21") + "</HTML>"
        d.yes.connect(function () {
            progress6K4KTimer.stop()
            root.dismissDialog(root.progress6K4KDialog)
            root.progress6K4KDialog = null
            if (objectcopy.cut6K4KState === root.ct.Start)
                setOc("cut6K4KState", root.ct.Stop)
            d.dismiss()
            root.confirmCancel6K4KDialog = null
        })
        d.no.connect(function () {
            d.dismiss()
            root.confirmCancel6K4KDialog = null
        })
        d.open()
    }

    // ---- interruption ----------------------------------------------------------------------------------

    function closeCaptureDlg() {
        for (let i = 0; i < confirmMovieDialogs.length; ++i) {
            if (confirmMovieDialogs[i].visible)
                dismissDialog(confirmMovieDialogs[i])
        }
        confirmMovieDialogs = []
        isCopying = false
        refreshMovieButton()
        dismissDialog(confirmCancelMovieDialog)
        confirmCancelMovieDialog = null
        window.fileCopyFailedDlg.visible = false
        if (progressMovieTimer.running || progressMovieDialog !== null) {
            if (objectcopy.objectAddState === oas.Start)
                setOc("objectAddState", oas.Stop)
            progressMovieTimer.stop()
            dismissProgressMovie()
            window.showBox(window.fileCopyFailedDlg)
        }
        dismissDialog(confirm6K4KDialog)
        confirm6K4KDialog = null
        dismissDialog(confirmCancel6K4KDialog)
        confirmCancel6K4KDialog = null
        if (progress6K4KTimer.running || progress6K4KDialog !== null) {
            progress6K4KTimer.stop()
            dismissDialog(progress6K4KDialog)
            progress6K4KDialog = null
            if (objectcopy.cut6K4KState === ct.Start)
                setOc("cut6K4KState", ct.Stop)
        }
    }
}
