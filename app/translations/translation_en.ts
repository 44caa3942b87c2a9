<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KTCCPopup</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KTCameraListButton2</name>
    <message>
        <source>All Cameras</source>
        <translation>All Cameras</translation>
    </message>
</context>
<context>
    <name>KTCameraListWindow2</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>KTConnectWindow</name>
    <message>
        <source>connecting ...</source>
        <translation>KARVO is connected to the PC.</translation>
    </message>
    <message>
        <source>Please connect to device</source>
        <translation>Connect KARVO to the PC.</translation>
    </message>
</context>
<context>
    <name>KTFlashComponentsProvider</name>
    <message>
        <source>Flash Light Manual</source>
        <translation>Manual Flash Adjust.</translation>
    </message>
    <message>
        <source>Flash Light Adjustment</source>
        <translation>Flash Adjust.</translation>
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
        <translation>Cancel</translation>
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
        <translation>Manual Flash Adjust.</translation>
    </message>
    <message>
        <source>Flash Light Adjustment</source>
        <translation>Flash Adjust.</translation>
    </message>
    <message>
        <source>Flash Dimmer</source>
        <translation>Firing Mode</translation>
    </message>
    <message>
        <source>Flash Mode</source>
        <translation>Flash Mode</translation>
    </message>
    <message>
        <source>Flash Sync</source>
        <translation>Flash Synchro</translation>
    </message>
    <message>
        <source>Exposure Link</source>
        <translation>Auto Exposure Comp.</translation>
    </message>
    <message>
        <source>Flash Intensity Setting</source>
        <translation>Flash Adjust.</translation>
    </message>
    <message>
        <source>Manual Flash Emission Setting</source>
        <translation>Manual Flash Adjust.</translation>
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
        <translation>Wireless Channel</translation>
    </message>
    <message>
        <source>Wireless FP</source>
        <translation>Wireless FP</translation>
    </message>
    <message>
        <source>Wireless Light Intensity</source>
        <translation>Communication Light</translation>
    </message>
    <message>
        <source>Built-in Flash</source>
        <translation>External Flash</translation>
    </message>
    <message>
        <source>A Group</source>
        <translation>A Group</translation>
    </message>
    <message>
        <source>B Group</source>
        <translation>B Group</translation>
    </message>
    <message>
        <source>C Group</source>
        <translation>C Group</translation>
    </message>
    <message>
        <source>Test Emission</source>
        <translation>Test Flash</translation>
    </message>
</context>
<context>
    <name>KTGridPopup</name>
    <message>
        <source>grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>3x3</source>
        <translation>3 x 3</translation>
    </message>
    <message>
        <source>2x2</source>
        <translation>2 x 2 + Diagonal Lines</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>horizon num</source>
        <translation>Horizontal Number</translation>
    </message>
    <message>
        <source>vertical num</source>
        <translation>Vertical Number</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>cross line</source>
        <translation>Display Diagonal Lines</translation>
    </message>
</context>
<context>
    <name>KTGuideLinePopup</name>
    <message>
        <source>guideline</source>
        <translation>Guide Line</translation>
    </message>
    <message>
        <source>Vertical 1</source>
        <translation>Vertical Direction 1</translation>
    </message>
    <message>
        <source>Vertical 2</source>
        <translation>Vertical Direction 2</translation>
    </message>
    <message>
        <source>Holizon 1</source>
        <translation>Horizontal&lt;br /&gt;Direction 1</translation>
    </message>
    <message>
        <source>Holizon 2</source>
        <translation>Horizontal&lt;br /&gt;Direction 2</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Thickness</translation>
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
        <translation>Creating black frame image for&lt;br /&gt;Noise Reduction.&lt;br /&gt;Please wait.</translation>
    </message>
    <message>
        <source>Message-1</source>
        <translation>Set the shutter speed and ISO&lt;br /&gt;sensitivity before pressing&lt;br /&gt;the shutter button to create&lt;br /&gt;a black frame image for&lt;br /&gt;Noise Reduction.</translation>
    </message>
    <message>
        <source>Message-2-2</source>
        <translation>Live View Composite starts&lt;br /&gt;after shutter button is pressed.</translation>
    </message>
    <message>
        <source>Message-4</source>
        <translation>Processing</translation>
    </message>
</context>
<context>
    <name>KTLiveViewControlItem</name>
    <message>
        <source>WB Settings</source>
        <translation>WB Settings</translation>
    </message>
    <message>
        <source>AF Area</source>
        <translation>AF Area</translation>
    </message>
    <message>
        <source>One-Shot AF</source>
        <translation>One-Shot AF</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Guideline</source>
        <translation>Guideline</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>MF Zoom</source>
        <translation>MF Zoom</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>MF Adjust</source>
        <translation>MF Adjust.</translation>
    </message>
    <message>
        <source>Please Change to Single View</source>
        <translation>Switch to single display (1 screen) when operating the menu.</translation>
    </message>
    <message>
        <source>Level Indicator</source>
        <translation>Level Indicator</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>LiveView Rotation</source>
        <translation>LiveView Rotation</translation>
    </message>
</context>
<context>
    <name>KTLiveViewOptionButtons</name>
    <message>
        <source>Aspect Ratio</source>
        <translation>Aspect Ratio</translation>
    </message>
    <message>
        <source>Monitor Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Image Quality</translation>
    </message>
</context>
<context>
    <name>KTLiveViewWindow</name>
    <message>
        <source>camera_ip_live_streaming</source>
        <translation>The preview image of the camera cannot be displayed because streaming is being carried out.</translation>
    </message>
    <message>
        <source>camera_operating</source>
        <translation>Carrying out Camera Operation</translation>
    </message>
    <message>
        <source>camera_get_capability</source>
        <translation>getting update information from camera</translation>
    </message>
</context>
<context>
    <name>KTMainMQComponentsProvider</name>
    <message>
        <source>MQD_ALL</source>
        <translation>ANY</translation>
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
        <translation>Available</translation>
    </message>
    <message>
        <source>MQD_HDMI_ONLY_POSSIBLE</source>
        <translation>Available only HDMI</translation>
    </message>
