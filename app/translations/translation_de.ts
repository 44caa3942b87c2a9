<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KTCCPopup</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KTCameraListButton2</name>
    <message>
        <source>All Cameras</source>
        <translation>Alle Kameras</translation>
    </message>
</context>
<context>
    <name>KTCameraListWindow2</name>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>KTConnectWindow</name>
    <message>
        <source>connecting ...</source>
        <translation>KARVO ist mit dem PC verbunden.</translation>
    </message>
    <message>
        <source>Please connect to device</source>
        <translation>Verbinden Sie KARVO mit dem PC.</translation>
    </message>
</context>
<context>
    <name>KTFlashComponentsProvider</name>
    <message>
        <source>Flash Light Manual</source>
        <translation>Manuelle Blitzstärke</translation>
    </message>
    <message>
        <source>Flash Light Adjustment</source>
        <translation>Blitzkorrektur</translation>
    </message>
</context>
<context>
    <name>KTFlashSliderPopup</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KTFlashWindow</name>
    <message>
        <source>Flash</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Flash Light Manual</source>
        <translation>Manuelle Blitzstärke</translation>
    </message>
    <message>
        <source>Flash Light Adjustment</source>
        <translation>Blitzkorrektur</translation>
    </message>
    <message>
        <source>Flash Dimmer</source>
        <translation>Auslösemodus</translation>
    </message>
    <message>
        <source>Flash Mode</source>
        <translation>Blitzmodus</translation>
    </message>
    <message>
        <source>Flash Sync</source>
        <translation>Blitz-Synchro</translation>
    </message>
    <message>
        <source>Exposure Link</source>
        <translation>Autom. Bel.-Ausgleich</translation>
    </message>
    <message>
        <source>Flash Intensity Setting</source>
        <translation>Blitzkorrektur</translation>
    </message>
    <message>
        <source>Manual Flash Emission Setting</source>
        <translation>Manuelle Blitzstärke</translation>
    </message>
    <message>
        <source>Wireless Mode</source>
        <translation>Drahtlos</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>Wireless Channel</source>
        <translation>Drahtloskanal</translation>
    </message>
    <message>
        <source>Wireless FP</source>
        <translation>Drahtlos-FP</translation>
    </message>
    <message>
        <source>Wireless Light Intensity</source>
        <translation>Komm.-Licht</translation>
    </message>
    <message>
        <source>Built-in Flash</source>
        <translation>Externer Blitz</translation>
    </message>
    <message>
        <source>A Group</source>
        <translation>Gruppe A</translation>
    </message>
    <message>
        <source>B Group</source>
        <translation>Gruppe B</translation>
    </message>
    <message>
        <source>C Group</source>
        <translation>Gruppe C</translation>
    </message>
    <message>
        <source>Test Emission</source>
        <translation>Testblitz</translation>
    </message>
</context>
<context>
    <name>KTGridPopup</name>
    <message>
        <source>grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>3x3</source>
        <translation>3 x 3</translation>
    </message>
    <message>
        <source>2x2</source>
        <translation>2 x 2 + Diagonalen</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>horizon num</source>
        <translation>Anzahl horizontal</translation>
    </message>
    <message>
        <source>vertical num</source>
        <translation>Anzahl vertikal</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>cross line</source>
        <translation>Diagonalen anzeigen</translation>
    </message>
</context>
<context>
    <name>KTGuideLinePopup</name>
    <message>
        <source>guideline</source>
        <translation>Hilfslinie</translation>
    </message>
    <message>
        <source>Vertical 1</source>
        <translation>Vertikal 1</translation>
    </message>
    <message>
        <source>Vertical 2</source>
        <translation>Vertikal 2</translation>
    </message>
    <message>
        <source>Holizon 1</source>
        <translation>Horizontal&lt;br /&gt;1</translation>
    </message>
    <message>
        <source>Holizon 2</source>
        <translation>Horizontal&lt;br /&gt;2</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>KTLabels</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>KTLiveViewComposite</name>
    <message>
        <source>Message-2-1</source>
        <translation>Schwarzbild für die&lt;br /&gt;Rauschminderung wird erstellt.&lt;br /&gt;Bitte warten.</translation>
    </message>
    <message>
        <source>Message-1</source>
        <translation>Stellen Sie Verschlusszeit und&lt;br /&gt;ISO-Empfindlichkeit ein, bevor Sie&lt;br /&gt;den Auslöser drücken, um ein&lt;br /&gt;Schwarzbild für die&lt;br /&gt;Rauschminderung zu erstellen.</translation>
    </message>
    <message>
        <source>Message-2-2</source>
        <translation>Live View Composite beginnt,&lt;br /&gt;sobald der Auslöser gedrückt wird.</translation>
    </message>
    <message>
        <source>Message-4</source>
        <translation>Verarbeitung</translation>
    </message>
</context>
<context>
    <name>KTLiveViewControlItem</name>
    <message>
        <source>WB Settings</source>
        <translation>WA-Einstellung</translation>
    </message>
    <message>
        <source>AF Area</source>
        <translation>AF-Bereich</translation>
    </message>
    <message>
        <source>One-Shot AF</source>
        <translation>One-Shot-AF</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Guideline</source>
        <translation>Hilfslinien</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Überlagerung</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>MF Zoom</source>
        <translation>MF-Zoom</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>MF Adjust</source>
        <translation>MF-Einstellung</translation>
    </message>
    <message>
        <source>Please Change to Single View</source>
        <translation>Zur Bedienung des Menüs auf Einzelansicht (1 Bild) umschalten.</translation>
    </message>
    <message>
        <source>Level Indicator</source>
        <translation>Wasserwaage</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>LiveView Rotation</source>
        <translation>Live-View-Drehung</translation>
    </message>
</context>
<context>
    <name>KTLiveViewOptionButtons</name>
    <message>
        <source>Aspect Ratio</source>
        <translation>Bildverhältnis</translation>
    </message>
    <message>
        <source>Monitor Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Bildqualität</translation>
    </message>
</context>
<context>
    <name>KTLiveViewWindow</name>
    <message>
        <source>camera_ip_live_streaming</source>
        <translation>Das Vorschaubild der Kamera kann nicht angezeigt werden, da gestreamt wird.</translation>
    </message>
    <message>
        <source>camera_operating</source>
        <translation>Kamerabedienung wird ausgeführt</translation>
    </message>
    <message>
        <source>camera_get_capability</source>
        <translation>Aktualisierte Informationen werden von der Kamera abgerufen</translation>
    </message>
</context>
<context>
    <name>KTMainMQComponentsProvider</name>
    <message>
        <source>MQD_ALL</source>
        <translation>ALLE</translation>
    </message>
    <message>
        <source>MP_6K_3_2_5952_3968</source>
        <translation>5952x3968</translation>
    </message>
    <message>
        <source>MP_5_9K_16_9_5888_3312</source>
        <translation>5888x3312</translation>
    </message>
    <message>
        <source>MP_5_4K_3_2_5376_3584</source>
        <translation>5376x3584</translation>
    </message>
    <message>
        <source>MP_ANAMO4K_4_3_3328_2496</source>
        <translation>3328x2496</translation>
    </message>
    <message>
        <source>MP_C4K_17_9_4096_2160</source>
        <translation>4096x2160</translation>
    </message>
    <message>
        <source>MP_4K_16_9_3840_2160</source>
        <translation>3840x2160</translation>
    </message>
    <message>
        <source>MP_ANAMO6K_52_39_4992_3744</source>
        <translation>4992x3744</translation>
    </message>
    <message>
        <source>MP_QFHD_16_9_3840_2160</source>
        <translation>3840x2160</translation>
    </message>
    <message>
        <source>MP_FHD_16_9_1920_1080</source>
        <translation>1920x1080</translation>
    </message>
    <message>
        <source>MP_HD_16_9_1280_720</source>
        <translation>1280x720</translation>
    </message>
    <message>
        <source>MP_WVGA_4_3_800_480</source>
        <translation>800x480</translation>
    </message>
    <message>
        <source>MP_VGA_4_3_640_480</source>
        <translation>640x480</translation>
    </message>
    <message>
        <source>MP_QVGA_4_3_320_240</source>
        <translation>320x240</translation>
    </message>
    <message>
        <source>MP_5K_4_3_4992_3744</source>
        <translation>4992x3744</translation>
    </message>
    <message>
        <source>MP_RAW4K_17_9_4096_2160</source>
        <translation>4096x2160</translation>
    </message>
    <message>
        <source>MP_RAW3_7K_4_3_3680_2760</source>
        <translation>3680x2760</translation>
    </message>
    <message>
        <source>MP_RAW3_5K_4_3_3536_2656</source>
        <translation>3536x2656</translation>
    </message>
    <message>
        <source>MP_RAW5_9K_16_9_5888_3312</source>
        <translation>5888x3312</translation>
    </message>
    <message>
        <source>MP_RAW4K_17_9_4128_2176</source>
        <translation>4128x2176</translation>
    </message>
    <message>
        <source>MP_5_8K_4_3_5760_4320</source>
        <translation>5760x4320</translation>
    </message>
    <message>
        <source>MP_5_7K_17_9_5728_3024</source>
        <translation>5728x3024</translation>
    </message>
    <message>
        <source>MP_4_4K_4_3_4352_3264</source>
        <translation>4352x3264</translation>
    </message>
    <message>
        <source>MP_RAW5_8K_4_3_5760_4320</source>
        <translation>5760x4320</translation>
    </message>
    <message>
        <source>MP_RAW5_7K_17_9_5728_3024</source>
        <translation>5728x3024</translation>
    </message>
    <message>
        <source>MP_RAW4_4K_4_3_4352_3264</source>
        <translation>4352x3264</translation>
    </message>
    <message>
        <source>MP_6K_17_9_5952_3136</source>
        <translation>5952x3136</translation>
    </message>
    <message>
        <source>MP_3_3K_4_3_3328_2496</source>
        <translation>3328x2496</translation>
    </message>
    <message>
        <source>MP_RAW4_1K_17_9_4128_2176</source>
        <translation>4128x2176</translation>
    </message>
    <message>
        <source>MP_5_8K_17_9_5776_3056</source>
        <translation>5776x3056</translation>
    </message>
    <message>
        <source>MP_3_8K_3_2_3840_2560</source>
        <translation>3840x2560</translation>
    </message>
    <message>
        <source>MP_RAW6K_3_2_6000_4000</source>
        <translation>6000x4000</translation>
    </message>
    <message>
        <source>MP_6K_24_1_1_5952_2512</source>
        <translation>5952x2512</translation>
    </message>
    <message>
        <source>MP_CS4K_24_1_1_4096_1728</source>
        <translation>4096x1728</translation>
    </message>
    <message>
        <source>MP_8_1K_3_2_8064_5376</source>
        <translation>8064x5376</translation>
    </message>
    <message>
        <source>MP_8_1K_17_9_8128_4288</source>
        <translation>8128x4288</translation>
    </message>
    <message>
        <source>MP_8K_16_9_7680_4320</source>
        <translation>7680x4320</translation>
    </message>
    <message>
        <source>MP_7_2K_3_2_7200_4800</source>
        <translation>7200x4800</translation>
    </message>
    <message>
        <source>MP_4_7K_4_3_4736_3552</source>
        <translation>4736x3552</translation>
    </message>
    <message>
        <source>MP_5_8K_17_9_5760_3040</source>
        <translation>5760x3040</translation>
    </message>
    <message>
        <source>MP_3_8K_4_3_3840_2880</source>
        <translation>3840x2880</translation>
    </message>
    <message>
        <source>MP_RAW4_8K_4_3_4800_3600</source>
        <translation>4800x3600</translation>
    </message>
    <message>
        <source>MP_RAW8_1K_3_2_8128_5418</source>
        <translation>8128x5418</translation>
    </message>
    <message>
        <source>MP_RAW8_1K_17_9_8128_4302</source>
        <translation>8128x4302</translation>
    </message>
    <message>
        <source>MP_RAW7_2K_3_2_7232_4820</source>
        <translation>7232x4820</translation>
    </message>
    <message>
        <source>MP_RAW4_8K_4_3_4752_3568</source>
        <translation>4752x3568</translation>
    </message>
    <message>
        <source>MP_5_1K_3_2_5088_3392</source>
        <translation>5088x3392</translation>
    </message>
    <message>
        <source>MP_4_8K_4_3_4800_3600</source>
        <translation>4800x3600</translation>
    </message>
    <message>
        <source>MP_6_4K_3_2_6432_4288</source>
        <translation>6432x4288</translation>
    </message>
    <message>
        <source>MCPM_422</source>
        <translation>422</translation>
    </message>
    <message>
        <source>MCPM_420</source>
        <translation>420</translation>
    </message>
    <message>
        <source>MCPM_10bit</source>
        <translation>10bit</translation>
    </message>
    <message>
        <source>MCPM_8bit</source>
        <translation>8bit</translation>
    </message>
    <message>
        <source>MCPM_LongGOP</source>
        <translation>LongGOP</translation>
    </message>
    <message>
        <source>MCPM_ALL_I</source>
        <translation>ALL-I</translation>
    </message>
    <message>
        <source>MCPM_16bit</source>
        <translation>16bit</translation>
    </message>
    <message>
        <source>MCPM_RAW</source>
        <translation>RAW</translation>
    </message>
    <message>
        <source>MCPM_RAWHQ</source>
        <translation>RAW HQ</translation>
    </message>
    <message>
        <source>MCPM_422HQ</source>
        <translation>422 HQ</translation>
    </message>
    <message>
        <source>MQD_IMPOSSIBLE</source>
        <translation>-</translation>
    </message>
    <message>
        <source>MQD_POSSIBLE</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>MQD_HDMI_ONLY_POSSIBLE</source>
        <translation>Nur über HDMI</translation>
    </message>
