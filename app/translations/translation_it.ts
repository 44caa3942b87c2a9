<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>KTCCPopup</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>KTCameraListButton2</name>
    <message>
        <source>All Cameras</source>
        <translation>Tutte le fotocamere</translation>
    </message>
</context>
<context>
    <name>KTCameraListWindow2</name>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>KTConnectWindow</name>
    <message>
        <source>connecting ...</source>
        <translation>KARVO è collegata al PC.</translation>
    </message>
    <message>
        <source>Please connect to device</source>
        <translation>Collegare KARVO al PC.</translation>
    </message>
</context>
<context>
    <name>KTFlashComponentsProvider</name>
    <message>
        <source>Flash Light Manual</source>
        <translation>Regolazione flash manuale</translation>
    </message>
    <message>
        <source>Flash Light Adjustment</source>
        <translation>Regolazione flash</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>KTFlashWindow</name>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Flash Light Manual</source>
        <translation>Regolazione flash manuale</translation>
    </message>
    <message>
        <source>Flash Light Adjustment</source>
        <translation>Regolazione flash</translation>
    </message>
    <message>
        <source>Flash Dimmer</source>
        <translation>Modalità di scatto</translation>
    </message>
    <message>
        <source>Flash Mode</source>
        <translation>Modalità flash</translation>
    </message>
    <message>
        <source>Flash Sync</source>
        <translation>Sincro flash</translation>
    </message>
    <message>
        <source>Exposure Link</source>
        <translation>Comp. esposizione auto</translation>
    </message>
    <message>
        <source>Flash Intensity Setting</source>
        <translation>Regolazione flash</translation>
    </message>
    <message>
        <source>Manual Flash Emission Setting</source>
        <translation>Regolazione flash manuale</translation>
    </message>
    <message>
        <source>Wireless Mode</source>
        <translation>Wireless</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Wireless Channel</source>
        <translation>Canale wireless</translation>
    </message>
    <message>
        <source>Wireless FP</source>
        <translation>FP wireless</translation>
    </message>
    <message>
        <source>Wireless Light Intensity</source>
        <translation>Luce di comunicazione</translation>
    </message>
    <message>
        <source>Built-in Flash</source>
        <translation>Flash esterno</translation>
    </message>
    <message>
        <source>A Group</source>
        <translation>Gruppo A</translation>
    </message>
    <message>
        <source>B Group</source>
        <translation>Gruppo B</translation>
    </message>
    <message>
        <source>C Group</source>
        <translation>Gruppo C</translation>
    </message>
    <message>
        <source>Test Emission</source>
        <translation>Flash di prova</translation>
    </message>
</context>
<context>
    <name>KTGridPopup</name>
    <message>
        <source>grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>3x3</source>
        <translation>3 x 3</translation>
    </message>
    <message>
        <source>2x2</source>
        <translation>2 x 2 + linee diagonali</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizza</translation>
    </message>
    <message>
        <source>horizon num</source>
        <translation>Numero orizzontale</translation>
    </message>
    <message>
        <source>vertical num</source>
        <translation>Numero verticale</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>cross line</source>
        <translation>Mostra linee diagonali</translation>
    </message>
</context>
<context>
    <name>KTGuideLinePopup</name>
    <message>
        <source>guideline</source>
        <translation>Linea guida</translation>
    </message>
    <message>
        <source>Vertical 1</source>
        <translation>Direzione verticale 1</translation>
    </message>
    <message>
        <source>Vertical 2</source>
        <translation>Direzione verticale 2</translation>
    </message>
    <message>
        <source>Holizon 1</source>
        <translation>Direzione&lt;br /&gt;orizzontale 1</translation>
    </message>
    <message>
        <source>Holizon 2</source>
        <translation>Direzione&lt;br /&gt;orizzontale 2</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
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
        <translation>Creazione del fotogramma nero per&lt;br /&gt;la riduzione del rumore.&lt;br /&gt;Attendere.</translation>
    </message>
    <message>
        <source>Message-1</source>
        <translation>Impostare tempo di scatto e&lt;br /&gt;sensibilità ISO prima di premere&lt;br /&gt;il pulsante di scatto per creare&lt;br /&gt;un fotogramma nero per&lt;br /&gt;la riduzione del rumore.</translation>
    </message>
    <message>
        <source>Message-2-2</source>
        <translation>Live View Composite inizia&lt;br /&gt;dopo la pressione del pulsante di scatto.</translation>
    </message>
    <message>
        <source>Message-4</source>
        <translation>Elaborazione</translation>
    </message>
</context>
<context>
    <name>KTLiveViewControlItem</name>
    <message>
        <source>WB Settings</source>
        <translation>Impostazioni WB</translation>
    </message>
    <message>
        <source>AF Area</source>
        <translation>Area AF</translation>
    </message>
    <message>
        <source>One-Shot AF</source>
        <translation>AF singolo</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Guideline</source>
        <translation>Linee guida</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Sovrapposizione</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>MF Zoom</source>
        <translation>Zoom MF</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>MF Adjust</source>
        <translation>Regolazione MF</translation>
    </message>
    <message>
        <source>Please Change to Single View</source>
        <translation>Passare alla vista singola (1 schermo) per usare il menu.</translation>
    </message>
    <message>
        <source>Level Indicator</source>
        <translation>Indicatore di livello</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>LiveView Rotation</source>
        <translation>Rotazione Live View</translation>
    </message>
</context>
<context>
    <name>KTLiveViewOptionButtons</name>
    <message>
        <source>Aspect Ratio</source>
        <translation>Rapporto d&apos;aspetto</translation>
    </message>
    <message>
        <source>Monitor Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Qualità immagine</translation>
    </message>
</context>
<context>
    <name>KTLiveViewWindow</name>
    <message>
        <source>camera_ip_live_streaming</source>
        <translation>Impossibile visualizzare l&apos;immagine di anteprima della fotocamera perché è in corso lo streaming.</translation>
    </message>
    <message>
        <source>camera_operating</source>
        <translation>Operazione della fotocamera in corso</translation>
    </message>
    <message>
        <source>camera_get_capability</source>
        <translation>Acquisizione delle informazioni aggiornate dalla fotocamera</translation>
    </message>
</context>
<context>
    <name>KTMainMQComponentsProvider</name>
    <message>
        <source>MQD_ALL</source>
        <translation>TUTTI</translation>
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
        <translation>Sì</translation>
    </message>
    <message>
        <source>MQD_HDMI_ONLY_POSSIBLE</source>
        <translation>Solo HDMI</translation>
    </message>
</context>
<context>
    <name>KTMainMovieQualityFilterPopup</name>
    <message>
        <source>Filter condition</source>
        <translation>Opzioni filtro</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Risultati: **</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <source>Number of pixels</source>
        <translation>Risoluzione</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>KTMainMovieQualityPopup</name>
    <message>
        <source>Video quality</source>
        <translation>Qualità video</translation>
    </message>
    <message>
        <source>Refine</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <source>Number of pixels</source>
        <translation>Risoluzione</translation>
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
        <translation>Opzioni filtro</translation>
    </message>