</context>
<context>
    <name>KTMainMovieQualityFilterPopup</name>
    <message>
        <source>Filter condition</source>
        <translation>Filtering Options</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Results: **</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>Number of pixels</source>
        <translation>Resolution</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KTMainMovieQualityPopup</name>
    <message>
        <source>Video quality</source>
        <translation>Motion Pic. Rec Quality</translation>
    </message>
    <message>
        <source>Refine</source>
        <translation>Filtering</translation>
    </message>
    <message>
        <source>Number of pixels</source>
        <translation>Resolution</translation>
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
        <translation>bps</translation>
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
        <translation>Filtering Options</translation>
    </message>
</context>
<context>
    <name>KTMainObject</name>
    <message>
        <source>Internal error.</source>
        <translation>An internal error occurred.</translation>
    </message>
    <message>
        <source>Connect error_msg1</source>
        <translation>Failed to connect to the camera.</translation>
    </message>
    <message>
        <source>Connect error_msg2</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Connect error_msg3</source>
        <translation>Error code</translation>
    </message>
    <message>
        <source>Connect error_msg4</source>
        <translation>Please check that the clocks on your computer and camera are set correctly.</translation>
    </message>
    <message>
        <source>Connect error_msg4_1</source>
        <translation>1. Check the time zone.</translation>
    </message>
    <message>
        <source>Connect error_msg4_2</source>
        <translation>2. Check the daylight saving time.</translation>
    </message>
    <message>
        <source>Connect error_msg4_3</source>
        <translation>3. Check the clock.</translation>
    </message>
    <message>
        <source>Connect error_msg5</source>
        <translation>Another program is using the camera. Close it (or unmount the camera in the file manager) and connect again.</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1 : %2</translation>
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
        <translation>Yellow</translation>
    </message>
    <message>
        <source>PF_Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>PF_Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>PF_Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>PG_Off</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>PG_Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>PG_Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>PG_High</source>
        <translation>High</translation>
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
        <translation>MANUAL</translation>
    </message>
    <message>
        <source>PD_Auto</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>PD_Low</source>
        <translation>LOW</translation>
    </message>
    <message>
        <source>PD_High</source>
        <translation>HIGH</translation>
    </message>
    <message>
        <source>PSC_Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>PSC_HighLight</source>
        <translation>Highlight</translation>
    </message>
    <message>
        <source>PSC_Shadow</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>PSC_Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>PSC_ColorTone</source>
        <translation>Color Tone</translation>
    </message>
    <message>
        <source>PSC_ChromaPhase</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>PSC_Filter</source>
        <translation>Filter Effect</translation>
    </message>
    <message>
        <source>PSC_Grain</source>
        <translation>Grain Effect</translation>
    </message>
    <message>
        <source>PSC_Grain_Color</source>
        <translation>Color Noise</translation>
    </message>
    <message>
        <source>PSC_Sharpness</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>PSC_NoiseReduct</source>
        <translation>Noise Reduction</translation>
    </message>
    <message>
        <source>PSC_KneeMode</source>
        <translation>Knee</translation>
    </message>
    <message>
        <source>PSC_ISO</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>PSC_WB</source>
        <translation>White Balance</translation>
    </message>
    <message>
        <source>PSC_GainSetting</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>PSC_BasePhotoStyle</source>
        <translation>Base Photo Style</translation>
    </message>
    <message>
        <source>PSC_LUTBasePhotoStyle</source>
        <translation>LUT Base Photo Style</translation>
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
        <translation>LUT Density</translation>
    </message>
    <message>
        <source>PSC_LUT2</source>
        <translation>LUT 2</translation>
    </message>
    <message>
        <source>PSC_Density2</source>
        <translation>LUT 2 Density</translation>
    </message>
    <message>
        <source>PSC_Density1</source>
        <translation>LUT 1 Density</translation>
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
        <translation>Photo Style</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KTMainWBPopup</name>
    <message>
        <source>WB Adjust</source>
        <translation>WB Adjust</translation>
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
        <translation>Ok</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KTMainWindow</name>
    <message>
        <source>WB Tuning</source>
        <translation>WB Tuning</translation>
    </message>
    <message>
        <source>wb_error_message</source>
        <translation>White set failed!!</translation>
    </message>
    <message>
        <source>sd_error_message_1</source>
        <translation>No memory card</translation>
    </message>
    <message>
        <source>sd_error_message_2</source>
        <translation>Memory card is write protected</translation>
    </message>
    <message>
        <source>sd_error_message_3</source>
        <translation>Memory Card Error</translation>
    </message>
    <message>
        <source>setting_error_message</source>
        <translation>Operation cannot currently be performed.</translation>
    </message>
    <message>
        <source>confirm_message_14</source>
        <translation>Change your video to a file format other than AVCHD.</translation>
    </message>
    <message>
        <source>Failed to copy the file.</source>
        <translation>Failed to copy the file.</translation>
    </message>
    <message>
        <source>sd_error_message_4</source>
        <translation>Memory card full</translation>
    </message>
    <message>
        <source>confirm_message_1</source>
        <translation>Operation from a PC cannot be performed during transfer.</translation>
    </message>
    <message>
        <source>confirm_message_2</source>
        <translation>Would you like to import the video you shot to the PC?</translation>
    </message>
    <message>
        <source>confirm_message_3</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>confirm_message_4</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>confirm_message_5</source>
        <translation>(Importing may take time to complete)</translation>
    </message>
    <message>
        <source>confirm_message_6</source>
        <translation>If you choose No, you can copy the video from the memory card later.</translation>
    </message>
    <message>
        <source>confirm_message_7</source>
        <translation>Importing</translation>
    </message>
    <message>
        <source>confirm_message_8</source>
        <translation>(Time Elapsed </translation>
    </message>
    <message>
        <source>confirm_message_9</source>
        <translation>)</translation>
    </message>
    <message>
        <source>confirm_message_10</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>confirm_message_11</source>
        <translation>Are you sure you would like to cancel import?</translation>
    </message>
    <message>
        <source>confirm_message_12</source>
        <translation>To copy your video to a PC,</translation>
    </message>
    <message>
        <source>confirm_message_13</source>
        <translation>you must copy from the memory card.</translation>
    </message>
    <message>
        <source>confirm_message_15</source>
        <translation>Would you like to import the 6K/4K photo you shot?</translation>
    </message>
    <message>
        <source>confirm_message_16</source>
        <translation>Number of photos transferred:</translation>
    </message>
    <message>
        <source>confirm_message_17</source>
        <translation> </translation>
    </message>
    <message>
        <source>confirm_message_18</source>
        <translation>(Importing may take time to complete)</translation>
    </message>
    <message>
        <source>confirm_message_19</source>
        <translation>If you choose No, crop the photo on the camera and copy it from the memory card.</translation>
    </message>
    <message>
        <source>confirm_message_20</source>
        <translation>To copy your 6K/4K photo to a PC,</translation>
    </message>
    <message>
        <source>confirm_message_21</source>
        <translation>you must crop the photo on the camera then copy the photo from the memory card.</translation>
    </message>
    <message>
        <source>confirm_message_22</source>
        <translation>Number of files</translation>
    </message>
    <message>
        <source>ERR-9</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-11</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-12</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-14</source>
        <translation>Please set the clock</translation>
    </message>
    <message>
        <source>ERR-16</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-56</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-70</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-104</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-107</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-108</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-129</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-130</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-186</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-188</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-369</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-378</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-387</source>
        <translation>System Error</translation>
    </message>
    <message>
        <source>ERR-388</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-389</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-390</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-396</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-397</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-461</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-463</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-464</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-466</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-467</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-468</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-469</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-470</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-471</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-472</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-486</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-487</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-488</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-499</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-500</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-527</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-529</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-588</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-598</source>
        <translation>The camera will be powered off&lt;br /&gt;due to overheating.&lt;br /&gt;Please wait for it to cool down.</translation>
    </message>
    <message>
        <source>ERR-610</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-611</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-612</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-613</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-614</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-615</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-617</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-618</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-621</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-622</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-624</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-625</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-626</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-629</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-630</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-631</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-632</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-633</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-634</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-635</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-636</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-639</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-640</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-641</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-644</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-646</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-647</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-649</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-650</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-652</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-655</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-656</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-660</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-661</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-662</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
    </message>
    <message>
        <source>ERR-663</source>
        <translation>Camera error. Turn the camera off and on again.</translation>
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
        <translation>CAMERA LIST</translation>
    </message>
    <message>
        <source>ShootingMode</source>
        <translation>Shooting Mode</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Aperture</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>Shutter Speed</translation>
    </message>
    <message>
        <source>Drive Mode</source>
        <translation>Drive Mode</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>White Balance</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Picture Size</source>
        <translation>Picture Size</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Picture Quality</translation>
    </message>
    <message>
        <source>Motion Picture Quality</source>
        <translation>Motion Picture Quality</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>Focus Mode</translation>
    </message>
    <message>
        <source>AF Mode</source>
        <translation>AF Mode</translation>
    </message>
    <message>
        <source>Photo Style</source>
        <translation>Photo Style</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Metering Mode</translation>
    </message>
    <message>
        <source>WB Color Temp.</source>
        <translation>WB Color Temp.</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Movie</translation>
    </message>
    <message>
        <source>SQMotion</source>
        <translation>Slow &amp; Quick</translation>
    </message>
    <message>
        <source>CreativeControl</source>
        <translation>Creative Control</translation>
    </message>
    <message>
        <source>CreativeVideo</source>
        <translation>Creative Video</translation>
    </message>
    <message>
        <source>IntelligentAuto</source>
        <translation>Intelligent Auto</translation>
    </message>
    <message>
        <source>Custom3</source>
        <translation>Custom 3</translation>
    </message>
    <message>
        <source>Custom4</source>
        <translation>Custom 4</translation>
    </message>
    <message>
        <source>Custom5</source>
        <translation>Custom 5</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Burst</translation>
    </message>
    <message>
        <source>Burst1</source>
        <translation>Burst 1</translation>
    </message>
    <message>
        <source>SelfTimer</source>
        <translation>Self-timer</translation>
    </message>
    <message>
        <source>4K6K</source>
        <translation>6K/4K Photo</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Post Focus</translation>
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
        <translation>An error has occurred in the camera.</translation>
    </message>
    <message>
        <source>Error Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Error Date-time</source>
        <translation>Error date and time</translation>
    </message>
    <message>
        <source>Error Code</source>
        <translation>Error code</translation>
    </message>
    <message>
        <source>Error Content</source>
        <translation>Error content</translation>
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
        <translation>Shooting Mode</translation>
    </message>
    <message>
        <source>CreativeControl</source>
        <translation>Creative Control</translation>
    </message>