</context>
<context>
    <name>KTMainMovieQualityFilterPopup</name>
    <message>
        <source>Filter condition</source>
        <translation>Filteroptionen</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Ergebnisse: **</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Number of pixels</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Compression method</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>VFR</source>
        <translation>VFR</translation>
    </message>
    <message>
        <source>HLG</source>
        <translation>HLG</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KTMainMovieQualityPopup</name>
    <message>
        <source>Video quality</source>
        <translation>Videoqualität</translation>
    </message>
    <message>
        <source>Refine</source>
        <translation>Filtern</translation>
    </message>
    <message>
        <source>Number of pixels</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Compression method</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>VFR</source>
        <translation>VFR</translation>
    </message>
    <message>
        <source>HLG</source>
        <translation>HLG</translation>
    </message>
    <message>
        <source>SQ</source>
        <translation>S&amp;Q</translation>
    </message>
    <message>
        <source>Filter condition</source>
        <translation>Filteroptionen</translation>
    </message>
</context>
<context>
    <name>KTMainObject</name>
    <message>
        <source>Internal error.</source>
        <translation>Ein interner Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Connect error_msg1</source>
        <translation>Die Verbindung zur Kamera ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Connect error_msg2</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Connect error_msg3</source>
        <translation>Fehlercode</translation>
    </message>
    <message>
        <source>Connect error_msg4</source>
        <translation>Bitte prüfen Sie, ob die Uhren von Computer und Kamera richtig eingestellt sind.</translation>
    </message>
    <message>
        <source>Connect error_msg4_1</source>
        <translation>1. Prüfen Sie die Zeitzone.</translation>
    </message>
    <message>
        <source>Connect error_msg4_2</source>
        <translation>2. Prüfen Sie die Sommerzeit.</translation>
    </message>
    <message>
        <source>Connect error_msg4_3</source>
        <translation>3. Prüfen Sie die Uhrzeit.</translation>
    </message>
    <message>
        <source>Connect error_msg5</source>
        <translation>Ein anderes Programm verwendet die Kamera. Beenden Sie es (oder hängen Sie die Kamera im Dateimanager aus) und verbinden Sie erneut.</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>KTMainPSComponentsProvider</name>
    <message>
        <source>PF_Off</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>PF_Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>PF_Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>PF_Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>PF_Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>PG_Off</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>PG_Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>PG_Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>PG_High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>PKM_Off</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>PKM_Auto</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>PKM_Manual</source>
        <translation>MANUELL</translation>
    </message>
    <message>
        <source>PD_Auto</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>PD_Low</source>
        <translation>NIEDRIG</translation>
    </message>
    <message>
        <source>PD_High</source>
        <translation>HOCH</translation>
    </message>
    <message>
        <source>PSC_Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>PSC_HighLight</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>PSC_Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>PSC_Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>PSC_ColorTone</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>PSC_ChromaPhase</source>
        <translation>Farbwinkel</translation>
    </message>
    <message>
        <source>PSC_Filter</source>
        <translation>Filtereffekt</translation>
    </message>
    <message>
        <source>PSC_Grain</source>
        <translation>Körnungseffekt</translation>
    </message>
    <message>
        <source>PSC_Grain_Color</source>
        <translation>Farbrauschen</translation>
    </message>
    <message>
        <source>PSC_Sharpness</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>PSC_NoiseReduct</source>
        <translation>Rauschminderung</translation>
    </message>
    <message>
        <source>PSC_KneeMode</source>
        <translation>Knie</translation>
    </message>
    <message>
        <source>PSC_ISO</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>PSC_WB</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>PSC_GainSetting</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>PSC_BasePhotoStyle</source>
        <translation>Basis-Bildstil</translation>
    </message>
    <message>
        <source>PSC_LUTBasePhotoStyle</source>
        <translation>LUT-Basis-Bildstil</translation>
    </message>
    <message>
        <source>PSC_DualISO</source>
        <translation>Dual Native ISO</translation>
    </message>
    <message>
        <source>PSC_LUT</source>
        <translation>LUT</translation>
    </message>
    <message>
        <source>PSC_Density</source>
        <translation>LUT-Dichte</translation>
    </message>
    <message>
        <source>PSC_LUT2</source>
        <translation>LUT 2</translation>
    </message>
    <message>
        <source>PSC_Density2</source>
        <translation>LUT-2-Dichte</translation>
    </message>
    <message>
        <source>PSC_Density1</source>
        <translation>LUT-1-Dichte</translation>
    </message>
    <message>
        <source>PSC_LUT1</source>
        <translation>LUT 1</translation>
    </message>
