<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
<context>
    <name>main</name>
    <message>
        <source>Running</source>
        <translation>L&apos;application est en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
</TS>