</context>
<context>
    <name>KTOptionComponentsProvider</name>
    <message>
        <source>SD Card</source>
        <translation>Memory card</translation>
    </message>
    <message>
        <source>SD Card + PC</source>
        <translation>Memory card + PC</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Default Folder(Win)</source>
        <translation>Default Folder</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>User Setting</translation>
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
        <translation>8K-Res.</translation>
    </message>
    <message>
        <source>Full-Res.</source>
        <translation>Full-Res.</translation>
    </message>
    <message>
        <source>4K-Res.</source>
        <translation>4K-Res.</translation>
    </message>
    <message>
        <source>Default File Name</source>
        <translation>Original File Name</translation>
    </message>
    <message>
        <source>SFT_Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>CreativeVideo</source>
        <translation>Creative Video</translation>
    </message>
    <message>
        <source>CreativeVideo-P</source>
        <translation>Creative Video P</translation>
    </message>
    <message>
        <source>Video-P</source>
        <translation>Movie P</translation>
    </message>
    <message>
        <source>CreativeVideo-A</source>
        <translation>Creative Video A</translation>
    </message>
    <message>
        <source>Video-A</source>
        <translation>Movie A</translation>
    </message>
    <message>
        <source>CreativeVideo-S</source>
        <translation>Creative Video S</translation>
    </message>
    <message>
        <source>Video-S</source>
        <translation>Movie S</translation>
    </message>
    <message>
        <source>CreativeVideo-M</source>
        <translation>Creative Video M</translation>
    </message>
    <message>
        <source>Video-M</source>
        <translation>Movie M</translation>
    </message>
    <message>
        <source>AFM_Face</source>
        <translation>Face/Eye Detection</translation>
    </message>
    <message>
        <source>AFM_AutoRe</source>
        <translation>Auto Detection</translation>
    </message>
    <message>
        <source>AFM_AutoRe_Human</source>
        <translation>Auto Detection (Human)</translation>
    </message>
    <message>
        <source>AFM_AutoRe_HumanAnimal</source>
        <translation>Auto Detection (Human/Animal)</translation>
    </message>
    <message>
        <source>AFM_Tracking</source>
        <translation>Tracking</translation>
    </message>
    <message>
        <source>AFM_Tracking_Human</source>
        <translation>Tracking (Human)</translation>
    </message>
    <message>
        <source>AFM_Tracking_HumanAnimal</source>
        <translation>Tracking (Human/Animal)</translation>
    </message>
    <message>
        <source>AFM_Tracking_FaceEye</source>
        <translation>Tracking (Face/Eye)</translation>
    </message>
    <message>
        <source>AFM_Tracking_Detection</source>
        <translation>Tracking (Detection)</translation>
    </message>
    <message>
        <source>AFM_FullArea</source>
        <translation>Full Area</translation>
    </message>
    <message>
        <source>AFM_FullArea_Human</source>
        <translation>Full Area (Human)</translation>
    </message>
    <message>
        <source>AFM_FullArea_HumanAnimal</source>
        <translation>Full Area (Human/Animal)</translation>
    </message>
    <message>
        <source>AFM_FullArea_FaceEye</source>
        <translation>Full Area (Face/Eye)</translation>
    </message>
    <message>
        <source>AFM_FullArea_Detection</source>
        <translation>Full Area (Detection)</translation>
    </message>
    <message>
        <source>AFM_VertHori</source>
        <translation>Zone (Vert./Horiz.)</translation>
    </message>
    <message>
        <source>AFM_VertHori_Human</source>
        <translation>Zone (Vert./Horiz.) (Human)</translation>
    </message>
    <message>
        <source>AFM_VertHori_HumanAnimal</source>
        <translation>Zone (Vert./Horiz.) (Human/Animal)</translation>
    </message>
    <message>
        <source>AFM_VertHori_FaceEye</source>
        <translation>Zone (Vert./Horiz.) (Face/Eye)</translation>
    </message>
    <message>
        <source>AFM_VertHori_Detection</source>
        <translation>Zone (Vert./Horiz.) (Detection)</translation>
    </message>
    <message>
        <source>AFM_Ellipse</source>
        <translation>Zone (Oval)</translation>
    </message>
    <message>
        <source>AFM_Ellipse_Human</source>
        <translation>Zone (Oval) (Human)</translation>
    </message>
    <message>
        <source>AFM_Ellipse_HumanAnimal</source>
        <translation>Zone (Oval) (Human/Animal)</translation>
    </message>
    <message>
        <source>AFM_Ellipse_FaceEye</source>
        <translation>Zone (Oval) (Face/Eye)</translation>
    </message>
    <message>
        <source>AFM_Ellipse_Detection</source>
        <translation>Zone (Oval) (Detection)</translation>
    </message>
    <message>
        <source>AFM_1PointAux</source>
        <translation>1-Area+</translation>
    </message>
    <message>
        <source>AFM_1PointAux_Human</source>
        <translation>1-Area+ (Human)</translation>
    </message>
    <message>
        <source>AFM_1PointAux_HumanAnimal</source>
        <translation>1-Area+ (Human/Animal)</translation>
    </message>
    <message>
        <source>AFM_1PointAux_FaceEye</source>
        <translation>1-Area+ (Face/Eye)</translation>
    </message>
    <message>
        <source>AFM_1PointAux_Detection</source>
        <translation>1-Area+ (Detection)</translation>
    </message>
    <message>
        <source>AFM_1Point</source>
        <translation>1-Area</translation>
    </message>
    <message>
        <source>AFM_1Point_Human</source>
        <translation>1-Area (Human)</translation>
    </message>
    <message>
        <source>AFM_1Point_HumanAnimal</source>
        <translation>1-Area (Human/Animal)</translation>
    </message>
    <message>
        <source>AFM_1Point_FaceEye</source>
        <translation>1-Area (Face/Eye)</translation>
    </message>
    <message>
        <source>AFM_1Point_Detection</source>
        <translation>1-Area (Detection)</translation>
    </message>
    <message>
        <source>AFM_Detection_HumanEyeFaceBody</source>
        <translation>Human: Eye/Face/Body</translation>
    </message>
    <message>
        <source>AFM_Detection_HumanEyeFace</source>
        <translation>Human: Eye/Face</translation>
    </message>
    <message>
        <source>AFM_Detection_HumanStreet</source>
        <translation>Human: Street</translation>
    </message>
    <message>
        <source>AFM_Detection_AnimalBody</source>
        <translation>Animal: Body</translation>
    </message>
    <message>
        <source>AFM_Detection_AnimalEyeBody</source>
        <translation>Animal: Eye/Body</translation>
    </message>
    <message>
        <source>AFM_Detection_Car_Whole</source>
        <translation>Car: Whole</translation>
    </message>
    <message>
        <source>AFM_Detection_Car_Priority</source>
        <translation>Car: Priority</translation>
    </message>
    <message>
        <source>AFM_Detection_Car</source>
        <translation>Car</translation>
    </message>
    <message>
        <source>AFM_Detection_Bike_Whole</source>
        <translation>Motorcycle: Whole</translation>
    </message>
    <message>
        <source>AFM_Detection_Bike_Helmet</source>
        <translation>Motorcycle: Helmet</translation>
    </message>
    <message>
        <source>AFM_Detection_Motorcycle</source>
        <translation>Motorcycle</translation>
    </message>
    <message>
        <source>AFM_Detection_Train_Leading_Veh</source>
        <translation>Train: Leading Car</translation>
    </message>
    <message>
        <source>AFM_Detection_Train_Priority</source>
        <translation>Train: Priority</translation>
    </message>
    <message>
        <source>AFM_Detection_Plane_Aircraft</source>
        <translation>Airplane: Whole</translation>
    </message>
    <message>
        <source>AFM_Detection_Plane_Nose_Priority</source>
        <translation>Airplane: Nose</translation>
    </message>
    <message>
        <source>AFM_Detection_Bicycle_Whole</source>
        <translation>Bicycle: Whole</translation>
    </message>
    <message>
        <source>AFM_Detection_Bicycle_Priority</source>
        <translation>Bicycle: Priority</translation>
    </message>
    <message>
        <source>Default Folder(Mac)</source>
        <translation>Default Folder</translation>
    </message>
    <message>
        <source>AFM_225Point</source>
        <translation>225-Area</translation>
    </message>
    <message>
        <source>AFM_Square</source>
        <translation>Zone (Square)</translation>
    </message>
    <message>
        <source>AFM_CustomVertical</source>
        <translation>Zone (Vertical)</translation>
    </message>
    <message>
        <source>AFM_CustomHorizon</source>
        <translation>Zone (Horizontal)</translation>
    </message>
    <message>
        <source>AFM_CustomCenter</source>
        <translation>Zone (Oval)</translation>
    </message>
    <message>
        <source>AFM_CustomC1</source>
        <translation>Custom Multi 1</translation>
    </message>
    <message>
        <source>AFM_CustomC2</source>
        <translation>Custom Multi 2</translation>
    </message>
    <message>
        <source>AFM_CustomC3</source>
        <translation>Custom Multi 3</translation>
    </message>
    <message>
        <source>AFM_Pinpoint</source>
        <translation>Pinpoint</translation>
    </message>
    <message>
        <source>AFM_Custom1</source>
        <translation>Custom 1</translation>
    </message>
    <message>
        <source>AFM_Custom2</source>
        <translation>Custom 2</translation>
    </message>
    <message>
        <source>AFM_Custom3</source>
        <translation>Custom 3</translation>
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
        <translation>Program AE</translation>
    </message>
    <message>
        <source>AperturePriorityAE</source>
        <translation>Aperture Priority</translation>
    </message>
    <message>
        <source>ShutterPriorityAE</source>
        <translation>Shutter Priority</translation>
    </message>
    <message>
        <source>ManualExposure</source>
        <translation>Manual Exposure</translation>
    </message>
    <message>
        <source>IA_IntelligentAuto</source>
        <translation>Intelligent Auto</translation>
    </message>
    <message>
        <source>IA_IntelligentAutoPlus</source>
        <translation>Intelligent Auto Plus</translation>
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
        <translation>6K 30p Burst</translation>
    </message>
    <message>
        <source>6K_30p_Burst_SS</source>
        <translation>6K 30p Burst (S/S)</translation>
    </message>
    <message>
        <source>6K_30p_PreBurst</source>
        <translation>6K 30p Pre-Burst</translation>
    </message>
    <message>
        <source>4K_60p_Burst</source>
        <translation>4K 60p Burst</translation>
    </message>
    <message>
        <source>4K_60p_Burst_SS</source>
        <translation>4K 60p Burst (S/S)</translation>
    </message>
    <message>
        <source>4K_60p_PreBurst</source>
        <translation>4K 60p Pre-Burst</translation>
    </message>
    <message>
        <source>4K_30p_Burst</source>
        <translation>4K 30p Burst</translation>
    </message>
    <message>
        <source>4K_30p_Burst_SS</source>
        <translation>4K 30p Burst (S/S)</translation>
    </message>
    <message>
        <source>4K_30p_PreBurst</source>
        <translation>4K 30p Pre-Burst</translation>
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
        <translation>SH Pre</translation>
    </message>
    <message>
        <source>SH75Pre</source>
        <translation>SH75 Pre</translation>
    </message>
    <message>
        <source>SH70Pre</source>
        <translation>SH70 Pre</translation>
    </message>
    <message>
        <source>SH60Pre</source>
        <translation>SH60 Pre</translation>
    </message>
    <message>
        <source>SH40Pre</source>
        <translation>SH40 Pre</translation>
    </message>
    <message>
        <source>SH30Pre</source>
        <translation>SH30 Pre</translation>
    </message>
    <message>
        <source>SH20Pre</source>
        <translation>SH20 Pre</translation>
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
        <translation>SH3 Pre</translation>
    </message>
    <message>
        <source>SH2Pre</source>
        <translation>SH2 Pre</translation>
    </message>
    <message>
        <source>SH1Pre</source>
        <translation>SH1 Pre</translation>
    </message>
    <message>
        <source>HighSpeedPlus</source>
        <translation>High Speed Plus</translation>
    </message>
    <message>
        <source>HighSpeedPlusLiveView</source>
        <translation>High Speed Plus Live View</translation>
    </message>
    <message>
        <source>HighSpeed</source>
        <translation>High Speed</translation>
    </message>
    <message>
        <source>HighSpeedLiveView</source>
        <translation>High Speed Live View</translation>
    </message>
    <message>
        <source>MiddleSpeedLiveView</source>
        <translation>Middle Speed Live View</translation>
    </message>
    <message>
        <source>LowSpeedLiveView</source>
        <translation>Low Speed Live View</translation>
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
        <translation>10 s, 3 pictures</translation>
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
        <translation>Daylight</translation>
    </message>
    <message>
        <source>WB_Cloud</source>
        <translation>Cloudy</translation>
    </message>
    <message>
        <source>WB_Shade</source>
        <translation>Shade</translation>
    </message>
    <message>
        <source>WB_Tengsten</source>
        <translation>Incandescent</translation>
    </message>
    <message>
        <source>WB_Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>WB_Keep</source>
        <translation>White Set 1</translation>
    </message>
    <message>
        <source>WB_Keep2</source>
        <translation>White Set 2</translation>
    </message>
    <message>
        <source>WB_Keep3</source>
        <translation>White Set 3</translation>
    </message>
    <message>
        <source>WB_Keep4</source>
        <translation>White Set 4</translation>
    </message>
    <message>
        <source>WB_K_Set</source>
        <translation>Color Temp. 1</translation>
    </message>
    <message>
        <source>WB_K_Set2</source>
        <translation>Color Temp. 2</translation>
    </message>
    <message>
        <source>WB_K_Set3</source>
        <translation>Color Temp. 3</translation>
    </message>
    <message>
        <source>WB_K_Set4</source>
        <translation>Color Temp. 4</translation>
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
        <translation>Multiple</translation>
    </message>
    <message>
        <source>MM_Center</source>
        <translation>Center Weighted</translation>
    </message>
    <message>
        <source>MM_Spot</source>
        <translation>Spot</translation>
    </message>
    <message>
        <source>MM_Highlight</source>
        <translation>Highlight Weighted</translation>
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
        <translation>JPEG Fine</translation>
    </message>
    <message>
        <source>ImgInfoQ_Jpeg_Std</source>
        <translation>JPEG Standard</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Jpeg_Fine</source>
        <translation>RAW+JPEG Fine</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Jpeg_Std</source>
        <translation>RAW+JPEG Standard</translation>
    </message>
    <message>
        <source>ImgInfoQ_Heif_Fine</source>
        <translation>HEIF Fine</translation>
    </message>
    <message>
        <source>ImgInfoQ_Heif_Std</source>
        <translation>HEIF Standard</translation>
    </message>
    <message>
        <source>ImgInfoQ_Raw_Heif_Fine</source>
        <translation>RAW+HEIF Fine</translation>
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
        <translation>Intelligent Auto</translation>
    </message>
    <message>
        <source>Custom1</source>
        <translation>Custom 1</translation>
    </message>
    <message>
        <source>Custom2</source>
        <translation>Custom 2</translation>
    </message>
    <message>
        <source>Custom3</source>
        <translation>Custom 3</translation>
    </message>
    <message>
        <source>CreativeControl</source>
        <translation>Creative Control</translation>
    </message>
    <message>
        <source>Custom4</source>
        <translation>Custom 4</translation>
    </message>
    <message>
        <source>Custom5</source>
        <translation>Custom 5</translation>
    </message>
    <message>
        <source>Custom6</source>
        <translation>Custom 6</translation>
    </message>
    <message>
        <source>Custom7</source>
        <translation>Custom 7</translation>
    </message>
    <message>
        <source>Custom8</source>
        <translation>Custom 8</translation>
    </message>
    <message>
        <source>Custom9</source>
        <translation>Custom 9</translation>
    </message>
    <message>
        <source>Custom10</source>
        <translation>Custom 10</translation>
    </message>
    <message>
        <source>Custom11</source>
        <translation>Custom 11</translation>
    </message>
    <message>
        <source>Custom12</source>
        <translation>Custom 12</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Expressive</translation>
    </message>
    <message>
        <source>Retro</source>
        <translation>Retro</translation>
    </message>
    <message>
        <source>OldDays</source>
        <translation>Old Days</translation>
    </message>
    <message>
        <source>HighKey</source>
        <translation>High Key</translation>
    </message>
    <message>
        <source>LowKey</source>
        <translation>Low Key</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>DynamicMonochrome</source>
        <translation>Dynamic Monochrome</translation>
    </message>
    <message>
        <source>RoughMonochrome</source>
        <translation>Rough Monochrome</translation>
    </message>
    <message>
        <source>SilkyMonochrome</source>
        <translation>Silky Monochrome</translation>
    </message>
    <message>
        <source>ImpressiveArt</source>
        <translation>Impressive Art</translation>
    </message>
    <message>
        <source>HighDynamic</source>
        <translation>High Dynamic</translation>
    </message>
    <message>
        <source>CrossProcess</source>
        <translation>Cross Process</translation>
    </message>
    <message>
        <source>ToyPhoto</source>
        <translation>Toy Photo</translation>
    </message>
    <message>
        <source>ToyPop</source>
        <translation>Toy Pop</translation>
    </message>
    <message>
        <source>BleachBypass</source>
        <translation>Bleach Bypass</translation>
    </message>
    <message>
        <source>Diorama</source>
        <translation>Diorama</translation>
    </message>
    <message>
        <source>SoftFocus</source>
        <translation>Soft Focus</translation>
    </message>
    <message>
        <source>Fantasy</source>
        <translation>Fantasy</translation>
    </message>
    <message>
        <source>CrossFilter</source>
        <translation>Cross Filter</translation>
    </message>
    <message>
        <source>OnePointColor</source>
        <translation>One Point Color</translation>
    </message>
    <message>
        <source>Sunshine</source>
        <translation>Sunshine</translation>
    </message>
    <message>
        <source>Beautiful</source>
        <translation>Beautiful</translation>
    </message>
    <message>
        <source>SkinBeautiful</source>
        <translation>Skin Beautiful</translation>
    </message>
    <message>
        <source>AgainstSoft</source>
        <translation>Against Soft</translation>
    </message>
    <message>
        <source>AgainstHard</source>
        <translation>Against Hard</translation>
    </message>
    <message>
        <source>Heartwarming</source>
        <translation>Heartwarming</translation>
    </message>
    <message>
        <source>ChildrenCute</source>
        <translation>Children Cute</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>BlueSkyCool</source>
        <translation>Blue Sky Cool</translation>
    </message>
    <message>
        <source>FantasticSunset</source>
        <translation>Fantastic Sunset</translation>
    </message>
    <message>
        <source>ImpressiveSunset</source>
        <translation>Impressive Sunset</translation>
    </message>
    <message>
        <source>SparklingWater</source>
        <translation>Sparkling Water</translation>
    </message>
    <message>
        <source>NightBeatiful</source>
        <translation>Night Beautiful</translation>
    </message>
    <message>
        <source>NightCool</source>
        <translation>Night Cool</translation>
    </message>
    <message>
        <source>NightWarm</source>
        <translation>Night Warm</translation>
    </message>
    <message>
        <source>NightArtistic</source>
        <translation>Night Artistic</translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation>Illumination</translation>
    </message>
    <message>
        <source>NightHand</source>
        <translation>Night Hand</translation>
    </message>
    <message>
        <source>NightBack</source>
        <translation>Night Back</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Flower</translation>
    </message>
    <message>
        <source>Delicious</source>
        <translation>Delicious</translation>
    </message>
    <message>
        <source>Sweets</source>
        <translation>Sweets</translation>
    </message>
    <message>
        <source>Pet</source>
        <translation>Pet</translation>
    </message>
    <message>
        <source>Sports</source>
        <translation>Sports</translation>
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
        <translation>Single</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Burst</translation>
    </message>
    <message>
        <source>4K6K</source>
        <translation>6K/4K Photo</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Post Focus</translation>
    </message>
    <message>
        <source>SelfTimer</source>
        <translation>Self-timer</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Komadori</source>
        <translation>Stop Motion</translation>
    </message>
    <message>
        <source>HRS</source>
        <translation>High Resolution</translation>
    </message>
    <message>
        <source>HANDHELD_HRS</source>
        <translation>Handheld High Resolution</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Bracket</translation>
    </message>
    <message>
        <source>Burst1</source>
        <translation>Burst 1</translation>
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
        <translation>Aperture</translation>
    </message>
    <message>
        <source>RecPreviw_Exp_SS</source>
        <translation>Aperture/Shutter Speed</translation>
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
        <translation>Low</translation>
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
        <translation>High</translation>
    </message>
    <message>
        <source>WirCP_Mid</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>WirCP_Low</source>
        <translation>Low</translation>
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
        <translation>Forced On</translation>
    </message>
    <message>
        <source>FlshM_ForcedRedEye</source>
        <translation>Forced On/Red-Eye</translation>
    </message>
    <message>
        <source>FlshM_SlowSync</source>
        <translation>Slow Sync.</translation>
    </message>
    <message>
        <source>FlshM_SlowRedEye</source>
        <translation>Slow Sync./Red-Eye</translation>
    </message>
    <message>
        <source>FlshM_Forbid</source>
        <translation>Forced Off</translation>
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
        <translation>Standard Viewer</translation>
    </message>
    <message>
        <source>External Viewer</source>
        <translation>External Viewer</translation>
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
        <translation>Vivid</translation>
    </message>
    <message>
        <source>PS_Style02</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>PS_Style44</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>PS_Style18</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>PS_Style04</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>PS_Style05</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>PS_Style03</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>PS_Style15</source>
        <translation>Cinema</translation>
    </message>
    <message>
        <source>PS_Style17</source>
        <translation>Cinema Flat</translation>
    </message>
    <message>
        <source>PS_Style45</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>PS_Style50</source>
        <translation>Warm Film</translation>
    </message>
    <message>
        <source>PS_Style06</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>PS_Style11</source>
        <translation>Soft Monochrome</translation>
    </message>
    <message>
        <source>PS_Style12</source>
        <translation>Hard Monochrome</translation>
    </message>
    <message>
        <source>PS_Style13</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>PS_Style07</source>
        <translation>Muted</translation>
    </message>
    <message>
        <source>PS_Style08</source>
        <translation>Bright</translation>
    </message>
    <message>
        <source>PS_Style52</source>
        <translation>High Key</translation>
    </message>
    <message>
        <source>PS_Style41</source>
        <translation>Low Key</translation>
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
        <translation>Wide Log</translation>
    </message>
    <message>
        <source>PS_Style51</source>
        <translation>Cinema Log</translation>
    </message>
    <message>
        <source>PS_Style49</source>
        <translation>LUT Look</translation>
    </message>
    <message>
        <source>PS_Style43</source>
        <translation>Custom Gamma</translation>
    </message>
    <message>
        <source>PS_Style16</source>
        <translation>Cinema Wide</translation>
    </message>
    <message>
        <source>PS_Style48</source>
        <translation>Cinema Soft</translation>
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
        <translation>Custom 1</translation>
    </message>
    <message>
        <source>PS_Style35</source>
        <translation>Custom 2</translation>
    </message>
