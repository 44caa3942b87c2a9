<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Mes images</translation>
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
        <translation>Numéro de départ :</translation>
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
        <translation>Type de conn.</translation>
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
        <translation>Version actuelle : </translation>
    </message>
    <message>
        <source>now_version_bottom</source>
        <translation> </translation>
    </message>
    <message>
        <source>new_version_top</source>
        <translation>Dernière version : </translation>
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
        <translation>et ouvrir immédiatement la page de téléchargement ?</translation>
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
        <translation>Même en mode Zareru Connect, de l&apos;énergie est consommée.&lt;br /&gt;&lt;br /&gt;Voulez-vous passer en mode Zareru Connect ?</translation>
    </message>
    <message>
        <source>firmware_update_confirmation</source>
        <translation>Une fois le micrologiciel mis à jour, l&apos;appareil photo redémarrera automatiquement.&lt;br /&gt;&lt;br /&gt;Voulez-vous lancer la mise à jour du micrologiciel ?</translation>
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
        <translation>Mot de passe actuel :</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Nouveau mot de passe (confirmation) :</translation>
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
</context>
<context>
    <name>karvotether::XmlDownloadManager</name>
    <message>
        <source>URL</source>
        <translation>https://update.karvo.invalid/zareru/fr/version.xml</translation>
    </message>
</context>
</TS>