</context>
<context>
    <name>KTMainPhotoStylePopup</name>
    <message>
        <source>Photo Style</source>
        <translation>Bildstil</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KTMainWBPopup</name>
    <message>
        <source>WB Adjust</source>
        <translation>WA-Feinabstimmung</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KTMainWindow</name>
    <message>
        <source>WB Tuning</source>
        <translation>WA-Feinabstimmung</translation>
    </message>
    <message>
        <source>wb_error_message</source>
        <translation>Weißabgleich fehlgeschlagen!!</translation>
    </message>
    <message>
        <source>sd_error_message_1</source>
        <translation>Keine Speicherkarte</translation>
    </message>
    <message>
        <source>sd_error_message_2</source>
        <translation>Die Speicherkarte ist schreibgeschützt</translation>
    </message>
    <message>
        <source>sd_error_message_3</source>
        <translation>Speicherkartenfehler</translation>
    </message>
    <message>
        <source>setting_error_message</source>
        <translation>Der Vorgang kann derzeit nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>confirm_message_14</source>
        <translation>Stellen Sie das Videoformat auf ein anderes als AVCHD um.</translation>
    </message>
    <message>
        <source>Failed to copy the file.</source>
        <translation>Die Datei konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>sd_error_message_4</source>
        <translation>Speicherkarte voll</translation>
    </message>
    <message>
        <source>confirm_message_1</source>
        <translation>Während der Übertragung ist keine Bedienung vom PC möglich.</translation>
    </message>
    <message>
        <source>confirm_message_2</source>
        <translation>Möchten Sie das aufgenommene Video auf den PC importieren?</translation>
    </message>
    <message>
        <source>confirm_message_3</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>confirm_message_4</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>confirm_message_5</source>
        <translation>(Der Import kann einige Zeit dauern)</translation>
    </message>
    <message>
        <source>confirm_message_6</source>
        <translation>Bei Nein können Sie das Video später von der Speicherkarte kopieren.</translation>
    </message>
    <message>
        <source>confirm_message_7</source>
        <translation>Import läuft</translation>
    </message>
    <message>
        <source>confirm_message_8</source>
        <translation>(Verstrichene Zeit </translation>
    </message>
    <message>
        <source>confirm_message_9</source>
        <translation>)</translation>
    </message>
    <message>
        <source>confirm_message_10</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>confirm_message_11</source>
        <translation>Möchten Sie den Import wirklich abbrechen?</translation>
    </message>
    <message>
        <source>confirm_message_12</source>
        <translation>Um Ihr Video auf einen PC zu kopieren,</translation>
    </message>
    <message>
        <source>confirm_message_13</source>
        <translation>müssen Sie es von der Speicherkarte kopieren.</translation>
    </message>
    <message>
        <source>confirm_message_15</source>
        <translation>Möchten Sie das aufgenommene 6K/4K-Foto importieren?</translation>
    </message>
    <message>
        <source>confirm_message_16</source>
        <translation>Anzahl übertragener Fotos:</translation>
    </message>
    <message>
        <source>confirm_message_17</source>
        <translation> </translation>
    </message>
    <message>
        <source>confirm_message_18</source>
        <translation>(Der Import kann einige Zeit dauern)</translation>
    </message>
    <message>
        <source>confirm_message_19</source>
        <translation>Bei Nein schneiden Sie das Foto in der Kamera zu und kopieren es von der Speicherkarte.</translation>
    </message>
    <message>
        <source>confirm_message_20</source>
        <translation>Um Ihr 6K/4K-Foto auf einen PC zu kopieren,</translation>
    </message>
    <message>
        <source>confirm_message_21</source>
        <translation>müssen Sie es in der Kamera zuschneiden und dann von der Speicherkarte kopieren.</translation>
    </message>
    <message>
        <source>confirm_message_22</source>
        <translation>Anzahl der Dateien</translation>
    </message>
    <message>
        <source>ERR-9</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-11</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-12</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-14</source>
        <translation>Bitte stellen Sie die Uhr</translation>
    </message>
    <message>
        <source>ERR-16</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-56</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-70</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-104</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-107</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-108</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-129</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-130</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-186</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-188</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-369</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-378</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-387</source>
        <translation>Systemfehler</translation>
    </message>
    <message>
        <source>ERR-388</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-389</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-390</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-396</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-397</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-461</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-463</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-464</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-466</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-467</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-468</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-469</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-470</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-471</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-472</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-486</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-487</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-488</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-499</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-500</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-527</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-529</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-588</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-598</source>
        <translation>Die Kamera wird wegen Überhitzung&lt;br /&gt;ausgeschaltet.&lt;br /&gt;Bitte warten Sie, bis sie abgekühlt ist.</translation>
    </message>
    <message>
        <source>ERR-610</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-611</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-612</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-613</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-614</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-615</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-617</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-618</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-621</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-622</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-624</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-625</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-626</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-629</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-630</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-631</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-632</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-633</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-634</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-635</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-636</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-639</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-640</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-641</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-644</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-646</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-647</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-649</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-650</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-652</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-655</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-656</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-660</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-661</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-662</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>ERR-663</source>
        <translation>Kamerafehler. Schalten Sie die Kamera aus und wieder ein.</translation>
    </message>
    <message>
        <source>LV</source>
        <translation>LV</translation>
    </message>
    <message>
        <source>LIVE VIEW</source>
        <translation>LIVE-ANSICHT</translation>
    </message>
    <message>
        <source>CAMERA</source>
        <translation>CAMERA</translation>
    </message>
    <message>
        <source>CAMERA LIST</source>
        <translation>KAMERALISTE</translation>
    </message>
    <message>
        <source>ShootingMode</source>
        <translation>Aufnahmemodus</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>Verschlusszeit</translation>
    </message>
    <message>
        <source>Drive Mode</source>
        <translation>Antriebsmodus</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Bildqualität</translation>
    </message>
    <message>
        <source>Motion Picture Quality</source>
        <translation>Filmqualität</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>Fokusmodus</translation>
    </message>
    <message>
        <source>AF Mode</source>
        <translation>AF-Modus</translation>
    </message>
    <message>
        <source>Photo Style</source>
        <translation>Bildstil</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Messmethode</translation>
    </message>
    <message>
        <source>WB Color Temp.</source>
        <translation>WB-Farbtemp.</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>SQMotion</source>
        <translation>Zeitlupe &amp; Zeitraffer</translation>
    </message>
    <message>
        <source>CreativeControl</source>
        <translation>Kreativ-Steuerung</translation>
    </message>
    <message>
        <source>CreativeVideo</source>
        <translation>Kreativer Film</translation>
    </message>
    <message>
        <source>IntelligentAuto</source>
        <translation>Intelligente Automatik</translation>
    </message>
    <message>
        <source>Custom3</source>
        <translation>Benutzerdefiniert 3</translation>
    </message>
    <message>
        <source>Custom4</source>
        <translation>Benutzerdefiniert 4</translation>
    </message>
    <message>
        <source>Custom5</source>
        <translation>Benutzerdefiniert 5</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Serienbild</translation>
    </message>
    <message>
        <source>Burst1</source>
        <translation>Serienbild 1</translation>
    </message>
    <message>
        <source>SelfTimer</source>
        <translation>Selbstauslöser</translation>
    </message>
    <message>
        <source>4K6K</source>
        <translation>6K/4K-Foto</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Post-Fokus</translation>
    </message>
    <message>
        <source>HDMI</source>
        <translation>HDMI</translation>
    </message>
    <message>
        <source>SDI</source>
        <translation>SDI</translation>
    </message>
    <message>
        <source>Error Info</source>
        <translation>In der Kamera ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Error Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Error Date-time</source>
        <translation>Fehlerdatum und -zeit</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>Fehlercode</translation>
    </message>
    <message>
        <source>Error Content</source>
        <translation>Fehlerinhalt</translation>
    </message>
    <message>
        <source>HDMI / SDI</source>
        <translation>HDMI / SDI</translation>
    </message>
</context>
<context>
    <name>KTOptionButton</name>
    <message>
        <source>ISO_Auto</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>ISO_I_Iso</source>
        <translation>i-ISO</translation>
    </message>
    <message>
        <source>IsoGain-Off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>IsoGain-Auto</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>Iso-dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>ShutterSpeed-Angle</source>
        <translation>°</translation>
    </message>
    <message>
        <source>ShootingMode</source>
        <translation>Aufnahmemodus</translation>
    </message>
    <message>
        <source>CreativeControl</source>
        <translation>Kreativ-Steuerung</translation>
    </message>
