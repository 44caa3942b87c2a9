<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KTCCPopup</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KTCameraListButton2</name>
    <message>
        <source>All Cameras</source>
        <translation>Tous les appareils photo</translation>
    </message>
</context>
<context>
    <name>KTCameraListWindow2</name>
    <message>
        <source>Update</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>KTConnectWindow</name>
    <message>
        <source>connecting ...</source>
        <translation>KARVO est connecté au PC.</translation>
    </message>
    <message>
        <source>Please connect to device</source>
        <translation>Connectez KARVO au PC.</translation>
    </message>
</context>
<context>
    <name>KTFlashComponentsProvider</name>
    <message>
        <source>Flash Light Manual</source>
        <translation>Réglage flash manuel</translation>
    </message>
    <message>
        <source>Flash Light Adjustment</source>
        <translation>Réglage flash</translation>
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
        <translation>Annuler</translation>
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
        <translation>Réglage flash manuel</translation>
    </message>
    <message>
        <source>Flash Light Adjustment</source>
        <translation>Réglage flash</translation>
    </message>
    <message>
        <source>Flash Dimmer</source>
        <translation>Mode de déclenchement</translation>
    </message>
    <message>
        <source>Flash Mode</source>
        <translation>Mode flash</translation>
    </message>
    <message>
        <source>Flash Sync</source>
        <translation>Synchro flash</translation>
    </message>
    <message>
        <source>Exposure Link</source>
        <translation>Comp. expo. auto.</translation>
    </message>
    <message>
        <source>Flash Intensity Setting</source>
        <translation>Réglage flash</translation>
    </message>
    <message>
        <source>Manual Flash Emission Setting</source>
        <translation>Réglage flash manuel</translation>
    </message>
    <message>
        <source>Wireless Mode</source>
        <translation>Sans fil</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>Wireless Channel</source>
        <translation>Canal sans fil</translation>
    </message>
    <message>
        <source>Wireless FP</source>
        <translation>FP sans fil</translation>
    </message>
    <message>
        <source>Wireless Light Intensity</source>
        <translation>Lumière de communication</translation>
    </message>
    <message>
        <source>Built-in Flash</source>
        <translation>Flash externe</translation>
    </message>
    <message>
        <source>A Group</source>
        <translation>Groupe A</translation>
    </message>
    <message>
        <source>B Group</source>
        <translation>Groupe B</translation>
    </message>
    <message>
        <source>C Group</source>
        <translation>Groupe C</translation>
    </message>
    <message>
        <source>Test Emission</source>
        <translation>Éclair test</translation>
    </message>
</context>
<context>
    <name>KTGridPopup</name>
    <message>
        <source>grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>3x3</source>
        <translation>3 x 3</translation>
    </message>
    <message>
        <source>2x2</source>
        <translation>2 x 2 + diagonales</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>horizon num</source>
        <translation>Nombre horizontal</translation>
    </message>
    <message>
        <source>vertical num</source>
        <translation>Nombre vertical</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>cross line</source>
        <translation>Afficher les diagonales</translation>
    </message>
</context>
<context>
    <name>KTGuideLinePopup</name>
    <message>
        <source>guideline</source>
        <translation>Ligne guide</translation>
    </message>
    <message>
        <source>Vertical 1</source>
        <translation>Direction verticale 1</translation>
    </message>
    <message>
        <source>Vertical 2</source>
        <translation>Direction verticale 2</translation>
    </message>
    <message>
        <source>Holizon 1</source>
        <translation>Direction&lt;br /&gt;horizontale 1</translation>
    </message>
    <message>
        <source>Holizon 2</source>
        <translation>Direction&lt;br /&gt;horizontale 2</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>KTLabels</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>KTLiveViewComposite</name>
    <message>
        <source>Message-2-1</source>
        <translation>Création de l&apos;image noire pour&lt;br /&gt;la réduction du bruit.&lt;br /&gt;Veuillez patienter.</translation>
    </message>
    <message>
        <source>Message-1</source>
        <translation>Réglez la vitesse d&apos;obturation et&lt;br /&gt;la sensibilité ISO avant d&apos;appuyer&lt;br /&gt;sur le déclencheur pour créer&lt;br /&gt;une image noire pour&lt;br /&gt;la réduction du bruit.</translation>
    </message>
    <message>
        <source>Message-2-2</source>
        <translation>Live View Composite démarre&lt;br /&gt;après l&apos;appui sur le déclencheur.</translation>
    </message>
    <message>
        <source>Message-4</source>
        <translation>Traitement</translation>
    </message>
</context>
<context>
    <name>KTLiveViewControlItem</name>
    <message>
        <source>WB Settings</source>
        <translation>Réglages WB</translation>
    </message>
    <message>
        <source>AF Area</source>
        <translation>Zone AF</translation>
    </message>
    <message>
        <source>One-Shot AF</source>
        <translation>AF ponctuel</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Guideline</source>
        <translation>Lignes guides</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramme</translation>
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
        <translation>Réglage MF</translation>
    </message>
    <message>
        <source>Please Change to Single View</source>
        <translation>Passez en affichage unique (1 écran) pour utiliser le menu.</translation>
    </message>
    <message>
        <source>Level Indicator</source>
        <translation>Indicateur de niveau</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>LiveView Rotation</source>
        <translation>Rotation de la visée directe</translation>
    </message>
</context>
<context>
    <name>KTLiveViewOptionButtons</name>
    <message>
        <source>Aspect Ratio</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Monitor Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Qualité d&apos;image</translation>
    </message>
</context>
<context>
    <name>KTLiveViewWindow</name>
    <message>
        <source>camera_ip_live_streaming</source>
        <translation>L&apos;image d&apos;aperçu de l&apos;appareil ne peut pas être affichée car une diffusion est en cours.</translation>
    </message>
    <message>
        <source>camera_operating</source>
        <translation>Opération de l&apos;appareil en cours</translation>
    </message>
    <message>
        <source>camera_get_capability</source>
        <translation>Récupération des informations à jour de l’appareil photo</translation>
    </message>
</context>
<context>
    <name>KTMainMQComponentsProvider</name>
    <message>
        <source>MQD_ALL</source>
        <translation>TOUS</translation>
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
        <translation>Oui</translation>
    </message>
    <message>
        <source>MQD_HDMI_ONLY_POSSIBLE</source>
        <translation>Uniquement HDMI</translation>
    </message>
</context>
<context>
    <name>KTMainMovieQualityFilterPopup</name>
    <message>
        <source>Filter condition</source>
        <translation>Options de filtre</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Résultats&#xa0;: **</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>Number of pixels</source>
        <translation>Résolution</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KTMainMovieQualityPopup</name>
    <message>
        <source>Video quality</source>
        <translation>Qualité vidéo</translation>
    </message>
    <message>
        <source>Refine</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Number of pixels</source>
        <translation>Résolution</translation>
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
        <translation>Débit</translation>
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
        <translation>Options de filtre</translation>
    </message>