</context>
<context>
    <name>KTOptionDriveModeButton</name>
    <message>
        <source>Drive Mode</source>
        <translation>Drive Mode</translation>
    </message>
    <message>
        <source>Burst</source>
        <translation>Burst</translation>
    </message>
    <message>
        <source>SelfTimer</source>
        <translation>Self-timer</translation>
    </message>
    <message>
        <source>4K6K</source>
        <translation>6K/4K Photo</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Post Focus</translation>
    </message>
</context>
<context>
    <name>KTOverlayPhotoPopup</name>
    <message>
        <source>error_message_1</source>
        <translation>Failed to read the file. Check the specified file.</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Sheer Overlay</translation>
    </message>
    <message>
        <source>Image File</source>
        <translation>Image file</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Select a file</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Postion</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Scaling(25 - 200%)</source>
        <translation>Scaling (25 - 200%)</translation>
    </message>
    <message>
        <source>Rotation(-180 - 180°)</source>
        <translation>Rotation (-180 - 180°)</translation>
    </message>
    <message>
        <source>Ratio(0 - 100%)</source>
        <translation>Transparency (0 - 100%)</translation>
    </message>
    <message>
        <source>Reset setting</source>
        <translation>Reset to initial value</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KTPreferenceOptionButton</name>
    <message>
        <source>SettingsFile_CannotOpen</source>
        <translation>The file cannot be opened or read completely.</translation>
    </message>
    <message>
        <source>SettingsFile_Empty</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>SettingsFile_TooLarge</source>
        <translation>The file is larger than 15 MB; it is no camera-settings file.</translation>
    </message>
    <message>
        <source>SettingsFile_AboveCameraLimit</source>
        <translation>The file is too large for this camera.</translation>
    </message>
    <message>
        <source>SettingsFile_NotAccepted</source>
        <translation>The camera did not accept these settings.</translation>
    </message>
    <message>
        <source>SettingsFile_CannotWrite</source>
        <translation>The file could not be written completely.</translation>
    </message>
    <message>
        <source>SettingsFile_Busy</source>
        <translation>Another camera-settings transfer is running.</translation>
    </message>
    <message>
        <source>SettingsFile_NoCamera</source>
        <translation>No connected camera can take the settings file.</translation>
    </message>