</context>
<context>
    <name>KTOptionComponentsProvider</name>
    <message>
        <source>SD Card</source>
        <translation>Speicherkarte</translation>
    </message>
    <message>
        <source>SD Card + PC</source>
        <translation>Speicherkarte + PC</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Default Folder(Win)</source>
        <translation>Standardordner</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>Benutzereinstellung</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>8K-Res.</source>
        <translation>8K-Aufl.</translation>
    </message>
    <message>
        <source>Full-Res.</source>
        <translation>Volle Aufl.</translation>
    </message>
    <message>
        <source>4K-Res.</source>
        <translation>4K-Aufl.</translation>
    </message>
    <message>
        <source>Default File Name</source>
        <translation>Ursprünglicher Dateiname</translation>
    </message>
    <message>
        <source>SFT_Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>CreativeVideo</source>
        <translation>Kreativer Film</translation>
    </message>
    <message>
        <source>CreativeVideo-P</source>
        <translation>Kreativ-Film P</translation>
    </message>
    <message>
        <source>Video-P</source>
        <translation>Film P</translation>
    </message>
    <message>
        <source>CreativeVideo-A</source>
        <translation>Kreativ-Film A</translation>
    </message>
    <message>
        <source>Video-A</source>
        <translation>Film A</translation>
    </message>
    <message>
        <source>CreativeVideo-S</source>
        <translation>Kreativ-Film S</translation>
    </message>
    <message>
        <source>Video-S</source>
        <translation>Film S</translation>
    </message>
    <message>
        <source>CreativeVideo-M</source>
        <translation>Kreativ-Film M</translation>
    </message>
    <message>
        <source>Video-M</source>
        <translation>Film M</translation>
    </message>
    <message>
        <source>AFM_Face</source>
        <translation>Gesichts-/Augenerkennung</translation>
    </message>
    <message>
        <source>AFM_AutoRe</source>
        <translation>Automatische Erkennung</translation>
    </message>
    <message>
        <source>AFM_AutoRe_Human</source>
        <translation>Automatische Erkennung (Mensch)</translation>
    </message>
    <message>
        <source>AFM_AutoRe_HumanAnimal</source>
        <translation>Automatische Erkennung (Mensch/Tier)</translation>
    </message>
    <message>
        <source>AFM_Tracking</source>
        <translation>Verfolgung</translation>
    </message>
    <message>
        <source>AFM_Tracking_Human</source>
        <translation>Verfolgung (Mensch)</translation>
    </message>
    <message>
        <source>AFM_Tracking_HumanAnimal</source>
        <translation>Verfolgung (Mensch/Tier)</translation>
    </message>
    <message>
        <source>AFM_Tracking_FaceEye</source>
        <translation>Verfolgung (Gesicht/Auge)</translation>
    </message>
    <message>
        <source>AFM_Tracking_Detection</source>
        <translation>Verfolgung (Erkennung)</translation>
    </message>
    <message>
        <source>AFM_FullArea</source>
        <translation>Gesamtfeld</translation>
    </message>
    <message>
        <source>AFM_FullArea_Human</source>
        <translation>Gesamtfeld (Mensch)</translation>
    </message>
    <message>
        <source>AFM_FullArea_HumanAnimal</source>
        <translation>Gesamtfeld (Mensch/Tier)</translation>
    </message>
    <message>
        <source>AFM_FullArea_FaceEye</source>
        <translation>Gesamtfeld (Gesicht/Auge)</translation>
    </message>
    <message>
        <source>AFM_FullArea_Detection</source>
        <translation>Gesamtfeld (Erkennung)</translation>
    </message>
    <message>
        <source>AFM_VertHori</source>
        <translation>Zone (vert./horiz.)</translation>
    </message>
    <message>
        <source>AFM_VertHori_Human</source>
        <translation>Zone (vert./horiz.) (Mensch)</translation>
    </message>
    <message>
        <source>AFM_VertHori_HumanAnimal</source>
        <translation>Zone (vert./horiz.) (Mensch/Tier)</translation>
    </message>
    <message>
        <source>AFM_VertHori_FaceEye</source>
        <translation>Zone (vert./horiz.) (Gesicht/Auge)</translation>
    </message>
    <message>
        <source>AFM_VertHori_Detection</source>
        <translation>Zone (vert./horiz.) (Erkennung)</translation>
    </message>
    <message>
        <source>AFM_Ellipse</source>
        <translation>Zone (oval)</translation>
    </message>
    <message>
        <source>AFM_Ellipse_Human</source>
        <translation>Zone (oval) (Mensch)</translation>
    </message>
    <message>
        <source>AFM_Ellipse_HumanAnimal</source>
        <translation>Zone (oval) (Mensch/Tier)</translation>
    </message>
    <message>
        <source>AFM_Ellipse_FaceEye</source>
        <translation>Zone (oval) (Gesicht/Auge)</translation>
    </message>
    <message>
        <source>AFM_Ellipse_Detection</source>
        <translation>Zone (oval) (Erkennung)</translation>
    </message>
    <message>
        <source>AFM_1PointAux</source>
        <translation>1-Feld+</translation>
    </message>
    <message>
        <source>AFM_1PointAux_Human</source>
        <translation>1-Feld+ (Mensch)</translation>
    </message>
    <message>
        <source>AFM_1PointAux_HumanAnimal</source>
        <translation>1-Feld+ (Mensch/Tier)</translation>
    </message>
    <message>
        <source>AFM_1PointAux_FaceEye</source>
        <translation>1-Feld+ (Gesicht/Auge)</translation>
    </message>
    <message>
        <source>AFM_1PointAux_Detection</source>
        <translation>1-Feld+ (Erkennung)</translation>
    </message>
    <message>
        <source>AFM_1Point</source>
        <translation>1-Feld</translation>
    </message>
    <message>
        <source>AFM_1Point_Human</source>
        <translation>1-Feld (Mensch)</translation>
    </message>
    <message>
        <source>AFM_1Point_HumanAnimal</source>
        <translation>1-Feld (Mensch/Tier)</translation>
    </message>
    <message>
        <source>AFM_1Point_FaceEye</source>
        <translation>1-Feld (Gesicht/Auge)</translation>
    </message>
    <message>
        <source>AFM_1Point_Detection</source>
        <translation>1-Feld (Erkennung)</translation>
    </message>
    <message>
        <source>AFM_Detection_HumanEyeFaceBody</source>
        <translation>Mensch: Auge/Gesicht/Körper</translation>
    </message>
    <message>
        <source>AFM_Detection_HumanEyeFace</source>
        <translation>Mensch: Auge/Gesicht</translation>
    </message>
    <message>
        <source>AFM_Detection_HumanStreet</source>
        <translation>Mensch: Straße</translation>
    </message>
    <message>
        <source>AFM_Detection_AnimalBody</source>
        <translation>Tier: Körper</translation>
    </message>
    <message>
        <source>AFM_Detection_AnimalEyeBody</source>
        <translation>Tier: Auge/Körper</translation>
    </message>
    <message>
        <source>AFM_Detection_Car_Whole</source>
        <translation>Auto: ganz</translation>
    </message>
    <message>
        <source>AFM_Detection_Car_Priority</source>
        <translation>Auto: Priorität</translation>
    </message>
    <message>
        <source>AFM_Detection_Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>AFM_Detection_Bike_Whole</source>
        <translation>Motorrad: ganz</translation>
    </message>
    <message>
        <source>AFM_Detection_Bike_Helmet</source>
        <translation>Motorrad: Helm</translation>
    </message>
    <message>
        <source>AFM_Detection_Motorcycle</source>
        <translation>Motorrad</translation>
    </message>
    <message>
        <source>AFM_Detection_Train_Leading_Veh</source>
        <translation>Zug: Triebkopf</translation>
    </message>
    <message>
        <source>AFM_Detection_Train_Priority</source>
        <translation>Zug: Priorität</translation>
    </message>
    <message>
        <source>AFM_Detection_Plane_Aircraft</source>
        <translation>Flugzeug: ganz</translation>
    </message>
    <message>
        <source>AFM_Detection_Plane_Nose_Priority</source>
        <translation>Flugzeug: Nase</translation>
    </message>
    <message>
        <source>AFM_Detection_Bicycle_Whole</source>
        <translation>Fahrrad: ganz</translation>
    </message>
    <message>
        <source>AFM_Detection_Bicycle_Priority</source>
        <translation>Fahrrad: Priorität</translation>
    </message>
    <message>
        <source>Default Folder(Mac)</source>
        <translation>Standardordner</translation>
    </message>
    <message>
        <source>AFM_225Point</source>
        <translation>225-Feld</translation>
    </message>
    <message>
        <source>AFM_Square</source>
        <translation>Zone (quadratisch)</translation>
    </message>
    <message>
        <source>AFM_CustomVertical</source>
        <translation>Zone (vertikal)</translation>
    </message>
    <message>
        <source>AFM_CustomHorizon</source>
        <translation>Zone (horizontal)</translation>
    </message>
    <message>
        <source>AFM_CustomCenter</source>
        <translation>Zone (oval)</translation>
    </message>
    <message>
        <source>AFM_CustomC1</source>
        <translation>Benutzerdef. Multi 1</translation>
    </message>
    <message>
        <source>AFM_CustomC2</source>
        <translation>Benutzerdef. Multi 2</translation>
    </message>
    <message>
        <source>AFM_CustomC3</source>
        <translation>Benutzerdef. Multi 3</translation>
    </message>
    <message>
        <source>AFM_Pinpoint</source>
        <translation>Punkt-AF</translation>
    </message>
    <message>
        <source>AFM_Custom1</source>
        <translation>Benutzerdef. 1</translation>
    </message>
    <message>
        <source>AFM_Custom2</source>
        <translation>Benutzerdef. 2</translation>
    </message>
    <message>
        <source>AFM_Custom3</source>
        <translation>Benutzerdef. 3</translation>
    </message>
    <message>
        <source>SQMode-P</source>
        <translation>S&amp;Q P</translation>
    </message>
    <message>
        <source>SQMode-A</source>
        <translation>S&amp;Q A</translation>
    </message>
    <message>
        <source>SQMode-S</source>
        <translation>S&amp;Q S</translation>
    </message>
    <message>
        <source>SQMode-M</source>
        <translation>S&amp;Q M</translation>
    </message>
    <message>
        <source>ProgramAE</source>
        <translation>Programmautomatik</translation>
    </message>
    <message>
        <source>AperturePriorityAE</source>
        <translation>Zeitautomatik</translation>
    </message>
    <message>
        <source>ShutterPriorityAE</source>
        <translation>Blendenautomatik</translation>
    </message>
    <message>
        <source>ManualExposure</source>
        <translation>Manuelle Belichtung</translation>
    </message>
    <message>
        <source>IA_IntelligentAuto</source>
        <translation>Intelligente Automatik</translation>
    </message>
    <message>
        <source>IA_IntelligentAutoPlus</source>
        <translation>Intelligente Automatik Plus</translation>
    </message>
    <message>
        <source>C3_Set1</source>
        <translation>C3-1</translation>
    </message>
    <message>
        <source>C3_Set2</source>
        <translation>C3-2</translation>
    </message>
    <message>
        <source>C3_Set3</source>
        <translation>C3-3</translation>
    </message>
    <message>
        <source>C3_Set4</source>
        <translation>C3-4</translation>
    </message>
    <message>
        <source>C3_Set5</source>
        <translation>C3-5</translation>
    </message>
    <message>
        <source>C3_Set6</source>
        <translation>C3-6</translation>
    </message>
    <message>
        <source>C3_Set7</source>
        <translation>C3-7</translation>
    </message>
    <message>
        <source>C3_Set8</source>
        <translation>C3-8</translation>
    </message>
    <message>
        <source>C3_Set9</source>
        <translation>C3-9</translation>
    </message>
    <message>
        <source>C3_Set10</source>
        <translation>C3-10</translation>
    </message>
    <message>
        <source>6K_30p_Burst</source>
        <translation>6K 30p Serienbild</translation>
    </message>
    <message>
        <source>6K_30p_Burst_SS</source>
        <translation>6K 30p Serienbild (S/S)</translation>
    </message>
    <message>
        <source>6K_30p_PreBurst</source>
        <translation>6K 30p Vorab-Serie</translation>
    </message>
    <message>
        <source>4K_60p_Burst</source>
        <translation>4K 60p Serienbild</translation>
    </message>
    <message>
        <source>4K_60p_Burst_SS</source>
        <translation>4K 60p Serienbild (S/S)</translation>
    </message>
    <message>
        <source>4K_60p_PreBurst</source>
        <translation>4K 60p Vorab-Serie</translation>
    </message>
    <message>
        <source>4K_30p_Burst</source>
        <translation>4K 30p Serienbild</translation>
    </message>
    <message>
        <source>4K_30p_Burst_SS</source>
        <translation>4K 30p Serienbild (S/S)</translation>
    </message>
    <message>
        <source>4K_30p_PreBurst</source>
        <translation>4K 30p Vorab-Serie</translation>
    </message>
    <message>
        <source>6K/4K</source>
        <translation>6K/4K</translation>
    </message>
    <message>
        <source>burst_SH</source>
        <translation>SH</translation>
    </message>
    <message>
        <source>SH75</source>
        <translation>SH75</translation>
    </message>
    <message>
        <source>SH70</source>
        <translation>SH70</translation>
    </message>
    <message>
        <source>SH60</source>
        <translation>SH60</translation>
    </message>
    <message>
        <source>SH40</source>
        <translation>SH40</translation>
    </message>
    <message>
        <source>SH30</source>
        <translation>SH30</translation>
    </message>
    <message>
        <source>SH20</source>
        <translation>SH20</translation>
    </message>
    <message>
        <source>burst_SHPre</source>
        <translation>SH Vorab</translation>
    </message>
    <message>
        <source>SH75Pre</source>
        <translation>SH75 Vorab</translation>
    </message>
    <message>
        <source>SH70Pre</source>
        <translation>SH70 Vorab</translation>
    </message>
    <message>
        <source>SH60Pre</source>
        <translation>SH60 Vorab</translation>
    </message>
    <message>
        <source>SH40Pre</source>
        <translation>SH40 Vorab</translation>
    </message>
    <message>
        <source>SH30Pre</source>
        <translation>SH30 Vorab</translation>
    </message>
    <message>
        <source>SH20Pre</source>
        <translation>SH20 Vorab</translation>
    </message>
    <message>
        <source>SH3</source>
        <translation>SH3</translation>
    </message>
    <message>
        <source>SH2</source>
        <translation>SH2</translation>
    </message>
    <message>
        <source>SH1</source>
        <translation>SH1</translation>
    </message>
    <message>
        <source>SH3Pre</source>
        <translation>SH3 Vorab</translation>
    </message>
    <message>
        <source>SH2Pre</source>
        <translation>SH2 Vorab</translation>
    </message>
    <message>
        <source>SH1Pre</source>
        <translation>SH1 Vorab</translation>
    </message>
    <message>
        <source>HighSpeedPlus</source>
        <translation>Hohe Geschw. Plus</translation>
    </message>
    <message>
        <source>HighSpeedPlusLiveView</source>
        <translation>Hohe Geschw. Plus mit Live-View</translation>
    </message>
    <message>
        <source>HighSpeed</source>
        <translation>Hohe Geschw.</translation>
    </message>
    <message>
        <source>HighSpeedLiveView</source>
        <translation>Hohe Geschw. mit Live-View</translation>
    </message>
    <message>
        <source>MiddleSpeedLiveView</source>
        <translation>Mittlere Geschw. mit Live-View</translation>
    </message>
    <message>
        <source>LowSpeedLiveView</source>
        <translation>Niedrige Geschw. mit Live-View</translation>
    </message>
    <message>
        <source>6K_18M</source>
        <translation>6K 18M</translation>
    </message>
    <message>
        <source>4K_8M</source>
        <translation>4K 8M</translation>
    </message>
    <message>
        <source>SFT_10s</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>SFT_10s_3</source>
        <translation>10 s, 3 Bilder</translation>
    </message>
    <message>
        <source>SFT_2s</source>
        <translation>2 s</translation>
    </message>
    <message>
        <source>WB_Auto</source>
        <translation>AWB</translation>
    </message>
    <message>
        <source>WB_Auto_Cool</source>
        <translation>AWBc</translation>
    </message>
    <message>
        <source>WB_Auto_Warm</source>
        <translation>AWBw</translation>
    </message>
    <message>
        <source>WB_Daylight</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>WB_Cloud</source>
        <translation>Bewölkt</translation>
    </message>
    <message>
        <source>WB_Shade</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>WB_Tengsten</source>
        <translation>Glühlampe</translation>
    </message>
    <message>
        <source>WB_Flash</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>WB_Keep</source>
        <translation>Weißabgleich-Speicher 1</translation>
    </message>
    <message>
        <source>WB_Keep2</source>
        <translation>Weißabgleich-Speicher 2</translation>
    </message>
    <message>
        <source>WB_Keep3</source>
        <translation>Weißabgleich-Speicher 3</translation>
    </message>
    <message>
        <source>WB_Keep4</source>
        <translation>Weißabgleich-Speicher 4</translation>
    </message>
    <message>
        <source>WB_K_Set</source>
        <translation>Farbtemp. 1</translation>
    </message>
    <message>
        <source>WB_K_Set2</source>
        <translation>Farbtemp. 2</translation>
    </message>
    <message>
        <source>WB_K_Set3</source>
        <translation>Farbtemp. 3</translation>
    </message>
    <message>
        <source>WB_K_Set4</source>
        <translation>Farbtemp. 4</translation>
    </message>
    <message>
        <source>ISO_Auto</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>ISO_I_Iso</source>
        <translation>i-ISO</translation>
    </message>
    <message>
        <source>ISO_100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>ISO_125</source>
        <translation>125</translation>
    </message>
    <message>
        <source>ISO_160</source>
        <translation>160</translation>
    </message>
    <message>
        <source>ISO_200</source>
        <translation>200</translation>
    </message>
    <message>
        <source>ISO_250</source>
        <translation>250</translation>
    </message>
    <message>
        <source>ISO_320</source>
        <translation>320</translation>
    </message>
    <message>
        <source>ISO_400</source>
        <translation>400</translation>
    </message>
    <message>
        <source>ISO_500</source>
        <translation>500</translation>
    </message>
    <message>
        <source>ISO_640</source>
        <translation>640</translation>
    </message>
    <message>
        <source>ISO_800</source>
        <translation>800</translation>
    </message>
    <message>
        <source>ISO_1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>ISO_1250</source>
        <translation>1250</translation>
    </message>
    <message>
        <source>ISO_1600</source>
        <translation>1600</translation>
    </message>
    <message>
        <source>ISO_2000</source>
        <translation>2000</translation>
    </message>
    <message>
        <source>ISO_2500</source>
        <translation>2500</translation>
    </message>
    <message>
        <source>ISO_3200</source>
        <translation>3200</translation>
    </message>
    <message>
        <source>ISO_4000</source>
        <translation>4000</translation>
    </message>
    <message>
        <source>ISO_5000</source>
        <translation>5000</translation>
    </message>
    <message>
        <source>ISO_6400</source>
        <translation>6400</translation>
    </message>
    <message>
        <source>ISO_8000</source>
        <translation>8000</translation>
    </message>
    <message>
        <source>ISO_8500</source>
        <translation>8500</translation>
    </message>
    <message>
        <source>ISO_10000</source>
        <translation>10000</translation>
    </message>
    <message>
        <source>ISO_12500</source>
        <translation>12500</translation>
    </message>
    <message>
        <source>ISO_12800</source>
        <translation>12800</translation>
    </message>
    <message>
        <source>ISO_16000</source>
        <translation>16000</translation>
    </message>
    <message>
        <source>ISO_20000</source>
        <translation>20000</translation>
    </message>
    <message>
        <source>ISO_25000</source>
        <translation>25000</translation>
    </message>
    <message>
        <source>ISO_25600</source>
        <translation>25600</translation>
    </message>
    <message>
        <source>FM_AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>FM_AF_S</source>
        <translation>AFS</translation>
    </message>
    <message>
        <source>FM_AF_F</source>
        <translation>AFF</translation>
    </message>
    <message>
        <source>FM_AF_C</source>
        <translation>AFC</translation>
    </message>
    <message>
        <source>FM_MF</source>
        <translation>MF</translation>
    </message>
    <message>
        <source>MM_Pattern</source>
        <translation>Mehrfeld</translation>
    </message>
    <message>
        <source>MM_Center</source>
        <translation>Mittenbetont</translation>
    </message>
    <message>
        <source>MM_Spot</source>
        <translation>Spotmessung</translation>
    </message>
    <message>
        <source>MM_Highlight</source>
        <translation>Lichterbetont</translation>
    </message>
    <message>
        <source>PS_4by3_L</source>
        <translation>L (4:3)</translation>
    </message>
    <message>
        <source>PS_4by3_M</source>
        <translation>M (4:3)</translation>
    </message>
    <message>
        <source>PS_4by3_S</source>
        <translation>S (4:3)</translation>
    </message>
    <message>
        <source>PS_4by3Ex_L</source>
        <translation>L Ex (4:3)</translation>
    </message>
    <message>
        <source>PS_4by3Ex_M</source>
        <translation>M Ex (4:3)</translation>
    </message>
    <message>
        <source>PS_4by3Ex_S</source>
        <translation>S Ex (4:3)</translation>
    </message>
    <message>
        <source>PS_3by2_L</source>
        <translation>L (3:2)</translation>
    </message>
    <message>
        <source>PS_3by2_M</source>
        <translation>M (3:2)</translation>
    </message>
    <message>
        <source>PS_3by2_S</source>
        <translation>S (3:2)</translation>
    </message>
    <message>
        <source>PS_3by2Ex_L</source>
        <translation>L Ex (3:2)</translation>
    </message>
    <message>
        <source>PS_3by2Ex_M</source>
        <translation>M Ex (3:2)</translation>
    </message>
    <message>
        <source>PS_3by2Ex_S</source>
        <translation>S Ex (3:2)</translation>
    </message>
    <message>
        <source>PS_16by9_L</source>
        <translation>L (16:9)</translation>
    </message>
    <message>
        <source>PS_16by9_M</source>
        <translation>M (16:9)</translation>
    </message>
    <message>
        <source>PS_16by9_S</source>
        <translation>S (16:9)</translation>
    </message>
    <message>
        <source>PS_16by9Ex_L</source>
        <translation>L Ex (16:9)</translation>
    </message>
    <message>
        <source>PS_16by9Ex_M</source>
        <translation>M Ex (16:9)</translation>
    </message>
    <message>
        <source>PS_16by9Ex_S</source>
        <translation>S Ex (16:9)</translation>
    </message>
    <message>
        <source>PS_1by1_L</source>
        <translation>L (1:1)</translation>
    </message>
    <message>
        <source>PS_1by1_M</source>
        <translation>M (1:1)</translation>
    </message>
    <message>
        <source>PS_1by1_S</source>
        <translation>S (1:1)</translation>
    </message>
    <message>
        <source>PS_1by1Ex_L</source>
        <translation>L Ex (1:1)</translation>
    </message>
    <message>
        <source>PS_1by1Ex_M</source>
        <translation>M Ex (1:1)</translation>
    </message>
    <message>
        <source>PS_1by1Ex_S</source>
        <translation>S Ex (1:1)</translation>
    </message>
    <message>
        <source>ImgInfoQ_Jpeg_Fine</source>
        <translation>JPEG Fein</translation>
    </message>
    <message>
        <source>ImgInfoQ_Jpeg_Std</source>
        <translation>JPEG Standard</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Jpeg_Fine</source>
        <translation>RAW+JPEG Fein</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Jpeg_Std</source>
        <translation>RAW+JPEG Standard</translation>
    </message>
    <message>
        <source>ImgInfoQ_Heif_Fine</source>
        <translation>HEIF Fein</translation>
    </message>
    <message>
        <source>ImgInfoQ_Heif_Std</source>
        <translation>HEIF Standard</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Heif_Fine</source>
        <translation>RAW+HEIF Fein</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Heif_Std</source>
        <translation>RAW+HEIF Standard</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw</source>
        <translation>RAW</translation>
    </message>
    <message>
        <source>AR_Nomal_4_3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <source>AR_Film_3_2</source>
        <translation>3:2</translation>
    </message>
    <message>
        <source>AR_Hdtv_16_9</source>
        <translation>16:9</translation>
    </message>
    <message>
        <source>AR_Blog_1_1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>IntelligentAuto</source>
        <translation>Intelligente Automatik</translation>
    </message>
    <message>
        <source>Custom1</source>
        <translation>Benutzerdef. 1</translation>
    </message>
    <message>
        <source>Custom2</source>
        <translation>Benutzerdef. 2</translation>
    </message>
    <message>
        <source>Custom3</source>
        <translation>Benutzerdefiniert 3</translation>
    </message>
    <message>
        <source>CreativeControl</source>
        <translation>Kreativ-Steuerung</translation>
    </message>
    <message>
        <source>Custom4</source>
        <translation>Benutzerdefiniert 4</translation>
    </message>
    <message>
        <source>Custom5</source>
        <translation>Benutzerdefiniert 5</translation>
    </message>
    <message>
        <source>Custom6</source>
        <translation>Benutzerdef. 6</translation>
    </message>
    <message>
        <source>Custom7</source>
        <translation>Benutzerdef. 7</translation>
    </message>
    <message>
        <source>Custom8</source>
        <translation>Benutzerdef. 8</translation>
    </message>
    <message>
        <source>Custom9</source>
        <translation>Benutzerdef. 9</translation>
    </message>
    <message>
        <source>Custom10</source>
        <translation>Benutzerdef. 10</translation>
    </message>
    <message>
        <source>Custom11</source>
        <translation>Benutzerdef. 11</translation>
    </message>
    <message>
        <source>Custom12</source>
        <translation>Benutzerdef. 12</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Ausdrucksvoll</translation>
    </message>
    <message>
        <source>Retro</source>
        <translation>Retro</translation>
    </message>
    <message>
        <source>OldDays</source>
        <translation>Alte Zeiten</translation>
    </message>
    <message>
        <source>HighKey</source>
        <translation>High-Key</translation>
    </message>
    <message>
        <source>LowKey</source>
        <translation>Low-Key</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monochrom</translation>
    </message>
    <message>
        <source>DynamicMonochrome</source>
        <translation>Dynamisch monochrom</translation>
    </message>
    <message>
        <source>RoughMonochrome</source>
        <translation>Rau monochrom</translation>
    </message>
    <message>
        <source>SilkyMonochrome</source>
        <translation>Seidig monochrom</translation>
    </message>
    <message>
        <source>ImpressiveArt</source>
        <translation>Eindrucksvolle Kunst</translation>
    </message>
    <message>
        <source>HighDynamic</source>
        <translation>Hochdynamisch</translation>
    </message>
    <message>
        <source>CrossProcess</source>
        <translation>Crossentwicklung</translation>
    </message>
    <message>
        <source>ToyPhoto</source>
        <translation>Spielzeugkamera</translation>
    </message>
    <message>
        <source>ToyPop</source>
        <translation>Spielzeug-Pop</translation>
    </message>
    <message>
        <source>BleachBypass</source>
        <translation>Bleichbad-Überbrückung</translation>
    </message>
    <message>
        <source>Diorama</source>
        <translation>Miniatureffekt</translation>
    </message>
    <message>
        <source>SoftFocus</source>
        <translation>Weichzeichner</translation>
    </message>
    <message>
        <source>Fantasy</source>
        <translation>Fantasie</translation>
    </message>
    <message>
        <source>CrossFilter</source>
        <translation>Sternfilter</translation>
    </message>
    <message>
        <source>OnePointColor</source>
        <translation>Eine Farbe</translation>
    </message>
    <message>
        <source>Sunshine</source>
        <translation>Sonnenschein</translation>
    </message>
    <message>
        <source>Beautiful</source>
        <translation>Schön</translation>
    </message>
    <message>
        <source>SkinBeautiful</source>
        <translation>Schöne Haut</translation>
    </message>
    <message>
        <source>AgainstSoft</source>
        <translation>Gegenlicht weich</translation>
    </message>
    <message>
        <source>AgainstHard</source>
        <translation>Gegenlicht hart</translation>
    </message>
    <message>
        <source>Heartwarming</source>
        <translation>Herzerwärmend</translation>
    </message>
    <message>
        <source>ChildrenCute</source>
        <translation>Niedliche Kinder</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>BlueSkyCool</source>
        <translation>Kühler blauer Himmel</translation>
    </message>
    <message>
        <source>FantasticSunset</source>
        <translation>Fantastischer Sonnenuntergang</translation>
    </message>
    <message>
        <source>ImpressiveSunset</source>
        <translation>Eindrucksvoller Sonnenuntergang</translation>
    </message>
    <message>
        <source>SparklingWater</source>
        <translation>Glitzerndes Wasser</translation>
    </message>
    <message>
        <source>NightBeatiful</source>
        <translation>Schöne Nacht</translation>
    </message>
    <message>
        <source>NightCool</source>
        <translation>Kühle Nacht</translation>
    </message>
    <message>
        <source>NightWarm</source>
        <translation>Warme Nacht</translation>
    </message>
    <message>
        <source>NightArtistic</source>
        <translation>Künstlerische Nacht</translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>NightHand</source>
        <translation>Nacht aus der Hand</translation>
    </message>
    <message>
        <source>NightBack</source>
        <translation>Nachtporträt</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Blume</translation>
    </message>
    <message>
        <source>Delicious</source>
        <translation>Lecker</translation>
    </message>
    <message>
        <source>Sweets</source>
        <translation>Süßes</translation>
    </message>
    <message>
        <source>Pet</source>
        <translation>Haustier</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>C4_Set1</source>
        <translation>C4-1</translation>
    </message>
    <message>
        <source>C4_Set2</source>
        <translation>C4-2</translation>
    </message>
    <message>
        <source>C4_Set3</source>
        <translation>C4-3</translation>
    </message>
    <message>
        <source>C4_Set4</source>
        <translation>C4-4</translation>
    </message>
    <message>
        <source>C4_Set5</source>
        <translation>C4-5</translation>
    </message>
    <message>
        <source>C4_Set6</source>
        <translation>C4-6</translation>
    </message>
    <message>
        <source>C4_Set7</source>
        <translation>C4-7</translation>
    </message>
    <message>
        <source>C4_Set8</source>
        <translation>C4-8</translation>
    </message>
    <message>
        <source>C4_Set9</source>
        <translation>C4-9</translation>
    </message>
    <message>
        <source>C4_Set10</source>
        <translation>C4-10</translation>
    </message>
    <message>
        <source>C5_Set1</source>
        <translation>C5-1</translation>
    </message>
    <message>
        <source>C5_Set2</source>
        <translation>C5-2</translation>
    </message>
    <message>
        <source>C5_Set3</source>
        <translation>C5-3</translation>
    </message>
    <message>
        <source>C5_Set4</source>
        <translation>C5-4</translation>
    </message>
    <message>
        <source>C5_Set5</source>
        <translation>C5-5</translation>
    </message>
    <message>
        <source>C5_Set6</source>
        <translation>C5-6</translation>
    </message>
    <message>
        <source>C5_Set7</source>
        <translation>C5-7</translation>
    </message>
    <message>
        <source>C5_Set8</source>
        <translation>C5-8</translation>
    </message>
    <message>
        <source>C5_Set9</source>
        <translation>C5-9</translation>
    </message>
    <message>
        <source>C5_Set10</source>
        <translation>C5-10</translation>
    </message>
    <message>
        <source>SS_Bulb</source>
        <translation>B</translation>
    </message>
    <message>
        <source>SS_Time</source>
        <translation>T</translation>
    </message>
    <message>
        <source>SS_Sec_60</source>
        <translation>60&quot;</translation>
    </message>
    <message>
        <source>SS_Sec_50</source>
        <translation>50&quot;</translation>
    </message>
    <message>
        <source>SS_Sec_40</source>
        <translation>40&quot;</translation>
    </message>
    <message>
        <source>SS_Sec_30</source>
        <translation>30&quot;</translation>
    </message>
    <message>
        <source>SS_Sec_25</source>
        <translation>25&quot;</translation>
    </message>
    <message>
        <source>SS_Sec_20</source>
        <translation>20&quot;</translation>
    </message>
    <message>
        <source>SS_Sec_15</source>
        <translation>15&quot;</translation>
    </message>
    <message>
        <source>SS_Sec_13</source>
        <translation>13&quot;</translation>
    </message>
    <message>
        <source>SS_Sec_10</source>
        <translation>10&quot;</translation>
    </message>
    <message>
        <source>SS_Sec_8</source>
        <translation>8&quot;</translation>
    </message>
    <message>
        <source>SS_Sec_6</source>
        <translation>6&quot;</translation>
    </message>
    <message>
        <source>SS_Sec_5</source>
        <translation>5&quot;</translation>
    </message>
    <message>
        <source>SS_Sec_4</source>
        <translation>4&quot;</translation>
    </message>
    <message>
        <source>SS_Sec_3_2</source>
        <translation>3.2&quot;</translation>
    </message>
    <message>
        <source>SS_Sec_2_5</source>
        <translation>2.5&quot;</translation>
    </message>
    <message>
        <source>SS_Sec_2</source>
        <translation>2&quot;</translation>
    </message>
    <message>
        <source>SS_Sec_1_6</source>
        <translation>1.6&quot;</translation>
    </message>
    <message>
        <source>SS_Sec_1_3</source>
        <translation>1.3&quot;</translation>
    </message>
    <message>
        <source>SS_Sec_1</source>
        <translation>1&quot;</translation>
    </message>
    <message>
        <source>SS_1_3</source>
        <translation>1/1.3</translation>
    </message>
    <message>
        <source>SS_1_6</source>
        <translation>1/1.6</translation>
    </message>
    <message>
        <source>SS_2</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>SS_2_5</source>
        <translation>1/2.5</translation>
    </message>
    <message>
        <source>SS_3_2</source>
        <translation>1/3.2</translation>
    </message>
    <message>
        <source>SS_4</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>SS_5</source>
        <translation>1/5</translation>
    </message>
    <message>
        <source>SS_6</source>
        <translation>1/6</translation>
    </message>
    <message>
        <source>SS_8</source>
        <translation>1/8</translation>
    </message>
    <message>
        <source>SS_10</source>
        <translation>1/10</translation>
    </message>
    <message>
        <source>SS_13</source>
        <translation>1/13</translation>
    </message>
    <message>
        <source>SS_15</source>
        <translation>1/15</translation>
    </message>
    <message>
        <source>SS_20</source>
        <translation>1/20</translation>
    </message>
    <message>
        <source>SS_25</source>
        <translation>1/25</translation>
    </message>
    <message>
        <source>SS_30</source>
        <translation>1/30</translation>
    </message>
    <message>
        <source>SS_40</source>
        <translation>1/40</translation>
    </message>
    <message>
        <source>SS_50</source>
        <translation>1/50</translation>
    </message>
    <message>
        <source>SS_60</source>
        <translation>1/60</translation>
    </message>
    <message>
        <source>SS_80</source>
        <translation>1/80</translation>
    </message>
    <message>
        <source>SS_100</source>
        <translation>1/100</translation>
    </message>
    <message>
        <source>SS_125</source>
        <translation>1/125</translation>
    </message>
    <message>
        <source>SS_160</source>
        <translation>1/160</translation>
    </message>
    <message>
        <source>SS_200</source>
        <translation>1/200</translation>
    </message>
    <message>
        <source>SS_250</source>
        <translation>1/250</translation>
    </message>
    <message>
        <source>SS_320</source>
        <translation>1/320</translation>
    </message>
    <message>
        <source>SS_400</source>
        <translation>1/400</translation>
    </message>
    <message>
        <source>SS_500</source>
        <translation>1/500</translation>
    </message>
    <message>
        <source>SS_640</source>
        <translation>1/640</translation>
    </message>
    <message>
        <source>SS_800</source>
        <translation>1/800</translation>
    </message>
    <message>
        <source>SS_1000</source>
        <translation>1/1000</translation>
    </message>
    <message>
        <source>SS_1300</source>
        <translation>1/1300</translation>
    </message>
    <message>
        <source>SS_1600</source>
        <translation>1/1600</translation>
    </message>
    <message>
        <source>SS_2000</source>
        <translation>1/2000</translation>
    </message>
    <message>
        <source>SS_2500</source>
        <translation>1/2500</translation>
    </message>
    <message>
        <source>SS_3200</source>
        <translation>1/3200</translation>
    </message>
    <message>
        <source>SS_4000</source>
        <translation>1/4000</translation>
    </message>
    <message>
        <source>SS_5000</source>
        <translation>1/5000</translation>
    </message>
    <message>
        <source>SS_6400</source>
        <translation>1/6400</translation>
    </message>
    <message>
        <source>SS_8000</source>
        <translation>1/8000</translation>
    </message>
    <message>
        <source>SS_10000</source>
        <translation>1/10000</translation>
    </message>
    <message>
        <source>SS_13000</source>
        <translation>1/13000</translation>
    </message>
    <message>
        <source>SS_16000</source>
        <translation>1/16000</translation>
    </message>
    <message>
        <source>SS_20000</source>
        <translation>1/20000</translation>
    </message>
    <message>
        <source>SS_25000</source>
        <translation>1/25000</translation>
    </message>
    <message>
        <source>SS_32000</source>
        <translation>1/32000</translation>
    </message>
    <message>
        <source>SS_40000</source>
        <translation>1/40000</translation>
    </message>
    <message>
        <source>SS_50000</source>
        <translation>1/50000</translation>
    </message>
    <message>
        <source>SS_51200</source>
        <translation>1/51200</translation>
    </message>
    <message>
        <source>SS_64000</source>
        <translation>1/64000</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzelbild</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Serienbild</translation>
    </message>
    <message>
        <source>4K6K</source>
        <translation>6K/4K-Foto</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Post-Fokus</translation>
    </message>
    <message>
        <source>SelfTimer</source>
        <translation>Selbstauslöser</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Komadori</source>
        <translation>Stop-Motion</translation>
    </message>
    <message>
        <source>HRS</source>
        <translation>Hohe Auflösung</translation>
    </message>
    <message>
        <source>HANDHELD_HRS</source>
        <translation>Hohe Auflösung aus der Hand</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Belichtungsreihe</translation>
    </message>
    <message>
        <source>Burst1</source>
        <translation>Serienbild 1</translation>
    </message>
    <message>
        <source>SFT_9s</source>
        <translation>9 s</translation>
    </message>
    <message>
        <source>SFT_8s</source>
        <translation>8 s</translation>
    </message>
    <message>
        <source>SFT_7s</source>
        <translation>7 s</translation>
    </message>
    <message>
        <source>SFT_6s</source>
        <translation>6 s</translation>
    </message>
    <message>
        <source>SFT_5s</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>SFT_4s</source>
        <translation>4 s</translation>
    </message>
    <message>
        <source>SFT_3s</source>
        <translation>3 s</translation>
    </message>
    <message>
        <source>ImgInfoQ_Interlock</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>ImgInfoQ_Fine</source>
        <translation>Fein</translation>
    </message>
    <message>
        <source>ImgInfoQ_Std</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Fine</source>
        <translation>RAW+Fein</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Std</source>
        <translation>RAW+Standard</translation>
    </message>
    <message>
        <source>MF_AVCHD</source>
        <translation>AVCHD</translation>
    </message>
    <message>
        <source>MF_MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>MF_MP4WithLPCM</source>
        <translation>MP4 (LPCM)</translation>
    </message>
    <message>
        <source>MF_MOV</source>
        <translation>MOV</translation>
    </message>
    <message>
        <source>RecPreviw_Expousure</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>RecPreviw_Exp_SS</source>
        <translation>Blende/Verschlusszeit</translation>
    </message>
    <message>
        <source>RecPreviw_Off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>LvImgQ_Fine</source>
        <translation>Fein</translation>
    </message>
    <message>
        <source>LvImgQ_Std</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LvImgQ_Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>AR_Error</source>
        <translation>-</translation>
    </message>
    <message>
        <source>AR_Blog_65_24</source>
        <translation>65:24</translation>
    </message>
    <message>
        <source>AR_Blog_2_1</source>
        <translation>2:1</translation>
    </message>
    <message>
        <source>FlshDim_TTL</source>
        <translation>TTL</translation>
    </message>
    <message>
        <source>FlshDim_Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>FlshS_Front</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>FlshS_Rear</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>ExpL_On</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>ExpL_Off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>WirC_Ch1</source>
        <translation>CH1</translation>
    </message>
    <message>
        <source>WirC_Ch2</source>
        <translation>CH2</translation>
    </message>
    <message>
        <source>WirC_Ch3</source>
        <translation>CH3</translation>
    </message>
    <message>
        <source>WirC_Ch4</source>
        <translation>CH4</translation>
    </message>
    <message>
        <source>WirFP_On</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>WirFP_Off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>WirCP_High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>WirCP_Mid</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>WirCP_Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>BIFD_TTL</source>
        <translation>TTL</translation>
    </message>
    <message>
        <source>GFD_Auto</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>BIFD_Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>BIFD_Off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>GFD_TTL</source>
        <translation>TTL</translation>
    </message>
    <message>
        <source>GFD_Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>GFD_Off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>FlshM_Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>FlshM_Forced</source>
        <translation>Zwangsblitz ein</translation>
    </message>
    <message>
        <source>FlshM_ForcedRedEye</source>
        <translation>Zwangsblitz/Rote Augen</translation>
    </message>
    <message>
        <source>FlshM_SlowSync</source>
        <translation>Langzeitsync.</translation>
    </message>
    <message>
        <source>FlshM_SlowRedEye</source>
        <translation>Langzeitsync./Rote Augen</translation>
    </message>
    <message>
        <source>FlshM_Forbid</source>
        <translation>Blitz aus</translation>
    </message>
    <message>
        <source>WirM_On</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>WirM_Off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Standard Viewer</source>
        <translation>Standard-Betrachter</translation>
    </message>
    <message>
        <source>External Viewer</source>
        <translation>Externer Betrachter</translation>
    </message>
    <message>
        <source>PS_Style53</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>PS_Style00</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>PS_Style01</source>
        <translation>Lebhaft</translation>
    </message>
    <message>
        <source>PS_Style02</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>PS_Style44</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>PS_Style18</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>PS_Style04</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>PS_Style05</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>PS_Style03</source>
        <translation>Flach</translation>
    </message>
    <message>
        <source>PS_Style15</source>
        <translation>Kino</translation>
    </message>
    <message>
        <source>PS_Style17</source>
        <translation>Kino flach</translation>
    </message>
    <message>
        <source>PS_Style45</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>PS_Style50</source>
        <translation>Warmer Film</translation>
    </message>
    <message>
        <source>PS_Style06</source>
        <translation>Monochrom</translation>
    </message>
    <message>
        <source>PS_Style11</source>
        <translation>Monochrom weich</translation>
    </message>
    <message>
        <source>PS_Style12</source>
        <translation>Monochrom hart</translation>
    </message>
    <message>
        <source>PS_Style13</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>PS_Style07</source>
        <translation>Gedämpft</translation>
    </message>
    <message>
        <source>PS_Style08</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>PS_Style52</source>
        <translation>High-Key</translation>
    </message>
    <message>
        <source>PS_Style41</source>
        <translation>Low-Key</translation>
    </message>
    <message>
        <source>PS_Style42</source>
        <translation>Retro</translation>
    </message>
    <message>
        <source>PS_Style14</source>
        <translation>Video 709</translation>
    </message>
    <message>
        <source>PS_Style10</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>PS_Style09</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>PS_Style40</source>
        <translation>Log weit</translation>
    </message>
    <message>
        <source>PS_Style51</source>
        <translation>Kino-Log</translation>
    </message>
    <message>
        <source>PS_Style49</source>
        <translation>LUT-Look</translation>
    </message>
    <message>
        <source>PS_Style43</source>
        <translation>Eigene Gamma</translation>
    </message>
    <message>
        <source>PS_Style16</source>
        <translation>Kino weit</translation>
    </message>
    <message>
        <source>PS_Style48</source>
        <translation>Kino weich</translation>
    </message>
    <message>
        <source>PS_Style19</source>
        <translation>LUT 1</translation>
    </message>
    <message>
        <source>PS_Style20</source>
        <translation>LUT 2</translation>
    </message>
    <message>
        <source>PS_Style21</source>
        <translation>LUT 3</translation>
    </message>
    <message>
        <source>PS_Style22</source>
        <translation>LUT 4</translation>
    </message>
    <message>
        <source>PS_Style23</source>
        <translation>LUT 5</translation>
    </message>
    <message>
        <source>PS_Style24</source>
        <translation>LUT 6</translation>
    </message>
    <message>
        <source>PS_Style25</source>
        <translation>LUT 7</translation>
    </message>
    <message>
        <source>PS_Style26</source>
        <translation>LUT 8</translation>
    </message>
    <message>
        <source>PS_Style27</source>
        <translation>LUT 9</translation>
    </message>
    <message>
        <source>PS_Style28</source>
        <translation>LUT 10</translation>
    </message>
    <message>
        <source>PS_Style29</source>
        <translation>Eigene 1</translation>
    </message>
    <message>
        <source>PS_Style35</source>
        <translation>Eigene 2</translation>
    </message>