</context>
<context>
    <name>KTMainObject</name>
    <message>
        <source>Internal error.</source>
        <translation>Une erreur interne s&apos;est produite.</translation>
    </message>
    <message>
        <source>Connect error_msg1</source>
        <translation>Échec de la connexion à l&apos;appareil photo.</translation>
    </message>
    <message>
        <source>Connect error_msg2</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <source>Connect error_msg3</source>
        <translation>Code d&apos;erreur</translation>
    </message>
    <message>
        <source>Connect error_msg4</source>
        <translation>Vérifiez que les horloges de l&apos;ordinateur et de l&apos;appareil photo sont correctement réglées.</translation>
    </message>
    <message>
        <source>Connect error_msg4_1</source>
        <translation>1. Vérifiez le fuseau horaire.</translation>
    </message>
    <message>
        <source>Connect error_msg4_2</source>
        <translation>2. Vérifiez l&apos;heure d&apos;été.</translation>
    </message>
    <message>
        <source>Connect error_msg4_3</source>
        <translation>3. Vérifiez l&apos;horloge.</translation>
    </message>
    <message>
        <source>Connect error_msg5</source>
        <translation>Un autre programme utilise l&apos;appareil photo. Fermez-le (ou démontez l&apos;appareil dans le gestionnaire de fichiers) et reconnectez-vous.</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>KTMainPSComponentsProvider</name>
    <message>
        <source>PF_Off</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>PF_Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>PF_Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>PF_Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>PF_Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>PG_Off</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>PG_Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>PG_Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>PG_High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>PKM_Off</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>PKM_Auto</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>PKM_Manual</source>
        <translation>MANUEL</translation>
    </message>
    <message>
        <source>PD_Auto</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>PD_Low</source>
        <translation>BAS</translation>
    </message>
    <message>
        <source>PD_High</source>
        <translation>HAUT</translation>
    </message>
    <message>
        <source>PSC_Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>PSC_HighLight</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>PSC_Shadow</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>PSC_Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>PSC_ColorTone</source>
        <translation>Ton couleur</translation>
    </message>
    <message>
        <source>PSC_ChromaPhase</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>PSC_Filter</source>
        <translation>Effet de filtre</translation>
    </message>
    <message>
        <source>PSC_Grain</source>
        <translation>Effet de grain</translation>
    </message>
    <message>
        <source>PSC_Grain_Color</source>
        <translation>Bruit couleur</translation>
    </message>
    <message>
        <source>PSC_Sharpness</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>PSC_NoiseReduct</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>PSC_KneeMode</source>
        <translation>Coude</translation>
    </message>
    <message>
        <source>PSC_ISO</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>PSC_WB</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>PSC_GainSetting</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>PSC_BasePhotoStyle</source>
        <translation>Style photo de base</translation>
    </message>
    <message>
        <source>PSC_LUTBasePhotoStyle</source>
        <translation>Style photo de base LUT</translation>
    </message>
    <message>
        <source>PSC_DualISO</source>
        <translation>ISO natif double</translation>
    </message>
    <message>
        <source>PSC_LUT</source>
        <translation>LUT</translation>
    </message>
    <message>
        <source>PSC_Density</source>
        <translation>Densité LUT</translation>
    </message>
    <message>
        <source>PSC_LUT2</source>
        <translation>LUT 2</translation>
    </message>
    <message>
        <source>PSC_Density2</source>
        <translation>Densité LUT 2</translation>
    </message>
    <message>
        <source>PSC_Density1</source>
        <translation>Densité LUT 1</translation>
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
        <translation>Style photo</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KTMainWBPopup</name>
    <message>
        <source>WB Adjust</source>
        <translation>Réglage BdB</translation>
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
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KTMainWindow</name>
    <message>
        <source>WB Tuning</source>
        <translation>Réglage fin BdB</translation>
    </message>
    <message>
        <source>wb_error_message</source>
        <translation>Échec du réglage du blanc&#xa0;!!</translation>
    </message>
    <message>
        <source>sd_error_message_1</source>
        <translation>Pas de carte mémoire</translation>
    </message>
    <message>
        <source>sd_error_message_2</source>
        <translation>La carte mémoire est protégée en écriture</translation>
    </message>
    <message>
        <source>sd_error_message_3</source>
        <translation>Erreur de carte mémoire</translation>
    </message>
    <message>
        <source>setting_error_message</source>
        <translation>L&apos;opération ne peut pas être effectuée pour le moment.</translation>
    </message>
    <message>
        <source>confirm_message_14</source>
        <translation>Choisissez un format vidéo autre qu&apos;AVCHD.</translation>
    </message>
    <message>
        <source>Failed to copy the file.</source>
        <translation>Impossible de copier le fichier.</translation>
    </message>
    <message>
        <source>sd_error_message_4</source>
        <translation>Carte mémoire pleine</translation>
    </message>
    <message>
        <source>confirm_message_1</source>
        <translation>Aucune opération depuis le PC n&apos;est possible pendant le transfert.</translation>
    </message>
    <message>
        <source>confirm_message_2</source>
        <translation>Voulez-vous importer la vidéo enregistrée sur le PC&#xa0;?</translation>
    </message>
    <message>
        <source>confirm_message_3</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>confirm_message_4</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>confirm_message_5</source>
        <translation>(L&apos;importation peut prendre du temps)</translation>
    </message>
    <message>
        <source>confirm_message_6</source>
        <translation>Si vous choisissez Non, vous pourrez copier la vidéo depuis la carte mémoire plus tard.</translation>
    </message>
    <message>
        <source>confirm_message_7</source>
        <translation>Importation</translation>
    </message>
    <message>
        <source>confirm_message_8</source>
        <translation>(Temps écoulé </translation>
    </message>
    <message>
        <source>confirm_message_9</source>
        <translation>)</translation>
    </message>
    <message>
        <source>confirm_message_10</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>confirm_message_11</source>
        <translation>Voulez-vous vraiment annuler l&apos;importation&#xa0;?</translation>
    </message>
    <message>
        <source>confirm_message_12</source>
        <translation>Pour copier votre vidéo sur un PC,</translation>
    </message>
    <message>
        <source>confirm_message_13</source>
        <translation>vous devez la copier depuis la carte mémoire.</translation>
    </message>
    <message>
        <source>confirm_message_15</source>
        <translation>Voulez-vous importer la photo 6K/4K prise&#xa0;?</translation>
    </message>
    <message>
        <source>confirm_message_16</source>
        <translation>Nombre de photos transférées&#xa0;:</translation>
    </message>
    <message>
        <source>confirm_message_17</source>
        <translation> </translation>
    </message>
    <message>
        <source>confirm_message_18</source>
        <translation>(L&apos;importation peut prendre du temps)</translation>
    </message>
    <message>
        <source>confirm_message_19</source>
        <translation>Si vous choisissez Non, recadrez la photo sur l&apos;appareil et copiez-la depuis la carte mémoire.</translation>
    </message>
    <message>
        <source>confirm_message_20</source>
        <translation>Pour copier votre photo 6K/4K sur un PC,</translation>
    </message>
    <message>
        <source>confirm_message_21</source>
        <translation>vous devez la recadrer sur l&apos;appareil puis la copier depuis la carte mémoire.</translation>
    </message>
    <message>
        <source>confirm_message_22</source>
        <translation>Nombre de fichiers</translation>
    </message>
    <message>
        <source>ERR-9</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-11</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-12</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-14</source>
        <translation>Veuillez régler l&apos;horloge</translation>
    </message>
    <message>
        <source>ERR-16</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-56</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-70</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-104</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-107</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-108</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-129</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-130</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-186</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-188</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-369</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-378</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-387</source>
        <translation>Erreur système</translation>
    </message>
    <message>
        <source>ERR-388</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-389</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-390</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-396</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-397</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-461</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-463</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-464</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-466</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-467</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-468</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-469</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-470</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-471</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-472</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-486</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-487</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-488</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-499</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-500</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-527</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-529</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-588</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-598</source>
        <translation>L&apos;appareil va s&apos;éteindre&lt;br /&gt;à cause de la surchauffe.&lt;br /&gt;Attendez qu&apos;il refroidisse.</translation>
    </message>
    <message>
        <source>ERR-610</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-611</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-612</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-613</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-614</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-615</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-617</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-618</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-621</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-622</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-624</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-625</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-626</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-629</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-630</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-631</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-632</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-633</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-634</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-635</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-636</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-639</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-640</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-641</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-644</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-646</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-647</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-649</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-650</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-652</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-655</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-656</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-660</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-661</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-662</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>ERR-663</source>
        <translation>Erreur de l&apos;appareil. Éteignez puis rallumez l&apos;appareil.</translation>
    </message>
    <message>
        <source>LV</source>
        <translation>LV</translation>
    </message>
    <message>
        <source>LIVE VIEW</source>
        <translation>VISÉE EN DIRECT</translation>
    </message>
    <message>
        <source>CAMERA</source>
        <translation>CAMERA</translation>
    </message>
    <message>
        <source>CAMERA LIST</source>
        <translation>LISTE DES APPAREILS</translation>
    </message>
    <message>
        <source>ShootingMode</source>
        <translation>Mode de prise de vue</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>Vitesse d&apos;obturation</translation>
    </message>
    <message>
        <source>Drive Mode</source>
        <translation>Mode d&apos;entraînement</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>Taille d&apos;image</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Qualité d&apos;image</translation>
    </message>
    <message>
        <source>Motion Picture Quality</source>
        <translation>Qualité vidéo</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>Mode de mise au point</translation>
    </message>
    <message>
        <source>AF Mode</source>
        <translation>Mode AF</translation>
    </message>
    <message>
        <source>Photo Style</source>
        <translation>Style photo</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Mode de mesure</translation>
    </message>
    <message>
        <source>WB Color Temp.</source>
        <translation>Temp. couleur BB</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>SQMotion</source>
        <translation>Ralenti et accéléré</translation>
    </message>
    <message>
        <source>CreativeControl</source>
        <translation>Contrôle créatif</translation>
    </message>
    <message>
        <source>CreativeVideo</source>
        <translation>Vidéo créative</translation>
    </message>
    <message>
        <source>IntelligentAuto</source>
        <translation>Auto intelligent</translation>
    </message>
    <message>
        <source>Custom3</source>
        <translation>Personnalisé 3</translation>
    </message>
    <message>
        <source>Custom4</source>
        <translation>Personnalisé 4</translation>
    </message>
    <message>
        <source>Custom5</source>
        <translation>Personnalisé 5</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Rafale</translation>
    </message>
    <message>
        <source>Burst1</source>
        <translation>Rafale 1</translation>
    </message>
    <message>
        <source>SelfTimer</source>
        <translation>Retardateur</translation>
    </message>
    <message>
        <source>4K6K</source>
        <translation>Photo 6K/4K</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Post-focus</translation>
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
        <translation>Une erreur s&apos;est produite dans l&apos;appareil.</translation>
    </message>
    <message>
        <source>Error Camera</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Error Date-time</source>
        <translation>Date et heure de l&apos;erreur</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>Code d&apos;erreur</translation>
    </message>
    <message>
        <source>Error Content</source>
        <translation>Contenu de l&apos;erreur</translation>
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
        <translation>Mode de prise de vue</translation>
    </message>
    <message>
        <source>CreativeControl</source>
        <translation>Contrôle créatif</translation>
    </message>
