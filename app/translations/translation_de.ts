<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Eigene Bilder</translation>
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
        <translation>Durchsuchen</translation>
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
        <translation>Wiederherstellen</translation>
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
        <translation>Verbindungsart</translation>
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
</TS>
