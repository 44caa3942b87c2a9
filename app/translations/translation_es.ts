<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KTCCPopup</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KTCameraListButton2</name>
    <message>
        <source>All Cameras</source>
        <translation>Todas las cámaras</translation>
    </message>
</context>
<context>
    <name>KTCameraListWindow2</name>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>KTConnectWindow</name>
    <message>
        <source>connecting ...</source>
        <translation>KARVO está conectada al PC.</translation>
    </message>
    <message>
        <source>Please connect to device</source>
        <translation>Conecte KARVO al PC.</translation>
    </message>
</context>
<context>
    <name>KTFlashComponentsProvider</name>
    <message>
        <source>Flash Light Manual</source>
        <translation>Ajuste manual del flash</translation>
    </message>
    <message>
        <source>Flash Light Adjustment</source>
        <translation>Ajuste del flash</translation>
    </message>
</context>
<context>
    <name>KTFlashSliderPopup</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Ajuste manual del flash</translation>
    </message>
    <message>
        <source>Flash Light Adjustment</source>
        <translation>Ajuste del flash</translation>
    </message>
    <message>
        <source>Flash Dimmer</source>
        <translation>Modo de disparo</translation>
    </message>
    <message>
        <source>Flash Mode</source>
        <translation>Modo de flash</translation>
    </message>
    <message>
        <source>Flash Sync</source>
        <translation>Sincronización del flash</translation>
    </message>
    <message>
        <source>Exposure Link</source>
        <translation>Comp. exposición auto.</translation>
    </message>
    <message>
        <source>Flash Intensity Setting</source>
        <translation>Ajuste del flash</translation>
    </message>
    <message>
        <source>Manual Flash Emission Setting</source>
        <translation>Ajuste manual del flash</translation>
    </message>
    <message>
        <source>Wireless Mode</source>
        <translation>Inalámbrico</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>Wireless Channel</source>
        <translation>Canal inalámbrico</translation>
    </message>
    <message>
        <source>Wireless FP</source>
        <translation>FP inalámbrico</translation>
    </message>
    <message>
        <source>Wireless Light Intensity</source>
        <translation>Luz de comunicación</translation>
    </message>
    <message>
        <source>Built-in Flash</source>
        <translation>Flash externo</translation>
    </message>
    <message>
        <source>A Group</source>
        <translation>Grupo A</translation>
    </message>
    <message>
        <source>B Group</source>
        <translation>Grupo B</translation>
    </message>
    <message>
        <source>C Group</source>
        <translation>Grupo C</translation>
    </message>
    <message>
        <source>Test Emission</source>
        <translation>Flash de prueba</translation>
    </message>
</context>
<context>
    <name>KTGridPopup</name>
    <message>
        <source>grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>3x3</source>
        <translation>3 x 3</translation>
    </message>
    <message>
        <source>2x2</source>
        <translation>2 x 2 + líneas diagonales</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>horizon num</source>
        <translation>Número horizontal</translation>
    </message>
    <message>
        <source>vertical num</source>
        <translation>Número vertical</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>cross line</source>
        <translation>Mostrar líneas diagonales</translation>
    </message>
</context>
<context>
    <name>KTGuideLinePopup</name>
    <message>
        <source>guideline</source>
        <translation>Línea guía</translation>
    </message>
    <message>
        <source>Vertical 1</source>
        <translation>Dirección vertical 1</translation>
    </message>
    <message>
        <source>Vertical 2</source>
        <translation>Dirección vertical 2</translation>
    </message>
    <message>
        <source>Holizon 1</source>
        <translation>Dirección&lt;br /&gt;horizontal 1</translation>
    </message>
    <message>
        <source>Holizon 2</source>
        <translation>Dirección&lt;br /&gt;horizontal 2</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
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
        <translation>Creando imagen de cuadro negro para&lt;br /&gt;la reducción de ruido.&lt;br /&gt;Espere.</translation>
    </message>
    <message>
        <source>Message-1</source>
        <translation>Ajuste la velocidad de obturación y&lt;br /&gt;la sensibilidad ISO antes de pulsar&lt;br /&gt;el disparador para crear&lt;br /&gt;una imagen de cuadro negro para&lt;br /&gt;la reducción de ruido.</translation>
    </message>
    <message>
        <source>Message-2-2</source>
        <translation>Live View Composite comienza&lt;br /&gt;al pulsar el disparador.</translation>
    </message>
    <message>
        <source>Message-4</source>
        <translation>Procesando</translation>
    </message>
</context>
<context>
    <name>KTLiveViewControlItem</name>
    <message>
        <source>WB Settings</source>
        <translation>Ajustes WB</translation>
    </message>
    <message>
        <source>AF Area</source>
        <translation>Área AF</translation>
    </message>
    <message>
        <source>One-Shot AF</source>
        <translation>AF único</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Guideline</source>
        <translation>Líneas guía</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Superposición</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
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
        <translation>Ajuste MF</translation>
    </message>
    <message>
        <source>Please Change to Single View</source>
        <translation>Cambie a la vista única (1 pantalla) para usar el menú.</translation>
    </message>
    <message>
        <source>Level Indicator</source>
        <translation>Indicador de nivel</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>LiveView Rotation</source>
        <translation>Rotación de la visión en directo</translation>
    </message>
</context>
<context>
    <name>KTLiveViewOptionButtons</name>
    <message>
        <source>Aspect Ratio</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>Monitor Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Calidad de imagen</translation>
    </message>
</context>
<context>
    <name>KTLiveViewWindow</name>
    <message>
        <source>camera_ip_live_streaming</source>
        <translation>La imagen de vista previa de la cámara no se puede mostrar porque se está realizando una transmisión.</translation>
    </message>
    <message>
        <source>camera_operating</source>
        <translation>Realizando operación de la cámara</translation>
    </message>
    <message>
        <source>camera_get_capability</source>
        <translation>Obteniendo información actualizada de la cámara</translation>
    </message>
</context>
<context>
    <name>KTMainMQComponentsProvider</name>
    <message>
        <source>MQD_ALL</source>
        <translation>TODOS</translation>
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
        <translation>Sí</translation>
    </message>
    <message>
        <source>MQD_HDMI_ONLY_POSSIBLE</source>
        <translation>Solo por HDMI</translation>
    </message>
</context>
<context>
    <name>KTMainMovieQualityFilterPopup</name>
    <message>
        <source>Filter condition</source>
        <translation>Opciones de filtro</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Resultados: **</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>Number of pixels</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Compression method</source>
        <translation>Códec</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KTMainMovieQualityPopup</name>
    <message>
        <source>Video quality</source>
        <translation>Calidad de vídeo</translation>
    </message>
    <message>
        <source>Refine</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Number of pixels</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Compression method</source>
        <translation>Códec</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Tasa de bits</translation>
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
        <translation>Opciones de filtro</translation>
    </message>