</context>
<context>
    <name>KTPreferenceWindow</name>
    <message>
        <source>Preference</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>title_message</source>
        <translation>Updating the firmware</translation>
    </message>
    <message>
        <source>fwup_message_1</source>
        <translation>(Time Elapsed </translation>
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
        <translation>Storage Location</translation>
    </message>
    <message>
        <source>Storage Folder</source>
        <translation>Import Folder</translation>
    </message>
    <message>
        <source>Storage Folder URL Placeholder</source>
        <translation>Select the folder.</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Storage Folder Date</source>
        <translation>Automatically create subfolders by date</translation>
    </message>
    <message>
        <source>Storage Folder Camera</source>
        <translation>Automatically create subfolders by camera</translation>
    </message>
    <message>
        <source>Captured File Name</source>
        <translation>Import File Name</translation>
    </message>
    <message>
        <source>Captured File Prefix Character</source>
        <translation>Enter the video&lt;br /&gt; prefix...</translation>
    </message>
    <message>
        <source>Captured File Start Number</source>
        <translation>Start Number:</translation>
    </message>
    <message>
        <source>Store File Name Camera</source>
        <translation>Include device name in import file name</translation>
    </message>
    <message>
        <source>RAW TRANSFER</source>
        <translation>RAW file transfer</translation>
    </message>
    <message>
        <source>HLG SHOOTING</source>
        <translation>HLG Photo</translation>
    </message>
    <message>
        <source>HLG Transfer</source>
        <translation>    HLG Photo transfer</translation>
    </message>
    <message>
        <source>Auto Display Review Images</source>
        <translation>Automatically display review image</translation>
    </message>
    <message>
        <source>Show Trans Confirm Dialog</source>
        <translation>Show Trans Confirm Dialog</translation>
    </message>
    <message>
        <source>Update F/W</source>
        <translation>Firmware Update</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Camera Setting</source>
        <translation>Camera Setting</translation>
    </message>
    <message>
        <source>Camera_setting_save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Camera_setting_restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Camera P/W</source>
        <translation>Camera password</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Version Check at Startup</source>
        <translation>Check for application update at startup</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KTPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>KTSearchCameraListItem</name>
    <message>
        <source>usb</source>
        <translation>USB connection</translation>
    </message>
    <message>
        <source>encrypt</source>
        <translation>The communication content of this camera is encrypted.</translation>
    </message>
    <message>
        <source>unencrypted</source>
        <translation>This camera does not support encryption of communication content.</translation>
    </message>
    <message>
        <source>boot</source>
        <translation>Conn.</translation>
    </message>
    <message>
        <source>authorize</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>Conn. Type</translation>
    </message>
    <message>
        <source>ip</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>authorized</source>
        <translation>This camera has been connected in the past.</translation>
    </message>
    <message>
        <source>unauthorized</source>
        <translation>This camera has either never been connected in the past, or its safety cannot be confirmed. &lt;br /&gt;(If you have connected in the past, please check that the clock on your computer and the camera &lt;br /&gt;is set correctly.)</translation>
    </message>
    <message>
        <source>All Cameras</source>
        <translation>All Cameras</translation>
    </message>
</context>
<context>
    <name>KTSearchCameraListWindow</name>
    <message>
        <source>SearchCameraInformation</source>
        <translation>Select the camera you want to connect and click the [Start] button.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>StartMessage</source>
        <translation>Select the camera you want to connect and click the [Start] button.</translation>
    </message>
</context>
<context>
    <name>KTSubFunction</name>
    <message>
        <source>Get information of camera error.</source>
        <translation>The camera&apos;s information could not be read.</translation>
    </message>
</context>
<context>
    <name>KTVersionUpDialog</name>
    <message>
        <source>open_program_top</source>
        <translation> </translation>
    </message>
    <message>
        <source>open_program_bottom</source>
        <translation> update program has been opened.</translation>
    </message>
    <message>
        <source>now_version_top</source>
        <translation>Current Version: </translation>
    </message>
    <message>
        <source>now_version_bottom</source>
        <translation> </translation>
    </message>
    <message>
        <source>new_version_top</source>
        <translation>Latest Version: </translation>
    </message>
    <message>
        <source>new_version_sep1</source>
        <translation>.</translation>
    </message>
    <message>
        <source>open_web_page1</source>
        <translation>Would you like to close the application</translation>
    </message>
    <message>
        <source>open_web_page2</source>
        <translation>and immediately open the download page?</translation>
    </message>
    <message>
        <source>Yes_Button</source>
        <translation>Yes</translation>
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
        <translation>Completed.</translation>
    </message>
    <message>
        <source>Message_Failed</source>
        <translation>Failed.</translation>
    </message>
    <message>
        <source>power_mode_change_warning</source>
        <translation>Even in Zareru Connect Mode, power is being consumed.&lt;br /&gt;&lt;br /&gt;Would you like to switch to Zareru Connect Mode?</translation>
    </message>
    <message>
        <source>firmware_update_confirmation</source>
        <translation>After the firmware is updated successfully, the camera will be automatically restarted.&lt;br /&gt;&lt;br /&gt;Would you like to start updating the firmware?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>transfer_error_camera_lost</source>
        <translation>The connection to the camera was lost during the transfer.</translation>
    </message>
    <message>
        <source>transfer_error_transfer_failed</source>
        <translation>The transfer from the camera failed.</translation>
    </message>
    <message>
        <source>transfer_error_too_large</source>
        <translation>The file is too large to be received.</translation>
    </message>
    <message>
        <source>transfer_error_cannot_write</source>
        <translation>The file could not be written to the folder.</translation>
    </message>
    <message>
        <source>transfer_error_message</source>
        <translation>The file %1 could not be saved on the PC.</translation>
    </message>
</context>
<context>
    <name>karvotether::PasswordInput</name>
    <message>
        <source>Set Password Message</source>
        <translation>Configure the password.</translation>
    </message>
    <message>
        <source>Enter Password Message</source>
        <translation>Enter a password.</translation>
    </message>
    <message>
        <source>Camera Id</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Condition Info</source>
        <translation>Enter a password that meets the following requirements.</translation>
    </message>
    <message>
        <source>Number Character</source>
        <translation>Number of characters</translation>
    </message>
    <message>
        <source>NumberCharacter description</source>
        <translation>Between 8 and 31.</translation>
    </message>
    <message>
        <source>Character Type</source>
        <translation>Types of characters</translation>
    </message>
    <message>
        <source>CharacterType description</source>
        <translation>Upper-case and lower-case alphabetic characters, numerals</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Current password:</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>New password:</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>New password (for confirmation):</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Display password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Message_Complete</source>
        <translation>Completed.</translation>
    </message>
    <message>
        <source>Message_Failed</source>
        <translation>Failed.</translation>
    </message>
    <message>
        <source>error_newpw_wrong_condition</source>
        <translation>Enter a new password that meets the following requirements.</translation>
    </message>
    <message>
        <source>error_pw_incorrect</source>
        <translation>The current password is not correct.&lt;br /&gt;&lt;br /&gt;Enter the correct password.</translation>
    </message>
    <message>
        <source>error_pw_different</source>
        <translation>The new password and the new password entered for confirmation do not match.&lt;br /&gt;&lt;br /&gt;Enter the correct password.</translation>
    </message>
    <message>
        <source>KARVO Zareru</source>
        <translation>KARVO Zareru</translation>
    </message>
    <message>
        <source>Other Certificate Message</source>
        <translation>This host shows another certificate than the paired camera of this serial number. The camera&apos;s password makes this certificate trusted instead.</translation>
    </message>
</context>
<context>
    <name>karvotether::XmlDownloadManager</name>
    <message>
        <source>URL</source>
        <translation>https://update.karvo.invalid/zareru/en/version.xml</translation>
    </message>
</context>
</TS>