</context>
<context>
    <name>KTOptionComponentsProvider</name>
    <message>
        <source>SD Card</source>
        <translation>Carte mémoire</translation>
    </message>
    <message>
        <source>SD Card + PC</source>
        <translation>Carte mémoire + PC</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Default Folder(Win)</source>
        <translation>Dossier par défaut</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>Réglage utilisateur</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>8K-Res.</source>
        <translation>Rés. 8K</translation>
    </message>
    <message>
        <source>Full-Res.</source>
        <translation>Rés. complète</translation>
    </message>
    <message>
        <source>4K-Res.</source>
        <translation>Rés. 4K</translation>
    </message>
    <message>
        <source>Default File Name</source>
        <translation>Nom de fichier d&apos;origine</translation>
    </message>
    <message>
        <source>SFT_Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>CreativeVideo</source>
        <translation>Vidéo créative</translation>
    </message>
    <message>
        <source>CreativeVideo-P</source>
        <translation>Vidéo créative P</translation>
    </message>
    <message>
        <source>Video-P</source>
        <translation>Vidéo P</translation>
    </message>
    <message>
        <source>CreativeVideo-A</source>
        <translation>Vidéo créative A</translation>
    </message>
    <message>
        <source>Video-A</source>
        <translation>Vidéo A</translation>
    </message>
    <message>
        <source>CreativeVideo-S</source>
        <translation>Vidéo créative S</translation>
    </message>
    <message>
        <source>Video-S</source>
        <translation>Vidéo S</translation>
    </message>
    <message>
        <source>CreativeVideo-M</source>
        <translation>Vidéo créative M</translation>
    </message>
    <message>
        <source>Video-M</source>
        <translation>Vidéo M</translation>
    </message>
    <message>
        <source>AFM_Face</source>
        <translation>Détection visage/yeux</translation>
    </message>
    <message>
        <source>AFM_AutoRe</source>
        <translation>Détection auto</translation>
    </message>
    <message>
        <source>AFM_AutoRe_Human</source>
        <translation>Détection auto (Humain)</translation>
    </message>
    <message>
        <source>AFM_AutoRe_HumanAnimal</source>
        <translation>Détection auto (Humain/Animal)</translation>
    </message>
    <message>
        <source>AFM_Tracking</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>AFM_Tracking_Human</source>
        <translation>Suivi (Humain)</translation>
    </message>
    <message>
        <source>AFM_Tracking_HumanAnimal</source>
        <translation>Suivi (Humain/Animal)</translation>
    </message>
    <message>
        <source>AFM_Tracking_FaceEye</source>
        <translation>Suivi (Visage/Œil)</translation>
    </message>
    <message>
        <source>AFM_Tracking_Detection</source>
        <translation>Suivi (Détection)</translation>
    </message>
    <message>
        <source>AFM_FullArea</source>
        <translation>Zone entière</translation>
    </message>
    <message>
        <source>AFM_FullArea_Human</source>
        <translation>Zone entière (Humain)</translation>
    </message>
    <message>
        <source>AFM_FullArea_HumanAnimal</source>
        <translation>Zone entière (Humain/Animal)</translation>
    </message>
    <message>
        <source>AFM_FullArea_FaceEye</source>
        <translation>Zone entière (Visage/Œil)</translation>
    </message>
    <message>
        <source>AFM_FullArea_Detection</source>
        <translation>Zone entière (Détection)</translation>
    </message>
    <message>
        <source>AFM_VertHori</source>
        <translation>Zone (vert./horiz.)</translation>
    </message>
    <message>
        <source>AFM_VertHori_Human</source>
        <translation>Zone (vert./horiz.) (Humain)</translation>
    </message>
    <message>
        <source>AFM_VertHori_HumanAnimal</source>
        <translation>Zone (vert./horiz.) (Humain/Animal)</translation>
    </message>
    <message>
        <source>AFM_VertHori_FaceEye</source>
        <translation>Zone (vert./horiz.) (Visage/Œil)</translation>
    </message>
    <message>
        <source>AFM_VertHori_Detection</source>
        <translation>Zone (vert./horiz.) (Détection)</translation>
    </message>
    <message>
        <source>AFM_Ellipse</source>
        <translation>Zone (ovale)</translation>
    </message>
    <message>
        <source>AFM_Ellipse_Human</source>
        <translation>Zone (ovale) (Humain)</translation>
    </message>
    <message>
        <source>AFM_Ellipse_HumanAnimal</source>
        <translation>Zone (ovale) (Humain/Animal)</translation>
    </message>
    <message>
        <source>AFM_Ellipse_FaceEye</source>
        <translation>Zone (ovale) (Visage/Œil)</translation>
    </message>
    <message>
        <source>AFM_Ellipse_Detection</source>
        <translation>Zone (ovale) (Détection)</translation>
    </message>
    <message>
        <source>AFM_1PointAux</source>
        <translation>1 zone+</translation>
    </message>
    <message>
        <source>AFM_1PointAux_Human</source>
        <translation>1 zone+ (Humain)</translation>
    </message>
    <message>
        <source>AFM_1PointAux_HumanAnimal</source>
        <translation>1 zone+ (Humain/Animal)</translation>
    </message>
    <message>
        <source>AFM_1PointAux_FaceEye</source>
        <translation>1 zone+ (Visage/Œil)</translation>
    </message>
    <message>
        <source>AFM_1PointAux_Detection</source>
        <translation>1 zone+ (Détection)</translation>
    </message>
    <message>
        <source>AFM_1Point</source>
        <translation>1 zone</translation>
    </message>
    <message>
        <source>AFM_1Point_Human</source>
        <translation>1 zone (Humain)</translation>
    </message>
    <message>
        <source>AFM_1Point_HumanAnimal</source>
        <translation>1 zone (Humain/Animal)</translation>
    </message>
    <message>
        <source>AFM_1Point_FaceEye</source>
        <translation>1 zone (Visage/Œil)</translation>
    </message>
    <message>
        <source>AFM_1Point_Detection</source>
        <translation>1 zone (Détection)</translation>
    </message>
    <message>
        <source>AFM_Detection_HumanEyeFaceBody</source>
        <translation>Humain&#xa0;: œil/visage/corps</translation>
    </message>
    <message>
        <source>AFM_Detection_HumanEyeFace</source>
        <translation>Humain&#xa0;: œil/visage</translation>
    </message>
    <message>
        <source>AFM_Detection_HumanStreet</source>
        <translation>Humain&#xa0;: rue</translation>
    </message>
    <message>
        <source>AFM_Detection_AnimalBody</source>
        <translation>Animal&#xa0;: corps</translation>
    </message>
    <message>
        <source>AFM_Detection_AnimalEyeBody</source>
        <translation>Animal&#xa0;: œil/corps</translation>
    </message>
    <message>
        <source>AFM_Detection_Car_Whole</source>
        <translation>Voiture&#xa0;: entière</translation>
    </message>
    <message>
        <source>AFM_Detection_Car_Priority</source>
        <translation>Voiture&#xa0;: priorité</translation>
    </message>
    <message>
        <source>AFM_Detection_Car</source>
        <translation>Voiture</translation>
    </message>
    <message>
        <source>AFM_Detection_Bike_Whole</source>
        <translation>Moto&#xa0;: entière</translation>
    </message>
    <message>
        <source>AFM_Detection_Bike_Helmet</source>
        <translation>Moto&#xa0;: casque</translation>
    </message>
    <message>
        <source>AFM_Detection_Motorcycle</source>
        <translation>Moto</translation>
    </message>
    <message>
        <source>AFM_Detection_Train_Leading_Veh</source>
        <translation>Train&#xa0;: voiture de tête</translation>
    </message>
    <message>
        <source>AFM_Detection_Train_Priority</source>
        <translation>Train&#xa0;: priorité</translation>
    </message>
    <message>
        <source>AFM_Detection_Plane_Aircraft</source>
        <translation>Avion&#xa0;: entier</translation>
    </message>
    <message>
        <source>AFM_Detection_Plane_Nose_Priority</source>
        <translation>Avion&#xa0;: nez</translation>
    </message>
    <message>
        <source>AFM_Detection_Bicycle_Whole</source>
        <translation>Vélo&#xa0;: entier</translation>
    </message>
    <message>
        <source>AFM_Detection_Bicycle_Priority</source>
        <translation>Vélo&#xa0;: priorité</translation>
    </message>
    <message>
        <source>Default Folder(Mac)</source>
        <translation>Dossier par défaut</translation>
    </message>
    <message>
        <source>AFM_225Point</source>
        <translation>225 zones</translation>
    </message>
    <message>
        <source>AFM_Square</source>
        <translation>Zone (carrée)</translation>
    </message>
    <message>
        <source>AFM_CustomVertical</source>
        <translation>Zone (verticale)</translation>
    </message>
    <message>
        <source>AFM_CustomHorizon</source>
        <translation>Zone (horizontale)</translation>
    </message>
    <message>
        <source>AFM_CustomCenter</source>
        <translation>Zone (ovale)</translation>
    </message>
    <message>
        <source>AFM_CustomC1</source>
        <translation>Multi perso. 1</translation>
    </message>
    <message>
        <source>AFM_CustomC2</source>
        <translation>Multi perso. 2</translation>
    </message>
    <message>
        <source>AFM_CustomC3</source>
        <translation>Multi perso. 3</translation>
    </message>
    <message>
        <source>AFM_Pinpoint</source>
        <translation>Point précis</translation>
    </message>
    <message>
        <source>AFM_Custom1</source>
        <translation>Personnalisé 1</translation>
    </message>
    <message>
        <source>AFM_Custom2</source>
        <translation>Personnalisé 2</translation>
    </message>
    <message>
        <source>AFM_Custom3</source>
        <translation>Personnalisé 3</translation>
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
        <translation>Programme AE</translation>
    </message>
    <message>
        <source>AperturePriorityAE</source>
        <translation>Priorité ouverture</translation>
    </message>
    <message>
        <source>ShutterPriorityAE</source>
        <translation>Priorité vitesse</translation>
    </message>
    <message>
        <source>ManualExposure</source>
        <translation>Exposition manuelle</translation>
    </message>
    <message>
        <source>IA_IntelligentAuto</source>
        <translation>Auto intelligent</translation>
    </message>
    <message>
        <source>IA_IntelligentAutoPlus</source>
        <translation>Auto intelligent plus</translation>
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
        <translation>Rafale 6K 30p</translation>
    </message>
    <message>
        <source>6K_30p_Burst_SS</source>
        <translation>Rafale 6K 30p (S/S)</translation>
    </message>
    <message>
        <source>6K_30p_PreBurst</source>
        <translation>Pré-rafale 6K 30p</translation>
    </message>
    <message>
        <source>4K_60p_Burst</source>
        <translation>Rafale 4K 60p</translation>
    </message>
    <message>
        <source>4K_60p_Burst_SS</source>
        <translation>Rafale 4K 60p (S/S)</translation>
    </message>
    <message>
        <source>4K_60p_PreBurst</source>
        <translation>Pré-rafale 4K 60p</translation>
    </message>
    <message>
        <source>4K_30p_Burst</source>
        <translation>Rafale 4K 30p</translation>
    </message>
    <message>
        <source>4K_30p_Burst_SS</source>
        <translation>Rafale 4K 30p (S/S)</translation>
    </message>
    <message>
        <source>4K_30p_PreBurst</source>
        <translation>Pré-rafale 4K 30p</translation>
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
        <translation>SH pré</translation>
    </message>
    <message>
        <source>SH75Pre</source>
        <translation>SH75 pré</translation>
    </message>
    <message>
        <source>SH70Pre</source>
        <translation>SH70 pré</translation>
    </message>
    <message>
        <source>SH60Pre</source>
        <translation>SH60 pré</translation>
    </message>
    <message>
        <source>SH40Pre</source>
        <translation>SH40 pré</translation>
    </message>
    <message>
        <source>SH30Pre</source>
        <translation>SH30 pré</translation>
    </message>
    <message>
        <source>SH20Pre</source>
        <translation>SH20 pré</translation>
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
        <translation>SH3 pré</translation>
    </message>
    <message>
        <source>SH2Pre</source>
        <translation>SH2 pré</translation>
    </message>
    <message>
        <source>SH1Pre</source>
        <translation>SH1 pré</translation>
    </message>
    <message>
        <source>HighSpeedPlus</source>
        <translation>Haute vitesse plus</translation>
    </message>
    <message>
        <source>HighSpeedPlusLiveView</source>
        <translation>Haute vitesse plus avec visée directe</translation>
    </message>
    <message>
        <source>HighSpeed</source>
        <translation>Haute vitesse</translation>
    </message>
    <message>
        <source>HighSpeedLiveView</source>
        <translation>Haute vitesse avec visée directe</translation>
    </message>
    <message>
        <source>MiddleSpeedLiveView</source>
        <translation>Vitesse moyenne avec visée directe</translation>
    </message>
    <message>
        <source>LowSpeedLiveView</source>
        <translation>Basse vitesse avec visée directe</translation>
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
        <translation>10 s, 3 photos</translation>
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
        <translation>Lumière du jour</translation>
    </message>
    <message>
        <source>WB_Cloud</source>
        <translation>Nuageux</translation>
    </message>
    <message>
        <source>WB_Shade</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>WB_Tengsten</source>
        <translation>Lampe incandescente</translation>
    </message>
    <message>
        <source>WB_Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>WB_Keep</source>
        <translation>Réglage blanc 1</translation>
    </message>
    <message>
        <source>WB_Keep2</source>
        <translation>Réglage blanc 2</translation>
    </message>
    <message>
        <source>WB_Keep3</source>
        <translation>Réglage blanc 3</translation>
    </message>
    <message>
        <source>WB_Keep4</source>
        <translation>Réglage blanc 4</translation>
    </message>
    <message>
        <source>WB_K_Set</source>
        <translation>Temp. couleur 1</translation>
    </message>
    <message>
        <source>WB_K_Set2</source>
        <translation>Temp. couleur 2</translation>
    </message>
    <message>
        <source>WB_K_Set3</source>
        <translation>Temp. couleur 3</translation>
    </message>
    <message>
        <source>WB_K_Set4</source>
        <translation>Temp. couleur 4</translation>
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
        <translation>Mesure multiple</translation>
    </message>
    <message>
        <source>MM_Center</source>
        <translation>Pondérée centrale</translation>
    </message>
    <message>
        <source>MM_Spot</source>
        <translation>Mesure spot</translation>
    </message>
    <message>
        <source>MM_Highlight</source>
        <translation>Pondérée hautes lumières</translation>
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
        <translation>Auto intelligent</translation>
    </message>
    <message>
        <source>Custom1</source>
        <translation>Personnalisé 1</translation>
    </message>
    <message>
        <source>Custom2</source>
        <translation>Personnalisé 2</translation>
    </message>
    <message>
        <source>Custom3</source>
        <translation>Personnalisé 3</translation>
    </message>
    <message>
        <source>CreativeControl</source>
        <translation>Contrôle créatif</translation>
    </message>
    <message>
        <source>Custom4</source>
        <translation>Personnalisé 4</translation>
    </message>
    <message>
        <source>Custom5</source>
        <translation>Personnalisé 5</translation>
    </message>
    <message>
        <source>Custom6</source>
        <translation>Personnalisé 6</translation>
    </message>
    <message>
        <source>Custom7</source>
        <translation>Personnalisé 7</translation>
    </message>
    <message>
        <source>Custom8</source>
        <translation>Personnalisé 8</translation>
    </message>
    <message>
        <source>Custom9</source>
        <translation>Personnalisé 9</translation>
    </message>
    <message>
        <source>Custom10</source>
        <translation>Personnalisé 10</translation>
    </message>
    <message>
        <source>Custom11</source>
        <translation>Personnalisé 11</translation>
    </message>
    <message>
        <source>Custom12</source>
        <translation>Personnalisé 12</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Expressif</translation>
    </message>
    <message>
        <source>Retro</source>
        <translation>Rétro</translation>
    </message>
    <message>
        <source>OldDays</source>
        <translation>Autrefois</translation>
    </message>
    <message>
        <source>HighKey</source>
        <translation>Tons clairs</translation>
    </message>
    <message>
        <source>LowKey</source>
        <translation>Tons sombres</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>DynamicMonochrome</source>
        <translation>Monochrome dynamique</translation>
    </message>
    <message>
        <source>RoughMonochrome</source>
        <translation>Monochrome granuleux</translation>
    </message>
    <message>
        <source>SilkyMonochrome</source>
        <translation>Monochrome soyeux</translation>
    </message>
    <message>
        <source>ImpressiveArt</source>
        <translation>Art impressionnant</translation>
    </message>
    <message>
        <source>HighDynamic</source>
        <translation>Haute dynamique</translation>
    </message>
    <message>
        <source>CrossProcess</source>
        <translation>Traitement croisé</translation>
    </message>
    <message>
        <source>ToyPhoto</source>
        <translation>Effet jouet</translation>
    </message>
    <message>
        <source>ToyPop</source>
        <translation>Jouet pop</translation>
    </message>
    <message>
        <source>BleachBypass</source>
        <translation>Sans blanchiment</translation>
    </message>
    <message>
        <source>Diorama</source>
        <translation>Effet miniature</translation>
    </message>
    <message>
        <source>SoftFocus</source>
        <translation>Flou artistique</translation>
    </message>
    <message>
        <source>Fantasy</source>
        <translation>Fantaisie</translation>
    </message>
    <message>
        <source>CrossFilter</source>
        <translation>Filtre étoile</translation>
    </message>
    <message>
        <source>OnePointColor</source>
        <translation>Couleur partielle</translation>
    </message>
    <message>
        <source>Sunshine</source>
        <translation>Rayon de soleil</translation>
    </message>
    <message>
        <source>Beautiful</source>
        <translation>Beau</translation>
    </message>
    <message>
        <source>SkinBeautiful</source>
        <translation>Belle peau</translation>
    </message>
    <message>
        <source>AgainstSoft</source>
        <translation>Contre-jour doux</translation>
    </message>
    <message>
        <source>AgainstHard</source>
        <translation>Contre-jour dur</translation>
    </message>
    <message>
        <source>Heartwarming</source>
        <translation>Chaleureux</translation>
    </message>
    <message>
        <source>ChildrenCute</source>
        <translation>Enfants mignons</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>BlueSkyCool</source>
        <translation>Ciel bleu frais</translation>
    </message>
    <message>
        <source>FantasticSunset</source>
        <translation>Coucher de soleil fantastique</translation>
    </message>
    <message>
        <source>ImpressiveSunset</source>
        <translation>Coucher de soleil saisissant</translation>
    </message>
    <message>
        <source>SparklingWater</source>
        <translation>Eau scintillante</translation>
    </message>
    <message>
        <source>NightBeatiful</source>
        <translation>Belle nuit</translation>
    </message>
    <message>
        <source>NightCool</source>
        <translation>Nuit froide</translation>
    </message>
    <message>
        <source>NightWarm</source>
        <translation>Nuit chaude</translation>
    </message>
    <message>
        <source>NightArtistic</source>
        <translation>Nuit artistique</translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation>Illuminations</translation>
    </message>
    <message>
        <source>NightHand</source>
        <translation>Nuit à main levée</translation>
    </message>
    <message>
        <source>NightBack</source>
        <translation>Portrait de nuit</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Fleur</translation>
    </message>
    <message>
        <source>Delicious</source>
        <translation>Délicieux</translation>
    </message>
    <message>
        <source>Sweets</source>
        <translation>Desserts</translation>
    </message>
    <message>
        <source>Pet</source>
        <translation>Animal de compagnie</translation>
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
        <translation>Vue par vue</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Rafale</translation>
    </message>
    <message>
        <source>4K6K</source>
        <translation>Photo 6K/4K</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Post-focus</translation>
    </message>
    <message>
        <source>SelfTimer</source>
        <translation>Retardateur</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Komadori</source>
        <translation>Animation image par image</translation>
    </message>
    <message>
        <source>HRS</source>
        <translation>Haute résolution</translation>
    </message>
    <message>
        <source>HANDHELD_HRS</source>
        <translation>Haute résolution à main levée</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Bracketing</translation>
    </message>
    <message>
        <source>Burst1</source>
        <translation>Rafale 1</translation>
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
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>RecPreviw_Exp_SS</source>
        <translation>Ouverture/vitesse d&apos;obturation</translation>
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
        <translation>Basse</translation>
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
        <translation>Manuel</translation>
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
        <translation>Haute</translation>
    </message>
    <message>
        <source>WirCP_Mid</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>WirCP_Low</source>
        <translation>Basse</translation>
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
        <translation>Manuel</translation>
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
        <translation>Manuel</translation>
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
        <translation>Flash forcé</translation>
    </message>
    <message>
        <source>FlshM_ForcedRedEye</source>
        <translation>Flash forcé/yeux rouges</translation>
    </message>
    <message>
        <source>FlshM_SlowSync</source>
        <translation>Synchro lente</translation>
    </message>
    <message>
        <source>FlshM_SlowRedEye</source>
        <translation>Synchro lente/yeux rouges</translation>
    </message>
    <message>
        <source>FlshM_Forbid</source>
        <translation>Flash désactivé</translation>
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
        <translation>Visionneuse standard</translation>
    </message>
    <message>
        <source>External Viewer</source>
        <translation>Visionneuse externe</translation>
    </message>
    <message>
        <source>PS_Style53</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>PS_Style00</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>PS_Style01</source>
        <translation>Vif</translation>
    </message>
    <message>
        <source>PS_Style02</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>PS_Style44</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>PS_Style18</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>PS_Style04</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>PS_Style05</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>PS_Style03</source>
        <translation>Plat</translation>
    </message>
    <message>
        <source>PS_Style15</source>
        <translation>Cinéma</translation>
    </message>
    <message>
        <source>PS_Style17</source>
        <translation>Cinéma plat</translation>
    </message>
    <message>
        <source>PS_Style45</source>
        <translation>Pellicule</translation>
    </message>
    <message>
        <source>PS_Style50</source>
        <translation>Pellicule chaude</translation>
    </message>
    <message>
        <source>PS_Style06</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>PS_Style11</source>
        <translation>Monochrome doux</translation>
    </message>
    <message>
        <source>PS_Style12</source>
        <translation>Monochrome dur</translation>
    </message>
    <message>
        <source>PS_Style13</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>PS_Style07</source>
        <translation>Atténué</translation>
    </message>
    <message>
        <source>PS_Style08</source>
        <translation>Lumineux</translation>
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
        <translation>Rétro</translation>
    </message>
    <message>
        <source>PS_Style14</source>
        <translation>Vidéo 709</translation>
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
        <translation>Log large</translation>
    </message>
    <message>
        <source>PS_Style51</source>
        <translation>Log cinéma</translation>
    </message>
    <message>
        <source>PS_Style49</source>
        <translation>Rendu LUT</translation>
    </message>
    <message>
        <source>PS_Style43</source>
        <translation>Gamma personnalisé</translation>
    </message>
    <message>
        <source>PS_Style16</source>
        <translation>Cinéma large</translation>
    </message>
    <message>
        <source>PS_Style48</source>
        <translation>Cinéma doux</translation>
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
        <translation>Personnalisé 1</translation>
    </message>
    <message>
        <source>PS_Style35</source>
        <translation>Personnalisé 2</translation>
    </message>