</context>
<context>
    <name>KTMainObject</name>
    <message>
        <source>Internal error.</source>
        <translation>Se ha producido un error interno.</translation>
    </message>
    <message>
        <source>Connect error_msg1</source>
        <translation>No se pudo conectar con la cámara.</translation>
    </message>
    <message>
        <source>Connect error_msg2</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Connect error_msg3</source>
        <translation>Código de error</translation>
    </message>
    <message>
        <source>Connect error_msg4</source>
        <translation>Compruebe que los relojes del ordenador y de la cámara estén bien ajustados.</translation>
    </message>
    <message>
        <source>Connect error_msg4_1</source>
        <translation>1. Compruebe la zona horaria.</translation>
    </message>
    <message>
        <source>Connect error_msg4_2</source>
        <translation>2. Compruebe el horario de verano.</translation>
    </message>
    <message>
        <source>Connect error_msg4_3</source>
        <translation>3. Compruebe el reloj.</translation>
    </message>
    <message>
        <source>Connect error_msg5</source>
        <translation>Otro programa está usando la cámara. Ciérrelo (o desmonte la cámara en el gestor de archivos) y vuelva a conectar.</translation>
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
        <translation>NO</translation>
    </message>
    <message>
        <source>PF_Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>PF_Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>PF_Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>PF_Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>PG_Off</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>PG_Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>PG_Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>PG_High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>PKM_Off</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>PKM_Auto</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>PKM_Manual</source>
        <translation>MANUAL</translation>
    </message>
    <message>
        <source>PD_Auto</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>PD_Low</source>
        <translation>BAJO</translation>
    </message>
    <message>
        <source>PD_High</source>
        <translation>ALTO</translation>
    </message>
    <message>
        <source>PSC_Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>PSC_HighLight</source>
        <translation>Luces</translation>
    </message>
    <message>
        <source>PSC_Shadow</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>PSC_Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>PSC_ColorTone</source>
        <translation>Tono de color</translation>
    </message>
    <message>
        <source>PSC_ChromaPhase</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>PSC_Filter</source>
        <translation>Efecto de filtro</translation>
    </message>
    <message>
        <source>PSC_Grain</source>
        <translation>Efecto de grano</translation>
    </message>
    <message>
        <source>PSC_Grain_Color</source>
        <translation>Ruido de color</translation>
    </message>
    <message>
        <source>PSC_Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>PSC_NoiseReduct</source>
        <translation>Reducción de ruido</translation>
    </message>
    <message>
        <source>PSC_KneeMode</source>
        <translation>Rodilla</translation>
    </message>
    <message>
        <source>PSC_ISO</source>
        <translation>Sensibilidad</translation>
    </message>
    <message>
        <source>PSC_WB</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>PSC_GainSetting</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>PSC_BasePhotoStyle</source>
        <translation>Estilo foto base</translation>
    </message>
    <message>
        <source>PSC_LUTBasePhotoStyle</source>
        <translation>Estilo foto base de LUT</translation>
    </message>
    <message>
        <source>PSC_DualISO</source>
        <translation>ISO nativo dual</translation>
    </message>
    <message>
        <source>PSC_LUT</source>
        <translation>LUT</translation>
    </message>
    <message>
        <source>PSC_Density</source>
        <translation>Densidad de LUT</translation>
    </message>
    <message>
        <source>PSC_LUT2</source>
        <translation>LUT 2</translation>
    </message>
    <message>
        <source>PSC_Density2</source>
        <translation>Densidad de LUT 2</translation>
    </message>
    <message>
        <source>PSC_Density1</source>
        <translation>Densidad de LUT 1</translation>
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
        <translation>Estilo foto</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KTMainWBPopup</name>
    <message>
        <source>WB Adjust</source>
        <translation>Ajuste de BB</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KTMainWindow</name>
    <message>
        <source>WB Tuning</source>
        <translation>Ajuste fino de BB</translation>
    </message>
    <message>
        <source>wb_error_message</source>
        <translation>¡¡Error en el ajuste de blanco!!</translation>
    </message>
    <message>
        <source>sd_error_message_1</source>
        <translation>No hay tarjeta de memoria</translation>
    </message>
    <message>
        <source>sd_error_message_2</source>
        <translation>La tarjeta de memoria está protegida contra escritura</translation>
    </message>
    <message>
        <source>sd_error_message_3</source>
        <translation>Error de la tarjeta de memoria</translation>
    </message>
    <message>
        <source>setting_error_message</source>
        <translation>La operación no se puede realizar en este momento.</translation>
    </message>
    <message>
        <source>confirm_message_14</source>
        <translation>Cambie el formato de vídeo a uno distinto de AVCHD.</translation>
    </message>
    <message>
        <source>Failed to copy the file.</source>
        <translation>No se pudo copiar el archivo.</translation>
    </message>
    <message>
        <source>sd_error_message_4</source>
        <translation>Tarjeta de memoria llena</translation>
    </message>
    <message>
        <source>confirm_message_1</source>
        <translation>No se puede operar desde el PC durante la transferencia.</translation>
    </message>
    <message>
        <source>confirm_message_2</source>
        <translation>¿Desea importar al PC el vídeo grabado?</translation>
    </message>
    <message>
        <source>confirm_message_3</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>confirm_message_4</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>confirm_message_5</source>
        <translation>(La importación puede tardar)</translation>
    </message>
    <message>
        <source>confirm_message_6</source>
        <translation>Si elige No, puede copiar el vídeo de la tarjeta de memoria más tarde.</translation>
    </message>
    <message>
        <source>confirm_message_7</source>
        <translation>Importando</translation>
    </message>
    <message>
        <source>confirm_message_8</source>
        <translation>(Tiempo transcurrido </translation>
    </message>
    <message>
        <source>confirm_message_9</source>
        <translation>)</translation>
    </message>
    <message>
        <source>confirm_message_10</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>confirm_message_11</source>
        <translation>¿Seguro que desea cancelar la importación?</translation>
    </message>
    <message>
        <source>confirm_message_12</source>
        <translation>Para copiar el vídeo a un PC,</translation>
    </message>
    <message>
        <source>confirm_message_13</source>
        <translation>debe copiarlo desde la tarjeta de memoria.</translation>
    </message>
    <message>
        <source>confirm_message_15</source>
        <translation>¿Desea importar la foto 6K/4K tomada?</translation>
    </message>
    <message>
        <source>confirm_message_16</source>
        <translation>Número de fotos transferidas:</translation>
    </message>
    <message>
        <source>confirm_message_17</source>
        <translation> </translation>
    </message>
    <message>
        <source>confirm_message_18</source>
        <translation>(La importación puede tardar)</translation>
    </message>
    <message>
        <source>confirm_message_19</source>
        <translation>Si elige No, recorte la foto en la cámara y cópiela de la tarjeta de memoria.</translation>
    </message>
    <message>
        <source>confirm_message_20</source>
        <translation>Para copiar la foto 6K/4K a un PC,</translation>
    </message>
    <message>
        <source>confirm_message_21</source>
        <translation>debe recortarla en la cámara y después copiarla de la tarjeta de memoria.</translation>
    </message>
    <message>
        <source>confirm_message_22</source>
        <translation>Número de archivos</translation>
    </message>
    <message>
        <source>ERR-9</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-11</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-12</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-14</source>
        <translation>Ajuste el reloj</translation>
    </message>
    <message>
        <source>ERR-16</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-56</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-70</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-104</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-107</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-108</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-129</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-130</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-186</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-188</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-369</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-378</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-387</source>
        <translation>Error del sistema</translation>
    </message>
    <message>
        <source>ERR-388</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-389</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-390</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-396</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-397</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-461</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-463</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-464</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-466</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-467</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-468</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-469</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-470</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-471</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-472</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-486</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-487</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-488</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-499</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-500</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-527</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-529</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-588</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-598</source>
        <translation>La cámara se apagará&lt;br /&gt;por sobrecalentamiento.&lt;br /&gt;Espere a que se enfríe.</translation>
    </message>
    <message>
        <source>ERR-610</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-611</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-612</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-613</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-614</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-615</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-617</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-618</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-621</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-622</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-624</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-625</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-626</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-629</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-630</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-631</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-632</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-633</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-634</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-635</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-636</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-639</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-640</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-641</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-644</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-646</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-647</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-649</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-650</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-652</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-655</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-656</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-660</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-661</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-662</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>ERR-663</source>
        <translation>Error de la cámara. Apague la cámara y vuelva a encenderla.</translation>
    </message>
    <message>
        <source>LV</source>
        <translation>LV</translation>
    </message>
    <message>
        <source>LIVE VIEW</source>
        <translation>VISTA EN VIVO</translation>
    </message>
    <message>
        <source>CAMERA</source>
        <translation>CAMERA</translation>
    </message>
    <message>
        <source>CAMERA LIST</source>
        <translation>LISTA DE CÁMARAS</translation>
    </message>
    <message>
        <source>ShootingMode</source>
        <translation>Modo de disparo</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Abertura</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>Velocidad de obturación</translation>
    </message>
    <message>
        <source>Drive Mode</source>
        <translation>Modo de avance</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>Tamaño de imagen</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Calidad de imagen</translation>
    </message>
    <message>
        <source>Motion Picture Quality</source>
        <translation>Calidad de vídeo</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>Modo de enfoque</translation>
    </message>
    <message>
        <source>AF Mode</source>
        <translation>Modo AF</translation>
    </message>
    <message>
        <source>Photo Style</source>
        <translation>Estilo de foto</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Modo de medición</translation>
    </message>
    <message>
        <source>WB Color Temp.</source>
        <translation>Temp. de color BB</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>SQMotion</source>
        <translation>Lento y rápido</translation>
    </message>
    <message>
        <source>CreativeControl</source>
        <translation>Control creativo</translation>
    </message>
    <message>
        <source>CreativeVideo</source>
        <translation>Vídeo creativo</translation>
    </message>
    <message>
        <source>IntelligentAuto</source>
        <translation>Automático inteligente</translation>
    </message>
    <message>
        <source>Custom3</source>
        <translation>Personalizado 3</translation>
    </message>
    <message>
        <source>Custom4</source>
        <translation>Personalizado 4</translation>
    </message>
    <message>
        <source>Custom5</source>
        <translation>Personalizado 5</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Ráfaga</translation>
    </message>
    <message>
        <source>Burst1</source>
        <translation>Ráfaga 1</translation>
    </message>
    <message>
        <source>SelfTimer</source>
        <translation>Autodisparador</translation>
    </message>
    <message>
        <source>4K6K</source>
        <translation>Foto 6K/4K</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Postenfoque</translation>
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
        <translation>Se ha producido un error en la cámara.</translation>
    </message>
    <message>
        <source>Error Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Error Date-time</source>
        <translation>Fecha y hora del error</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>Código de error</translation>
    </message>
    <message>
        <source>Error Content</source>
        <translation>Contenido del error</translation>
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
        <translation>Modo de disparo</translation>
    </message>
    <message>
        <source>CreativeControl</source>
        <translation>Control creativo</translation>
    </message>
