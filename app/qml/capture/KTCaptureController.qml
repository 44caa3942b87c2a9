import QtQuick
import KT 1.0 as KT

// The main window's three round buttons: which command the shutter, the AF/AE and the movie
// button send, decided from the drive mode, shutter speed, 6K/4K type, recording mode and the
// camera's status, and the flags that remember what the window started. All camera calls are
// synchronous. The window connects the buttons and the adapter's signals here.
QtObject {
    id: root

    // The window: its buttons (shutterButton, shutterButton_dot, afButton, afButton_dot,
    // movieRecButton), its signals and its import flow.
    property var window: null
    property var importFlow: null

    property bool movieRecStartFlg: false
    property bool bulbRecStartFlg: false
    property bool burstRecStartFlg: false
    property bool burst6K4KRecStartFlg: false
    property bool afaeStartFlg: false
    property bool recPressAndHoldFlg: false
    property bool afaePressAndHoldFlg: false
    property bool shutterPressAndHoldFlg: false

    // ---- shared conditions -----------------------------------------------------------------------

    // A command's answer: done.
    function ok(result) {
        return result === KT.DeviceAdapter.Ternary_True
    }
    function selectedUuid() {
        return deviceAdapter.camera_list_get_selected_camera_uuid() || ""
    }
    function multiSend() {
        return deviceAdapter.btnAllCameraStatus === KT.Utilities.BtnAllCameraStatus_Checked
               || (deviceAdapter.isSupportMultiView() === true && deviceAdapter.getSendCmdDevNum() > 1)
    }
    function cardProblem() {
        const c = deviceAdapter.statusOfCards
        return c === KT.DeviceAdapter.STOC_Nocard || c === KT.DeviceAdapter.STOC_Protected || c === KT.DeviceAdapter.STOC_Error
    }
    function hdmiSdiOn() {
        const h = deviceAdapter.hdmiSdiStatus
        return h === KT.Utilities.HDMI_SDI_Status_HDMI_ON || h === KT.Utilities.HDMI_SDI_Status_SDI_ON
               || h === KT.Utilities.HDMI_SDI_Status_HDMI_SDI_ON
    }
    function isRecordingStatus(s) {
        return s === KT.Utilities.CamStatus_MovRec_4k || s === KT.Utilities.CamStatus_RemoteRec
               || s === KT.Utilities.CamStatus_MovRemoteRec || s === KT.Utilities.CamStatus_LiveStreamingRemoteRec
               || s === KT.Utilities.CamStatus_RemoteRecRawHDMI
    }
    function remoteOnly(s) {
        return s === KT.Utilities.CamStatus_RemoteRec || s === KT.Utilities.CamStatus_LiveStreamingRemoteRec
               || s === KT.Utilities.CamStatus_RemoteRecRawHDMI
    }
    function movieMode() {
        return deviceAdapter.recordingMode === KT.Utilities.RM_CreativeVideo
               || deviceAdapter.shotModeStatus === KT.Utilities.Shot_Mode_Status_Movie
    }
    function burstDrive(d) {
        return d === KT.Utilities.DM_Burst || d === KT.Utilities.DM_Burst1 || d === KT.Utilities.DM_Burst2
    }
    function holdType(t) {
        return t === KT.Utilities.PQQ_Unknown || t === KT.Utilities.PQQ_6K_30p_Burst || t === KT.Utilities.PQQ_4K_60p_Burst
               || t === KT.Utilities.PQQ_4K_30p_Burst || t === undefined || t === -1
    }
    function startStopType(t) {
        return t === KT.Utilities.PQQ_6K_30p_Burst_SS || t === KT.Utilities.PQQ_4K_60p_Burst_SS || t === KT.Utilities.PQQ_4K_30p_Burst_SS
    }
    function preBurstType(t) {
        return t === KT.Utilities.PQQ_6K_30p_PreBurst || t === KT.Utilities.PQQ_4K_60p_PreBurst || t === KT.Utilities.PQQ_4K_30p_PreBurst
    }

    // The copy flag of the selected camera: movies will be imported while it is set.
    function setCopyFlag(on) {
        deviceAdapter.camera_list_set_camera_tether_mode_status(selectedUuid(), KT.Utilities.TETHERMODE_Copy, on)
        if (window)
            window.tetherModeUpdate()
    }

    // ---- button handlers ---------------------------------------------------------------------------

    function onShutterPressed() {
        if (window.shutterButton.error)
            return
        shutterPressAndHoldFlg = false
        shutterPressed(true)
    }
    function onShutterPressAndHold() {
        if (window.shutterButton.error)
            return
        shutterPressAndHoldFlg = true
    }
    function onShutterReleased(containsMouse) {
        if (window.shutterButton.error)
            return
        if (shutterPressAndHoldFlg) {
            shutterPressAndHoldFlg = false
            if (containsMouse)
                shutterClicked()
        }
        shutterPressed(false)
    }
    function onShutterClicked() {
        if (window.shutterButton.error)
            return
        shutterClicked()
    }
    function onShutterCanceled() {
        if (window.shutterButton.error)
            return
        shutterPressed(false)
    }
    // The AF/AE button has no error check.
    function onAfPressed() { afaePressAndHoldFlg = false }
    function onAfPressAndHold() { afaePressAndHoldFlg = true }
    function onAfReleased(containsMouse) {
        if (afaePressAndHoldFlg) {
            afaePressAndHoldFlg = false
            if (containsMouse)
                afaeLock()
        }
    }
    function onAfClicked() { afaeLock() }
    function onMoviePressed() {
        if (!window.movieRecButton.error)
            recPressAndHoldFlg = false
    }
    function onMoviePressAndHold() {
        if (!window.movieRecButton.error)
            recPressAndHoldFlg = true
    }
    function onMovieReleased(containsMouse) {
        if (window.movieRecButton.error)
            return
        if (recPressAndHoldFlg) {
            recPressAndHoldFlg = false
            if (containsMouse)
                movieRec()
        }
    }
    function onMovieClicked() {
        if (!window.movieRecButton.error)
            movieRec()
    }

    // ---- the shutter ----------------------------------------------------------------------------------

    function shutterPressed(down) {
        const d = deviceAdapter.driveMode
        if (deviceAdapter.cameraStatus === KT.Utilities.CamStatus_MovRec_4k && d !== KT.Utilities.DM_4K6K)
            return
        if (movieMode())
            return
        if (deviceAdapter.shutterSpeed === KT.Utilities.SS_Bulb || deviceAdapter.shutterSpeed === KT.Utilities.SS_Time)
            return
        if (burstDrive(d)) {
            if (deviceAdapter.burstSpeed !== KT.Utilities.BS_6K4K)
                burstRec(down)
            else if (holdType(deviceAdapter.picture4K6K))
                burst6K4KRecBurst(down)
        } else if (d === KT.Utilities.DM_4K6K) {
            if (holdType(deviceAdapter.picture4K6K))
                burst6K4KRecBurst(down)
        }
    }

    function endAfaeLock() {
        if (afaeStartFlg)
            afaeLock()
    }

    function burstRec(down) {
        if (down) {
            utilities.setHoldingShutterFlg(true)
            if (ok(deviceAdapter.adp_KRV_func_api_Rec_Ctrl_Release_cont_start())) {
                window.changePreviewTypePopup()
                burstRecStartFlg = true
            } else {
                utilities.setHoldingShutterFlg(false)
            }
        } else {
            utilities.setHoldingShutterFlg(false)
            if (ok(deviceAdapter.adp_KRV_func_api_Rec_Ctrl_Release_cont_end())) {
                window.changePreviewTypeWindow()
                endAfaeLock()
                burstRecStartFlg = false
            }
        }
    }

    function burst6K4KRecBurst(down) {
        if (down) {
            if (ok(deviceAdapter.adp_KRV_func_api_Rec_Ctrl_4k_burst_start()))
                burst6K4KRecStartFlg = true
        } else if (ok(deviceAdapter.adp_KRV_func_api_Rec_Ctrl_4k_burst_stop())) {
            endAfaeLock()
            burst6K4KRecStartFlg = false
        }
    }

    function oneShot() {
        ok(deviceAdapter.adp_KRV_func_api_Rec_Ctrl_Release_one_shot())
        endAfaeLock()
    }

    function shutterClicked() {
        const d = deviceAdapter.driveMode
        const t = deviceAdapter.picture4K6K
        if (deviceAdapter.cameraStatus === KT.Utilities.CamStatus_MovRec_4k) {
            if (burst6K4KRecStartFlg && d === KT.Utilities.DM_4K6K && startStopType(t))
                burst6K4KRecBurstSS()
            else
                oneShot()
            return
        }
        if (movieMode()) {
            movieRec()
            return
        }
        if (deviceAdapter.shutterSpeed === KT.Utilities.SS_Bulb) {
            bulbRec()
            return
        }
        if (d === KT.Utilities.DM_4K6K || ((d === KT.Utilities.DM_Bracket || burstDrive(d))
                                && deviceAdapter.burstSpeed === KT.Utilities.BS_6K4K)) {
            if (startStopType(t)) {
                burst6K4KRecBurstSS()
            } else if (preBurstType(t)) {
                deviceAdapter.adp_KRV_func_api_Rec_Ctrl_4k_prewrite_req()
                endAfaeLock()
            }
            return
        }
        if (burstDrive(d) || d === KT.Utilities.DM_Bracket)
            return
        oneShot()
    }

    function setShutterImages(active) {
        window.shutterButton.source = active ? "qrc:/images/15_shutter_y.svg"
                                             : "qrc:/images/15_shutter.svg"
        window.shutterButton_dot.source = active ? "qrc:/images/531_shutter_point_selected.svg"
                                                 : "qrc:/images/530_shutter_point_normal.svg"
    }

    function bulbRec() {
        if (bulbRecStartFlg) {
            if (ok(deviceAdapter.adp_KRV_func_api_Rec_Ctrl_Release_cont_end())) {
                endAfaeLock()
                bulbRecStartFlg = false
                setShutterImages(false)
                window.recBulbStop()
            }
        } else if (ok(deviceAdapter.adp_KRV_func_api_Rec_Ctrl_Release_cont_start())) {
            bulbRecStartFlg = true
            setShutterImages(true)
            window.recBulbStart()
        }
    }

    function burst6K4KRecBurstSS() {
        if (burst6K4KRecStartFlg) {
            if (ok(deviceAdapter.adp_KRV_func_api_Rec_Ctrl_4k_burst_stop())) {
                endAfaeLock()
                burst6K4KRecStartFlg = false
                setShutterImages(false)
            }
        } else if (ok(deviceAdapter.adp_KRV_func_api_Rec_Ctrl_4k_burst_start())) {
            burst6K4KRecStartFlg = true
            setShutterImages(true)
        }
    }

    // ---- AF/AE ------------------------------------------------------------------------------------------

    function knownFocus(f) {
        return f === KT.Utilities.FM_AF || f === KT.Utilities.FM_AF_S || f === KT.Utilities.FM_AF_F || f === KT.Utilities.FM_AF_C || f === KT.Utilities.FM_MF
    }

    function afaeLock() {
        if (afaeStartFlg) {
            if (!ok(deviceAdapter.adp_KRV_func_api_Rec_Ctrl_Release_halfs_end()))
                return
            afaeStartFlg = false
            window.afaeStop()
            afaeButtonSetting()
            if (bulbRecStartFlg) {
                bulbRecStartFlg = false
                setShutterImages(false)
                window.recBulbStop()
            }
        } else if (knownFocus(deviceAdapter.focusMode)) {
            if (!ok(deviceAdapter.adp_KRV_func_api_Rec_Ctrl_Release_halfs_start()))
                return
            afaeStartFlg = true
            window.afaeStart()
            afaeButtonSetting()
        }
    }

    function afaeButtonSetting() {
        const f = deviceAdapter.focusMode
        const af = f === KT.Utilities.FM_AF || f === KT.Utilities.FM_AF_S || f === KT.Utilities.FM_AF_F || f === KT.Utilities.FM_AF_C
        if (!af && f !== KT.Utilities.FM_MF)
            return
        if (afaeStartFlg) {
            window.afButton.source = af ? "qrc:/images/520_af_ae_push.svg" : "qrc:/images/521_ae_push.svg"
            window.afButton_dot.source = af ? "qrc:/images/528_afae_point_selected.svg"
                                            : "qrc:/images/529_ae_point_selected.svg"
        } else {
            window.afButton.source = af ? "qrc:/images/464_af_ae.svg" : "qrc:/images/465_ae.svg"
            window.afButton_dot.source = af ? "qrc:/images/526_afae_point_normal.svg"
                                            : "qrc:/images/527_ae_point_normal.svg"
        }
    }

    // The camera reports focus: the lock follows it, and afaeStop() is emitted either way.
    function afFrameInfoChanged() {
        const status = deviceAdapter.af_status_ulAFStatus()
        if (status === KT.Utilities.AfInfoStatus_Unfocused) {
            if (afaeStartFlg)
                afaeStartFlg = false
        } else if (!afaeStartFlg) {
            afaeStartFlg = true
        }
        window.afaeStop()
        afaeButtonSetting()
    }

    // ---- movies -------------------------------------------------------------------------------------------

    function streamingOff() {
        return deviceAdapter.camera_list_get_camera_streamingFunction(selectedUuid()) !== true
    }

    function movieRec() {
        let stop = movieRecStartFlg
        if (stop && deviceAdapter.cameraStatus === KT.Utilities.CamStatus_RemoteRec && !cardProblem()
                && streamingOff())
            stop = false
        if (stop) {
            if (!ok(deviceAdapter.adp_KRV_func_api_MoveRec_Ctrl_Stop()))
                return
            movieRecStartFlg = false
            if (deviceAdapter.fileTarget === KT.Utilities.FLTG_CameraOnly
                    || remoteOnly(deviceAdapter.cameraStatus) || multiSend())
                setCopyFlag(false)
            return
        }
        if (deviceAdapter.motionPictureFormat === KT.Utilities.MPF_AVCHD) {
            window.showBox(window.movieTypeChangeRequestDlg)
            return
        }
        if (!ok(deviceAdapter.adp_KRV_func_api_MoveRec_Ctrl_Start()))
            return
        movieRecStartFlg = true
        if (importFlow)
            importFlow.startWaiting()
    }

    function onRecStartAction() {
        movieRecStartFlg = true
        if (importFlow)
            importFlow.startWaiting()
        if (deviceAdapter.fileTarget !== KT.Utilities.FLTG_CameraOnly)
            setCopyFlag(!(remoteOnly(deviceAdapter.cameraStatus) || multiSend()))
    }

    function copyFlagWhileRecording() {
        const s = deviceAdapter.cameraStatus
        const t = deviceAdapter.fileTarget
        setCopyFlag((s === KT.Utilities.CamStatus_MovRec_4k || s === KT.Utilities.CamStatus_MovRemoteRec)
                    && (t === KT.Utilities.FLTG_PcOnly || t === KT.Utilities.FLTG_PcAndCamera) && !multiSend())
    }

    function updateMovieRecButtonViewStatus(noEnableChange, noRecStatusChange) {
        const button = window.movieRecButton
        const c = deviceAdapter.statusOfCards
        button.toolTipText = c === KT.DeviceAdapter.STOC_Nocard ? qsTranslate("KTMainWindow", "sd_error_message_1")
                           : c === KT.DeviceAdapter.STOC_Protected ? qsTranslate("KTMainWindow", "sd_error_message_2")
                           : c === KT.DeviceAdapter.STOC_Error ? qsTranslate("KTMainWindow", "sd_error_message_3") : ""
        const s = deviceAdapter.cameraStatus
        if (s === KT.Utilities.CamStatus_MovRec_4k || s === KT.Utilities.CamStatus_MovRemoteRec
                || s === KT.Utilities.CamStatus_LiveStreamingRemoteRec || s === KT.Utilities.CamStatus_RemoteRecRawHDMI) {
            button.source = "qrc:/images/13_rec_on.svg"
            if (!noRecStatusChange && !movieRecStartFlg)
                onRecStartAction()
        } else if (s === KT.Utilities.CamStatus_RemoteRec) {
            button.source = !cardProblem() && streamingOff() ? "qrc:/images/12_rec_off.svg"
                                                              : "qrc:/images/13_rec_on.svg"
            if (!noRecStatusChange && !movieRecStartFlg)
                onRecStartAction()
        } else {
            button.source = "qrc:/images/12_rec_off.svg"
            if (!noRecStatusChange && movieRecStartFlg) {
                movieRecStartFlg = false
                if (multiSend())
                    setCopyFlag(false)
            }
        }
        if (deviceAdapter.camSupportPowerSaving && deviceAdapter.pwTetherConnectMode === KT.Utilities.PwTether_OFF) {
            button.enabled = false
            button.error = cardProblem()
        } else if (hdmiSdiOn()) {
            if (!noEnableChange)
                button.enabled = true
            button.error = false
        } else if (cardProblem()) {
            if (!noEnableChange)
                button.enabled = false
            button.error = true
        } else {
            if (!noEnableChange)
                button.enabled = true
            button.error = false
        }
    }

    // The card status changed: a recording the window still believes running may have ended.
    function cardStatusChanged() {
        let ended = false
        if (!cardProblem() && movieRecStartFlg && !isRecordingStatus(deviceAdapter.cameraStatus)) {
            movieRecStartFlg = false
            window.recStop()
            window.movieRecButton.enabled = true
            if (deviceAdapter.fileTarget === KT.Utilities.FLTG_CameraOnly || hdmiSdiOn())
                setCopyFlag(false)
            ended = true
        }
        const copying = importFlow !== null && importFlow.isCopying
        if (ended || (!movieRecStartFlg && !copying))
            updateMovieRecButtonViewStatus(false, false)
        else
            updateMovieRecButtonViewStatus(true, false)
    }
}
