<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KTCameraListButton2</name>
    <message>
        <source>All Cameras</source>
        <translation>Todas las cámaras</translation>
    </message>
</context>
<context>
    <name>KTCameraListWindow2</name>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>KTConnectWindow</name>
    <message>
        <source>connecting ...</source>
        <translation>KARVO está conectada al PC.</translation>
    </message>
    <message>
        <source>Please connect to device</source>
        <translation>Conecte KARVO al PC.</translation>
    </message>
</context>
<context>
    <name>KTMainObject</name>
    <message>
        <source>Internal error.</source>
        <translation>Se ha producido un error interno.</translation>
    </message>
    <message>
        <source>Connect error_msg1</source>
        <translation>No se pudo conectar con la cámara.</translation>
    </message>
    <message>
        <source>Connect error_msg2</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Connect error_msg3</source>
        <translation>Código de error</translation>
    </message>
    <message>
        <source>Connect error_msg4</source>
        <translation>Compruebe que los relojes del ordenador y de la cámara estén bien ajustados.</translation>
    </message>
    <message>
        <source>Connect error_msg4_1</source>
        <translation>1. Compruebe la zona horaria.</translation>
    </message>
    <message>
        <source>Connect error_msg4_2</source>
        <translation>2. Compruebe el horario de verano.</translation>
    </message>
    <message>
        <source>Connect error_msg4_3</source>
        <translation>3. Compruebe el reloj.</translation>
    </message>
</context>
<context>
    <name>KTOptionComponentsProvider</name>
    <message>
        <source>SD Card</source>
        <translation>Tarjeta de memoria</translation>
    </message>
    <message>
        <source>SD Card + PC</source>
        <translation>Tarjeta de memoria + PC</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Default Folder(Win)</source>
        <translation>Mis imágenes</translation>
    </message>
    <message>
        <source>User Setting</source>
        <translation>Configuración del usuario</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>8K-Res.</source>
        <translation>Res. 8K</translation>
    </message>
    <message>
        <source>Full-Res.</source>
        <translation>Res. completa</translation>
    </message>
    <message>
        <source>4K-Res.</source>
        <translation>Res. 4K</translation>
    </message>
    <message>
        <source>Default File Name</source>
        <translation>Nombre de archivo original</translation>
    </message>
</context>
<context>
    <name>KTPreferenceWindow</name>
    <message>
        <source>Preference</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>title_message</source>
        <translation>Actualizando el firmware</translation>
    </message>
    <message>
        <source>fwup_message_1</source>
        <translation>(Tiempo transcurrido </translation>
    </message>
    <message>
        <source>fwup_message_2</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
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
        <translation>Ubicación de almacenamiento</translation>
    </message>
    <message>
        <source>Storage Folder</source>
        <translation>Carpeta de importación</translation>
    </message>
    <message>
        <source>Storage Folder URL Placeholder</source>
        <translation>Seleccione la carpeta.</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Storage Folder Date</source>
        <translation>Crear subcarpetas por fecha automáticamente</translation>
    </message>
    <message>
        <source>Storage Folder Camera</source>
        <translation>Crear subcarpetas por cámara automáticamente</translation>
    </message>
    <message>
        <source>Captured File Name</source>
        <translation>Nombre de archivo importado</translation>
    </message>
    <message>
        <source>Captured File Prefix Character</source>
        <translation>Introduzca el&lt;br /&gt; prefijo...</translation>
    </message>
    <message>
        <source>Captured File Start Number</source>
        <translation>Número inicial:</translation>
    </message>
    <message>
        <source>Store File Name Camera</source>
        <translation>Incluir el nombre del dispositivo en el nombre de archivo</translation>
    </message>
    <message>
        <source>RAW TRANSFER</source>
        <translation>Transferencia de archivos RAW</translation>
    </message>
    <message>
        <source>HLG SHOOTING</source>
        <translation>Foto HLG</translation>
    </message>
    <message>
        <source>HLG Transfer</source>
        <translation>    Transferencia de fotos HLG</translation>
    </message>
    <message>
        <source>Auto Display Review Images</source>
        <translation>Mostrar automáticamente la imagen de revisión</translation>
    </message>
    <message>
        <source>Show Trans Confirm Dialog</source>
        <translation>Mostrar confirmación de transferencia</translation>
    </message>
    <message>
        <source>Update F/W</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Camera Setting</source>
        <translation>Ajustes de la cámara</translation>
    </message>
    <message>
        <source>Camera_setting_save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Camera_setting_restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Camera P/W</source>
        <translation>Contraseña de la cámara</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Version Check at Startup</source>
        <translation>Buscar actualizaciones de la aplicación al iniciar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KTSearchCameraListItem</name>
    <message>
        <source>usb</source>
        <translation>Conexión USB</translation>
    </message>
    <message>
        <source>encrypt</source>
        <translation>La comunicación con esta cámara está cifrada.</translation>
    </message>
    <message>
        <source>unencrypted</source>
        <translation>Esta cámara no admite el cifrado de la comunicación.</translation>
    </message>
    <message>
        <source>boot</source>
        <translation>Con.</translation>
    </message>
    <message>
        <source>authorize</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>Nombre del dispositivo</translation>
    </message>
    <message>
        <source>connect</source>
        <translation>Tipo de con.</translation>
    </message>
    <message>
        <source>ip</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>authorized</source>
        <translation>Esta cámara ya se ha conectado anteriormente.</translation>
    </message>
    <message>
        <source>unauthorized</source>
        <translation>Esta cámara nunca se ha conectado o no se puede confirmar su seguridad. &lt;br /&gt;(Si ya se conectó anteriormente, compruebe que los relojes del ordenador y de la cámara &lt;br /&gt;estén bien ajustados.)</translation>
    </message>
    <message>
        <source>All Cameras</source>
        <translation>Todas las cámaras</translation>
    </message>
</context>
<context>
    <name>KTSearchCameraListWindow</name>
    <message>
        <source>SearchCameraInformation</source>
        <translation>Seleccione la cámara que desea conectar y haga clic en [Iniciar].</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>StartMessage</source>
        <translation>Seleccione la cámara que desea conectar y haga clic en [Iniciar].</translation>
    </message>
</context>
<context>
    <name>KTSubFunction</name>
    <message>
        <source>Get information of camera error.</source>
        <translation>No se pudo leer la información de la cámara.</translation>
    </message>
</context>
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
</TS>
