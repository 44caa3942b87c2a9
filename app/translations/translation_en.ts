<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <translation>My Pictures</translation>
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
</context>
<context>
    <name>karvotether::XmlDownloadManager</name>
    <message>
        <source>URL</source>
        <translation>https://update.karvo.invalid/zareru/en/version.xml</translation>
    </message>
</context>
</TS>