</context>
<context>
    <name>KTOptionComponentsProvider</name>
    <message>
        <source>SD Card</source>
        <translation>Tarjeta de memoria</translation>
    </message>
    <message>
        <source>SD Card + PC</source>
        <translation>Tarjeta de memoria + PC</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Default Folder(Win)</source>
        <translation>Carpeta predeterminada</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>Configuración del usuario</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>8K-Res.</source>
        <translation>Res. 8K</translation>
    </message>
    <message>
        <source>Full-Res.</source>
        <translation>Res. completa</translation>
    </message>
    <message>
        <source>4K-Res.</source>
        <translation>Res. 4K</translation>
    </message>
    <message>
        <source>Default File Name</source>
        <translation>Nombre de archivo original</translation>
    </message>
    <message>
        <source>SFT_Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>CreativeVideo</source>
        <translation>Vídeo creativo</translation>
    </message>
    <message>
        <source>CreativeVideo-P</source>
        <translation>Vídeo creativo P</translation>
    </message>
    <message>
        <source>Video-P</source>
        <translation>Vídeo P</translation>
    </message>
    <message>
        <source>CreativeVideo-A</source>
        <translation>Vídeo creativo A</translation>
    </message>
    <message>
        <source>Video-A</source>
        <translation>Vídeo A</translation>
    </message>
    <message>
        <source>CreativeVideo-S</source>
        <translation>Vídeo creativo S</translation>
    </message>
    <message>
        <source>Video-S</source>
        <translation>Vídeo S</translation>
    </message>
    <message>
        <source>CreativeVideo-M</source>
        <translation>Vídeo creativo M</translation>
    </message>
    <message>
        <source>Video-M</source>
        <translation>Vídeo M</translation>
    </message>
    <message>
        <source>AFM_Face</source>
        <translation>Detección de cara/ojos</translation>
    </message>
    <message>
        <source>AFM_AutoRe</source>
        <translation>Detección automática</translation>
    </message>
    <message>
        <source>AFM_AutoRe_Human</source>
        <translation>Detección automática (Humano)</translation>
    </message>
    <message>
        <source>AFM_AutoRe_HumanAnimal</source>
        <translation>Detección automática (Humano/Animal)</translation>
    </message>
    <message>
        <source>AFM_Tracking</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>AFM_Tracking_Human</source>
        <translation>Seguimiento (Humano)</translation>
    </message>
    <message>
        <source>AFM_Tracking_HumanAnimal</source>
        <translation>Seguimiento (Humano/Animal)</translation>
    </message>
    <message>
        <source>AFM_Tracking_FaceEye</source>
        <translation>Seguimiento (Cara/Ojo)</translation>
    </message>
    <message>
        <source>AFM_Tracking_Detection</source>
        <translation>Seguimiento (Detección)</translation>
    </message>
    <message>
        <source>AFM_FullArea</source>
        <translation>Área completa</translation>
    </message>
    <message>
        <source>AFM_FullArea_Human</source>
        <translation>Área completa (Humano)</translation>
    </message>
    <message>
        <source>AFM_FullArea_HumanAnimal</source>
        <translation>Área completa (Humano/Animal)</translation>
    </message>
    <message>
        <source>AFM_FullArea_FaceEye</source>
        <translation>Área completa (Cara/Ojo)</translation>
    </message>
    <message>
        <source>AFM_FullArea_Detection</source>
        <translation>Área completa (Detección)</translation>
    </message>
    <message>
        <source>AFM_VertHori</source>
        <translation>Zona (vert./horiz.)</translation>
    </message>
    <message>
        <source>AFM_VertHori_Human</source>
        <translation>Zona (vert./horiz.) (Humano)</translation>
    </message>
    <message>
        <source>AFM_VertHori_HumanAnimal</source>
        <translation>Zona (vert./horiz.) (Humano/Animal)</translation>
    </message>
    <message>
        <source>AFM_VertHori_FaceEye</source>
        <translation>Zona (vert./horiz.) (Cara/Ojo)</translation>
    </message>
    <message>
        <source>AFM_VertHori_Detection</source>
        <translation>Zona (vert./horiz.) (Detección)</translation>
    </message>
    <message>
        <source>AFM_Ellipse</source>
        <translation>Zona (óvalo)</translation>
    </message>
    <message>
        <source>AFM_Ellipse_Human</source>
        <translation>Zona (óvalo) (Humano)</translation>
    </message>
    <message>
        <source>AFM_Ellipse_HumanAnimal</source>
        <translation>Zona (óvalo) (Humano/Animal)</translation>
    </message>
    <message>
        <source>AFM_Ellipse_FaceEye</source>
        <translation>Zona (óvalo) (Cara/Ojo)</translation>
    </message>
    <message>
        <source>AFM_Ellipse_Detection</source>
        <translation>Zona (óvalo) (Detección)</translation>
    </message>
    <message>
        <source>AFM_1PointAux</source>
        <translation>1 área+</translation>
    </message>
    <message>
        <source>AFM_1PointAux_Human</source>
        <translation>1 área+ (Humano)</translation>
    </message>
    <message>
        <source>AFM_1PointAux_HumanAnimal</source>
        <translation>1 área+ (Humano/Animal)</translation>
    </message>
    <message>
        <source>AFM_1PointAux_FaceEye</source>
        <translation>1 área+ (Cara/Ojo)</translation>
    </message>
    <message>
        <source>AFM_1PointAux_Detection</source>
        <translation>1 área+ (Detección)</translation>
    </message>
    <message>
        <source>AFM_1Point</source>
        <translation>1 área</translation>
    </message>
    <message>
        <source>AFM_1Point_Human</source>
        <translation>1 área (Humano)</translation>
    </message>
    <message>
        <source>AFM_1Point_HumanAnimal</source>
        <translation>1 área (Humano/Animal)</translation>
    </message>
    <message>
        <source>AFM_1Point_FaceEye</source>
        <translation>1 área (Cara/Ojo)</translation>
    </message>
    <message>
        <source>AFM_1Point_Detection</source>
        <translation>1 área (Detección)</translation>
    </message>
    <message>
        <source>AFM_Detection_HumanEyeFaceBody</source>
        <translation>Humano: ojo/cara/cuerpo</translation>
    </message>
    <message>
        <source>AFM_Detection_HumanEyeFace</source>
        <translation>Humano: ojo/cara</translation>
    </message>
    <message>
        <source>AFM_Detection_HumanStreet</source>
        <translation>Humano: calle</translation>
    </message>
    <message>
        <source>AFM_Detection_AnimalBody</source>
        <translation>Animal: cuerpo</translation>
    </message>
    <message>
        <source>AFM_Detection_AnimalEyeBody</source>
        <translation>Animal: ojo/cuerpo</translation>
    </message>
    <message>
        <source>AFM_Detection_Car_Whole</source>
        <translation>Coche: completo</translation>
    </message>
    <message>
        <source>AFM_Detection_Car_Priority</source>
        <translation>Coche: prioridad</translation>
    </message>
    <message>
        <source>AFM_Detection_Car</source>
        <translation>Coche</translation>
    </message>
    <message>
        <source>AFM_Detection_Bike_Whole</source>
        <translation>Moto: completa</translation>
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
        <translation>Tren: vagón delantero</translation>
    </message>
    <message>
        <source>AFM_Detection_Train_Priority</source>
        <translation>Tren: prioridad</translation>
    </message>
    <message>
        <source>AFM_Detection_Plane_Aircraft</source>
        <translation>Avión: completo</translation>
    </message>
    <message>
        <source>AFM_Detection_Plane_Nose_Priority</source>
        <translation>Avión: morro</translation>
    </message>
    <message>
        <source>AFM_Detection_Bicycle_Whole</source>
        <translation>Bicicleta: completa</translation>
    </message>
    <message>
        <source>AFM_Detection_Bicycle_Priority</source>
        <translation>Bicicleta: prioridad</translation>
    </message>
    <message>
        <source>Default Folder(Mac)</source>
        <translation>Carpeta predeterminada</translation>
    </message>
    <message>
        <source>AFM_225Point</source>
        <translation>225 áreas</translation>
    </message>
    <message>
        <source>AFM_Square</source>
        <translation>Zona (cuadrado)</translation>
    </message>
    <message>
        <source>AFM_CustomVertical</source>
        <translation>Zona (vertical)</translation>
    </message>
    <message>
        <source>AFM_CustomHorizon</source>
        <translation>Zona (horizontal)</translation>
    </message>
    <message>
        <source>AFM_CustomCenter</source>
        <translation>Zona (óvalo)</translation>
    </message>
    <message>
        <source>AFM_CustomC1</source>
        <translation>Multi personalizado 1</translation>
    </message>
    <message>
        <source>AFM_CustomC2</source>
        <translation>Multi personalizado 2</translation>
    </message>
    <message>
        <source>AFM_CustomC3</source>
        <translation>Multi personalizado 3</translation>
    </message>
    <message>
        <source>AFM_Pinpoint</source>
        <translation>Punto preciso</translation>
    </message>
    <message>
        <source>AFM_Custom1</source>
        <translation>Personalizado 1</translation>
    </message>
    <message>
        <source>AFM_Custom2</source>
        <translation>Personalizado 2</translation>
    </message>
    <message>
        <source>AFM_Custom3</source>
        <translation>Personalizado 3</translation>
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
        <translation>AE de programa</translation>
    </message>
    <message>
        <source>AperturePriorityAE</source>
        <translation>Prioridad a la apertura</translation>
    </message>
    <message>
        <source>ShutterPriorityAE</source>
        <translation>Prioridad a la obturación</translation>
    </message>
    <message>
        <source>ManualExposure</source>
        <translation>Exposición manual</translation>
    </message>
    <message>
        <source>IA_IntelligentAuto</source>
        <translation>Auto inteligente</translation>
    </message>
    <message>
        <source>IA_IntelligentAutoPlus</source>
        <translation>Auto inteligente plus</translation>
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
        <translation>Ráfaga 6K 30p</translation>
    </message>
    <message>
        <source>6K_30p_Burst_SS</source>
        <translation>Ráfaga 6K 30p (S/S)</translation>
    </message>
    <message>
        <source>6K_30p_PreBurst</source>
        <translation>Ráfaga previa 6K 30p</translation>
    </message>
    <message>
        <source>4K_60p_Burst</source>
        <translation>Ráfaga 4K 60p</translation>
    </message>
    <message>
        <source>4K_60p_Burst_SS</source>
        <translation>Ráfaga 4K 60p (S/S)</translation>
    </message>
    <message>
        <source>4K_60p_PreBurst</source>
        <translation>Ráfaga previa 4K 60p</translation>
    </message>
    <message>
        <source>4K_30p_Burst</source>
        <translation>Ráfaga 4K 30p</translation>
    </message>
    <message>
        <source>4K_30p_Burst_SS</source>
        <translation>Ráfaga 4K 30p (S/S)</translation>
    </message>
    <message>
        <source>4K_30p_PreBurst</source>
        <translation>Ráfaga previa 4K 30p</translation>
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
        <translation>SH previo</translation>
    </message>
    <message>
        <source>SH75Pre</source>
        <translation>SH75 previo</translation>
    </message>
    <message>
        <source>SH70Pre</source>
        <translation>SH70 previo</translation>
    </message>
    <message>
        <source>SH60Pre</source>
        <translation>SH60 previo</translation>
    </message>
    <message>
        <source>SH40Pre</source>
        <translation>SH40 previo</translation>
    </message>
    <message>
        <source>SH30Pre</source>
        <translation>SH30 previo</translation>
    </message>
    <message>
        <source>SH20Pre</source>
        <translation>SH20 previo</translation>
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
        <translation>SH3 previo</translation>
    </message>
    <message>
        <source>SH2Pre</source>
        <translation>SH2 previo</translation>
    </message>
    <message>
        <source>SH1Pre</source>
        <translation>SH1 previo</translation>
    </message>
    <message>
        <source>HighSpeedPlus</source>
        <translation>Alta velocidad plus</translation>
    </message>
    <message>
        <source>HighSpeedPlusLiveView</source>
        <translation>Alta velocidad plus con Live View</translation>
    </message>
    <message>
        <source>HighSpeed</source>
        <translation>Alta velocidad</translation>
    </message>
    <message>
        <source>HighSpeedLiveView</source>
        <translation>Alta velocidad con Live View</translation>
    </message>
    <message>
        <source>MiddleSpeedLiveView</source>
        <translation>Velocidad media con Live View</translation>
    </message>
    <message>
        <source>LowSpeedLiveView</source>
        <translation>Baja velocidad con Live View</translation>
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
        <translation>10 s, 3 fotos</translation>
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
        <translation>Luz diurna</translation>
    </message>
    <message>
        <source>WB_Cloud</source>
        <translation>Nublado</translation>
    </message>
    <message>
        <source>WB_Shade</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>WB_Tengsten</source>
        <translation>Incandescente</translation>
    </message>
    <message>
        <source>WB_Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>WB_Keep</source>
        <translation>Ajuste de blanco 1</translation>
    </message>
    <message>
        <source>WB_Keep2</source>
        <translation>Ajuste de blanco 2</translation>
    </message>
    <message>
        <source>WB_Keep3</source>
        <translation>Ajuste de blanco 3</translation>
    </message>
    <message>
        <source>WB_Keep4</source>
        <translation>Ajuste de blanco 4</translation>
    </message>
    <message>
        <source>WB_K_Set</source>
        <translation>Temp. color 1</translation>
    </message>
    <message>
        <source>WB_K_Set2</source>
        <translation>Temp. color 2</translation>
    </message>
    <message>
        <source>WB_K_Set3</source>
        <translation>Temp. color 3</translation>
    </message>
    <message>
        <source>WB_K_Set4</source>
        <translation>Temp. color 4</translation>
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
        <translation>Múltiple</translation>
    </message>
    <message>
        <source>MM_Center</source>
        <translation>Ponderada al centro</translation>
    </message>
    <message>
        <source>MM_Spot</source>
        <translation>Puntual</translation>
    </message>
    <message>
        <source>MM_Highlight</source>
        <translation>Ponderada a altas luces</translation>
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
        <translation>JPEG fina</translation>
    </message>
    <message>
        <source>ImgInfoQ_Jpeg_Std</source>
        <translation>JPEG estándar</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Jpeg_Fine</source>
        <translation>RAW+JPEG fina</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Jpeg_Std</source>
        <translation>RAW+JPEG estándar</translation>
    </message>
    <message>
        <source>ImgInfoQ_Heif_Fine</source>
        <translation>HEIF fina</translation>
    </message>
    <message>
        <source>ImgInfoQ_Heif_Std</source>
        <translation>HEIF estándar</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Heif_Fine</source>
        <translation>RAW+HEIF fina</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Heif_Std</source>
        <translation>RAW+HEIF estándar</translation>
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
        <translation>Automático inteligente</translation>
    </message>
    <message>
        <source>Custom1</source>
        <translation>Personalizado 1</translation>
    </message>
    <message>
        <source>Custom2</source>
        <translation>Personalizado 2</translation>
    </message>
    <message>
        <source>Custom3</source>
        <translation>Personalizado 3</translation>
    </message>
    <message>
        <source>CreativeControl</source>
        <translation>Control creativo</translation>
    </message>
    <message>
        <source>Custom4</source>
        <translation>Personalizado 4</translation>
    </message>
    <message>
        <source>Custom5</source>
        <translation>Personalizado 5</translation>
    </message>
    <message>
        <source>Custom6</source>
        <translation>Personalizado 6</translation>
    </message>
    <message>
        <source>Custom7</source>
        <translation>Personalizado 7</translation>
    </message>
    <message>
        <source>Custom8</source>
        <translation>Personalizado 8</translation>
    </message>
    <message>
        <source>Custom9</source>
        <translation>Personalizado 9</translation>
    </message>
    <message>
        <source>Custom10</source>
        <translation>Personalizado 10</translation>
    </message>
    <message>
        <source>Custom11</source>
        <translation>Personalizado 11</translation>
    </message>
    <message>
        <source>Custom12</source>
        <translation>Personalizado 12</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Expresivo</translation>
    </message>
    <message>
        <source>Retro</source>
        <translation>Retro</translation>
    </message>
    <message>
        <source>OldDays</source>
        <translation>Tiempos pasados</translation>
    </message>
    <message>
        <source>HighKey</source>
        <translation>Clave alta</translation>
    </message>
    <message>
        <source>LowKey</source>
        <translation>Clave baja</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monocromo</translation>
    </message>
    <message>
        <source>DynamicMonochrome</source>
        <translation>Monocromo dinámico</translation>
    </message>
    <message>
        <source>RoughMonochrome</source>
        <translation>Monocromo áspero</translation>
    </message>
    <message>
        <source>SilkyMonochrome</source>
        <translation>Monocromo sedoso</translation>
    </message>
    <message>
        <source>ImpressiveArt</source>
        <translation>Arte impresionante</translation>
    </message>
    <message>
        <source>HighDynamic</source>
        <translation>Alto dinamismo</translation>
    </message>
    <message>
        <source>CrossProcess</source>
        <translation>Proceso cruzado</translation>
    </message>
    <message>
        <source>ToyPhoto</source>
        <translation>Foto juguete</translation>
    </message>
    <message>
        <source>ToyPop</source>
        <translation>Juguete pop</translation>
    </message>
    <message>
        <source>BleachBypass</source>
        <translation>Sin blanqueo</translation>
    </message>
    <message>
        <source>Diorama</source>
        <translation>Efecto miniatura</translation>
    </message>
    <message>
        <source>SoftFocus</source>
        <translation>Enfoque suave</translation>
    </message>
    <message>
        <source>Fantasy</source>
        <translation>Fantasía</translation>
    </message>
    <message>
        <source>CrossFilter</source>
        <translation>Filtro de estrellas</translation>
    </message>
    <message>
        <source>OnePointColor</source>
        <translation>Color puntual</translation>
    </message>
    <message>
        <source>Sunshine</source>
        <translation>Rayo de sol</translation>
    </message>
    <message>
        <source>Beautiful</source>
        <translation>Bello</translation>
    </message>
    <message>
        <source>SkinBeautiful</source>
        <translation>Piel bonita</translation>
    </message>
    <message>
        <source>AgainstSoft</source>
        <translation>Contraluz suave</translation>
    </message>
    <message>
        <source>AgainstHard</source>
        <translation>Contraluz intenso</translation>
    </message>
    <message>
        <source>Heartwarming</source>
        <translation>Entrañable</translation>
    </message>
    <message>
        <source>ChildrenCute</source>
        <translation>Niños adorables</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisaje</translation>
    </message>
    <message>
        <source>BlueSkyCool</source>
        <translation>Cielo azul fresco</translation>
    </message>
    <message>
        <source>FantasticSunset</source>
        <translation>Puesta de sol fantástica</translation>
    </message>
    <message>
        <source>ImpressiveSunset</source>
        <translation>Puesta de sol impresionante</translation>
    </message>
    <message>
        <source>SparklingWater</source>
        <translation>Agua brillante</translation>
    </message>
    <message>
        <source>NightBeatiful</source>
        <translation>Noche bella</translation>
    </message>
    <message>
        <source>NightCool</source>
        <translation>Noche fría</translation>
    </message>
    <message>
        <source>NightWarm</source>
        <translation>Noche cálida</translation>
    </message>
    <message>
        <source>NightArtistic</source>
        <translation>Noche artística</translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>NightHand</source>
        <translation>Noche a pulso</translation>
    </message>
    <message>
        <source>NightBack</source>
        <translation>Retrato nocturno</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Flor</translation>
    </message>
    <message>
        <source>Delicious</source>
        <translation>Delicioso</translation>
    </message>
    <message>
        <source>Sweets</source>
        <translation>Dulces</translation>
    </message>
    <message>
        <source>Pet</source>
        <translation>Mascota</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Deportes</translation>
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
        <translation>Individual</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Ráfaga</translation>
    </message>
    <message>
        <source>4K6K</source>
        <translation>Foto 6K/4K</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Postenfoque</translation>
    </message>
    <message>
        <source>SelfTimer</source>
        <translation>Autodisparador</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Komadori</source>
        <translation>Animación stop motion</translation>
    </message>
    <message>
        <source>HRS</source>
        <translation>Alta resolución</translation>
    </message>
    <message>
        <source>HANDHELD_HRS</source>
        <translation>Alta resolución a pulso</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Horquillado</translation>
    </message>
    <message>
        <source>Burst1</source>
        <translation>Ráfaga 1</translation>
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
        <translation>Fina</translation>
    </message>
    <message>
        <source>ImgInfoQ_Std</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Fine</source>
        <translation>RAW+Fina</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Std</source>
        <translation>RAW+Estándar</translation>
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
        <translation>Apertura</translation>
    </message>
    <message>
        <source>RecPreviw_Exp_SS</source>
        <translation>Apertura/velocidad de obturación</translation>
    </message>
    <message>
        <source>RecPreviw_Off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>LvImgQ_Fine</source>
        <translation>Fina</translation>
    </message>
    <message>
        <source>LvImgQ_Std</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>LvImgQ_Low</source>
        <translation>Baja</translation>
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
        <translation>Manual</translation>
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
        <translation>Estándar</translation>
    </message>
    <message>
        <source>WirCP_Low</source>
        <translation>Baja</translation>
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
        <translation>Manual</translation>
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
        <translation>Manual</translation>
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
        <translation>Flash forzado</translation>
    </message>
    <message>
        <source>FlshM_ForcedRedEye</source>
        <translation>Forzado/ojos rojos</translation>
    </message>
    <message>
        <source>FlshM_SlowSync</source>
        <translation>Sinc. lenta</translation>
    </message>
    <message>
        <source>FlshM_SlowRedEye</source>
        <translation>Sinc. lenta/ojos rojos</translation>
    </message>
    <message>
        <source>FlshM_Forbid</source>
        <translation>Flash desactivado</translation>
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
        <translation>Visor estándar</translation>
    </message>
    <message>
        <source>External Viewer</source>
        <translation>Visor externo</translation>
    </message>
    <message>
        <source>PS_Style53</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>PS_Style00</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>PS_Style01</source>
        <translation>Vívido</translation>
    </message>
    <message>
        <source>PS_Style02</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>PS_Style44</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>PS_Style18</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>PS_Style04</source>
        <translation>Paisaje</translation>
    </message>
    <message>
        <source>PS_Style05</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>PS_Style03</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>PS_Style15</source>
        <translation>Cine</translation>
    </message>
    <message>
        <source>PS_Style17</source>
        <translation>Cine plano</translation>
    </message>
    <message>
        <source>PS_Style45</source>
        <translation>Película</translation>
    </message>
    <message>
        <source>PS_Style50</source>
        <translation>Película cálida</translation>
    </message>
    <message>
        <source>PS_Style06</source>
        <translation>Monocromo</translation>
    </message>
    <message>
        <source>PS_Style11</source>
        <translation>Monocromo suave</translation>
    </message>
    <message>
        <source>PS_Style12</source>
        <translation>Monocromo duro</translation>
    </message>
    <message>
        <source>PS_Style13</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>PS_Style07</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>PS_Style08</source>
        <translation>Luminoso</translation>
    </message>
    <message>
        <source>PS_Style52</source>
        <translation>Clave alta</translation>
    </message>
    <message>
        <source>PS_Style41</source>
        <translation>Clave baja</translation>
    </message>
    <message>
        <source>PS_Style42</source>
        <translation>Retro</translation>
    </message>
    <message>
        <source>PS_Style14</source>
        <translation>Vídeo 709</translation>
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
        <translation>Log amplio</translation>
    </message>
    <message>
        <source>PS_Style51</source>
        <translation>Log de cine</translation>
    </message>
    <message>
        <source>PS_Style49</source>
        <translation>Aspecto LUT</translation>
    </message>
    <message>
        <source>PS_Style43</source>
        <translation>Gamma personalizada</translation>
    </message>
    <message>
        <source>PS_Style16</source>
        <translation>Cine amplio</translation>
    </message>
    <message>
        <source>PS_Style48</source>
        <translation>Cine suave</translation>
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
        <translation>Personalizado 1</translation>
    </message>
    <message>
        <source>PS_Style35</source>
        <translation>Personalizado 2</translation>
    </message>
