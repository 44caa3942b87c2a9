<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>KTCCPopup</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>KTCameraListButton2</name>
    <message>
        <source>All Cameras</source>
        <translation>Все камеры</translation>
    </message>
</context>
<context>
    <name>KTCameraListWindow2</name>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>KTConnectWindow</name>
    <message>
        <source>connecting ...</source>
        <translation>KARVO подключена к ПК.</translation>
    </message>
    <message>
        <source>Please connect to device</source>
        <translation>Подключите KARVO к ПК.</translation>
    </message>
</context>
<context>
    <name>KTFlashComponentsProvider</name>
    <message>
        <source>Flash Light Manual</source>
        <translation>Ручная мощность вспышки</translation>
    </message>
    <message>
        <source>Flash Light Adjustment</source>
        <translation>Коррекция вспышки</translation>
    </message>
</context>
<context>
    <name>KTFlashSliderPopup</name>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>KTFlashWindow</name>
    <message>
        <source>Flash</source>
        <translation>Вспышка</translation>
    </message>
    <message>
        <source>Flash Light Manual</source>
        <translation>Ручная мощность вспышки</translation>
    </message>
    <message>
        <source>Flash Light Adjustment</source>
        <translation>Коррекция вспышки</translation>
    </message>
    <message>
        <source>Flash Dimmer</source>
        <translation>Режим срабатывания</translation>
    </message>
    <message>
        <source>Flash Mode</source>
        <translation>Режим вспышки</translation>
    </message>
    <message>
        <source>Flash Sync</source>
        <translation>Синхр. вспышки</translation>
    </message>
    <message>
        <source>Exposure Link</source>
        <translation>Автокорр. экспозиции</translation>
    </message>
    <message>
        <source>Flash Intensity Setting</source>
        <translation>Корр. вспышки</translation>
    </message>
    <message>
        <source>Manual Flash Emission Setting</source>
        <translation>Ручная мощность вспышки</translation>
    </message>
    <message>
        <source>Wireless Mode</source>
        <translation>Беспроводной</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>Wireless Channel</source>
        <translation>Беспроводной канал</translation>
    </message>
    <message>
        <source>Wireless FP</source>
        <translation>Беспроводной FP</translation>
    </message>
    <message>
        <source>Wireless Light Intensity</source>
        <translation>Сигнальный свет</translation>
    </message>
    <message>
        <source>Built-in Flash</source>
        <translation>Внешняя вспышка</translation>
    </message>
    <message>
        <source>A Group</source>
        <translation>Группа A</translation>
    </message>
    <message>
        <source>B Group</source>
        <translation>Группа B</translation>
    </message>
    <message>
        <source>C Group</source>
        <translation>Группа C</translation>
    </message>
    <message>
        <source>Test Emission</source>
        <translation>Тестовая вспышка</translation>
    </message>
</context>
<context>
    <name>KTGridPopup</name>
    <message>
        <source>grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>3x3</source>
        <translation>3 x 3</translation>
    </message>
    <message>
        <source>2x2</source>
        <translation>2 x 2 + диагонали</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>horizon num</source>
        <translation>Число по горизонтали</translation>
    </message>
    <message>
        <source>vertical num</source>
        <translation>Число по вертикали</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>cross line</source>
        <translation>Показывать диагонали</translation>
    </message>
</context>
<context>
    <name>KTGuideLinePopup</name>
    <message>
        <source>guideline</source>
        <translation>Направляющая</translation>
    </message>
    <message>
        <source>Vertical 1</source>
        <translation>Вертикально 1</translation>
    </message>
    <message>
        <source>Vertical 2</source>
        <translation>Вертикально 2</translation>
    </message>
    <message>
        <source>Holizon 1</source>
        <translation>Горизонтально&lt;br /&gt;1</translation>
    </message>
    <message>
        <source>Holizon 2</source>
        <translation>Горизонтально&lt;br /&gt;2</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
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
        <translation>Создание чёрного кадра для&lt;br /&gt;шумоподавления.&lt;br /&gt;Подождите.</translation>
    </message>
    <message>
        <source>Message-1</source>
        <translation>Перед нажатием кнопки затвора&lt;br /&gt;установите выдержку и&lt;br /&gt;чувствительность ISO, чтобы&lt;br /&gt;создать чёрный кадр для&lt;br /&gt;шумоподавления.</translation>
    </message>
    <message>
        <source>Message-2-2</source>
        <translation>Live View Composite начнётся&lt;br /&gt;после нажатия кнопки затвора.</translation>
    </message>
    <message>
        <source>Message-4</source>
        <translation>Обработка</translation>
    </message>
</context>
<context>
    <name>KTLiveViewControlItem</name>
    <message>
        <source>WB Settings</source>
        <translation>Настройки ББ</translation>
    </message>
    <message>
        <source>AF Area</source>
        <translation>Зона АФ</translation>
    </message>
    <message>
        <source>One-Shot AF</source>
        <translation>Однократная АФ</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Guideline</source>
        <translation>Направляющие</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Наложение</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Гистограмма</translation>
    </message>
    <message>
        <source>MF Zoom</source>
        <translation>Увеличение MF</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Зум</translation>
    </message>
    <message>
        <source>MF Adjust</source>
        <translation>Настройка MF</translation>
    </message>
    <message>
        <source>Please Change to Single View</source>
        <translation>Для работы с меню переключитесь на одиночный вид (1 экран).</translation>
    </message>
    <message>
        <source>Level Indicator</source>
        <translation>Индикатор уровня</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>LiveView Rotation</source>
        <translation>Поворот изображения Live View</translation>
    </message>
</context>
<context>
    <name>KTLiveViewOptionButtons</name>
    <message>
        <source>Aspect Ratio</source>
        <translation>Соотношение сторон</translation>
    </message>
    <message>
        <source>Monitor Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Качество изображения</translation>
    </message>
</context>
<context>
    <name>KTLiveViewWindow</name>
    <message>
        <source>camera_ip_live_streaming</source>
        <translation>Изображение предпросмотра камеры не может быть показано, так как идёт трансляция.</translation>
    </message>
    <message>
        <source>camera_operating</source>
        <translation>Выполняется операция камеры</translation>
    </message>
    <message>
        <source>camera_get_capability</source>
        <translation>Получение обновлённых данных с камеры</translation>
    </message>
</context>
<context>
    <name>KTMainMQComponentsProvider</name>
    <message>
        <source>MQD_ALL</source>
        <translation>ВСЕ</translation>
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
        <translation>Доступно</translation>
    </message>
    <message>
        <source>MQD_HDMI_ONLY_POSSIBLE</source>
        <translation>Только HDMI</translation>
    </message>
