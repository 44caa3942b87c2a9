<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KTVersionUpDialog</name>
    <message>
        <source>open_program_top</source>
        <translation>Se ha publicado un programa de actualización para </translation>
    </message>
    <message>
        <source>open_program_bottom</source>
        <translation>.</translation>
    </message>
    <message>
        <source>now_version_top</source>
        <translation>Versión actual: </translation>
    </message>
    <message>
        <source>now_version_bottom</source>
        <translation> </translation>
    </message>
    <message>
        <source>new_version_top</source>
        <translation>Última versión: </translation>
    </message>
    <message>
        <source>new_version_sep1</source>
        <translation>.</translation>
    </message>
    <message>
        <source>open_web_page1</source>
        <translation>¿Desea cerrar la aplicación</translation>
    </message>
    <message>
        <source>open_web_page2</source>
        <translation>y abrir inmediatamente la página de descarga?</translation>
    </message>
    <message>
        <source>Yes_Button</source>
        <translation>Sí</translation>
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
        <translation>Completado.</translation>
    </message>
    <message>
        <source>Message_Failed</source>
        <translation>Error.</translation>
    </message>
    <message>
        <source>power_mode_change_warning</source>
        <translation>Incluso en el modo Zareru Connect se consume energía.&lt;br /&gt;&lt;br /&gt;¿Desea cambiar al modo Zareru Connect?</translation>
    </message>
    <message>
        <source>firmware_update_confirmation</source>
        <translation>Una vez actualizado correctamente el firmware, la cámara se reiniciará automáticamente.&lt;br /&gt;&lt;br /&gt;¿Desea empezar a actualizar el firmware?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Configure la contraseña.</translation>
    </message>
    <message>
        <source>Enter Password Message</source>
        <translation>Introduzca una contraseña.</translation>
    </message>
    <message>
        <source>Camera Id</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Condition Info</source>
        <translation>Introduzca una contraseña que cumpla los siguientes requisitos.</translation>
    </message>
    <message>
        <source>Number Character</source>
        <translation>Número de caracteres</translation>
    </message>
    <message>
        <source>NumberCharacter description</source>
        <translation>Entre 8 y 31.</translation>
    </message>
    <message>
        <source>Character Type</source>
        <translation>Tipos de caracteres</translation>
    </message>
    <message>
        <source>CharacterType description</source>
        <translation>Letras mayúsculas y minúsculas, números</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Contraseña actual:</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Contraseña nueva:</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Contraseña nueva (para confirmar):</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Message_Complete</source>
        <translation>Completado.</translation>
    </message>
    <message>
        <source>Message_Failed</source>
        <translation>Error.</translation>
    </message>
    <message>
        <source>error_newpw_wrong_condition</source>
        <translation>Introduzca una contraseña nueva que cumpla los siguientes requisitos.</translation>
    </message>
    <message>
        <source>error_pw_incorrect</source>
        <translation>La contraseña actual no es correcta.&lt;br /&gt;&lt;br /&gt;Introduzca la contraseña correcta.</translation>
    </message>
    <message>
        <source>error_pw_different</source>
        <translation>La contraseña nueva y la contraseña nueva introducida para confirmar no coinciden.&lt;br /&gt;&lt;br /&gt;Introduzca la contraseña correcta.</translation>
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
        <translation>https://update.karvo.invalid/zareru/es/version.xml</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Running</source>
        <translation>La aplicación se está ejecutando.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
</context>
</TS>