</context>
<context>
    <name>KTMainObject</name>
    <message>
        <source>Internal error.</source>
        <translation>Si è verificato un errore interno.</translation>
    </message>
    <message>
        <source>Connect error_msg1</source>
        <translation>Impossibile collegarsi alla fotocamera.</translation>
    </message>
    <message>
        <source>Connect error_msg2</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Connect error_msg3</source>
        <translation>Codice di errore</translation>
    </message>
    <message>
        <source>Connect error_msg4</source>
        <translation>Verificare che gli orologi del computer e della fotocamera siano impostati correttamente.</translation>
    </message>
    <message>
        <source>Connect error_msg4_1</source>
        <translation>1. Verificare il fuso orario.</translation>
    </message>
    <message>
        <source>Connect error_msg4_2</source>
        <translation>2. Verificare l&apos;ora legale.</translation>
    </message>
    <message>
        <source>Connect error_msg4_3</source>
        <translation>3. Verificare l&apos;orologio.</translation>
    </message>
    <message>
        <source>Connect error_msg5</source>
        <translation>Un altro programma sta usando la fotocamera. Chiudetelo (o smontate la fotocamera nel gestore di file) e ricollegatevi.</translation>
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
        <translation>OFF</translation>
    </message>
    <message>
        <source>PF_Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>PF_Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>PF_Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>PF_Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>PG_Off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>PG_Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>PG_Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>PG_High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>PKM_Off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>PKM_Auto</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>PKM_Manual</source>
        <translation>MANUALE</translation>
    </message>
    <message>
        <source>PD_Auto</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>PD_Low</source>
        <translation>BASSO</translation>
    </message>
    <message>
        <source>PD_High</source>
        <translation>ALTO</translation>
    </message>
    <message>
        <source>PSC_Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>PSC_HighLight</source>
        <translation>Alte luci</translation>
    </message>
    <message>
        <source>PSC_Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>PSC_Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>PSC_ColorTone</source>
        <translation>Tonalità colore</translation>
    </message>
    <message>
        <source>PSC_ChromaPhase</source>
        <translation>Tinta</translation>
    </message>
    <message>
        <source>PSC_Filter</source>
        <translation>Effetto filtro</translation>
    </message>
    <message>
        <source>PSC_Grain</source>
        <translation>Effetto grana</translation>
    </message>
    <message>
        <source>PSC_Grain_Color</source>
        <translation>Rumore colore</translation>
    </message>
    <message>
        <source>PSC_Sharpness</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>PSC_NoiseReduct</source>
        <translation>Riduzione rumore</translation>
    </message>
    <message>
        <source>PSC_KneeMode</source>
        <translation>Knee</translation>
    </message>
    <message>
        <source>PSC_ISO</source>
        <translation>Sensibilità</translation>
    </message>
    <message>
        <source>PSC_WB</source>
        <translation>Bilanciamento bianco</translation>
    </message>
    <message>
        <source>PSC_GainSetting</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>PSC_BasePhotoStyle</source>
        <translation>Stile foto di base</translation>
    </message>
    <message>
        <source>PSC_LUTBasePhotoStyle</source>
        <translation>Stile foto di base LUT</translation>
    </message>
    <message>
        <source>PSC_DualISO</source>
        <translation>ISO nativo doppio</translation>
    </message>
    <message>
        <source>PSC_LUT</source>
        <translation>LUT</translation>
    </message>
    <message>
        <source>PSC_Density</source>
        <translation>Densità LUT</translation>
    </message>
    <message>
        <source>PSC_LUT2</source>
        <translation>LUT 2</translation>
    </message>
    <message>
        <source>PSC_Density2</source>
        <translation>Densità LUT 2</translation>
    </message>
    <message>
        <source>PSC_Density1</source>
        <translation>Densità LUT 1</translation>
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
        <translation>Stile foto</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>KTMainWBPopup</name>
    <message>
        <source>WB Adjust</source>
        <translation>Regolazione WB</translation>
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
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>KTMainWindow</name>
    <message>
        <source>WB Tuning</source>
        <translation>Regolazione fine WB</translation>
    </message>
    <message>
        <source>wb_error_message</source>
        <translation>Impostazione del bianco non riuscita!!</translation>
    </message>
    <message>
        <source>sd_error_message_1</source>
        <translation>Nessuna scheda di memoria</translation>
    </message>
    <message>
        <source>sd_error_message_2</source>
        <translation>La scheda di memoria è protetta da scrittura</translation>
    </message>
    <message>
        <source>sd_error_message_3</source>
        <translation>Errore scheda di memoria</translation>
    </message>
    <message>
        <source>setting_error_message</source>
        <translation>Operazione al momento non eseguibile.</translation>
    </message>
    <message>
        <source>confirm_message_14</source>
        <translation>Impostare un formato video diverso da AVCHD.</translation>
    </message>
    <message>
        <source>Failed to copy the file.</source>
        <translation>Impossibile copiare il file.</translation>
    </message>
    <message>
        <source>sd_error_message_4</source>
        <translation>Scheda di memoria piena</translation>
    </message>
    <message>
        <source>confirm_message_1</source>
        <translation>Durante il trasferimento non è possibile operare dal PC.</translation>
    </message>
    <message>
        <source>confirm_message_2</source>
        <translation>Importare nel PC il video registrato?</translation>
    </message>
    <message>
        <source>confirm_message_3</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>confirm_message_4</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>confirm_message_5</source>
        <translation>(L&apos;importazione può richiedere tempo)</translation>
    </message>
    <message>
        <source>confirm_message_6</source>
        <translation>Se si sceglie No, è possibile copiare il video dalla scheda di memoria in seguito.</translation>
    </message>
    <message>
        <source>confirm_message_7</source>
        <translation>Importazione</translation>
    </message>
    <message>
        <source>confirm_message_8</source>
        <translation>(Tempo trascorso </translation>
    </message>
    <message>
        <source>confirm_message_9</source>
        <translation>)</translation>
    </message>
    <message>
        <source>confirm_message_10</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>confirm_message_11</source>
        <translation>Annullare davvero l&apos;importazione?</translation>
    </message>
    <message>
        <source>confirm_message_12</source>
        <translation>Per copiare il video su un PC,</translation>
    </message>
    <message>
        <source>confirm_message_13</source>
        <translation>è necessario copiarlo dalla scheda di memoria.</translation>
    </message>
    <message>
        <source>confirm_message_15</source>
        <translation>Importare la foto 6K/4K scattata?</translation>
    </message>
    <message>
        <source>confirm_message_16</source>
        <translation>Numero di foto trasferite:</translation>
    </message>
    <message>
        <source>confirm_message_17</source>
        <translation> </translation>
    </message>
    <message>
        <source>confirm_message_18</source>
        <translation>(L&apos;importazione può richiedere tempo)</translation>
    </message>
    <message>
        <source>confirm_message_19</source>
        <translation>Se si sceglie No, ritagliare la foto nella fotocamera e copiarla dalla scheda di memoria.</translation>
    </message>
    <message>
        <source>confirm_message_20</source>
        <translation>Per copiare la foto 6K/4K su un PC,</translation>
    </message>
    <message>
        <source>confirm_message_21</source>
        <translation>è necessario ritagliarla nella fotocamera e poi copiarla dalla scheda di memoria.</translation>
    </message>
    <message>
        <source>confirm_message_22</source>
        <translation>Numero di file</translation>
    </message>
    <message>
        <source>ERR-9</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-11</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-12</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-14</source>
        <translation>Impostare l&apos;orologio</translation>
    </message>
    <message>
        <source>ERR-16</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-56</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-70</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-104</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-107</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-108</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-129</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-130</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-186</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-188</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-369</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-378</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-387</source>
        <translation>Errore di sistema</translation>
    </message>
    <message>
        <source>ERR-388</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-389</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-390</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-396</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-397</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-461</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-463</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-464</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-466</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-467</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-468</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-469</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-470</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-471</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-472</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-486</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-487</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-488</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-499</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-500</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-527</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-529</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-588</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-598</source>
        <translation>La fotocamera verrà spenta&lt;br /&gt;per surriscaldamento.&lt;br /&gt;Attendere che si raffreddi.</translation>
    </message>
    <message>
        <source>ERR-610</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-611</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-612</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-613</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-614</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-615</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-617</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-618</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-621</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-622</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-624</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-625</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-626</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-629</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-630</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-631</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-632</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-633</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-634</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-635</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-636</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-639</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-640</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-641</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-644</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-646</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-647</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-649</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-650</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-652</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-655</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-656</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-660</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-661</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-662</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>ERR-663</source>
        <translation>Errore della fotocamera. Spegnere e riaccendere la fotocamera.</translation>
    </message>
    <message>
        <source>LV</source>
        <translation>LV</translation>
    </message>
    <message>
        <source>LIVE VIEW</source>
        <translation>LIVE VIEW</translation>
    </message>
    <message>
        <source>CAMERA</source>
        <translation>CAMERA</translation>
    </message>
    <message>
        <source>CAMERA LIST</source>
        <translation>ELENCO FOTOCAMERE</translation>
    </message>
    <message>
        <source>ShootingMode</source>
        <translation>Modalità di ripresa</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Diaframma</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>Tempo di posa</translation>
    </message>
    <message>
        <source>Drive Mode</source>
        <translation>Modalità di scatto</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>Bilanciamento del bianco</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>Dimensioni immagine</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Qualità immagine</translation>
    </message>
    <message>
        <source>Motion Picture Quality</source>
        <translation>Qualità video</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>Modo messa a fuoco</translation>
    </message>
    <message>
        <source>AF Mode</source>
        <translation>Modalità AF</translation>
    </message>
    <message>
        <source>Photo Style</source>
        <translation>Stile foto</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Modalità esposimetro</translation>
    </message>
    <message>
        <source>WB Color Temp.</source>
        <translation>Temp. colore WB</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>SQMotion</source>
        <translation>Lento e veloce</translation>
    </message>
    <message>
        <source>CreativeControl</source>
        <translation>Controllo creativo</translation>
    </message>
    <message>
        <source>CreativeVideo</source>
        <translation>Video creativo</translation>
    </message>
    <message>
        <source>IntelligentAuto</source>
        <translation>Automatico intelligente</translation>
    </message>
    <message>
        <source>Custom3</source>
        <translation>Personalizzato 3</translation>
    </message>
    <message>
        <source>Custom4</source>
        <translation>Personalizzato 4</translation>
    </message>
    <message>
        <source>Custom5</source>
        <translation>Personalizzato 5</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Raffica</translation>
    </message>
    <message>
        <source>Burst1</source>
        <translation>Raffica 1</translation>
    </message>
    <message>
        <source>SelfTimer</source>
        <translation>Autoscatto</translation>
    </message>
    <message>
        <source>4K6K</source>
        <translation>Foto 6K/4K</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fuoco posticipato</translation>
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
        <translation>Si è verificato un errore nella fotocamera.</translation>
    </message>
    <message>
        <source>Error Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Error Date-time</source>
        <translation>Data e ora dell&apos;errore</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>Codice errore</translation>
    </message>
    <message>
        <source>Error Content</source>
        <translation>Contenuto dell&apos;errore</translation>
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
        <translation>Modalità di ripresa</translation>
    </message>
    <message>
        <source>CreativeControl</source>
        <translation>Controllo creativo</translation>
    </message>