</context>
<context>
    <name>KTMainMovieQualityFilterPopup</name>
    <message>
        <source>Filter condition</source>
        <translation>Параметры фильтра</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Результаты: **</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>Number of pixels</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Compression method</source>
        <translation>Кодек</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>KTMainMovieQualityPopup</name>
    <message>
        <source>Video quality</source>
        <translation>Качество видео</translation>
    </message>
    <message>
        <source>Refine</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Number of pixels</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>к/с</translation>
    </message>
    <message>
        <source>Compression method</source>
        <translation>Кодек</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Битрейт</translation>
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
        <translation>Параметры фильтра</translation>
    </message>
</context>
<context>
    <name>KTMainObject</name>
    <message>
        <source>Internal error.</source>
        <translation>Произошла внутренняя ошибка.</translation>
    </message>
    <message>
        <source>Connect error_msg1</source>
        <translation>Не удалось подключиться к камере.</translation>
    </message>
    <message>
        <source>Connect error_msg2</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Connect error_msg3</source>
        <translation>Код ошибки</translation>
    </message>
    <message>
        <source>Connect error_msg4</source>
        <translation>Проверьте, правильно ли установлены часы на компьютере и камере.</translation>
    </message>
    <message>
        <source>Connect error_msg4_1</source>
        <translation>1. Проверьте часовой пояс.</translation>
    </message>
    <message>
        <source>Connect error_msg4_2</source>
        <translation>2. Проверьте переход на летнее время.</translation>
    </message>
    <message>
        <source>Connect error_msg4_3</source>
        <translation>3. Проверьте часы.</translation>
    </message>
    <message>
        <source>Connect error_msg5</source>
        <translation>Камера используется другой программой. Закройте её (или отключите камеру в файловом менеджере) и подключитесь снова.</translation>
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
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>PF_Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>PF_Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>PF_Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>PF_Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>PG_Off</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>PG_Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>PG_Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>PG_High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>PKM_Off</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>PKM_Auto</source>
        <translation>АВТО</translation>
    </message>
    <message>
        <source>PKM_Manual</source>
        <translation>РУЧНОЙ</translation>
    </message>
    <message>
        <source>PD_Auto</source>
        <translation>АВТО</translation>
    </message>
    <message>
        <source>PD_Low</source>
        <translation>НИЗКИЙ</translation>
    </message>
    <message>
        <source>PD_High</source>
        <translation>ВЫСОКИЙ</translation>
    </message>
    <message>
        <source>PSC_Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>PSC_HighLight</source>
        <translation>Светлые тона</translation>
    </message>
    <message>
        <source>PSC_Shadow</source>
        <translation>Тени</translation>
    </message>
    <message>
        <source>PSC_Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>PSC_ColorTone</source>
        <translation>Цветовой тон</translation>
    </message>
    <message>
        <source>PSC_ChromaPhase</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>PSC_Filter</source>
        <translation>Эффект фильтра</translation>
    </message>
    <message>
        <source>PSC_Grain</source>
        <translation>Эффект зерна</translation>
    </message>
    <message>
        <source>PSC_Grain_Color</source>
        <translation>Цветовой шум</translation>
    </message>
    <message>
        <source>PSC_Sharpness</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>PSC_NoiseReduct</source>
        <translation>Шумоподавление</translation>
    </message>
    <message>
        <source>PSC_KneeMode</source>
        <translation>Излом</translation>
    </message>
    <message>
        <source>PSC_ISO</source>
        <translation>Чувствительность</translation>
    </message>
    <message>
        <source>PSC_WB</source>
        <translation>Баланс белого</translation>
    </message>
    <message>
        <source>PSC_GainSetting</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>PSC_BasePhotoStyle</source>
        <translation>Базовый фотостиль</translation>
    </message>
    <message>
        <source>PSC_LUTBasePhotoStyle</source>
        <translation>Базовый фотостиль LUT</translation>
    </message>
    <message>
        <source>PSC_DualISO</source>
        <translation>Двойной нативный ISO</translation>
    </message>
    <message>
        <source>PSC_LUT</source>
        <translation>LUT</translation>
    </message>
    <message>
        <source>PSC_Density</source>
        <translation>Плотность LUT</translation>
    </message>
    <message>
        <source>PSC_LUT2</source>
        <translation>LUT 2</translation>
    </message>
    <message>
        <source>PSC_Density2</source>
        <translation>Плотность LUT 2</translation>
    </message>
    <message>
        <source>PSC_Density1</source>
        <translation>Плотность LUT 1</translation>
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
        <translation>Фотостиль</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>KTMainWBPopup</name>
    <message>
        <source>WB Adjust</source>
        <translation>Коррекция ББ</translation>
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
        <translation>ОК</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>KTMainWindow</name>
    <message>
        <source>WB Tuning</source>
        <translation>Точная настройка ББ</translation>
    </message>
    <message>
        <source>wb_error_message</source>
        <translation>Не удалось установить белый!!</translation>
    </message>
    <message>
        <source>sd_error_message_1</source>
        <translation>Нет карты памяти</translation>
    </message>
    <message>
        <source>sd_error_message_2</source>
        <translation>Карта памяти защищена от записи</translation>
    </message>
    <message>
        <source>sd_error_message_3</source>
        <translation>Ошибка карты памяти</translation>
    </message>
    <message>
        <source>setting_error_message</source>
        <translation>Сейчас эту операцию выполнить нельзя.</translation>
    </message>
    <message>
        <source>confirm_message_14</source>
        <translation>Выберите формат видео, отличный от AVCHD.</translation>
    </message>
    <message>
        <source>Failed to copy the file.</source>
        <translation>Не удалось скопировать файл.</translation>
    </message>
    <message>
        <source>sd_error_message_4</source>
        <translation>Карта памяти заполнена</translation>
    </message>
    <message>
        <source>confirm_message_1</source>
        <translation>Во время передачи управление с ПК невозможно.</translation>
    </message>
    <message>
        <source>confirm_message_2</source>
        <translation>Импортировать снятое видео на ПК?</translation>
    </message>
    <message>
        <source>confirm_message_3</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>confirm_message_4</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>confirm_message_5</source>
        <translation>(Импорт может занять некоторое время)</translation>
    </message>
    <message>
        <source>confirm_message_6</source>
        <translation>Если выбрать «Нет», видео можно позже скопировать с карты памяти.</translation>
    </message>
    <message>
        <source>confirm_message_7</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>confirm_message_8</source>
        <translation>(Прошло времени </translation>
    </message>
    <message>
        <source>confirm_message_9</source>
        <translation>)</translation>
    </message>
    <message>
        <source>confirm_message_10</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>confirm_message_11</source>
        <translation>Отменить импорт?</translation>
    </message>
    <message>
        <source>confirm_message_12</source>
        <translation>Чтобы скопировать видео на ПК,</translation>
    </message>
    <message>
        <source>confirm_message_13</source>
        <translation>скопируйте его с карты памяти.</translation>
    </message>
    <message>
        <source>confirm_message_15</source>
        <translation>Импортировать снятое фото 6K/4K?</translation>
    </message>
    <message>
        <source>confirm_message_16</source>
        <translation>Число передаваемых фото:</translation>
    </message>
    <message>
        <source>confirm_message_17</source>
        <translation> </translation>
    </message>
    <message>
        <source>confirm_message_18</source>
        <translation>(Импорт может занять некоторое время)</translation>
    </message>
    <message>
        <source>confirm_message_19</source>
        <translation>Если выбрать «Нет», вырежьте фото в камере и скопируйте его с карты памяти.</translation>
    </message>
    <message>
        <source>confirm_message_20</source>
        <translation>Чтобы скопировать фото 6K/4K на ПК,</translation>
    </message>
    <message>
        <source>confirm_message_21</source>
        <translation>вырежьте его в камере, а затем скопируйте с карты памяти.</translation>
    </message>
    <message>
        <source>confirm_message_22</source>
        <translation>Число файлов</translation>
    </message>
    <message>
        <source>ERR-9</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-11</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-12</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-14</source>
        <translation>Установите часы</translation>
    </message>
    <message>
        <source>ERR-16</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-56</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-70</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-104</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-107</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-108</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-129</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-130</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-186</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-188</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-369</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-378</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-387</source>
        <translation>Системная ошибка</translation>
    </message>
    <message>
        <source>ERR-388</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-389</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-390</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-396</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-397</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-461</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-463</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-464</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-466</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-467</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-468</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-469</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-470</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-471</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-472</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-486</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-487</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-488</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-499</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-500</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-527</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-529</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-588</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-598</source>
        <translation>Камера будет выключена&lt;br /&gt;из-за перегрева.&lt;br /&gt;Дождитесь её охлаждения.</translation>
    </message>
    <message>
        <source>ERR-610</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-611</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-612</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-613</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-614</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-615</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-617</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-618</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-621</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-622</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-624</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-625</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-626</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-629</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-630</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-631</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-632</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-633</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-634</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-635</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-636</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-639</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-640</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-641</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-644</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-646</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-647</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-649</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-650</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-652</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-655</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-656</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-660</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-661</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-662</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>ERR-663</source>
        <translation>Ошибка камеры. Выключите и снова включите камеру.</translation>
    </message>
    <message>
        <source>LV</source>
        <translation>LV</translation>
    </message>
    <message>
        <source>LIVE VIEW</source>
        <translation>ЖИВОЙ ВИД</translation>
    </message>
    <message>
        <source>CAMERA</source>
        <translation>CAMERA</translation>
    </message>
    <message>
        <source>CAMERA LIST</source>
        <translation>СПИСОК КАМЕР</translation>
    </message>
    <message>
        <source>ShootingMode</source>
        <translation>Режим съёмки</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Диафрагма</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>Выдержка</translation>
    </message>
    <message>
        <source>Drive Mode</source>
        <translation>Режим съёмки кадров</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>Баланс белого</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>Размер снимка</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Качество снимка</translation>
    </message>
    <message>
        <source>Motion Picture Quality</source>
        <translation>Качество видео</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>Режим фокусировки</translation>
    </message>
    <message>
        <source>AF Mode</source>
        <translation>Режим АФ</translation>
    </message>
    <message>
        <source>Photo Style</source>
        <translation>Фотостиль</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Режим замера</translation>
    </message>
    <message>
        <source>WB Color Temp.</source>
        <translation>Цвет. темп. ББ</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Вспышка</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>SQMotion</source>
        <translation>Замедленная и ускоренная</translation>
    </message>
    <message>
        <source>CreativeControl</source>
        <translation>Творческий контроль</translation>
    </message>
    <message>
        <source>CreativeVideo</source>
        <translation>Творческое видео</translation>
    </message>
    <message>
        <source>IntelligentAuto</source>
        <translation>Интеллектуальный авто</translation>
    </message>
    <message>
        <source>Custom3</source>
        <translation>Пользовательский 3</translation>
    </message>
    <message>
        <source>Custom4</source>
        <translation>Пользовательский 4</translation>
    </message>
    <message>
        <source>Custom5</source>
        <translation>Пользовательский 5</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Серийная съёмка</translation>
    </message>
    <message>
        <source>Burst1</source>
        <translation>Серийная съёмка 1</translation>
    </message>
    <message>
        <source>SelfTimer</source>
        <translation>Автоспуск</translation>
    </message>
    <message>
        <source>4K6K</source>
        <translation>Фото 6K/4K</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Пост-фокус</translation>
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
        <translation>В камере произошла ошибка.</translation>
    </message>
    <message>
        <source>Error Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Error Date-time</source>
        <translation>Дата и время ошибки</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>Код ошибки</translation>
    </message>
    <message>
        <source>Error Content</source>
        <translation>Описание ошибки</translation>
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
        <translation>Режим съёмки</translation>
    </message>
    <message>
        <source>CreativeControl</source>
        <translation>Творческий контроль</translation>
    </message>
