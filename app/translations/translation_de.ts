<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</context>
<context>
    <name>karvotether::XmlDownloadManager</name>
    <message>
        <source>URL</source>
        <translation>https://update.karvo.invalid/zareru/de/version.xml</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Running</source>
        <translation>Die Anwendung läuft.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
</TS>