</context>
<context>
    <name>KTOptionDriveModeButton</name>
    <message>
        <source>Drive Mode</source>
        <translation>Antriebsmodus</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Serienbild</translation>
    </message>
    <message>
        <source>SelfTimer</source>
        <translation>Selbstauslöser</translation>
    </message>
    <message>
        <source>4K6K</source>
        <translation>6K/4K-Foto</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Post-Fokus</translation>
    </message>
</context>
<context>
    <name>KTOverlayPhotoPopup</name>
    <message>
        <source>error_message_1</source>
        <translation>Die Datei konnte nicht gelesen werden. Prüfen Sie die angegebene Datei.</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Transparente Überlagerung</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Postion</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Scaling(25 - 200%)</source>
        <translation>Skalierung (25 - 200%)</translation>
    </message>
    <message>
        <source>Rotation(-180 - 180°)</source>
        <translation>Drehung (-180 - 180°)</translation>
    </message>
    <message>
        <source>Ratio(0 - 100%)</source>
        <translation>Transparenz (0 - 100%)</translation>
    </message>
    <message>
        <source>Reset setting</source>
        <translation>Auf Anfangswert zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KTPreferenceOptionButton</name>
    <message>
        <source>SettingsFile_CannotOpen</source>
        <translation>Die Datei kann nicht geöffnet oder nicht vollständig gelesen werden.</translation>
    </message>
    <message>
        <source>SettingsFile_Empty</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>SettingsFile_TooLarge</source>
        <translation>Die Datei ist größer als 15 MB; sie ist keine Kameraeinstellungsdatei.</translation>
    </message>
    <message>
        <source>SettingsFile_AboveCameraLimit</source>
        <translation>Die Datei ist zu groß für diese Kamera.</translation>
    </message>
    <message>
        <source>SettingsFile_NotAccepted</source>
        <translation>Die Kamera hat diese Einstellungen nicht angenommen.</translation>
    </message>
    <message>
        <source>SettingsFile_CannotWrite</source>
        <translation>Die Datei konnte nicht vollständig geschrieben werden.</translation>
    </message>
    <message>
        <source>SettingsFile_Busy</source>
        <translation>Eine andere Übertragung von Kameraeinstellungen läuft.</translation>
    </message>
    <message>
        <source>SettingsFile_NoCamera</source>
        <translation>Keine verbundene Kamera kann die Einstellungsdatei übernehmen.</translation>
    </message>