</context>
<context>
    <name>KTOptionComponentsProvider</name>
    <message>
        <source>SD Card</source>
        <translation>Карта памяти</translation>
    </message>
    <message>
        <source>SD Card + PC</source>
        <translation>Карта памяти + ПК</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>ПК</translation>
    </message>
    <message>
        <source>Default Folder(Win)</source>
        <translation>Папка по умолчанию</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>Пользовательская настройка</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>8K-Res.</source>
        <translation>Разр. 8K</translation>
    </message>
    <message>
        <source>Full-Res.</source>
        <translation>Полное разр.</translation>
    </message>
    <message>
        <source>4K-Res.</source>
        <translation>Разр. 4K</translation>
    </message>
    <message>
        <source>Default File Name</source>
        <translation>Исходное имя файла</translation>
    </message>
    <message>
        <source>SFT_Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>CreativeVideo</source>
        <translation>Творческое видео</translation>
    </message>
    <message>
        <source>CreativeVideo-P</source>
        <translation>Творческое видео P</translation>
    </message>
    <message>
        <source>Video-P</source>
        <translation>Видео P</translation>
    </message>
    <message>
        <source>CreativeVideo-A</source>
        <translation>Творческое видео A</translation>
    </message>
    <message>
        <source>Video-A</source>
        <translation>Видео A</translation>
    </message>
    <message>
        <source>CreativeVideo-S</source>
        <translation>Творческое видео S</translation>
    </message>
    <message>
        <source>Video-S</source>
        <translation>Видео S</translation>
    </message>
    <message>
        <source>CreativeVideo-M</source>
        <translation>Творческое видео M</translation>
    </message>
    <message>
        <source>Video-M</source>
        <translation>Видео M</translation>
    </message>
    <message>
        <source>AFM_Face</source>
        <translation>Распознавание лиц/глаз</translation>
    </message>
    <message>
        <source>AFM_AutoRe</source>
        <translation>Автораспознавание</translation>
    </message>
    <message>
        <source>AFM_AutoRe_Human</source>
        <translation>Автораспознавание (Человек)</translation>
    </message>
    <message>
        <source>AFM_AutoRe_HumanAnimal</source>
        <translation>Автораспознавание (Человек/Животное)</translation>
    </message>
    <message>
        <source>AFM_Tracking</source>
        <translation>Слежение</translation>
    </message>
    <message>
        <source>AFM_Tracking_Human</source>
        <translation>Слежение (Человек)</translation>
    </message>
    <message>
        <source>AFM_Tracking_HumanAnimal</source>
        <translation>Слежение (Человек/Животное)</translation>
    </message>
    <message>
        <source>AFM_Tracking_FaceEye</source>
        <translation>Слежение (Лицо/Глаз)</translation>
    </message>
    <message>
        <source>AFM_Tracking_Detection</source>
        <translation>Слежение (Распознавание)</translation>
    </message>
    <message>
        <source>AFM_FullArea</source>
        <translation>Вся область</translation>
    </message>
    <message>
        <source>AFM_FullArea_Human</source>
        <translation>Вся область (Человек)</translation>
    </message>
    <message>
        <source>AFM_FullArea_HumanAnimal</source>
        <translation>Вся область (Человек/Животное)</translation>
    </message>
    <message>
        <source>AFM_FullArea_FaceEye</source>
        <translation>Вся область (Лицо/Глаз)</translation>
    </message>
    <message>
        <source>AFM_FullArea_Detection</source>
        <translation>Вся область (Распознавание)</translation>
    </message>
    <message>
        <source>AFM_VertHori</source>
        <translation>Зона (верт./гориз.)</translation>
    </message>
    <message>
        <source>AFM_VertHori_Human</source>
        <translation>Зона (верт./гориз.) (Человек)</translation>
    </message>
    <message>
        <source>AFM_VertHori_HumanAnimal</source>
        <translation>Зона (верт./гориз.) (Человек/Животное)</translation>
    </message>
    <message>
        <source>AFM_VertHori_FaceEye</source>
        <translation>Зона (верт./гориз.) (Лицо/Глаз)</translation>
    </message>
    <message>
        <source>AFM_VertHori_Detection</source>
        <translation>Зона (верт./гориз.) (Распознавание)</translation>
    </message>
    <message>
        <source>AFM_Ellipse</source>
        <translation>Зона (овал)</translation>
    </message>
    <message>
        <source>AFM_Ellipse_Human</source>
        <translation>Зона (овал) (Человек)</translation>
    </message>
    <message>
        <source>AFM_Ellipse_HumanAnimal</source>
        <translation>Зона (овал) (Человек/Животное)</translation>
    </message>
    <message>
        <source>AFM_Ellipse_FaceEye</source>
        <translation>Зона (овал) (Лицо/Глаз)</translation>
    </message>
    <message>
        <source>AFM_Ellipse_Detection</source>
        <translation>Зона (овал) (Распознавание)</translation>
    </message>
    <message>
        <source>AFM_1PointAux</source>
        <translation>1 зона+</translation>
    </message>
    <message>
        <source>AFM_1PointAux_Human</source>
        <translation>1 зона+ (Человек)</translation>
    </message>
    <message>
        <source>AFM_1PointAux_HumanAnimal</source>
        <translation>1 зона+ (Человек/Животное)</translation>
    </message>
    <message>
        <source>AFM_1PointAux_FaceEye</source>
        <translation>1 зона+ (Лицо/Глаз)</translation>
    </message>
    <message>
        <source>AFM_1PointAux_Detection</source>
        <translation>1 зона+ (Распознавание)</translation>
    </message>
    <message>
        <source>AFM_1Point</source>
        <translation>1 зона</translation>
    </message>
    <message>
        <source>AFM_1Point_Human</source>
        <translation>1 зона (Человек)</translation>
    </message>
    <message>
        <source>AFM_1Point_HumanAnimal</source>
        <translation>1 зона (Человек/Животное)</translation>
    </message>
    <message>
        <source>AFM_1Point_FaceEye</source>
        <translation>1 зона (Лицо/Глаз)</translation>
    </message>
    <message>
        <source>AFM_1Point_Detection</source>
        <translation>1 зона (Распознавание)</translation>
    </message>
    <message>
        <source>AFM_Detection_HumanEyeFaceBody</source>
        <translation>Человек: глаз/лицо/тело</translation>
    </message>
    <message>
        <source>AFM_Detection_HumanEyeFace</source>
        <translation>Человек: глаз/лицо</translation>
    </message>
    <message>
        <source>AFM_Detection_HumanStreet</source>
        <translation>Человек: улица</translation>
    </message>
    <message>
        <source>AFM_Detection_AnimalBody</source>
        <translation>Животное: тело</translation>
    </message>
    <message>
        <source>AFM_Detection_AnimalEyeBody</source>
        <translation>Животное: глаз/тело</translation>
    </message>
    <message>
        <source>AFM_Detection_Car_Whole</source>
        <translation>Автомобиль: целиком</translation>
    </message>
    <message>
        <source>AFM_Detection_Car_Priority</source>
        <translation>Автомобиль: приоритет</translation>
    </message>
    <message>
        <source>AFM_Detection_Car</source>
        <translation>Автомобиль</translation>
    </message>
    <message>
        <source>AFM_Detection_Bike_Whole</source>
        <translation>Мотоцикл: целиком</translation>
    </message>
    <message>
        <source>AFM_Detection_Bike_Helmet</source>
        <translation>Мотоцикл: шлем</translation>
    </message>
    <message>
        <source>AFM_Detection_Motorcycle</source>
        <translation>Мотоцикл</translation>
    </message>
    <message>
        <source>AFM_Detection_Train_Leading_Veh</source>
        <translation>Поезд: головной вагон</translation>
    </message>
    <message>
        <source>AFM_Detection_Train_Priority</source>
        <translation>Поезд: приоритет</translation>
    </message>
    <message>
        <source>AFM_Detection_Plane_Aircraft</source>
        <translation>Самолёт: целиком</translation>
    </message>
    <message>
        <source>AFM_Detection_Plane_Nose_Priority</source>
        <translation>Самолёт: нос</translation>
    </message>
    <message>
        <source>AFM_Detection_Bicycle_Whole</source>
        <translation>Велосипед: целиком</translation>
    </message>
    <message>
        <source>AFM_Detection_Bicycle_Priority</source>
        <translation>Велосипед: приоритет</translation>
    </message>
    <message>
        <source>Default Folder(Mac)</source>
        <translation>Папка по умолчанию</translation>
    </message>
    <message>
        <source>AFM_225Point</source>
        <translation>225 зон</translation>
    </message>
    <message>
        <source>AFM_Square</source>
        <translation>Зона (квадрат)</translation>
    </message>
    <message>
        <source>AFM_CustomVertical</source>
        <translation>Зона (вертикаль)</translation>
    </message>
    <message>
        <source>AFM_CustomHorizon</source>
        <translation>Зона (горизонталь)</translation>
    </message>
    <message>
        <source>AFM_CustomCenter</source>
        <translation>Зона (овал)</translation>
    </message>
    <message>
        <source>AFM_CustomC1</source>
        <translation>Польз. мульти 1</translation>
    </message>
    <message>
        <source>AFM_CustomC2</source>
        <translation>Польз. мульти 2</translation>
    </message>
    <message>
        <source>AFM_CustomC3</source>
        <translation>Польз. мульти 3</translation>
    </message>
    <message>
        <source>AFM_Pinpoint</source>
        <translation>Точечный</translation>
    </message>
    <message>
        <source>AFM_Custom1</source>
        <translation>Пользоват. 1</translation>
    </message>
    <message>
        <source>AFM_Custom2</source>
        <translation>Пользоват. 2</translation>
    </message>
    <message>
        <source>AFM_Custom3</source>
        <translation>Пользоват. 3</translation>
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
        <translation>Программная AE</translation>
    </message>
    <message>
        <source>AperturePriorityAE</source>
        <translation>Приоритет диафрагмы</translation>
    </message>
    <message>
        <source>ShutterPriorityAE</source>
        <translation>Приоритет выдержки</translation>
    </message>
    <message>
        <source>ManualExposure</source>
        <translation>Ручная экспозиция</translation>
    </message>
    <message>
        <source>IA_IntelligentAuto</source>
        <translation>Интеллектуальный авто</translation>
    </message>
    <message>
        <source>IA_IntelligentAutoPlus</source>
        <translation>Интеллектуальный авто плюс</translation>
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
        <translation>Серийная съёмка 6K 30p</translation>
    </message>
    <message>
        <source>6K_30p_Burst_SS</source>
        <translation>Серийная съёмка 6K 30p (S/S)</translation>
    </message>
    <message>
        <source>6K_30p_PreBurst</source>
        <translation>Предсерия 6K 30p</translation>
    </message>
    <message>
        <source>4K_60p_Burst</source>
        <translation>Серийная съёмка 4K 60p</translation>
    </message>
    <message>
        <source>4K_60p_Burst_SS</source>
        <translation>Серийная съёмка 4K 60p (S/S)</translation>
    </message>
    <message>
        <source>4K_60p_PreBurst</source>
        <translation>Предсерия 4K 60p</translation>
    </message>
    <message>
        <source>4K_30p_Burst</source>
        <translation>Серийная съёмка 4K 30p</translation>
    </message>
    <message>
        <source>4K_30p_Burst_SS</source>
        <translation>Серийная съёмка 4K 30p (S/S)</translation>
    </message>
    <message>
        <source>4K_30p_PreBurst</source>
        <translation>Предсерия 4K 30p</translation>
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
        <translation>SH пред.</translation>
    </message>
    <message>
        <source>SH75Pre</source>
        <translation>SH75 пред.</translation>
    </message>
    <message>
        <source>SH70Pre</source>
        <translation>SH70 пред.</translation>
    </message>
    <message>
        <source>SH60Pre</source>
        <translation>SH60 пред.</translation>
    </message>
    <message>
        <source>SH40Pre</source>
        <translation>SH40 пред.</translation>
    </message>
    <message>
        <source>SH30Pre</source>
        <translation>SH30 пред.</translation>
    </message>
    <message>
        <source>SH20Pre</source>
        <translation>SH20 пред.</translation>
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
        <translation>SH3 пред.</translation>
    </message>
    <message>
        <source>SH2Pre</source>
        <translation>SH2 пред.</translation>
    </message>
    <message>
        <source>SH1Pre</source>
        <translation>SH1 пред.</translation>
    </message>
    <message>
        <source>HighSpeedPlus</source>
        <translation>Высокая скорость плюс</translation>
    </message>
    <message>
        <source>HighSpeedPlusLiveView</source>
        <translation>Высокая скорость плюс с Live View</translation>
    </message>
    <message>
        <source>HighSpeed</source>
        <translation>Высокая скорость</translation>
    </message>
    <message>
        <source>HighSpeedLiveView</source>
        <translation>Высокая скорость с Live View</translation>
    </message>
    <message>
        <source>MiddleSpeedLiveView</source>
        <translation>Средняя скорость с Live View</translation>
    </message>
    <message>
        <source>LowSpeedLiveView</source>
        <translation>Низкая скорость с Live View</translation>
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
        <translation>10 с, 3 снимка</translation>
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
        <translation>Дневной свет</translation>
    </message>
    <message>
        <source>WB_Cloud</source>
        <translation>Облачно</translation>
    </message>
    <message>
        <source>WB_Shade</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>WB_Tengsten</source>
        <translation>Лампа накаливания</translation>
    </message>
    <message>
        <source>WB_Flash</source>
        <translation>Вспышка</translation>
    </message>
    <message>
        <source>WB_Keep</source>
        <translation>Установка белого 1</translation>
    </message>
    <message>
        <source>WB_Keep2</source>
        <translation>Установка белого 2</translation>
    </message>
    <message>
        <source>WB_Keep3</source>
        <translation>Установка белого 3</translation>
    </message>
    <message>
        <source>WB_Keep4</source>
        <translation>Установка белого 4</translation>
    </message>
    <message>
        <source>WB_K_Set</source>
        <translation>Цвет. темп. 1</translation>
    </message>
    <message>
        <source>WB_K_Set2</source>
        <translation>Цвет. темп. 2</translation>
    </message>
    <message>
        <source>WB_K_Set3</source>
        <translation>Цвет. темп. 3</translation>
    </message>
    <message>
        <source>WB_K_Set4</source>
        <translation>Цвет. темп. 4</translation>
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
        <translation>Многозонный</translation>
    </message>
    <message>
        <source>MM_Center</source>
        <translation>Центровзвешенный</translation>
    </message>
    <message>
        <source>MM_Spot</source>
        <translation>Точечный</translation>
    </message>
    <message>
        <source>MM_Highlight</source>
        <translation>По светам</translation>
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
        <translation>JPEG высокое</translation>
    </message>
    <message>
        <source>ImgInfoQ_Jpeg_Std</source>
        <translation>JPEG стандарт</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Jpeg_Fine</source>
        <translation>RAW+JPEG высокое</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Jpeg_Std</source>
        <translation>RAW+JPEG стандарт</translation>
    </message>
    <message>
        <source>ImgInfoQ_Heif_Fine</source>
        <translation>HEIF высокое</translation>
    </message>
    <message>
        <source>ImgInfoQ_Heif_Std</source>
        <translation>HEIF стандарт</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Heif_Fine</source>
        <translation>RAW+HEIF высокое</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Heif_Std</source>
        <translation>RAW+HEIF стандарт</translation>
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
        <translation>Интеллектуальный авто</translation>
    </message>
    <message>
        <source>Custom1</source>
        <translation>Пользоват. 1</translation>
    </message>
    <message>
        <source>Custom2</source>
        <translation>Пользоват. 2</translation>
    </message>
    <message>
        <source>Custom3</source>
        <translation>Пользовательский 3</translation>
    </message>
    <message>
        <source>CreativeControl</source>
        <translation>Творческий контроль</translation>
    </message>
    <message>
        <source>Custom4</source>
        <translation>Пользовательский 4</translation>
    </message>
    <message>
        <source>Custom5</source>
        <translation>Пользовательский 5</translation>
    </message>
    <message>
        <source>Custom6</source>
        <translation>Пользоват. 6</translation>
    </message>
    <message>
        <source>Custom7</source>
        <translation>Пользоват. 7</translation>
    </message>
    <message>
        <source>Custom8</source>
        <translation>Пользоват. 8</translation>
    </message>
    <message>
        <source>Custom9</source>
        <translation>Пользоват. 9</translation>
    </message>
    <message>
        <source>Custom10</source>
        <translation>Пользоват. 10</translation>
    </message>
    <message>
        <source>Custom11</source>
        <translation>Пользоват. 11</translation>
    </message>
    <message>
        <source>Custom12</source>
        <translation>Пользоват. 12</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Выразительный</translation>
    </message>
    <message>
        <source>Retro</source>
        <translation>Ретро</translation>
    </message>
    <message>
        <source>OldDays</source>
        <translation>Старые времена</translation>
    </message>
    <message>
        <source>HighKey</source>
        <translation>Высокий ключ</translation>
    </message>
    <message>
        <source>LowKey</source>
        <translation>Низкий ключ</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Сепия</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Монохром</translation>
    </message>
    <message>
        <source>DynamicMonochrome</source>
        <translation>Динамичный монохром</translation>
    </message>
    <message>
        <source>RoughMonochrome</source>
        <translation>Грубый монохром</translation>
    </message>
    <message>
        <source>SilkyMonochrome</source>
        <translation>Шелковистый монохром</translation>
    </message>
    <message>
        <source>ImpressiveArt</source>
        <translation>Впечатляющее искусство</translation>
    </message>
    <message>
        <source>HighDynamic</source>
        <translation>Высокая динамика</translation>
    </message>
    <message>
        <source>CrossProcess</source>
        <translation>Кросс-процесс</translation>
    </message>
    <message>
        <source>ToyPhoto</source>
        <translation>Игрушечное фото</translation>
    </message>
    <message>
        <source>ToyPop</source>
        <translation>Игрушечный поп</translation>
    </message>
    <message>
        <source>BleachBypass</source>
        <translation>Отбеливание с обходом</translation>
    </message>
    <message>
        <source>Diorama</source>
        <translation>Диорама</translation>
    </message>
    <message>
        <source>SoftFocus</source>
        <translation>Мягкий фокус</translation>
    </message>
    <message>
        <source>Fantasy</source>
        <translation>Фантазия</translation>
    </message>
    <message>
        <source>CrossFilter</source>
        <translation>Звёздный фильтр</translation>
    </message>
    <message>
        <source>OnePointColor</source>
        <translation>Выделение цвета</translation>
    </message>
    <message>
        <source>Sunshine</source>
        <translation>Солнечный свет</translation>
    </message>
    <message>
        <source>Beautiful</source>
        <translation>Красиво</translation>
    </message>
    <message>
        <source>SkinBeautiful</source>
        <translation>Красивая кожа</translation>
    </message>
    <message>
        <source>AgainstSoft</source>
        <translation>Контровой мягкий</translation>
    </message>
    <message>
        <source>AgainstHard</source>
        <translation>Контровой жёсткий</translation>
    </message>
    <message>
        <source>Heartwarming</source>
        <translation>Душевно</translation>
    </message>
    <message>
        <source>ChildrenCute</source>
        <translation>Милые дети</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Пейзаж</translation>
    </message>
    <message>
        <source>BlueSkyCool</source>
        <translation>Холодное голубое небо</translation>
    </message>
    <message>
        <source>FantasticSunset</source>
        <translation>Фантастический закат</translation>
    </message>
    <message>
        <source>ImpressiveSunset</source>
        <translation>Впечатляющий закат</translation>
    </message>
    <message>
        <source>SparklingWater</source>
        <translation>Сверкающая вода</translation>
    </message>
    <message>
        <source>NightBeatiful</source>
        <translation>Красивая ночь</translation>
    </message>
    <message>
        <source>NightCool</source>
        <translation>Холодная ночь</translation>
    </message>
    <message>
        <source>NightWarm</source>
        <translation>Тёплая ночь</translation>
    </message>
    <message>
        <source>NightArtistic</source>
        <translation>Художественная ночь</translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation>Иллюминация</translation>
    </message>
    <message>
        <source>NightHand</source>
        <translation>Ночь с рук</translation>
    </message>
    <message>
        <source>NightBack</source>
        <translation>Ночной портрет</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Цветы</translation>
    </message>
    <message>
        <source>Delicious</source>
        <translation>Еда</translation>
    </message>
    <message>
        <source>Sweets</source>
        <translation>Сладости</translation>
    </message>
    <message>
        <source>Pet</source>
        <translation>Питомец</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Спорт</translation>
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
        <translation>Одиночный</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Серийная съёмка</translation>
    </message>
    <message>
        <source>4K6K</source>
        <translation>Фото 6K/4K</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Пост-фокус</translation>
    </message>
    <message>
        <source>SelfTimer</source>
        <translation>Автоспуск</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Komadori</source>
        <translation>Покадровая анимация</translation>
    </message>
    <message>
        <source>HRS</source>
        <translation>Высокое разрешение</translation>
    </message>
    <message>
        <source>HANDHELD_HRS</source>
        <translation>Высокое разрешение с рук</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Брекетинг</translation>
    </message>
    <message>
        <source>Burst1</source>
        <translation>Серийная съёмка 1</translation>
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
        <translation>Авто</translation>
    </message>
    <message>
        <source>ImgInfoQ_Fine</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>ImgInfoQ_Std</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Fine</source>
        <translation>RAW+Высокое</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Std</source>
        <translation>RAW+Стандарт</translation>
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
        <translation>Диафрагма</translation>
    </message>
    <message>
        <source>RecPreviw_Exp_SS</source>
        <translation>Диафрагма/выдержка</translation>
    </message>
    <message>
        <source>RecPreviw_Off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>LvImgQ_Fine</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>LvImgQ_Std</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>LvImgQ_Low</source>
        <translation>Низкая</translation>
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
        <translation>Ручной</translation>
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
        <translation>Высокая</translation>
    </message>
    <message>
        <source>WirCP_Mid</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>WirCP_Low</source>
        <translation>Низкая</translation>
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
        <translation>Ручной</translation>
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
        <translation>Ручной</translation>
    </message>
    <message>
        <source>GFD_Off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>FlshM_Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>FlshM_Forced</source>
        <translation>Принудительно вкл.</translation>
    </message>
    <message>
        <source>FlshM_ForcedRedEye</source>
        <translation>Принуд. вкл./красные глаза</translation>
    </message>
    <message>
        <source>FlshM_SlowSync</source>
        <translation>Медл. синхр.</translation>
    </message>
    <message>
        <source>FlshM_SlowRedEye</source>
        <translation>Медл. синхр./красные глаза</translation>
    </message>
    <message>
        <source>FlshM_Forbid</source>
        <translation>Принудительно выкл.</translation>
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
        <translation>Стандартный просмотрщик</translation>
    </message>
    <message>
        <source>External Viewer</source>
        <translation>Внешний просмотрщик</translation>
    </message>
    <message>
        <source>PS_Style53</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>PS_Style00</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>PS_Style01</source>
        <translation>Яркий</translation>
    </message>
    <message>
        <source>PS_Style02</source>
        <translation>Естественный</translation>
    </message>
    <message>
        <source>PS_Style44</source>
        <translation>Классика</translation>
    </message>
    <message>
        <source>PS_Style18</source>
        <translation>Мягкий</translation>
    </message>
    <message>
        <source>PS_Style04</source>
        <translation>Пейзаж</translation>
    </message>
    <message>
        <source>PS_Style05</source>
        <translation>Портрет</translation>
    </message>
    <message>
        <source>PS_Style03</source>
        <translation>Плоский</translation>
    </message>
    <message>
        <source>PS_Style15</source>
        <translation>Кино</translation>
    </message>
    <message>
        <source>PS_Style17</source>
        <translation>Кино плоский</translation>
    </message>
    <message>
        <source>PS_Style45</source>
        <translation>Плёнка</translation>
    </message>
    <message>
        <source>PS_Style50</source>
        <translation>Тёплая плёнка</translation>
    </message>
    <message>
        <source>PS_Style06</source>
        <translation>Монохром</translation>
    </message>
    <message>
        <source>PS_Style11</source>
        <translation>Мягкий монохром</translation>
    </message>
    <message>
        <source>PS_Style12</source>
        <translation>Жёсткий монохром</translation>
    </message>
    <message>
        <source>PS_Style13</source>
        <translation>Сепия</translation>
    </message>
    <message>
        <source>PS_Style07</source>
        <translation>Приглушённый</translation>
    </message>
    <message>
        <source>PS_Style08</source>
        <translation>Светлый</translation>
    </message>
    <message>
        <source>PS_Style52</source>
        <translation>Высокий ключ</translation>
    </message>
    <message>
        <source>PS_Style41</source>
        <translation>Низкий ключ</translation>
    </message>
    <message>
        <source>PS_Style42</source>
        <translation>Ретро</translation>
    </message>
    <message>
        <source>PS_Style14</source>
        <translation>Видео 709</translation>
    </message>
    <message>
        <source>PS_Style10</source>
        <translation>Лог</translation>
    </message>
    <message>
        <source>PS_Style09</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>PS_Style40</source>
        <translation>Лог широкий</translation>
    </message>
    <message>
        <source>PS_Style51</source>
        <translation>Кино-лог</translation>
    </message>
    <message>
        <source>PS_Style49</source>
        <translation>LUT-вид</translation>
    </message>
    <message>
        <source>PS_Style43</source>
        <translation>Своя гамма</translation>
    </message>
    <message>
        <source>PS_Style16</source>
        <translation>Кино широкий</translation>
    </message>
    <message>
        <source>PS_Style48</source>
        <translation>Кино мягкий</translation>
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
        <translation>Свой 1</translation>
    </message>
    <message>
        <source>PS_Style35</source>
        <translation>Свой 2</translation>
    </message>