</context>
<context>
    <name>KTOptionComponentsProvider</name>
    <message>
        <source>SD Card</source>
        <translation>Scheda di memoria</translation>
    </message>
    <message>
        <source>SD Card + PC</source>
        <translation>Scheda di memoria + PC</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Default Folder(Win)</source>
        <translation>Cartella predefinita</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>Impostazione utente</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>8K-Res.</source>
        <translation>Ris. 8K</translation>
    </message>
    <message>
        <source>Full-Res.</source>
        <translation>Ris. piena</translation>
    </message>
    <message>
        <source>4K-Res.</source>
        <translation>Ris. 4K</translation>
    </message>
    <message>
        <source>Default File Name</source>
        <translation>Nome file originale</translation>
    </message>
    <message>
        <source>SFT_Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>CreativeVideo</source>
        <translation>Video creativo</translation>
    </message>
    <message>
        <source>CreativeVideo-P</source>
        <translation>Video creativo P</translation>
    </message>
    <message>
        <source>Video-P</source>
        <translation>Filmato P</translation>
    </message>
    <message>
        <source>CreativeVideo-A</source>
        <translation>Video creativo A</translation>
    </message>
    <message>
        <source>Video-A</source>
        <translation>Filmato A</translation>
    </message>
    <message>
        <source>CreativeVideo-S</source>
        <translation>Video creativo S</translation>
    </message>
    <message>
        <source>Video-S</source>
        <translation>Filmato S</translation>
    </message>
    <message>
        <source>CreativeVideo-M</source>
        <translation>Video creativo M</translation>
    </message>
    <message>
        <source>Video-M</source>
        <translation>Filmato M</translation>
    </message>
    <message>
        <source>AFM_Face</source>
        <translation>Rilevamento volto/occhi</translation>
    </message>
    <message>
        <source>AFM_AutoRe</source>
        <translation>Rilevamento automatico</translation>
    </message>
    <message>
        <source>AFM_AutoRe_Human</source>
        <translation>Rilevamento automatico (Umano)</translation>
    </message>
    <message>
        <source>AFM_AutoRe_HumanAnimal</source>
        <translation>Rilevamento automatico (Umano/Animale)</translation>
    </message>
    <message>
        <source>AFM_Tracking</source>
        <translation>Inseguimento</translation>
    </message>
    <message>
        <source>AFM_Tracking_Human</source>
        <translation>Inseguimento (Umano)</translation>
    </message>
    <message>
        <source>AFM_Tracking_HumanAnimal</source>
        <translation>Inseguimento (Umano/Animale)</translation>
    </message>
    <message>
        <source>AFM_Tracking_FaceEye</source>
        <translation>Inseguimento (Volto/Occhio)</translation>
    </message>
    <message>
        <source>AFM_Tracking_Detection</source>
        <translation>Inseguimento (Rilevamento)</translation>
    </message>
    <message>
        <source>AFM_FullArea</source>
        <translation>Area intera</translation>
    </message>
    <message>
        <source>AFM_FullArea_Human</source>
        <translation>Area intera (Umano)</translation>
    </message>
    <message>
        <source>AFM_FullArea_HumanAnimal</source>
        <translation>Area intera (Umano/Animale)</translation>
    </message>
    <message>
        <source>AFM_FullArea_FaceEye</source>
        <translation>Area intera (Volto/Occhio)</translation>
    </message>
    <message>
        <source>AFM_FullArea_Detection</source>
        <translation>Area intera (Rilevamento)</translation>
    </message>
    <message>
        <source>AFM_VertHori</source>
        <translation>Zona (vert./orizz.)</translation>
    </message>
    <message>
        <source>AFM_VertHori_Human</source>
        <translation>Zona (vert./orizz.) (Umano)</translation>
    </message>
    <message>
        <source>AFM_VertHori_HumanAnimal</source>
        <translation>Zona (vert./orizz.) (Umano/Animale)</translation>
    </message>
    <message>
        <source>AFM_VertHori_FaceEye</source>
        <translation>Zona (vert./orizz.) (Volto/Occhio)</translation>
    </message>
    <message>
        <source>AFM_VertHori_Detection</source>
        <translation>Zona (vert./orizz.) (Rilevamento)</translation>
    </message>
    <message>
        <source>AFM_Ellipse</source>
        <translation>Zona (ovale)</translation>
    </message>
    <message>
        <source>AFM_Ellipse_Human</source>
        <translation>Zona (ovale) (Umano)</translation>
    </message>
    <message>
        <source>AFM_Ellipse_HumanAnimal</source>
        <translation>Zona (ovale) (Umano/Animale)</translation>
    </message>
    <message>
        <source>AFM_Ellipse_FaceEye</source>
        <translation>Zona (ovale) (Volto/Occhio)</translation>
    </message>
    <message>
        <source>AFM_Ellipse_Detection</source>
        <translation>Zona (ovale) (Rilevamento)</translation>
    </message>
    <message>
        <source>AFM_1PointAux</source>
        <translation>1 area+</translation>
    </message>
    <message>
        <source>AFM_1PointAux_Human</source>
        <translation>1 area+ (Umano)</translation>
    </message>
    <message>
        <source>AFM_1PointAux_HumanAnimal</source>
        <translation>1 area+ (Umano/Animale)</translation>
    </message>
    <message>
        <source>AFM_1PointAux_FaceEye</source>
        <translation>1 area+ (Volto/Occhio)</translation>
    </message>
    <message>
        <source>AFM_1PointAux_Detection</source>
        <translation>1 area+ (Rilevamento)</translation>
    </message>
    <message>
        <source>AFM_1Point</source>
        <translation>1 area</translation>
    </message>
    <message>
        <source>AFM_1Point_Human</source>
        <translation>1 area (Umano)</translation>
    </message>
    <message>
        <source>AFM_1Point_HumanAnimal</source>
        <translation>1 area (Umano/Animale)</translation>
    </message>
    <message>
        <source>AFM_1Point_FaceEye</source>
        <translation>1 area (Volto/Occhio)</translation>
    </message>
    <message>
        <source>AFM_1Point_Detection</source>
        <translation>1 area (Rilevamento)</translation>
    </message>
    <message>
        <source>AFM_Detection_HumanEyeFaceBody</source>
        <translation>Umano: occhio/volto/corpo</translation>
    </message>
    <message>
        <source>AFM_Detection_HumanEyeFace</source>
        <translation>Umano: occhio/volto</translation>
    </message>
    <message>
        <source>AFM_Detection_HumanStreet</source>
        <translation>Umano: strada</translation>
    </message>
    <message>
        <source>AFM_Detection_AnimalBody</source>
        <translation>Animale: corpo</translation>
    </message>
    <message>
        <source>AFM_Detection_AnimalEyeBody</source>
        <translation>Animale: occhio/corpo</translation>
    </message>
    <message>
        <source>AFM_Detection_Car_Whole</source>
        <translation>Auto: intera</translation>
    </message>
    <message>
        <source>AFM_Detection_Car_Priority</source>
        <translation>Auto: priorità</translation>
    </message>
    <message>
        <source>AFM_Detection_Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>AFM_Detection_Bike_Whole</source>
        <translation>Moto: intera</translation>
    </message>
    <message>
        <source>AFM_Detection_Bike_Helmet</source>
        <translation>Moto: casco</translation>
    </message>
    <message>
        <source>AFM_Detection_Motorcycle</source>
        <translation>Moto</translation>
    </message>
    <message>
        <source>AFM_Detection_Train_Leading_Veh</source>
        <translation>Treno: vettura di testa</translation>
    </message>
    <message>
        <source>AFM_Detection_Train_Priority</source>
        <translation>Treno: priorità</translation>
    </message>
    <message>
        <source>AFM_Detection_Plane_Aircraft</source>
        <translation>Aereo: intero</translation>
    </message>
    <message>
        <source>AFM_Detection_Plane_Nose_Priority</source>
        <translation>Aereo: muso</translation>
    </message>
    <message>
        <source>AFM_Detection_Bicycle_Whole</source>
        <translation>Bicicletta: intera</translation>
    </message>
    <message>
        <source>AFM_Detection_Bicycle_Priority</source>
        <translation>Bicicletta: priorità</translation>
    </message>
    <message>
        <source>Default Folder(Mac)</source>
        <translation>Cartella predefinita</translation>
    </message>
    <message>
        <source>AFM_225Point</source>
        <translation>225 aree</translation>
    </message>
    <message>
        <source>AFM_Square</source>
        <translation>Zona (quadrato)</translation>
    </message>
    <message>
        <source>AFM_CustomVertical</source>
        <translation>Zona (verticale)</translation>
    </message>
    <message>
        <source>AFM_CustomHorizon</source>
        <translation>Zona (orizzontale)</translation>
    </message>
    <message>
        <source>AFM_CustomCenter</source>
        <translation>Zona (ovale)</translation>
    </message>
    <message>
        <source>AFM_CustomC1</source>
        <translation>Multi personalizzato 1</translation>
    </message>
    <message>
        <source>AFM_CustomC2</source>
        <translation>Multi personalizzato 2</translation>
    </message>
    <message>
        <source>AFM_CustomC3</source>
        <translation>Multi personalizzato 3</translation>
    </message>
    <message>
        <source>AFM_Pinpoint</source>
        <translation>Punto preciso</translation>
    </message>
    <message>
        <source>AFM_Custom1</source>
        <translation>Personalizzato 1</translation>
    </message>
    <message>
        <source>AFM_Custom2</source>
        <translation>Personalizzato 2</translation>
    </message>
    <message>
        <source>AFM_Custom3</source>
        <translation>Personalizzato 3</translation>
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
        <translation>Programma AE</translation>
    </message>
    <message>
        <source>AperturePriorityAE</source>
        <translation>Priorità diaframmi</translation>
    </message>
    <message>
        <source>ShutterPriorityAE</source>
        <translation>Priorità tempi</translation>
    </message>
    <message>
        <source>ManualExposure</source>
        <translation>Esposizione manuale</translation>
    </message>
    <message>
        <source>IA_IntelligentAuto</source>
        <translation>Auto intelligente</translation>
    </message>
    <message>
        <source>IA_IntelligentAutoPlus</source>
        <translation>Auto intelligente plus</translation>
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
        <translation>Raffica 6K 30p</translation>
    </message>
    <message>
        <source>6K_30p_Burst_SS</source>
        <translation>Raffica 6K 30p (S/S)</translation>
    </message>
    <message>
        <source>6K_30p_PreBurst</source>
        <translation>Pre-raffica 6K 30p</translation>
    </message>
    <message>
        <source>4K_60p_Burst</source>
        <translation>Raffica 4K 60p</translation>
    </message>
    <message>
        <source>4K_60p_Burst_SS</source>
        <translation>Raffica 4K 60p (S/S)</translation>
    </message>
    <message>
        <source>4K_60p_PreBurst</source>
        <translation>Pre-raffica 4K 60p</translation>
    </message>
    <message>
        <source>4K_30p_Burst</source>
        <translation>Raffica 4K 30p</translation>
    </message>
    <message>
        <source>4K_30p_Burst_SS</source>
        <translation>Raffica 4K 30p (S/S)</translation>
    </message>
    <message>
        <source>4K_30p_PreBurst</source>
        <translation>Pre-raffica 4K 30p</translation>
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
        <translation>SH pre-scatto</translation>
    </message>
    <message>
        <source>SH75Pre</source>
        <translation>SH75 pre-scatto</translation>
    </message>
    <message>
        <source>SH70Pre</source>
        <translation>SH70 pre-scatto</translation>
    </message>
    <message>
        <source>SH60Pre</source>
        <translation>SH60 pre-scatto</translation>
    </message>
    <message>
        <source>SH40Pre</source>
        <translation>SH40 pre-scatto</translation>
    </message>
    <message>
        <source>SH30Pre</source>
        <translation>SH30 pre-scatto</translation>
    </message>
    <message>
        <source>SH20Pre</source>
        <translation>SH20 pre-scatto</translation>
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
        <translation>SH3 pre-scatto</translation>
    </message>
    <message>
        <source>SH2Pre</source>
        <translation>SH2 pre-scatto</translation>
    </message>
    <message>
        <source>SH1Pre</source>
        <translation>SH1 pre-scatto</translation>
    </message>
    <message>
        <source>HighSpeedPlus</source>
        <translation>Alta velocità plus</translation>
    </message>
    <message>
        <source>HighSpeedPlusLiveView</source>
        <translation>Alta velocità plus con Live View</translation>
    </message>
    <message>
        <source>HighSpeed</source>
        <translation>Alta velocità</translation>
    </message>
    <message>
        <source>HighSpeedLiveView</source>
        <translation>Alta velocità con Live View</translation>
    </message>
    <message>
        <source>MiddleSpeedLiveView</source>
        <translation>Velocità media con Live View</translation>
    </message>
    <message>
        <source>LowSpeedLiveView</source>
        <translation>Bassa velocità con Live View</translation>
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
        <translation>10 s, 3 foto</translation>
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
        <translation>Luce diurna</translation>
    </message>
    <message>
        <source>WB_Cloud</source>
        <translation>Nuvoloso</translation>
    </message>
    <message>
        <source>WB_Shade</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>WB_Tengsten</source>
        <translation>Incandescenza</translation>
    </message>
    <message>
        <source>WB_Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>WB_Keep</source>
        <translation>Imp. bianco 1</translation>
    </message>
    <message>
        <source>WB_Keep2</source>
        <translation>Imp. bianco 2</translation>
    </message>
    <message>
        <source>WB_Keep3</source>
        <translation>Imp. bianco 3</translation>
    </message>
    <message>
        <source>WB_Keep4</source>
        <translation>Imp. bianco 4</translation>
    </message>
    <message>
        <source>WB_K_Set</source>
        <translation>Temp. colore 1</translation>
    </message>
    <message>
        <source>WB_K_Set2</source>
        <translation>Temp. colore 2</translation>
    </message>
    <message>
        <source>WB_K_Set3</source>
        <translation>Temp. colore 3</translation>
    </message>
    <message>
        <source>WB_K_Set4</source>
        <translation>Temp. colore 4</translation>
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
        <translation>Multipla</translation>
    </message>
    <message>
        <source>MM_Center</source>
        <translation>Ponderata al centro</translation>
    </message>
    <message>
        <source>MM_Spot</source>
        <translation>Misurazione spot</translation>
    </message>
    <message>
        <source>MM_Highlight</source>
        <translation>Ponderata sulle alte luci</translation>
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
        <translation>JPEG fine</translation>
    </message>
    <message>
        <source>ImgInfoQ_Jpeg_Std</source>
        <translation>JPEG standard</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Jpeg_Fine</source>
        <translation>RAW+JPEG fine</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Jpeg_Std</source>
        <translation>RAW+JPEG standard</translation>
    </message>
    <message>
        <source>ImgInfoQ_Heif_Fine</source>
        <translation>HEIF fine</translation>
    </message>
    <message>
        <source>ImgInfoQ_Heif_Std</source>
        <translation>HEIF standard</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Heif_Fine</source>
        <translation>RAW+HEIF fine</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Heif_Std</source>
        <translation>RAW+HEIF standard</translation>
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
        <translation>Automatico intelligente</translation>
    </message>
    <message>
        <source>Custom1</source>
        <translation>Personalizzato 1</translation>
    </message>
    <message>
        <source>Custom2</source>
        <translation>Personalizzato 2</translation>
    </message>
    <message>
        <source>Custom3</source>
        <translation>Personalizzato 3</translation>
    </message>
    <message>
        <source>CreativeControl</source>
        <translation>Controllo creativo</translation>
    </message>
    <message>
        <source>Custom4</source>
        <translation>Personalizzato 4</translation>
    </message>
    <message>
        <source>Custom5</source>
        <translation>Personalizzato 5</translation>
    </message>
    <message>
        <source>Custom6</source>
        <translation>Personalizzato 6</translation>
    </message>
    <message>
        <source>Custom7</source>
        <translation>Personalizzato 7</translation>
    </message>
    <message>
        <source>Custom8</source>
        <translation>Personalizzato 8</translation>
    </message>
    <message>
        <source>Custom9</source>
        <translation>Personalizzato 9</translation>
    </message>
    <message>
        <source>Custom10</source>
        <translation>Personalizzato 10</translation>
    </message>
    <message>
        <source>Custom11</source>
        <translation>Personalizzato 11</translation>
    </message>
    <message>
        <source>Custom12</source>
        <translation>Personalizzato 12</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Espressivo</translation>
    </message>
    <message>
        <source>Retro</source>
        <translation>Retrò</translation>
    </message>
    <message>
        <source>OldDays</source>
        <translation>Vecchi tempi</translation>
    </message>
    <message>
        <source>HighKey</source>
        <translation>Toni alti</translation>
    </message>
    <message>
        <source>LowKey</source>
        <translation>Toni bassi</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Seppia</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monocromatico</translation>
    </message>
    <message>
        <source>DynamicMonochrome</source>
        <translation>Monocromatico dinamico</translation>
    </message>
    <message>
        <source>RoughMonochrome</source>
        <translation>Monocromatico ruvido</translation>
    </message>
    <message>
        <source>SilkyMonochrome</source>
        <translation>Monocromatico setoso</translation>
    </message>
    <message>
        <source>ImpressiveArt</source>
        <translation>Arte d&apos;impatto</translation>
    </message>
    <message>
        <source>HighDynamic</source>
        <translation>Alta dinamica</translation>
    </message>
    <message>
        <source>CrossProcess</source>
        <translation>Processo incrociato</translation>
    </message>
    <message>
        <source>ToyPhoto</source>
        <translation>Foto giocattolo</translation>
    </message>
    <message>
        <source>ToyPop</source>
        <translation>Giocattolo pop</translation>
    </message>
    <message>
        <source>BleachBypass</source>
        <translation>Bypass candeggio</translation>
    </message>
    <message>
        <source>Diorama</source>
        <translation>Effetto miniatura</translation>
    </message>
    <message>
        <source>SoftFocus</source>
        <translation>Messa a fuoco morbida</translation>
    </message>
    <message>
        <source>Fantasy</source>
        <translation>Fantasia</translation>
    </message>
    <message>
        <source>CrossFilter</source>
        <translation>Filtro a stella</translation>
    </message>
    <message>
        <source>OnePointColor</source>
        <translation>Colore puntuale</translation>
    </message>
    <message>
        <source>Sunshine</source>
        <translation>Raggio di sole</translation>
    </message>
    <message>
        <source>Beautiful</source>
        <translation>Bello</translation>
    </message>
    <message>
        <source>SkinBeautiful</source>
        <translation>Pelle perfetta</translation>
    </message>
    <message>
        <source>AgainstSoft</source>
        <translation>Controluce morbido</translation>
    </message>
    <message>
        <source>AgainstHard</source>
        <translation>Controluce deciso</translation>
    </message>
    <message>
        <source>Heartwarming</source>
        <translation>Commovente</translation>
    </message>
    <message>
        <source>ChildrenCute</source>
        <translation>Bambini teneri</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paesaggio</translation>
    </message>
    <message>
        <source>BlueSkyCool</source>
        <translation>Cielo azzurro fresco</translation>
    </message>
    <message>
        <source>FantasticSunset</source>
        <translation>Tramonto fantastico</translation>
    </message>
    <message>
        <source>ImpressiveSunset</source>
        <translation>Tramonto suggestivo</translation>
    </message>
    <message>
        <source>SparklingWater</source>
        <translation>Acqua scintillante</translation>
    </message>
    <message>
        <source>NightBeatiful</source>
        <translation>Notte bella</translation>
    </message>
    <message>
        <source>NightCool</source>
        <translation>Notte fredda</translation>
    </message>
    <message>
        <source>NightWarm</source>
        <translation>Notte calda</translation>
    </message>
    <message>
        <source>NightArtistic</source>
        <translation>Notte artistica</translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation>Illuminazioni</translation>
    </message>
    <message>
        <source>NightHand</source>
        <translation>Notte a mano libera</translation>
    </message>
    <message>
        <source>NightBack</source>
        <translation>Ritratto notturno</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Fiore</translation>
    </message>
    <message>
        <source>Delicious</source>
        <translation>Delizioso</translation>
    </message>
    <message>
        <source>Sweets</source>
        <translation>Dolci</translation>
    </message>
    <message>
        <source>Pet</source>
        <translation>Animale domestico</translation>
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
        <translation>Singolo</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Raffica</translation>
    </message>
    <message>
        <source>4K6K</source>
        <translation>Foto 6K/4K</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fuoco posticipato</translation>
    </message>
    <message>
        <source>SelfTimer</source>
        <translation>Autoscatto</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Komadori</source>
        <translation>Animazione stop motion</translation>
    </message>
    <message>
        <source>HRS</source>
        <translation>Alta risoluzione</translation>
    </message>
    <message>
        <source>HANDHELD_HRS</source>
        <translation>Alta risoluzione a mano libera</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Bracketing</translation>
    </message>
    <message>
        <source>Burst1</source>
        <translation>Raffica 1</translation>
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
        <translation>Fine</translation>
    </message>
    <message>
        <source>ImgInfoQ_Std</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Fine</source>
        <translation>RAW+Fine</translation>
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
        <translation>Diaframma</translation>
    </message>
    <message>
        <source>RecPreviw_Exp_SS</source>
        <translation>Diaframma/tempo di posa</translation>
    </message>
    <message>
        <source>RecPreviw_Off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>LvImgQ_Fine</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>LvImgQ_Std</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>LvImgQ_Low</source>
        <translation>Bassa</translation>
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
        <translation>Manuale</translation>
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
        <translation>Alta</translation>
    </message>
    <message>
        <source>WirCP_Mid</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>WirCP_Low</source>
        <translation>Bassa</translation>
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
        <translation>Manuale</translation>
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
        <translation>Manuale</translation>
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
        <translation>Flash forzato</translation>
    </message>
    <message>
        <source>FlshM_ForcedRedEye</source>
        <translation>Forzato/occhi rossi</translation>
    </message>
    <message>
        <source>FlshM_SlowSync</source>
        <translation>Sincro lenta</translation>
    </message>
    <message>
        <source>FlshM_SlowRedEye</source>
        <translation>Sincro lenta/occhi rossi</translation>
    </message>
    <message>
        <source>FlshM_Forbid</source>
        <translation>Flash disattivato</translation>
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
        <translation>Visualizzatore standard</translation>
    </message>
    <message>
        <source>External Viewer</source>
        <translation>Visualizzatore esterno</translation>
    </message>
    <message>
        <source>PS_Style53</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>PS_Style00</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>PS_Style01</source>
        <translation>Vivace</translation>
    </message>
    <message>
        <source>PS_Style02</source>
        <translation>Naturale</translation>
    </message>
    <message>
        <source>PS_Style44</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>PS_Style18</source>
        <translation>Morbido</translation>
    </message>
    <message>
        <source>PS_Style04</source>
        <translation>Paesaggio</translation>
    </message>
    <message>
        <source>PS_Style05</source>
        <translation>Ritratto</translation>
    </message>
    <message>
        <source>PS_Style03</source>
        <translation>Piatto</translation>
    </message>
    <message>
        <source>PS_Style15</source>
        <translation>Cinema</translation>
    </message>
    <message>
        <source>PS_Style17</source>
        <translation>Cinema piatto</translation>
    </message>
    <message>
        <source>PS_Style45</source>
        <translation>Pellicola</translation>
    </message>
    <message>
        <source>PS_Style50</source>
        <translation>Pellicola calda</translation>
    </message>
    <message>
        <source>PS_Style06</source>
        <translation>Monocromatico</translation>
    </message>
    <message>
        <source>PS_Style11</source>
        <translation>Monocromatico morbido</translation>
    </message>
    <message>
        <source>PS_Style12</source>
        <translation>Monocromatico duro</translation>
    </message>
    <message>
        <source>PS_Style13</source>
        <translation>Seppia</translation>
    </message>
    <message>
        <source>PS_Style07</source>
        <translation>Tenue</translation>
    </message>
    <message>
        <source>PS_Style08</source>
        <translation>Luminoso</translation>
    </message>
    <message>
        <source>PS_Style52</source>
        <translation>High key</translation>
    </message>
    <message>
        <source>PS_Style41</source>
        <translation>Low key</translation>
    </message>
    <message>
        <source>PS_Style42</source>
        <translation>Retrò</translation>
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
        <translation>Log ampio</translation>
    </message>
    <message>
        <source>PS_Style51</source>
        <translation>Log cinema</translation>
    </message>
    <message>
        <source>PS_Style49</source>
        <translation>Look LUT</translation>
    </message>
    <message>
        <source>PS_Style43</source>
        <translation>Gamma personalizzata</translation>
    </message>
    <message>
        <source>PS_Style16</source>
        <translation>Cinema ampio</translation>
    </message>
    <message>
        <source>PS_Style48</source>
        <translation>Cinema morbido</translation>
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
        <translation>Personalizzato 1</translation>
    </message>
    <message>
        <source>PS_Style35</source>
        <translation>Personalizzato 2</translation>
    </message>
