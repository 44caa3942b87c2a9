<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
<context>
    <name>main</name>
    <message>
        <source>Running</source>
        <translation>L&apos;applicazione è in esecuzione.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
</context>
</TS>