</context>
<context>
    <name>KTOptionDriveModeButton</name>
    <message>
        <source>Drive Mode</source>
        <translation>Mode d&apos;entraînement</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Rafale</translation>
    </message>
    <message>
        <source>SelfTimer</source>
        <translation>Retardateur</translation>
    </message>
    <message>
        <source>4K6K</source>
        <translation>Photo 6K/4K</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Post-focus</translation>
    </message>
</context>
<context>
    <name>KTOverlayPhotoPopup</name>
    <message>
        <source>error_message_1</source>
        <translation>Impossible de lire le fichier. Vérifiez le fichier indiqué.</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Superposition transparente</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Fichier image</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Postion</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Scaling(25 - 200%)</source>
        <translation>Échelle (25 - 200%)</translation>
    </message>
    <message>
        <source>Rotation(-180 - 180°)</source>
        <translation>Rotation (-180 - 180°)</translation>
    </message>
    <message>
        <source>Ratio(0 - 100%)</source>
        <translation>Transparence (0 - 100%)</translation>
    </message>
    <message>
        <source>Reset setting</source>
        <translation>Rétablir la valeur initiale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KTPreferenceOptionButton</name>
    <message>
        <source>SettingsFile_CannotOpen</source>
        <translation>Le fichier ne peut pas être ouvert ou lu entièrement.</translation>
    </message>
    <message>
        <source>SettingsFile_Empty</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>SettingsFile_TooLarge</source>
        <translation>Le fichier dépasse 15 Mo&#xa0;; ce n&apos;est pas un fichier de réglages d&apos;appareil.</translation>
    </message>
    <message>
        <source>SettingsFile_AboveCameraLimit</source>
        <translation>Le fichier est trop volumineux pour cet appareil.</translation>
    </message>
    <message>
        <source>SettingsFile_NotAccepted</source>
        <translation>L&apos;appareil n&apos;a pas accepté ces réglages.</translation>
    </message>
    <message>
        <source>SettingsFile_CannotWrite</source>
        <translation>Le fichier n&apos;a pas pu être écrit entièrement.</translation>
    </message>
    <message>
        <source>SettingsFile_Busy</source>
        <translation>Un autre transfert de réglages d&apos;appareil est en cours.</translation>
    </message>
    <message>
        <source>SettingsFile_NoCamera</source>
        <translation>Aucun appareil connecté ne peut recevoir le fichier de réglages.</translation>
    </message>