</context>
<context>
    <name>KTPreferenceWindow</name>
    <message>
        <source>Preference</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>title_message</source>
        <translation>Firmware wird aktualisiert</translation>
    </message>
    <message>
        <source>fwup_message_1</source>
        <translation>(Verstrichene Zeit </translation>
    </message>
    <message>
        <source>fwup_message_2</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>VersionApplicationName</source>
        <translation>KARVO Zareru Ver.</translation>
    </message>
    <message>
        <source>VersionCompanyName</source>
        <translation>KARVO Camera Systems</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Storage Folder</source>
        <translation>Importordner</translation>
    </message>
    <message>
        <source>Storage Folder URL Placeholder</source>
        <translation>Wählen Sie den Ordner.</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Storage Folder Date</source>
        <translation>Unterordner nach Datum automatisch anlegen</translation>
    </message>
    <message>
        <source>Storage Folder Camera</source>
        <translation>Unterordner nach Kamera automatisch anlegen</translation>
    </message>
    <message>
        <source>Captured File Name</source>
        <translation>Dateiname beim Import</translation>
    </message>
    <message>
        <source>Captured File Prefix Character</source>
        <translation>Präfix&lt;br /&gt; eingeben...</translation>
    </message>
    <message>
        <source>Captured File Start Number</source>
        <translation>Startnummer:</translation>
    </message>
    <message>
        <source>Store File Name Camera</source>
        <translation>Gerätenamen in den Dateinamen aufnehmen</translation>
    </message>
    <message>
        <source>RAW TRANSFER</source>
        <translation>RAW-Dateiübertragung</translation>
    </message>
    <message>
        <source>HLG SHOOTING</source>
        <translation>HLG-Foto</translation>
    </message>
    <message>
        <source>HLG Transfer</source>
        <translation>    HLG-Foto-Übertragung</translation>
    </message>
    <message>
        <source>Auto Display Review Images</source>
        <translation>Vorschaubild automatisch anzeigen</translation>
    </message>
    <message>
        <source>Show Trans Confirm Dialog</source>
        <translation>Übertragungsbestätigung anzeigen</translation>
    </message>
    <message>
        <source>Update F/W</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Camera Setting</source>
        <translation>Kameraeinstellung</translation>
    </message>
    <message>
        <source>Camera_setting_save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Camera_setting_restore</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Camera P/W</source>
        <translation>Kamerapasswort</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Version Check at Startup</source>
        <translation>Beim Start nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KTPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>KTSearchCameraListItem</name>
    <message>
        <source>usb</source>
        <translation>USB-Verbindung</translation>
    </message>
    <message>
        <source>encrypt</source>
        <translation>Die Kommunikation mit dieser Kamera ist verschlüsselt.</translation>
    </message>
    <message>
        <source>unencrypted</source>
        <translation>Diese Kamera unterstützt keine Verschlüsselung der Kommunikation.</translation>
    </message>
    <message>
        <source>boot</source>
        <translation>Verb.</translation>
    </message>
    <message>
        <source>authorize</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>Verb.-Typ</translation>
    </message>
    <message>
        <source>ip</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>authorized</source>
        <translation>Diese Kamera war bereits verbunden.</translation>
    </message>
    <message>
        <source>unauthorized</source>
        <translation>Diese Kamera war noch nie verbunden, oder ihre Sicherheit kann nicht bestätigt werden. &lt;br /&gt;(Falls sie bereits verbunden war, prüfen Sie bitte, ob die Uhren von Computer und Kamera &lt;br /&gt;richtig eingestellt sind.)</translation>
    </message>
    <message>
        <source>All Cameras</source>
        <translation>Alle Kameras</translation>
    </message>
</context>
<context>
    <name>KTSearchCameraListWindow</name>
    <message>
        <source>SearchCameraInformation</source>
        <translation>Wählen Sie die zu verbindende Kamera und klicken Sie auf [Start].</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>StartMessage</source>
        <translation>Wählen Sie die zu verbindende Kamera und klicken Sie auf [Start].</translation>
    </message>
</context>
<context>
    <name>KTSubFunction</name>
    <message>
        <source>Get information of camera error.</source>
        <translation>Die Informationen der Kamera konnten nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>KTVersionUpDialog</name>
    <message>
        <source>open_program_top</source>
        <translation>Für </translation>
    </message>
    <message>
        <source>open_program_bottom</source>
        <translation> ist ein Aktualisierungsprogramm verfügbar.</translation>
    </message>
    <message>
        <source>now_version_top</source>
        <translation>Aktuelle Version: </translation>
    </message>
    <message>
        <source>now_version_bottom</source>
        <translation> </translation>
    </message>
    <message>
        <source>new_version_top</source>
        <translation>Neueste Version: </translation>
    </message>
    <message>
        <source>new_version_sep1</source>
        <translation>.</translation>
    </message>
    <message>
        <source>open_web_page1</source>
        <translation>Möchten Sie die Anwendung schließen</translation>
    </message>
    <message>
        <source>open_web_page2</source>
        <translation>und sofort die Download-Seite öffnen?</translation>
    </message>
    <message>
        <source>Yes_Button</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No_Button</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>karvotether::CustomDialog</name>
    <message>
        <source>Message_Complete</source>
        <translation>Abgeschlossen.</translation>
    </message>
    <message>
        <source>Message_Failed</source>
        <translation>Fehlgeschlagen.</translation>
    </message>
    <message>
        <source>power_mode_change_warning</source>
        <translation>Auch im Zareru-Connect-Modus wird Strom verbraucht.&lt;br /&gt;&lt;br /&gt;Möchten Sie in den Zareru-Connect-Modus wechseln?</translation>
    </message>
    <message>
        <source>firmware_update_confirmation</source>
        <translation>Nach der erfolgreichen Aktualisierung der Firmware wird die Kamera automatisch neu gestartet.&lt;br /&gt;&lt;br /&gt;Möchten Sie die Aktualisierung der Firmware starten?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>No text specified!</source>
        <translation>No text specified!</translation>
    </message>
    <message>
        <source>KARVO Zareru</source>
        <translation>KARVO Zareru</translation>
    </message>
</context>
<context>
    <name>karvotether::ObjectCopy</name>
    <message>
        <source>transfer_error_disk_full</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>transfer_error_camera_lost</source>
        <translation>Die Verbindung zur Kamera wurde während der Übertragung getrennt.</translation>
    </message>
    <message>
        <source>transfer_error_transfer_failed</source>
        <translation>Die Übertragung von der Kamera ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>transfer_error_too_large</source>
        <translation>Die Datei ist zu groß, um empfangen zu werden.</translation>
    </message>
    <message>
        <source>transfer_error_cannot_write</source>
        <translation>Die Datei konnte nicht in den Ordner geschrieben werden.</translation>
    </message>
    <message>
        <source>transfer_error_message</source>
        <translation>Die Datei %1 konnte nicht auf dem PC gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>karvotether::PasswordInput</name>
    <message>
        <source>Set Password Message</source>
        <translation>Legen Sie das Passwort fest.</translation>
    </message>
    <message>
        <source>Enter Password Message</source>
        <translation>Geben Sie ein Passwort ein.</translation>
    </message>
    <message>
        <source>Camera Id</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Condition Info</source>
        <translation>Geben Sie ein Passwort ein, das die folgenden Anforderungen erfüllt.</translation>
    </message>
    <message>
        <source>Number Character</source>
        <translation>Anzahl der Zeichen</translation>
    </message>
    <message>
        <source>NumberCharacter description</source>
        <translation>Zwischen 8 und 31.</translation>
    </message>
    <message>
        <source>Character Type</source>
        <translation>Zeichentypen</translation>
    </message>
    <message>
        <source>CharacterType description</source>
        <translation>Groß- und Kleinbuchstaben, Ziffern</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Passwort:</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Neues Passwort (zur Bestätigung):</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Message_Complete</source>
        <translation>Abgeschlossen.</translation>
    </message>
    <message>
        <source>Message_Failed</source>
        <translation>Fehlgeschlagen.</translation>
    </message>
    <message>
        <source>error_newpw_wrong_condition</source>
        <translation>Geben Sie ein neues Passwort ein, das die folgenden Anforderungen erfüllt.</translation>
    </message>
    <message>
        <source>error_pw_incorrect</source>
        <translation>Das aktuelle Passwort ist nicht korrekt.&lt;br /&gt;&lt;br /&gt;Geben Sie das richtige Passwort ein.</translation>
    </message>
    <message>
        <source>error_pw_different</source>
        <translation>Das neue Passwort und das zur Bestätigung eingegebene neue Passwort stimmen nicht überein.&lt;br /&gt;&lt;br /&gt;Geben Sie das richtige Passwort ein.</translation>
    </message>
    <message>
        <source>KARVO Zareru</source>
        <translation>KARVO Zareru</translation>
    </message>
    <message>
        <source>Other Certificate Message</source>
        <translation>Dieser Host zeigt ein anderes Zertifikat als die gekoppelte Kamera mit dieser Seriennummer. Mit dem Passwort der Kamera wird stattdessen diesem Zertifikat vertraut.</translation>
    </message>
</context>
<context>
    <name>karvotether::XmlDownloadManager</name>
    <message>
        <source>URL</source>
        <translation>https://update.karvo.invalid/zareru/de/version.xml</translation>
    </message>
</context>
</TS>
