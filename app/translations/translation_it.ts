<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <translation>Immagini</translation>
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
</context>
<context>
    <name>karvotether::XmlDownloadManager</name>
    <message>
        <source>URL</source>
        <translation>https://update.karvo.invalid/zareru/it/version.xml</translation>
    </message>
</context>
</TS>