</context>
<context>
    <name>KTOptionDriveModeButton</name>
    <message>
        <source>Drive Mode</source>
        <translation>Modo de avance</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Ráfaga</translation>
    </message>
    <message>
        <source>SelfTimer</source>
        <translation>Autodisparador</translation>
    </message>
    <message>
        <source>4K6K</source>
        <translation>Foto 6K/4K</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Postenfoque</translation>
    </message>
</context>
<context>
    <name>KTOverlayPhotoPopup</name>
    <message>
        <source>error_message_1</source>
        <translation>No se pudo leer el archivo. Compruebe el archivo especificado.</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Superposición transparente</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Archivo de imagen</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Seleccione un archivo</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Postion</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Scaling(25 - 200%)</source>
        <translation>Escala (25 - 200%)</translation>
    </message>
    <message>
        <source>Rotation(-180 - 180°)</source>
        <translation>Rotación (-180 - 180°)</translation>
    </message>
    <message>
        <source>Ratio(0 - 100%)</source>
        <translation>Transparencia (0 - 100%)</translation>
    </message>
    <message>
        <source>Reset setting</source>
        <translation>Restablecer valor inicial</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KTPreferenceOptionButton</name>
    <message>
        <source>SettingsFile_CannotOpen</source>
        <translation>No se puede abrir o leer completamente el archivo.</translation>
    </message>
    <message>
        <source>SettingsFile_Empty</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>SettingsFile_TooLarge</source>
        <translation>El archivo supera los 15 MB; no es un archivo de ajustes de cámara.</translation>
    </message>
    <message>
        <source>SettingsFile_AboveCameraLimit</source>
        <translation>El archivo es demasiado grande para esta cámara.</translation>
    </message>
    <message>
        <source>SettingsFile_NotAccepted</source>
        <translation>La cámara no aceptó estos ajustes.</translation>
    </message>
    <message>
        <source>SettingsFile_CannotWrite</source>
        <translation>No se pudo escribir el archivo completo.</translation>
    </message>
    <message>
        <source>SettingsFile_Busy</source>
        <translation>Hay otra transferencia de ajustes de cámara en curso.</translation>
    </message>
    <message>
        <source>SettingsFile_NoCamera</source>
        <translation>Ninguna cámara conectada puede recibir el archivo de ajustes.</translation>
    </message>