</context>
<context>
    <name>KTOptionDriveModeButton</name>
    <message>
        <source>Drive Mode</source>
        <translation>Режим съёмки кадров</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Серийная съёмка</translation>
    </message>
    <message>
        <source>SelfTimer</source>
        <translation>Автоспуск</translation>
    </message>
    <message>
        <source>4K6K</source>
        <translation>Фото 6K/4K</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Пост-фокус</translation>
    </message>
</context>
<context>
    <name>KTOverlayPhotoPopup</name>
    <message>
        <source>error_message_1</source>
        <translation>Не удалось прочитать файл. Проверьте указанный файл.</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Прозрачное наложение</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Файл изображения</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Выберите файл</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Postion</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Scaling(25 - 200%)</source>
        <translation>Масштаб (25 - 200%)</translation>
    </message>
    <message>
        <source>Rotation(-180 - 180°)</source>
        <translation>Поворот (-180 - 180°)</translation>
    </message>
    <message>
        <source>Ratio(0 - 100%)</source>
        <translation>Прозрачность (0 - 100%)</translation>
    </message>
    <message>
        <source>Reset setting</source>
        <translation>Сбросить к исходному</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>KTPreferenceOptionButton</name>
    <message>
        <source>SettingsFile_CannotOpen</source>
        <translation>Не удаётся открыть или полностью прочитать файл.</translation>
    </message>
    <message>
        <source>SettingsFile_Empty</source>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <source>SettingsFile_TooLarge</source>
        <translation>Файл больше 15 МБ; это не файл настроек камеры.</translation>
    </message>
    <message>
        <source>SettingsFile_AboveCameraLimit</source>
        <translation>Файл слишком велик для этой камеры.</translation>
    </message>
    <message>
        <source>SettingsFile_NotAccepted</source>
        <translation>Камера не приняла эти настройки.</translation>
    </message>
    <message>
        <source>SettingsFile_CannotWrite</source>
        <translation>Не удалось полностью записать файл.</translation>
    </message>
    <message>
        <source>SettingsFile_Busy</source>
        <translation>Выполняется другая передача настроек камеры.</translation>
    </message>
    <message>
        <source>SettingsFile_NoCamera</source>
        <translation>Нет подключённой камеры, которая может принять файл настроек.</translation>
    </message>