</context>
<context>
    <name>KTOptionDriveModeButton</name>
    <message>
        <source>Drive Mode</source>
        <translation>Modalità di scatto</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Raffica</translation>
    </message>
    <message>
        <source>SelfTimer</source>
        <translation>Autoscatto</translation>
    </message>
    <message>
        <source>4K6K</source>
        <translation>Foto 6K/4K</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fuoco posticipato</translation>
    </message>
</context>
<context>
    <name>KTOverlayPhotoPopup</name>
    <message>
        <source>error_message_1</source>
        <translation>Impossibile leggere il file. Controllare il file specificato.</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Sovrapposizione trasparente</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Seleziona un file</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Postion</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Scaling(25 - 200%)</source>
        <translation>Scala (25 - 200%)</translation>
    </message>
    <message>
        <source>Rotation(-180 - 180°)</source>
        <translation>Rotazione (-180 - 180°)</translation>
    </message>
    <message>
        <source>Ratio(0 - 100%)</source>
        <translation>Trasparenza (0 - 100%)</translation>
    </message>
    <message>
        <source>Reset setting</source>
        <translation>Ripristina valore iniziale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>KTPreferenceOptionButton</name>
    <message>
        <source>SettingsFile_CannotOpen</source>
        <translation>Impossibile aprire o leggere completamente il file.</translation>
    </message>
    <message>
        <source>SettingsFile_Empty</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>SettingsFile_TooLarge</source>
        <translation>Il file supera 15 MB; non è un file di impostazioni della fotocamera.</translation>
    </message>
    <message>
        <source>SettingsFile_AboveCameraLimit</source>
        <translation>Il file è troppo grande per questa fotocamera.</translation>
    </message>
    <message>
        <source>SettingsFile_NotAccepted</source>
        <translation>La fotocamera non ha accettato queste impostazioni.</translation>
    </message>
    <message>
        <source>SettingsFile_CannotWrite</source>
        <translation>Impossibile scrivere completamente il file.</translation>
    </message>
    <message>
        <source>SettingsFile_Busy</source>
        <translation>È in corso un altro trasferimento di impostazioni della fotocamera.</translation>
    </message>
    <message>
        <source>SettingsFile_NoCamera</source>
        <translation>Nessuna fotocamera collegata può ricevere il file delle impostazioni.</translation>
    </message>