</context>
<context>
    <name>KTPreferenceWindow</name>
    <message>
        <source>Preference</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>title_message</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>fwup_message_1</source>
        <translation>(Temps écoulé </translation>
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
        <translation>Emplacement d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Storage Folder</source>
        <translation>Dossier d&apos;importation</translation>
    </message>
    <message>
        <source>Storage Folder URL Placeholder</source>
        <translation>Sélectionnez le dossier.</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Storage Folder Date</source>
        <translation>Créer automatiquement des sous-dossiers par date</translation>
    </message>
    <message>
        <source>Storage Folder Camera</source>
        <translation>Créer automatiquement des sous-dossiers par appareil photo</translation>
    </message>
    <message>
        <source>Captured File Name</source>
        <translation>Nom des fichiers importés</translation>
    </message>
    <message>
        <source>Captured File Prefix Character</source>
        <translation>Saisissez le&lt;br /&gt; préfixe...</translation>
    </message>
    <message>
        <source>Captured File Start Number</source>
        <translation>Numéro de départ&#xa0;:</translation>
    </message>
    <message>
        <source>Store File Name Camera</source>
        <translation>Inclure le nom de l&apos;appareil dans le nom de fichier</translation>
    </message>
    <message>
        <source>RAW TRANSFER</source>
        <translation>Transfert des fichiers RAW</translation>
    </message>
    <message>
        <source>HLG SHOOTING</source>
        <translation>Photo HLG</translation>
    </message>
    <message>
        <source>HLG Transfer</source>
        <translation>    Transfert des photos HLG</translation>
    </message>
    <message>
        <source>Auto Display Review Images</source>
        <translation>Afficher automatiquement l&apos;image de contrôle</translation>
    </message>
    <message>
        <source>Show Trans Confirm Dialog</source>
        <translation>Afficher la confirmation de transfert</translation>
    </message>
    <message>
        <source>Update F/W</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Camera Setting</source>
        <translation>Réglages de l&apos;appareil</translation>
    </message>
    <message>
        <source>Camera_setting_save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Camera_setting_restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Camera P/W</source>
        <translation>Mot de passe de l&apos;appareil</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Version Check at Startup</source>
        <translation>Rechercher une mise à jour au démarrage</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KTPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>KTSearchCameraListItem</name>
    <message>
        <source>usb</source>
        <translation>Connexion USB</translation>
    </message>
    <message>
        <source>encrypt</source>
        <translation>Les communications avec cet appareil photo sont chiffrées.</translation>
    </message>
    <message>
        <source>unencrypted</source>
        <translation>Cet appareil photo ne prend pas en charge le chiffrement des communications.</translation>
    </message>
    <message>
        <source>boot</source>
        <translation>Conn.</translation>
    </message>
    <message>
        <source>authorize</source>
        <translation>État</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>Type conn.</translation>
    </message>
    <message>
        <source>ip</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>authorized</source>
        <translation>Cet appareil photo a déjà été connecté.</translation>
    </message>
    <message>
        <source>unauthorized</source>
        <translation>Cet appareil photo n&apos;a jamais été connecté, ou sa sécurité ne peut pas être confirmée. &lt;br /&gt;(S&apos;il a déjà été connecté, vérifiez que les horloges de l&apos;ordinateur et de l&apos;appareil photo &lt;br /&gt;sont correctement réglées.)</translation>
    </message>
    <message>
        <source>All Cameras</source>
        <translation>Tous les appareils photo</translation>
    </message>
</context>
<context>
    <name>KTSearchCameraListWindow</name>
    <message>
        <source>SearchCameraInformation</source>
        <translation>Sélectionnez l&apos;appareil photo à connecter et cliquez sur [Démarrer].</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>StartMessage</source>
        <translation>Sélectionnez l&apos;appareil photo à connecter et cliquez sur [Démarrer].</translation>
    </message>
</context>
<context>
    <name>KTSubFunction</name>
    <message>
        <source>Get information of camera error.</source>
        <translation>Impossible de lire les informations de l&apos;appareil photo.</translation>
    </message>
</context>
<context>
    <name>KTVersionUpDialog</name>
    <message>
        <source>open_program_top</source>
        <translation>Un programme de mise à jour de </translation>
    </message>
    <message>
        <source>open_program_bottom</source>
        <translation> a été publié.</translation>
    </message>
    <message>
        <source>now_version_top</source>
        <translation>Version actuelle&#xa0;: </translation>
    </message>
    <message>
        <source>now_version_bottom</source>
        <translation> </translation>
    </message>
    <message>
        <source>new_version_top</source>
        <translation>Dernière version&#xa0;: </translation>
    </message>
    <message>
        <source>new_version_sep1</source>
        <translation>.</translation>
    </message>
    <message>
        <source>open_web_page1</source>
        <translation>Voulez-vous fermer l&apos;application</translation>
    </message>
    <message>
        <source>open_web_page2</source>
        <translation>et ouvrir immédiatement la page de téléchargement&#xa0;?</translation>
    </message>
    <message>
        <source>Yes_Button</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No_Button</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>karvotether::CustomDialog</name>
    <message>
        <source>Message_Complete</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Message_Failed</source>
        <translation>Échec.</translation>
    </message>
    <message>
        <source>power_mode_change_warning</source>
        <translation>Même en mode Zareru Connect, de l&apos;énergie est consommée.&lt;br /&gt;&lt;br /&gt;Voulez-vous passer en mode Zareru Connect&#xa0;?</translation>
    </message>
    <message>
        <source>firmware_update_confirmation</source>
        <translation>Une fois le micrologiciel mis à jour, l&apos;appareil photo redémarrera automatiquement.&lt;br /&gt;&lt;br /&gt;Voulez-vous lancer la mise à jour du micrologiciel&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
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
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>transfer_error_camera_lost</source>
        <translation>La connexion à l&apos;appareil a été perdue pendant le transfert.</translation>
    </message>
    <message>
        <source>transfer_error_transfer_failed</source>
        <translation>Le transfert depuis l&apos;appareil a échoué.</translation>
    </message>
    <message>
        <source>transfer_error_too_large</source>
        <translation>Le fichier est trop volumineux pour être reçu.</translation>
    </message>
    <message>
        <source>transfer_error_cannot_write</source>
        <translation>Le fichier n&apos;a pas pu être écrit dans le dossier.</translation>
    </message>
    <message>
        <source>transfer_error_message</source>
        <translation>Le fichier %1 n&apos;a pas pu être enregistré sur le PC.</translation>
    </message>
</context>
<context>
    <name>karvotether::PasswordInput</name>
    <message>
        <source>Set Password Message</source>
        <translation>Configurez le mot de passe.</translation>
    </message>
    <message>
        <source>Enter Password Message</source>
        <translation>Saisissez un mot de passe.</translation>
    </message>
    <message>
        <source>Camera Id</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <source>Condition Info</source>
        <translation>Saisissez un mot de passe qui répond aux exigences suivantes.</translation>
    </message>
    <message>
        <source>Number Character</source>
        <translation>Nombre de caractères</translation>
    </message>
    <message>
        <source>NumberCharacter description</source>
        <translation>Entre 8 et 31.</translation>
    </message>
    <message>
        <source>Character Type</source>
        <translation>Types de caractères</translation>
    </message>
    <message>
        <source>CharacterType description</source>
        <translation>Lettres majuscules et minuscules, chiffres</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel&#xa0;:</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Nouveau mot de passe (confirmation)&#xa0;:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Message_Complete</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>Message_Failed</source>
        <translation>Échec.</translation>
    </message>
    <message>
        <source>error_newpw_wrong_condition</source>
        <translation>Saisissez un nouveau mot de passe qui répond aux exigences suivantes.</translation>
    </message>
    <message>
        <source>error_pw_incorrect</source>
        <translation>Le mot de passe actuel est incorrect.&lt;br /&gt;&lt;br /&gt;Saisissez le mot de passe correct.</translation>
    </message>
    <message>
        <source>error_pw_different</source>
        <translation>Le nouveau mot de passe et le nouveau mot de passe saisi pour confirmation ne correspondent pas.&lt;br /&gt;&lt;br /&gt;Saisissez le mot de passe correct.</translation>
    </message>
    <message>
        <source>KARVO Zareru</source>
        <translation>KARVO Zareru</translation>
    </message>
    <message>
        <source>Other Certificate Message</source>
        <translation>Cet hôte présente un autre certificat que l&apos;appareil associé portant ce numéro de série. Le mot de passe de l&apos;appareil rend ce certificat approuvé à sa place.</translation>
    </message>
</context>
<context>
    <name>karvotether::XmlDownloadManager</name>
    <message>
        <source>URL</source>
        <translation>https://update.karvo.invalid/zareru/fr/version.xml</translation>
    </message>
</context>
</TS>
