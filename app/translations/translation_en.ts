<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
<context>
    <name>main</name>
    <message>
        <source>Running</source>
        <translation>The application is running.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
</TS>