</context>
<context>
    <name>KTPreferenceWindow</name>
    <message>
        <source>Preference</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>title_message</source>
        <translation>Aggiornamento del firmware</translation>
    </message>
    <message>
        <source>fwup_message_1</source>
        <translation>(Tempo trascorso </translation>
    </message>
    <message>
        <source>fwup_message_2</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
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
        <translation>Posizione di salvataggio</translation>
    </message>
    <message>
        <source>Storage Folder</source>
        <translation>Cartella di importazione</translation>
    </message>
    <message>
        <source>Storage Folder URL Placeholder</source>
        <translation>Selezionare la cartella.</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Storage Folder Date</source>
        <translation>Crea automaticamente sottocartelle per data</translation>
    </message>
    <message>
        <source>Storage Folder Camera</source>
        <translation>Crea automaticamente sottocartelle per fotocamera</translation>
    </message>
    <message>
        <source>Captured File Name</source>
        <translation>Nome dei file importati</translation>
    </message>
    <message>
        <source>Captured File Prefix Character</source>
        <translation>Inserire il&lt;br /&gt; prefisso...</translation>
    </message>
    <message>
        <source>Captured File Start Number</source>
        <translation>Numero iniziale:</translation>
    </message>
    <message>
        <source>Store File Name Camera</source>
        <translation>Includi il nome del dispositivo nel nome file</translation>
    </message>
    <message>
        <source>RAW TRANSFER</source>
        <translation>Trasferimento file RAW</translation>
    </message>
    <message>
        <source>HLG SHOOTING</source>
        <translation>Foto HLG</translation>
    </message>
    <message>
        <source>HLG Transfer</source>
        <translation>    Trasferimento foto HLG</translation>
    </message>
    <message>
        <source>Auto Display Review Images</source>
        <translation>Mostra automaticamente l&apos;immagine di revisione</translation>
    </message>
    <message>
        <source>Show Trans Confirm Dialog</source>
        <translation>Mostra conferma di trasferimento</translation>
    </message>
    <message>
        <source>Update F/W</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Camera Setting</source>
        <translation>Impostazioni fotocamera</translation>
    </message>
    <message>
        <source>Camera_setting_save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Camera_setting_restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Camera P/W</source>
        <translation>Password della fotocamera</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Version Check at Startup</source>
        <translation>Verifica aggiornamenti all&apos;avvio</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>KTPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
</context>
<context>
    <name>KTSearchCameraListItem</name>
    <message>
        <source>usb</source>
        <translation>Connessione USB</translation>
    </message>
    <message>
        <source>encrypt</source>
        <translation>Le comunicazioni con questa fotocamera sono cifrate.</translation>
    </message>
    <message>
        <source>unencrypted</source>
        <translation>Questa fotocamera non supporta la cifratura delle comunicazioni.</translation>
    </message>
    <message>
        <source>boot</source>
        <translation>Coll.</translation>
    </message>
    <message>
        <source>authorize</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>Nome dispositivo</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>Tipo coll.</translation>
    </message>
    <message>
        <source>ip</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>authorized</source>
        <translation>Questa fotocamera è già stata collegata in passato.</translation>
    </message>
    <message>
        <source>unauthorized</source>
        <translation>Questa fotocamera non è mai stata collegata oppure non è possibile confermarne la sicurezza. &lt;br /&gt;(Se è già stata collegata, verificare che gli orologi del computer e della fotocamera &lt;br /&gt;siano impostati correttamente.)</translation>
    </message>
    <message>
        <source>All Cameras</source>
        <translation>Tutte le fotocamere</translation>
    </message>
</context>
<context>
    <name>KTSearchCameraListWindow</name>
    <message>
        <source>SearchCameraInformation</source>
        <translation>Selezionare la fotocamera da collegare e fare clic su [Avvia].</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>StartMessage</source>
        <translation>Selezionare la fotocamera da collegare e fare clic su [Avvia].</translation>
    </message>
</context>
<context>
    <name>KTSubFunction</name>
    <message>
        <source>Get information of camera error.</source>
        <translation>Impossibile leggere le informazioni della fotocamera.</translation>
    </message>
</context>
<context>
    <name>KTVersionUpDialog</name>
    <message>
        <source>open_program_top</source>
        <translation>È stato pubblicato un programma di aggiornamento per </translation>
    </message>
    <message>
        <source>open_program_bottom</source>
        <translation>.</translation>
    </message>
    <message>
        <source>now_version_top</source>
        <translation>Versione attuale: </translation>
    </message>
    <message>
        <source>now_version_bottom</source>
        <translation> </translation>
    </message>
    <message>
        <source>new_version_top</source>
        <translation>Ultima versione: </translation>
    </message>
    <message>
        <source>new_version_sep1</source>
        <translation>.</translation>
    </message>
    <message>
        <source>open_web_page1</source>
        <translation>Chiudere l&apos;applicazione</translation>
    </message>
    <message>
        <source>open_web_page2</source>
        <translation>e aprire subito la pagina di download?</translation>
    </message>
    <message>
        <source>Yes_Button</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No_Button</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>karvotether::CustomDialog</name>
    <message>
        <source>Message_Complete</source>
        <translation>Completato.</translation>
    </message>
    <message>
        <source>Message_Failed</source>
        <translation>Non riuscito.</translation>
    </message>
    <message>
        <source>power_mode_change_warning</source>
        <translation>Anche in modalità Zareru Connect viene consumata energia.&lt;br /&gt;&lt;br /&gt;Passare alla modalità Zareru Connect?</translation>
    </message>
    <message>
        <source>firmware_update_confirmation</source>
        <translation>Dopo l&apos;aggiornamento del firmware, la fotocamera verrà riavviata automaticamente.&lt;br /&gt;&lt;br /&gt;Avviare l&apos;aggiornamento del firmware?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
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
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>transfer_error_camera_lost</source>
        <translation>La connessione con la fotocamera si è interrotta durante il trasferimento.</translation>
    </message>
    <message>
        <source>transfer_error_transfer_failed</source>
        <translation>Il trasferimento dalla fotocamera non è riuscito.</translation>
    </message>
    <message>
        <source>transfer_error_too_large</source>
        <translation>Il file è troppo grande per essere ricevuto.</translation>
    </message>
    <message>
        <source>transfer_error_cannot_write</source>
        <translation>Impossibile scrivere il file nella cartella.</translation>
    </message>
    <message>
        <source>transfer_error_message</source>
        <translation>Impossibile salvare il file %1 sul PC.</translation>
    </message>
</context>
<context>
    <name>karvotether::PasswordInput</name>
    <message>
        <source>Set Password Message</source>
        <translation>Configurare la password.</translation>
    </message>
    <message>
        <source>Enter Password Message</source>
        <translation>Immettere una password.</translation>
    </message>
    <message>
        <source>Camera Id</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Condition Info</source>
        <translation>Immettere una password che soddisfi i seguenti requisiti.</translation>
    </message>
    <message>
        <source>Number Character</source>
        <translation>Numero di caratteri</translation>
    </message>
    <message>
        <source>NumberCharacter description</source>
        <translation>Tra 8 e 31.</translation>
    </message>
    <message>
        <source>Character Type</source>
        <translation>Tipi di caratteri</translation>
    </message>
    <message>
        <source>CharacterType description</source>
        <translation>Lettere maiuscole e minuscole, numeri</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Password attuale:</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password:</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Nuova password (per conferma):</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Message_Complete</source>
        <translation>Completato.</translation>
    </message>
    <message>
        <source>Message_Failed</source>
        <translation>Non riuscito.</translation>
    </message>
    <message>
        <source>error_newpw_wrong_condition</source>
        <translation>Immettere una nuova password che soddisfi i seguenti requisiti.</translation>
    </message>
    <message>
        <source>error_pw_incorrect</source>
        <translation>La password attuale non è corretta.&lt;br /&gt;&lt;br /&gt;Immettere la password corretta.</translation>
    </message>
    <message>
        <source>error_pw_different</source>
        <translation>La nuova password e la nuova password immessa per conferma non corrispondono.&lt;br /&gt;&lt;br /&gt;Immettere la password corretta.</translation>
    </message>
    <message>
        <source>KARVO Zareru</source>
        <translation>KARVO Zareru</translation>
    </message>
    <message>
        <source>Other Certificate Message</source>
        <translation>Questo host presenta un certificato diverso da quello della fotocamera associata con questo numero di serie. La password della fotocamera rende attendibile questo certificato al suo posto.</translation>
    </message>
</context>
<context>
    <name>karvotether::XmlDownloadManager</name>
    <message>
        <source>URL</source>
        <translation>https://update.karvo.invalid/zareru/it/version.xml</translation>
    </message>
</context>
</TS>