</context>
<context>
    <name>KTPreferenceWindow</name>
    <message>
        <source>Preference</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>title_message</source>
        <translation>Actualizando el firmware</translation>
    </message>
    <message>
        <source>fwup_message_1</source>
        <translation>(Tiempo transcurrido </translation>
    </message>
    <message>
        <source>fwup_message_2</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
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
        <translation>Ubicación de almacenamiento</translation>
    </message>
    <message>
        <source>Storage Folder</source>
        <translation>Carpeta de importación</translation>
    </message>
    <message>
        <source>Storage Folder URL Placeholder</source>
        <translation>Seleccione la carpeta.</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Storage Folder Date</source>
        <translation>Crear subcarpetas por fecha automáticamente</translation>
    </message>
    <message>
        <source>Storage Folder Camera</source>
        <translation>Crear subcarpetas por cámara automáticamente</translation>
    </message>
    <message>
        <source>Captured File Name</source>
        <translation>Nombre archivo importado</translation>
    </message>
    <message>
        <source>Captured File Prefix Character</source>
        <translation>Introduzca el&lt;br /&gt; prefijo...</translation>
    </message>
    <message>
        <source>Captured File Start Number</source>
        <translation>Número inicial:</translation>
    </message>
    <message>
        <source>Store File Name Camera</source>
        <translation>Incluir el nombre del dispositivo en el nombre de archivo</translation>
    </message>
    <message>
        <source>RAW TRANSFER</source>
        <translation>Transferencia de archivos RAW</translation>
    </message>
    <message>
        <source>HLG SHOOTING</source>
        <translation>Foto HLG</translation>
    </message>
    <message>
        <source>HLG Transfer</source>
        <translation>    Transferencia de fotos HLG</translation>
    </message>
    <message>
        <source>Auto Display Review Images</source>
        <translation>Mostrar automáticamente la imagen de revisión</translation>
    </message>
    <message>
        <source>Show Trans Confirm Dialog</source>
        <translation>Mostrar confirmación de transferencia</translation>
    </message>
    <message>
        <source>Update F/W</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Camera Setting</source>
        <translation>Ajustes de la cámara</translation>
    </message>
    <message>
        <source>Camera_setting_save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Camera_setting_restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Camera P/W</source>
        <translation>Contraseña de la cámara</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Version Check at Startup</source>
        <translation>Buscar actualizaciones de la aplicación al iniciar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KTPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>KTSearchCameraListItem</name>
    <message>
        <source>usb</source>
        <translation>Conexión USB</translation>
    </message>
    <message>
        <source>encrypt</source>
        <translation>La comunicación con esta cámara está cifrada.</translation>
    </message>
    <message>
        <source>unencrypted</source>
        <translation>Esta cámara no admite el cifrado de la comunicación.</translation>
    </message>
    <message>
        <source>boot</source>
        <translation>Con.</translation>
    </message>
    <message>
        <source>authorize</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>Tipo de con.</translation>
    </message>
    <message>
        <source>ip</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>authorized</source>
        <translation>Esta cámara ya se ha conectado anteriormente.</translation>
    </message>
    <message>
        <source>unauthorized</source>
        <translation>Esta cámara nunca se ha conectado o no se puede confirmar su seguridad. &lt;br /&gt;(Si ya se conectó anteriormente, compruebe que los relojes del ordenador y de la cámara &lt;br /&gt;estén bien ajustados.)</translation>
    </message>
    <message>
        <source>All Cameras</source>
        <translation>Todas las cámaras</translation>
    </message>
</context>
<context>
    <name>KTSearchCameraListWindow</name>
    <message>
        <source>SearchCameraInformation</source>
        <translation>Seleccione la cámara que desea conectar y haga clic en [Iniciar].</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>StartMessage</source>
        <translation>Seleccione la cámara que desea conectar y haga clic en [Iniciar].</translation>
    </message>
</context>
<context>
    <name>KTSubFunction</name>
    <message>
        <source>Get information of camera error.</source>
        <translation>No se pudo leer la información de la cámara.</translation>
    </message>
</context>
<context>
    <name>KTVersionUpDialog</name>
    <message>
        <source>open_program_top</source>
        <translation>Se ha publicado un programa de actualización para </translation>
    </message>
    <message>
        <source>open_program_bottom</source>
        <translation>.</translation>
    </message>
    <message>
        <source>now_version_top</source>
        <translation>Versión actual: </translation>
    </message>
    <message>
        <source>now_version_bottom</source>
        <translation> </translation>
    </message>
    <message>
        <source>new_version_top</source>
        <translation>Última versión: </translation>
    </message>
    <message>
        <source>new_version_sep1</source>
        <translation>.</translation>
    </message>
    <message>
        <source>open_web_page1</source>
        <translation>¿Desea cerrar la aplicación</translation>
    </message>
    <message>
        <source>open_web_page2</source>
        <translation>y abrir inmediatamente la página de descarga?</translation>
    </message>
    <message>
        <source>Yes_Button</source>
        <translation>Sí</translation>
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
        <translation>Completado.</translation>
    </message>
    <message>
        <source>Message_Failed</source>
        <translation>Error.</translation>
    </message>
    <message>
        <source>power_mode_change_warning</source>
        <translation>Incluso en el modo Zareru Connect se consume energía.&lt;br /&gt;&lt;br /&gt;¿Desea cambiar al modo Zareru Connect?</translation>
    </message>
    <message>
        <source>firmware_update_confirmation</source>
        <translation>Una vez actualizado correctamente el firmware, la cámara se reiniciará automáticamente.&lt;br /&gt;&lt;br /&gt;¿Desea empezar a actualizar el firmware?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>transfer_error_camera_lost</source>
        <translation>Se perdió la conexión con la cámara durante la transferencia.</translation>
    </message>
    <message>
        <source>transfer_error_transfer_failed</source>
        <translation>La transferencia desde la cámara ha fallado.</translation>
    </message>
    <message>
        <source>transfer_error_too_large</source>
        <translation>El archivo es demasiado grande para recibirlo.</translation>
    </message>
    <message>
        <source>transfer_error_cannot_write</source>
        <translation>No se pudo escribir el archivo en la carpeta.</translation>
    </message>
    <message>
        <source>transfer_error_message</source>
        <translation>No se pudo guardar el archivo %1 en el PC.</translation>
    </message>
</context>
<context>
    <name>karvotether::PasswordInput</name>
    <message>
        <source>Set Password Message</source>
        <translation>Configure la contraseña.</translation>
    </message>
    <message>
        <source>Enter Password Message</source>
        <translation>Introduzca una contraseña.</translation>
    </message>
    <message>
        <source>Camera Id</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Condition Info</source>
        <translation>Introduzca una contraseña que cumpla los siguientes requisitos.</translation>
    </message>
    <message>
        <source>Number Character</source>
        <translation>Número de caracteres</translation>
    </message>
    <message>
        <source>NumberCharacter description</source>
        <translation>Entre 8 y 31.</translation>
    </message>
    <message>
        <source>Character Type</source>
        <translation>Tipos de caracteres</translation>
    </message>
    <message>
        <source>CharacterType description</source>
        <translation>Letras mayúsculas y minúsculas, números</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Contraseña actual:</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Contraseña nueva:</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Contraseña nueva (para confirmar):</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Message_Complete</source>
        <translation>Completado.</translation>
    </message>
    <message>
        <source>Message_Failed</source>
        <translation>Error.</translation>
    </message>
    <message>
        <source>error_newpw_wrong_condition</source>
        <translation>Introduzca una contraseña nueva que cumpla los siguientes requisitos.</translation>
    </message>
    <message>
        <source>error_pw_incorrect</source>
        <translation>La contraseña actual no es correcta.&lt;br /&gt;&lt;br /&gt;Introduzca la contraseña correcta.</translation>
    </message>
    <message>
        <source>error_pw_different</source>
        <translation>La contraseña nueva y la contraseña nueva introducida para confirmar no coinciden.&lt;br /&gt;&lt;br /&gt;Introduzca la contraseña correcta.</translation>
    </message>
    <message>
        <source>KARVO Zareru</source>
        <translation>KARVO Zareru</translation>
    </message>
    <message>
        <source>Other Certificate Message</source>
        <translation>Este equipo muestra un certificado distinto del de la cámara emparejada con este número de serie. La contraseña de la cámara hace que se confíe en este certificado en su lugar.</translation>
    </message>
</context>
<context>
    <name>karvotether::XmlDownloadManager</name>
    <message>
        <source>URL</source>
        <translation>https://update.karvo.invalid/zareru/es/version.xml</translation>
    </message>
</context>
</TS>