</context>
<context>
    <name>KTPreferenceWindow</name>
    <message>
        <source>Preference</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>title_message</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>fwup_message_1</source>
        <translation>(Прошло времени </translation>
    </message>
    <message>
        <source>fwup_message_2</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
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
        <translation>Место сохранения</translation>
    </message>
    <message>
        <source>Storage Folder</source>
        <translation>Папка импорта</translation>
    </message>
    <message>
        <source>Storage Folder URL Placeholder</source>
        <translation>Выберите папку.</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Storage Folder Date</source>
        <translation>Автоматически создавать подпапки по дате</translation>
    </message>
    <message>
        <source>Storage Folder Camera</source>
        <translation>Автоматически создавать подпапки по камере</translation>
    </message>
    <message>
        <source>Captured File Name</source>
        <translation>Имя импортируемого файла</translation>
    </message>
    <message>
        <source>Captured File Prefix Character</source>
        <translation>Введите&lt;br /&gt; префикс...</translation>
    </message>
    <message>
        <source>Captured File Start Number</source>
        <translation>Начальный номер:</translation>
    </message>
    <message>
        <source>Store File Name Camera</source>
        <translation>Добавлять имя устройства к имени файла</translation>
    </message>
    <message>
        <source>RAW TRANSFER</source>
        <translation>Передача файлов RAW</translation>
    </message>
    <message>
        <source>HLG SHOOTING</source>
        <translation>Фото HLG</translation>
    </message>
    <message>
        <source>HLG Transfer</source>
        <translation>    Передача фото HLG</translation>
    </message>
    <message>
        <source>Auto Display Review Images</source>
        <translation>Автоматически показывать снимок для просмотра</translation>
    </message>
    <message>
        <source>Show Trans Confirm Dialog</source>
        <translation>Показывать подтверждение передачи</translation>
    </message>
    <message>
        <source>Update F/W</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Camera Setting</source>
        <translation>Настройки камеры</translation>
    </message>
    <message>
        <source>Camera_setting_save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Camera_setting_restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Camera P/W</source>
        <translation>Пароль камеры</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Version Check at Startup</source>
        <translation>Проверять обновления при запуске</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>KTPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
</context>
<context>
    <name>KTSearchCameraListItem</name>
    <message>
        <source>usb</source>
        <translation>Подключение USB</translation>
    </message>
    <message>
        <source>encrypt</source>
        <translation>Обмен данными с этой камерой зашифрован.</translation>
    </message>
    <message>
        <source>unencrypted</source>
        <translation>Эта камера не поддерживает шифрование обмена данными.</translation>
    </message>
    <message>
        <source>boot</source>
        <translation>Подкл.</translation>
    </message>
    <message>
        <source>authorize</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>Имя устройства</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>Тип подкл.</translation>
    </message>
    <message>
        <source>ip</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>authorized</source>
        <translation>Эта камера уже подключалась ранее.</translation>
    </message>
    <message>
        <source>unauthorized</source>
        <translation>Эта камера ранее не подключалась, либо её безопасность невозможно подтвердить. &lt;br /&gt;(Если камера уже подключалась, проверьте, правильно ли установлены часы &lt;br /&gt;на компьютере и камере.)</translation>
    </message>
    <message>
        <source>All Cameras</source>
        <translation>Все камеры</translation>
    </message>
</context>
<context>
    <name>KTSearchCameraListWindow</name>
    <message>
        <source>SearchCameraInformation</source>
        <translation>Выберите камеру для подключения и нажмите кнопку [Начать].</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>StartMessage</source>
        <translation>Выберите камеру для подключения и нажмите кнопку [Начать].</translation>
    </message>
</context>
<context>
    <name>KTSubFunction</name>
    <message>
        <source>Get information of camera error.</source>
        <translation>Не удалось прочитать сведения о камере.</translation>
    </message>
</context>
<context>
    <name>KTVersionUpDialog</name>
    <message>
        <source>open_program_top</source>
        <translation>Опубликована программа обновления для </translation>
    </message>
    <message>
        <source>open_program_bottom</source>
        <translation>.</translation>
    </message>
    <message>
        <source>now_version_top</source>
        <translation>Текущая версия: </translation>
    </message>
    <message>
        <source>now_version_bottom</source>
        <translation> </translation>
    </message>
    <message>
        <source>new_version_top</source>
        <translation>Последняя версия: </translation>
    </message>
    <message>
        <source>new_version_sep1</source>
        <translation>.</translation>
    </message>
    <message>
        <source>open_web_page1</source>
        <translation>Закрыть приложение</translation>
    </message>
    <message>
        <source>open_web_page2</source>
        <translation>и сразу открыть страницу загрузки?</translation>
    </message>
    <message>
        <source>Yes_Button</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No_Button</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>karvotether::CustomDialog</name>
    <message>
        <source>Message_Complete</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Message_Failed</source>
        <translation>Не удалось.</translation>
    </message>
    <message>
        <source>power_mode_change_warning</source>
        <translation>Даже в режиме Zareru Connect потребляется энергия.&lt;br /&gt;&lt;br /&gt;Переключиться в режим Zareru Connect?</translation>
    </message>
    <message>
        <source>firmware_update_confirmation</source>
        <translation>После успешного обновления микропрограммы камера автоматически перезапустится.&lt;br /&gt;&lt;br /&gt;Начать обновление микропрограммы?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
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
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>transfer_error_camera_lost</source>
        <translation>Соединение с камерой было потеряно во время передачи.</translation>
    </message>
    <message>
        <source>transfer_error_transfer_failed</source>
        <translation>Не удалось передать файл с камеры.</translation>
    </message>
    <message>
        <source>transfer_error_too_large</source>
        <translation>Файл слишком велик для приёма.</translation>
    </message>
    <message>
        <source>transfer_error_cannot_write</source>
        <translation>Не удалось записать файл в папку.</translation>
    </message>
    <message>
        <source>transfer_error_message</source>
        <translation>Не удалось сохранить файл %1 на ПК.</translation>
    </message>
</context>
<context>
    <name>karvotether::PasswordInput</name>
    <message>
        <source>Set Password Message</source>
        <translation>Задайте пароль.</translation>
    </message>
    <message>
        <source>Enter Password Message</source>
        <translation>Введите пароль.</translation>
    </message>
    <message>
        <source>Camera Id</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Condition Info</source>
        <translation>Введите пароль, отвечающий следующим требованиям.</translation>
    </message>
    <message>
        <source>Number Character</source>
        <translation>Количество символов</translation>
    </message>
    <message>
        <source>NumberCharacter description</source>
        <translation>От 8 до 31.</translation>
    </message>
    <message>
        <source>Character Type</source>
        <translation>Типы символов</translation>
    </message>
    <message>
        <source>CharacterType description</source>
        <translation>Прописные и строчные латинские буквы, цифры</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Текущий пароль:</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Новый пароль:</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Новый пароль (для подтверждения):</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Message_Complete</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Message_Failed</source>
        <translation>Не удалось.</translation>
    </message>
    <message>
        <source>error_newpw_wrong_condition</source>
        <translation>Введите новый пароль, отвечающий следующим требованиям.</translation>
    </message>
    <message>
        <source>error_pw_incorrect</source>
        <translation>Текущий пароль неверен.&lt;br /&gt;&lt;br /&gt;Введите правильный пароль.</translation>
    </message>
    <message>
        <source>error_pw_different</source>
        <translation>Новый пароль и новый пароль, введённый для подтверждения, не совпадают.&lt;br /&gt;&lt;br /&gt;Введите правильный пароль.</translation>
    </message>
    <message>
        <source>KARVO Zareru</source>
        <translation>KARVO Zareru</translation>
    </message>
    <message>
        <source>Other Certificate Message</source>
        <translation>Этот узел предъявляет другой сертификат, чем сопряжённая камера с этим серийным номером. Пароль камеры сделает доверенным этот сертификат вместо прежнего.</translation>
    </message>
</context>
<context>
    <name>karvotether::XmlDownloadManager</name>
    <message>
        <source>URL</source>
        <translation>https://update.karvo.invalid/zareru/ru/version.xml</translation>
    </message>
</context>
</TS>
